/*
 * Keeps the rating state in memory and mirrors it to one saved list. canShowRatePanel decides from
 * that state whether to ask; promptWasShown, userDeclined, userAgreedToRate and rewardUser each
 * change it and save at once. Where the platform's own review prompt is available, agreeing owes
 * no coins and showRateMeSite calls the hook instead of opening a page.
 */
#include "progression/rateme/RateMeController.h"

#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "progression/awards/AwardPanels.h"
#include "progression/config/ProgressionTuningKeys.h"
#include "progression/economy/EconomyAnalyticsHook.h"
#include "progression/links/SystemBrowser.h"
#include "progression/rateme/RateMeHooks.h"
#include "state/containers/GameStateFlags.h"
#include "state/time/DeviceClock.h"

namespace {

RateMeHooks rateMeHooks;

// Bit positions, not masks: a player who declined while a reward was owed is stored as 1 + 2 = 3.
// Existing saves depend on them, so they must not be renumbered.
constexpr int declinedBit = 0;
constexpr int rewardOwedBit = 1;

} // namespace

RateMeHooks& RateMeHooks::current() {
    return rateMeHooks;
}

DateTime RateMeController::neverPrompted() {
    return DateTime::fromCivil(1, 1, 1);
}

// The list is read by position, so the reads must keep the order in which saveState pushes: flags,
// version, date.
void RateMeController::bootstrap() {
    stateList = std::make_unique<GameStateList>(stateKey);
    const GameStateFlags flags(stateList->nextInt(0));
    userDeclinedPermission = flags.flagIsSet(declinedBit);
    userNeedsRateReward = flags.flagIsSet(rewardOwedBit);
    lastRatedVersion = stateList->nextString("none");
    lastPromptedDate = stateList->nextDate(neverPrompted());
}

void RateMeController::saveState() {
    // Lets a change be saved even when bootstrap has not run yet.
    if (!stateList) stateList = std::make_unique<GameStateList>(stateKey);
    GameStateFlags flags(0);
    flags.setFlag(declinedBit, userDeclinedPermission);
    flags.setFlag(rewardOwedBit, userNeedsRateReward);
    stateList->reset();
    stateList->pushState(flags.intValue());
    stateList->pushState(lastRatedVersion);
    stateList->pushState(lastPromptedDate);
    stateList->save();
}

std::string RateMeController::choppedVersion(std::string_view raw) {
    const size_t firstDot = raw.find('.');
    if (firstDot == std::string_view::npos) return std::string(raw);
    // Without a second dot this is npos and substr runs to the end, so "1.4" stays "1.4"; in
    // "1.4.2" it is 3, which cuts to "1.4".
    const size_t secondDot = raw.find('.', firstDot + 1);
    return std::string(raw.substr(0, secondDot));
}

// The initial "none" has no dot, is compared whole and so matches no numbered version.
bool RateMeController::userHasRatedCurrentVersion() const {
    const std::string current = EnvironmentController::stringForKey(kBundleVersionKey).value_or("");
    return choppedVersion(current) == choppedVersion(lastRatedVersion);
}

bool RateMeController::canShowRatePanel() const {
    if (userDeclinedPermission || userHasRatedCurrentVersion()) return false;
    // Nowhere to rate (a build without a store): asking would owe a reward for nothing.
    if (!RateMeHooks::current().canRequestAppStoreReview.callOr(false) &&
        EnvironmentController::stringForKey(urlConfigKey).value_or("").empty())
        return false;
    // Fractions of an hour count: 35.9 is still too early, 36.0 is enough. The year 1 of
    // neverPrompted lies so far back that a first prompt has no wait, while a clock set back
    // before the last prompt gives a negative value and keeps the panel away.
    const double hours =
        static_cast<double>(DeviceClock::utcNow().unixMillis - lastPromptedDate.unixMillis) / 3'600'000.0;
    return hours >= hoursBetweenPrompts;
}

void RateMeController::promptWasShown() {
    lastPromptedDate = DeviceClock::utcNow();
    saveState();
}

void RateMeController::userDeclined() {
    userDeclinedPermission = true;
    saveState();
}

void RateMeController::userAgreedToRate() {
    const RateMeHooks& hooks = RateMeHooks::current();
    userNeedsRateReward = !hooks.canRequestAppStoreReview.callOr(false);
    lastRatedVersion = EnvironmentController::stringForKey(kBundleVersionKey).value_or("none");
    saveState();
}

void RateMeController::rewardUser() {
    const int amount = EnvironmentController::intForKey(kCoinsForRateUsKey);
    if (amount > 0) {
        AwardPanelCoins::awardCoins(amount, nullptr);
        EconomyAnalyticsHook& analytics = EconomyAnalyticsHook::current();
        if (analytics.logEventCurrencyAcquiredCoins) analytics.logEventCurrencyAcquiredCoins(amount, "rate");
    }
    // The debt is cleared even when the configured amount is zero or less and nothing was paid.
    userNeedsRateReward = false;
    saveState();
}

void RateMeController::showRateMeSite() {
    const RateMeHooks& hooks = RateMeHooks::current();
    if (hooks.canRequestAppStoreReview.callOr(false)) {
        if (hooks.tryRequestAppStoreReview) hooks.tryRequestAppStoreReview();
        return;
    }
    RateMeController* controller = instanceIfPresent();
    const std::string key = controller ? controller->urlConfigKey : std::string(kAppReviewUrlKey);
    SystemBrowser::openURL(EnvironmentController::stringForKey(key).value_or(""));
}

void RateMeControllerBooter::bootstrap(Completion completion) {
    RateMeController* controller = RateMeController::instanceIfPresent();
    if (controller == nullptr) {
        TDebug::LogError("[RateMeControllerBooter] Cannot find RateMeController to boot it.");
        return;
    }
    controller->bootstrap();
    if (completion) completion();
}
