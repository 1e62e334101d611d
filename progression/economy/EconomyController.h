#pragma once
// The economy: the item catalogue defined by the configuration script, and the owned durable
// items (flags the game checks by id), kept under the player key "eccnt".

#include "foundation/script/Command.h"
#include "foundation/singletons/SingletonComponent.h"
#include "progression/economy/EconomyItem.h"

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class EconomyController : public SingletonComponent<EconomyController> {
public:
    static constexpr const char* durableItemsKey = "eccnt";

    std::vector<std::string> durableItems;
    std::map<std::string, std::shared_ptr<EconomyItem>, std::less<>> economyItemDefinitions;

    // Logs an error when the scene has none.
    static EconomyController* instance();

    // Registers "defineConsumableItem" and "defineDurableItem", then loads the owned items.
    void bootstrap();

    void defineConsumableItem(Command& command);
    void defineDurableItem(Command& command);

    bool durableItemIsUnlocked(std::string_view itemID) const;
    void unlockDurableItem(std::string_view itemID);
    EconomyItem* economyItemWithID(std::string_view itemID) const;
    void redeemCatalogueItem(std::string_view itemID, std::string_view acquisitionSource);

private:
    void defineItem(Command& command, std::string_view purchaseType);
    void loadDurableItems();
    void saveDurableItems();
};
