/*
 * Passes leaving and returning on to the clock, the registered items and the save, in that order.
 * appDidBoot_ holds both steps back until booting is done, and away_ makes them alternate, so
 * repeated signals of one kind have no further effect.
 */
#include "state/pause/ApplicationPauseController.h"

#include "foundation/log/TDebug.h"
#include "state/clock/TimeController.h"
#include "state/store/GameStateController.h"

namespace {

std::function<void()>& saveAction() {
    static std::function<void()> action;
    return action;
}

} // namespace

void ApplicationPauseController::setSaveAction(std::function<void()> save) {
    saveAction() = std::move(save);
}

void ApplicationPauseController::registerForPauses(IPauseable* itemToPause) {
    if (itemToPause == nullptr) return;
    ApplicationPauseController* controller = instance();
    if (controller == nullptr) return;
    Entry entry;
    entry.item = itemToPause;
    // The cast finds items that are also engine components. Their handle tells later whether the
    // component still exists, which the bare pointer cannot.
    if (auto* component = dynamic_cast<engine::Component*>(itemToPause)) {
        entry.owner = component;
        entry.isComponent = true;
    }
    controller->thingsToPause.push_back(entry);
}

void ApplicationPauseController::deregisterForPauses(IPauseable* itemToPause) {
    ApplicationPauseController* controller = instanceIfPresent();
    if (controller == nullptr) return;
    auto& list = controller->thingsToPause;
    for (auto it = list.begin(); it != list.end(); ++it) {
        // Only the first match goes, so an item registered twice needs two calls.
        if (it->item == itemToPause) {
            list.erase(it);
            return;
        }
    }
}

IPauseable* ApplicationPauseController::live(const Entry& entry) {
    if (!entry.isComponent) return entry.item;
    return entry.owner.get() != nullptr ? entry.item : nullptr;
}

void ApplicationPauseController::appDidCompleteBooting() {
    appDidBoot_ = true;
    // Without this, refreshFromAway would return at its guard and nothing would be told.
    away_ = true; // booting counts as coming back from the previous run
    refreshFromAway();
}

void ApplicationPauseController::onApplicationPause(bool paused) {
    if (paused)
        prepareToGoAway();
    else
        refreshFromAway();
}

void ApplicationPauseController::onApplicationQuit() {
    prepareToGoAway();
}

void ApplicationPauseController::prepareToGoAway() {
    if (!appDidBoot_ || away_) return;
    // Set before anyone is told, so a second signal arriving during this step returns at the
    // guard.
    away_ = true;
    TDebug::LogLtBlue("[ApplicationPauseController] Application is entering background");
    if (TimeController* clock = TimeController::instance()) clock->prepareForPause();
    // A copy: an item may register or deregister while it is told.
    const std::vector<Entry> items = thingsToPause;
    for (const Entry& entry : items)
        if (IPauseable* item = live(entry)) item->prepareForPause();
    // The save comes last so that it includes what the clock and the items wrote while preparing.
    if (saveAction()) {
        saveAction()();
    } else if (GameStateController* store = GameStateController::instance()) {
        store->saveState(true);
    }
}

void ApplicationPauseController::refreshFromAway() {
    if (!appDidBoot_ || !away_) return;
    away_ = false;
    TDebug::LogLtBlue("[ApplicationPauseController] Application is resuming focus");
    // The clock goes first, so items that ask it find the time away already handled.
    if (TimeController* clock = TimeController::instance()) clock->appDidReturnFromPause();
    const std::vector<Entry> items = thingsToPause;
    for (const Entry& entry : items)
        if (IPauseable* item = live(entry)) item->appDidReturnFromPause();
}
