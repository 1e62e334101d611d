#pragma once
// Turns the engine's pause, resume and quit signals into two steps the game relies on.
// Leaving (the app goes to the background, or quits): the clock writes its stamps, every
// registered item prepares in registration order, then the player state is saved locally and to
// the cloud. Returning: the clock checks and credits the time away first, then every item is told.
// Nothing happens until the game flow reports that booting is complete; that report runs the
// return step once, so the time since the previous run is credited at start-up.
//
// The leaving step runs once per absence: a quit that follows a pause (a closed window loses its
// focus first) does not prepare and save a second time.
//
// Items that are components are held by handle and skipped once destroyed; other items must
// deregister before they go. An item registered twice is told twice.

#include "engine/core/Handle.h"
#include "foundation/singletons/SingletonComponent.h"
#include "state/pause/IPauseable.h"

#include <functional>
#include <vector>

class ApplicationPauseController : public SingletonComponent<ApplicationPauseController> {
public:
    static void registerForPauses(IPauseable* itemToPause);
    static void deregisterForPauses(IPauseable* itemToPause);

    void appDidCompleteBooting();
    bool appDidBoot() const { return appDidBoot_; }
    // True between a leaving step and the next return step.
    bool isAway() const { return away_; }
    size_t registeredCount() const { return thingsToPause.size(); }

    // How the player state is saved on leaving; unset: GameStateController::saveState(true).
    static void setSaveAction(std::function<void()> save);

    void onApplicationPause(bool paused) override;
    void onApplicationQuit() override;

    void prepareToGoAway();
    void refreshFromAway();

private:
    struct Entry {
        IPauseable* item = nullptr;
        engine::Handle<engine::Component> owner; // set when the item is a component
        bool isComponent = false;
    };
    // The item, or none when its component is gone.
    static IPauseable* live(const Entry& entry);

    std::vector<Entry> thingsToPause;
    bool appDidBoot_ = false;
    bool away_ = false;
};
