/*
 * Connects the wardrobe's two reporting hooks to analytics. The front is looked up on each call,
 * so wiring may run before it exists; an event raised while there is none is dropped.
 */
#include "game/boot/WardrobeWiring.h"

#include "gameplay/wardrobe/WardrobeHooks.h"
#include "services/analytics/SnorvyQuestAnalyticsController.h"

void wireWardrobeServices() {
    WardrobeHooks& hooks = WardrobeHooks::current();
    hooks.logCrateOpened = [](std::string_view itemID, int itemLevel) {
        if (auto* analytics = SnorvyQuestAnalyticsController::instance())
            analytics->logEventCrateOpened(itemID, itemLevel);
    };
    hooks.logCurrencySpentCoins = [](int amountSpent, std::string_view itemID) {
        if (auto* analytics = SnorvyQuestAnalyticsController::instance())
            analytics->logEventCurrencySpentCoins(amountSpent, itemID);
    };
}
