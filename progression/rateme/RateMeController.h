#pragma once
// Whether the game may ask the player to rate it, the answer remembered per app version, the
// store's review page (or the platform's own review prompt), and the coins paid when the player
// comes back from rating.
//
// The prompt comes back at most every 36 hours, counted from the last time it was shown, until
// the player rates this version or declines for good. Without a review page or the platform's
// own prompt (a build without a store) it never shows. A version is its major and minor number:
// 1.4.2 and 1.4.7 are one version, 1.5.0 and 1.10.0 are others.
//
// Player key "ratem", a list: flags (declined 1, reward owed 2), the version last rated, the
// time of the last prompt.

#include "foundation/boot/BootableComponent.h"
#include "foundation/helpers/DateTime.h"
#include "foundation/singletons/SingletonComponent.h"
#include "progression/config/ProgressionTuningKeys.h"
#include "state/containers/GameStateList.h"

#include <memory>
#include <string>
#include <string_view>

class RateMeController : public SingletonComponent<RateMeController> {
public:
    static constexpr const char* stateKey = "ratem";
    static constexpr double hoursBetweenPrompts = 36;
    // Never prompted.
    static DateTime neverPrompted();

    bool userDeclinedPermission = false;
    bool userNeedsRateReward = false;
    std::string lastRatedVersion = "none";
    std::unique_ptr<GameStateList> stateList;
    DateTime lastPromptedDate = neverPrompted();
    std::string urlConfigKey{kAppReviewUrlKey};

    void bootstrap();
    void saveState();

    // The major and minor number of a version ("1.4" of "1.4.2"); the text itself without a dot.
    static std::string choppedVersion(std::string_view raw);
    bool userHasRatedCurrentVersion() const;
    bool canShowRatePanel() const;
    // The prompt has been put in front of the player: the next one waits 36 hours.
    void promptWasShown();
    void userDeclined();
    void userAgreedToRate();
    bool shouldRewardUser() const { return userNeedsRateReward; }
    void rewardUser();
    static void showRateMeSite();
};

class RateMeControllerBooter : public BootableComponent {
public:
    void bootstrap(Completion completion) override;
};
