/*
 * Holds the waiting awards in a deque and shows the front one as a menu panel. announce adds an
 * entry, saves the list and starts showNext if nothing is up; the panel's "action" callback leads
 * to panelDidClose, which drops the front entry, runs its completion and calls showNext again.
 * Awards read back from the player key stay in a separate list until resumeAfterRestart moves them
 * into the deque. Since persist rewrites the whole key from both lists, the stored text must be
 * loaded before the first write.
 */
#include "progression/awards/AwardQueue.h"

#include "engine/core/Engine.h"
#include "foundation/log/TDebug.h"
#include "progression/awards/AwardPanels.h"
#include "progression/economy/AvatarGrantHook.h"
#include "state/store/GameStateController.h"
#include "ui/menu/MenuController.h"

#include <nlohmann/json.hpp>

namespace {
// Passed as "amount" to the ability and picture panels, whose announcements set no amount of their
// own.
constexpr int contextAmount = 2000;

const char* panelFor(AwardAnnouncement::Kind kind) {
    switch (kind) {
    case AwardAnnouncement::Kind::Coins:
        return "AwardPanelCoins";
    case AwardAnnouncement::Kind::SpecialAbility:
        return "AwardPanelSpecialAbility";
    case AwardAnnouncement::Kind::Picture:
        return "AwardPanelGenericSVG";
    }
    return "";
}

// Vets a stored number before it is cast to the enum: it counts only if the type has a non-empty
// name.
bool isPotion(int value) {
    return !specialAbilityTypeName(static_cast<SpecialAbilityType>(value)).empty();
}

} // namespace

// Each factory sets just the fields its kind uses; the rest keep their defaults.
AwardAnnouncement AwardAnnouncement::coins(int amount) {
    AwardAnnouncement a;
    a.kind = Kind::Coins;
    a.amount = amount;
    return a;
}

AwardAnnouncement AwardAnnouncement::potion(SpecialAbilityType kind) {
    AwardAnnouncement a;
    a.kind = Kind::SpecialAbility;
    a.specialAbility = kind;
    return a;
}

AwardAnnouncement AwardAnnouncement::part(std::string partId, std::shared_ptr<engine::Picture> picture) {
    AwardAnnouncement a;
    a.kind = Kind::Picture;
    a.partId = std::move(partId);
    a.picture = std::move(picture);
    return a;
}

AwardQueue* AwardQueue::instance() {
    return engine::findObjectOfType<AwardQueue>();
}

// Nothing is persisted here, so the stored list still holds the awards that were waiting and the
// next run can load them.
void AwardQueue::onDestroy() {
    // Completions belong to components of this run; none may run once the queue is gone.
    entries.clear();
    showing = false;
}

void AwardQueue::announce(AwardAnnouncement announcement, Completion completion) {
    // Must come before persist, which would otherwise overwrite the last session's awards with
    // this one alone.
    loadLeftoversOnce();
    entries.push_back({std::move(announcement), std::move(completion)});
    persist();
    // When called from inside a completion, showing is still true, so the award is only queued and
    // the running showNext or panelDidClose gets to it.
    if (!showing) showNext();
}

void AwardQueue::resumeAfterRestart() {
    loadLeftoversOnce();
    if (leftoversQueued) return;
    leftoversQueued = true;
    if (leftovers.empty()) return;
    TDebug::Log("[AwardQueue] Showing " + std::to_string(leftovers.size()) +
                " award(s) the last session granted but did not get to show");
    // The callers of the last session are gone, so these entries carry no completion.
    for (AwardAnnouncement& announcement : leftovers)
        entries.push_back({std::move(announcement), nullptr});
    // persist writes both lists; leftovers not cleared first would be stored twice.
    leftovers.clear();
    persist();
    if (!showing) showNext();
}

void AwardQueue::showNext() {
    // A panel that cannot be shown counts as closed at once; the loop keeps that from recursing.
    while (!entries.empty()) {
        // Set before any completion can run, so that an announce made from one does not start a
        // second showNext.
        showing = true;
        // Refers into the front entry and is valid only until pop_front.
        const AwardAnnouncement& next = entries.front().announcement;
        const char* name = panelFor(next.kind);
        MenuController* menu = MenuController::instance();
        if (menu == nullptr || menu->panelWithName(name) == nullptr) {
            TDebug::LogError(std::string("[AwardQueue] No panel ") + name + " to show the award");
            // Taken out before the pop destroys the entry, and run only once the queue and its
            // stored copy are up to date.
            Completion done = std::move(entries.front().completion);
            entries.pop_front();
            persist();
            if (done) done();
            continue;
        }
        engine::Handle<AwardQueue> self(this);
        // The panel may close after the queue is gone, so the callback goes through a handle
        // instead of a bare this.
        AwardPanelBase::Completion closed = [self] {
            if (AwardQueue* queue = self.get()) queue->panelDidClose();
        };
        AwardPanelContext context{{"action", closed}};
        switch (next.kind) {
        case AwardAnnouncement::Kind::Coins:
            context["amount"] = next.amount;
            break;
        case AwardAnnouncement::Kind::SpecialAbility:
            context["specialAbility"] = next.specialAbility;
            context["amount"] = contextAmount;
            break;
        case AwardAnnouncement::Kind::Picture: {
            std::shared_ptr<engine::Picture> picture = next.picture;
            // An award restored from the store has only its part id, so the picture is looked up
            // now; one handed over by the caller is used as it is.
            if (!picture && !next.partId.empty()) picture = AvatarGrantHook::current().getAnySVG(next.partId);
            context["svg"] = picture;
            context["amount"] = contextAmount;
            break;
        }
        }
        MenuController::prepareUI(name);
        menu->showPanel(name, std::any(std::move(context)));
        // One panel per call: the entry stays at the front, and in the stored list, until
        // panelDidClose removes it.
        return;
    }
    showing = false;
}

void AwardQueue::panelDidClose() {
    if (entries.empty()) {
        showing = false;
        return;
    }
    Completion done = std::move(entries.front().completion);
    entries.pop_front();
    persist();
    // The caller's completion may ask for more awards; they queue behind the ones waiting.
    if (done) done();
    showNext();
}

// Rewrites the whole stored list: a single waiting gift of 50 coins gives
// [{"amount":50,"kind":"coins"}].
void AwardQueue::persist() const {
    nlohmann::json list = nlohmann::json::array();
    auto add = [&list](const AwardAnnouncement& a) {
        switch (a.kind) {
        case AwardAnnouncement::Kind::Coins:
            list.push_back({{"kind", "coins"}, {"amount", a.amount}});
            break;
        case AwardAnnouncement::Kind::SpecialAbility:
            // Stored as the enum's number, so renumbering SpecialAbilityType would change what
            // saved potions mean.
            list.push_back({{"kind", "potion"}, {"potion", static_cast<int>(a.specialAbility)}});
            break;
        case AwardAnnouncement::Kind::Picture:
            if (!a.partId.empty()) list.push_back({{"kind", "part"}, {"id", a.partId}});
            break;
        }
    };
    for (const Entry& entry : entries)
        add(entry.announcement);
    // Leftovers follow the entries, the order resumeAfterRestart gives them: with A and B left
    // over and C announced, both the store and the later queue read C, A, B.
    for (const AwardAnnouncement& a : leftovers)
        add(a);
    if (list.empty()) {
        if (GameStateController::playerKeyExists(pendingKey))
            GameStateController::removePlayerKey(pendingKey);
        return;
    }
    GameStateController::setPlayerStringForKey(pendingKey, list.dump());
}

void AwardQueue::loadLeftoversOnce() {
    if (leftoversLoaded) return;
    // Set before reading, so a list that fails to parse is not tried again in this run.
    leftoversLoaded = true;
    const std::string stored = GameStateController::playerStringForKey(pendingKey, "");
    if (stored.empty()) return;
    try {
        const nlohmann::json list = nlohmann::json::parse(stored);
        if (!list.is_array()) throw std::runtime_error("not a list");
        for (const auto& item : list) {
            // value throws when the item is not an object or the field has another type, which
            // discards the whole list; an unknown kind only skips its own item.
            const std::string kind = item.value("kind", "");
            if (kind == "coins") {
                leftovers.push_back(AwardAnnouncement::coins(item.value("amount", 0)));
            } else if (kind == "potion" && isPotion(item.value("potion", -1))) {
                leftovers.push_back(
                    AwardAnnouncement::potion(static_cast<SpecialAbilityType>(item.value("potion", 0))));
            } else if (kind == "part" && !item.value("id", "").empty()) {
                leftovers.push_back(AwardAnnouncement::part(item.value("id", ""), nullptr));
            } else {
                TDebug::LogWarning("[AwardQueue] Skipping an award it cannot show again: " + item.dump());
            }
        }
    } catch (const std::exception& e) {
        // Only the announcements are lost; the gifts were saved when they were granted.
        TDebug::LogError(std::string("[AwardQueue] The waiting awards could not be read: ") + e.what());
        // Also drops the items read before the error, so a broken list yields nothing rather than
        // a part of itself.
        leftovers.clear();
    }
}
