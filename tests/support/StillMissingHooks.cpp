// The hooks that game/ cannot install yet, because what they call is not built. Each name goes
// once its other side lands and game/boot/ServiceWiring.cpp installs it: the real-scene tests fail
// on a hook missing beyond this list, and on a hook listed here that is installed.

#include "tests/support/RealScenes.h"

namespace testsupport {

const std::vector<std::string>& stillMissingHooks() {
    static const std::vector<std::string> names = {
        // The achievements' collection badges (the guild's screens, the options) and the credits'
        // test groups.
        "GuildScreenHooks.hasUncollectedAchievements",
        // The offer tiles' other sides: Facebook, the rate-me prompt, the daily reward, the level
        // list and the system browser.
        "OfferHooks.hasDailyRewardToCollect",
        "OfferHooks.isFacebookLoggedIn",
        "OfferHooks.levelUnlockCount",
        "OfferHooks.openURL",
        "OfferHooks.rateMeCanShowRatePanel",
        "OfferHooks.rateMeShowRateMeSite",
        "OfferHooks.rateMeUserAgreedToRate",
        "OfferHooks.showFacebookUI",
        "ScreenHooks.allTestValues",
        "ScreenHooks.hasUncollectedAchievements",
        // Ads, rate-me, leaderboards, sharing and the social network.
        "GuildScreenHooks.screenShot",
        "SessionHooks.bootstrapLeaderboard",
        "SessionHooks.rateMeRewardUser",
        "SessionHooks.rateMeShouldRewardUser",
        "SessionHooks.submitHighScore",
    };
    return names;
}

} // namespace testsupport
