#pragma once
// How the player is asked whether to adopt a cloud save that differs from this device's. The
// state layer has no UI: the game installs an asker (a popup) at boot. Without one the local save
// is kept and the fact is logged.
//
// An asker must call the answer at most once per question, on the main thread, at any later
// time; an answer for a controller that has gone meanwhile is ignored.

#include "foundation/hooks/Hook.h"

#include <functional>
#include <optional>
#include <string>

struct CloudSaveChoiceOffer {
    // False on a device whose local progress is not worth comparing: show it as a new game.
    bool localHasProgress = false;
    int localMaxWildsLevel = 0;
    int localCoinCount = 0;
    // When each copy was last saved ("Last saved: 2 hours ago", in the player's language).
    std::string localLastSaved;
    int cloudMaxWildsLevel = 0;
    int cloudCoinCount = 0;
    std::string cloudLastSaved;
};

// The panel that asks the player, above player state; game/ installs it at boot. Unset, the local
// save is kept.
struct CloudSaveChoiceHooks {
    using Answer = std::function<void(bool adoptCloudSave)>;

    Hook<void(const CloudSaveChoiceOffer& offer, Answer answer)> ask{"CloudSaveChoiceHooks.ask"};

    static CloudSaveChoiceHooks& current();
};

class CloudSaveChoice {
public:
    using Answer = CloudSaveChoiceHooks::Answer;

    static bool hasAsker();
    static void ask(const CloudSaveChoiceOffer& offer, Answer answer);

    // Run just before the game restarts on an adopted cloud save (the game drops objects that
    // would outlive the reload). None by default.
    static void setBeforeRestart(std::function<void()> action);
    static void beforeRestart();
    // Restarts the game from its first scene. By default the first loaded scene is loaded alone,
    // at the start of the next frame.
    static void setRestart(std::function<void()> action);
    static void restart();
};
