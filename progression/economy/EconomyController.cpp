/*
 * Keeps two records: the catalogue of item definitions, filled by script commands, and the list of
 * durable items the player owns, kept in the store. Both hold ids in lowered form and lookups
 * lower their argument too, so the spelling in scripts and callers need not match in case.
 * bootstrap registers the commands and loads the owned items; after that, unlocking an item saves
 * the list and posts the update message.
 */
#include "progression/economy/EconomyController.h"

#include "foundation/bus/NotificationServer.h"
#include "foundation/log/TDebug.h"
#include "foundation/script/CommandDispatch.h"
#include "progression/bus/ProgressionMessages.h"
#include "progression/economy/EconomyText.h"
#include "state/containers/GameStateList.h"

#include <algorithm>

// Logs when there is no controller; instanceIfPresent is the lookup for callers that handle a null
// themselves.
EconomyController* EconomyController::instance() {
    EconomyController* found = instanceIfPresent();
    if (found == nullptr)
        TDebug::LogError("[EconomyController] Can't find EconomyController. Please add one to the scene.");
    return found;
}

void EconomyController::bootstrap() {
    CommandDispatch& dispatch = CommandDispatch::shared();
    // Finds the controller when the command runs instead of capturing this, so the registered
    // function holds no pointer to a particular instance.
    dispatch.registerFunction("defineConsumableItem", [](Command& c) {
        if (EconomyController* economy = instance()) economy->defineConsumableItem(c);
    });
    dispatch.registerFunction("defineDurableItem", [](Command& c) {
        if (EconomyController* economy = instance()) economy->defineDurableItem(c);
    });
    loadDurableItems();
}

void EconomyController::defineConsumableItem(Command& command) {
    defineItem(command, "consumable");
}
void EconomyController::defineDurableItem(Command& command) {
    defineItem(command, "non-consumable");
}

// Shared by both define commands, which differ only in the purchase type. Argument 1 is the id and
// is required; 2 to 4 are numbers, 5 to 7 texts.
void EconomyController::defineItem(Command& command, std::string_view purchaseType) {
    if (command.argCount() < 2 || command.stringForArg(1).empty()) {
        command.setError("[EconomyController] An item needs an id");
        TDebug::LogError(command.error);
        return;
    }
    // A missing number reads as 0 rather than the dispatcher's missing-value marker.
    auto number = [&](int index) {
        const int value = command.intForArg(index);
        return value == Command::kMissingInt ? 0 : value;
    };
    auto item = std::make_shared<EconomyItem>();
    item->itemID = economyText::lowered(command.stringForArg(1));
    item->itemIDint = number(2);
    item->count = number(3);
    item->tier = number(4);
    item->rewardString = std::string(command.stringForArg(5));
    item->localizationID = std::string(command.stringForArg(6));
    item->editorPrice = std::string(command.stringForArg(7));
    item->purchaseType = std::string(purchaseType);
    std::string key = item->itemID;
    // Defining an id again replaces the earlier item.
    economyItemDefinitions[std::move(key)] = std::move(item);
}

bool EconomyController::durableItemIsUnlocked(std::string_view itemID) const {
    const std::string id = economyText::lowered(itemID);
    return std::find(durableItems.begin(), durableItems.end(), id) != durableItems.end();
}

void EconomyController::unlockDurableItem(std::string_view itemID) {
    // An item already owned causes no second entry, no save and no message.
    if (durableItemIsUnlocked(itemID)) return;
    durableItems.push_back(economyText::lowered(itemID));
    // Saved before the message goes out, so observers react to a list that is already stored.
    saveDurableItems();
    NotificationServer::instance().postNotification(kDurableItemsDidUpdate);
}

// The catalogue keeps ownership of the item returned; an unknown id gives null.
EconomyItem* EconomyController::economyItemWithID(std::string_view itemID) const {
    const auto found = economyItemDefinitions.find(economyText::lowered(itemID));
    return found == economyItemDefinitions.end() ? nullptr : found->second.get();
}

void EconomyController::redeemCatalogueItem(std::string_view itemID, std::string_view acquisitionSource) {
    // An id not in the catalogue is passed over silently.
    if (EconomyItem* item = economyItemWithID(itemID)) item->awardFromCode(acquisitionSource, nullptr);
}

void EconomyController::loadDurableItems() {
    // Starting from empty lets a second load replace the list instead of adding to it.
    durableItems.clear();
    GameStateList list(durableItemsKey);
    const int stored = list.nextInt(0);
    for (int i = 0; i < stored; ++i) {
        std::optional<std::string> id = list.nextStringOrNone();
        // The stored count can exceed what follows: a count of 5 with three ids behind it ends
        // with those three.
        if (!id) break;
        std::string lowered = economyText::lowered(*id);
        // A damaged record may repeat an id or leave a blank; neither is an owned item.
        if (lowered.empty() || durableItemIsUnlocked(lowered)) continue;
        durableItems.push_back(std::move(lowered));
    }
    // Posted even when nothing was stored, so observers hear of each load.
    NotificationServer::instance().postNotification(kDurableItemsDidUpdate);
}

// Writes the count first and then the ids, the order loadDurableItems reads: two items are stored
// as 2, first id, second id. Change both methods together.
void EconomyController::saveDurableItems() {
    GameStateList list(durableItemsKey);
    list.reset();
    list.pushState(static_cast<int>(durableItems.size()));
    for (const std::string& id : durableItems)
        list.pushState(id);
    list.save();
}
