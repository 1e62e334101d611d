/*
 * Keeps one achievement's counter, turns it into a percentage, and carries it through completion,
 * collection and the next level of the chain. A new count passes through calculateProgress, which
 * announces completion to the controller, and then reportProgress, which informs the platform and
 * the listener and saves. Derived kinds supply the counting by overriding the start and stop
 * hooks. The definition must be set before loading, since its id is the record's key.
 */
#include "progression/achievements/AchievementHandler.h"

#include "foundation/bus/NotificationServer.h"
#include "foundation/config/CaseInsensitive.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "progression/achievements/AchievementController.h"
#include "state/containers/GameStateFlags.h"
#include "state/store/GameStateController.h"
#include "ui/localisation/LocalizationController.h"

#include <algorithm>
#include <cmath>

namespace {

// A chain that names an earlier level again would walk forever; no real chain is this long.
constexpr int kLongestChainWalk = 256;
// Shared by all trackers, because the walk recurses from one tracker object into the next. It is
// back at 0 when the outermost walk returns.
int chainWalkDepth = 0;

// The search resumes behind the inserted value, so a value that itself contains the placeholder
// cannot cause an endless loop.
std::string replaced(std::string text, std::string_view placeholder, std::string_view value) {
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

} // namespace

std::string groupedNumber(long long value) {
    const bool negative = value < 0;
    // Negating the lowest long long directly would overflow; adding 1 first and giving it back as
    // unsigned avoids that.
    std::string digits =
        std::to_string(negative ? -(value + 1) + 1ULL : static_cast<unsigned long long>(value));
    std::string out;
    // The first group takes the digits left over: 1234567 has 7 digits, so the lead is 1 and the
    // result is "1,234,567".
    const size_t lead = digits.size() % 3 == 0 ? 3 : digits.size() % 3;
    out.append(digits, 0, lead);
    for (size_t i = lead; i < digits.size(); i += 3)
        out.append(",").append(digits, i, 3);
    return negative ? "-" + out : out;
}

// ---- record ----

void AchievementHandler::load() {
    // The reads below must stay in the order of the pushes in save(), as the list has no names for
    // its values. A missing value reads as 0.
    stateList = std::make_unique<GameStateList>(achievementID());
    GameStateList& list = *stateList;
    const GameStateFlags flags(list.nextInt(0));
    const float storedProgress = list.nextFloat(0);
    lastReportedProgress = list.nextFloat(0);
    basicCounter = list.nextInt(0);
    // These are bit positions, while the header's constants are bit values: a stored 5 means
    // completed (bit 0) and started (bit 2).
    isCompleted = flags.flagIsSet(0);
    isCollected = flags.flagIsSet(1);
    isStarted = flags.flagIsSet(2);
    if (info) {
        // Older records held a fraction for an achievement under way; the counter says the same
        // in percent.
        const float counted = isCompleted ? 100.0f : progressFromCounter();
        // The highest value wins, so loading never lowers the progress. A stored 0.4 with a
        // counter of 40 towards 100 gives 40.
        info->progress =
            std::max({info->progress, std::isfinite(storedProgress) ? storedProgress : 0.0f, counted});
    }
    // An infinite value here would block every later report, and a NaN would never hold one back.
    if (!std::isfinite(lastReportedProgress)) lastReportedProgress = 0;
    loadState();
}

void AchievementHandler::loadWithDefinition(std::shared_ptr<AchievementDefinition> definition) {
    info = std::move(definition);
    load();
}

void AchievementHandler::save() {
    // A tracker that has started but counted nothing is therefore not recorded, its started flag
    // included.
    if (!info || info->progress == 0.0f || !stateList) return;
    stateList->reset();
    const int flags =
        (isCompleted ? completedFlag : 0) | (isCollected ? collectedFlag : 0) | (isStarted ? startedFlag : 0);
    stateList->pushState(flags);
    stateList->pushState(info->progress);
    stateList->pushState(lastReportedProgress);
    stateList->pushState(basicCounter);
    // A kind's own values go behind the four common ones, matching loadState() at the end of
    // load().
    saveState();
    stateList->save();
}

void AchievementHandler::recycleAchievement() {
    GameStateController::removePlayerKey(achievementID());
    // Must come before load(), which keeps the larger of the old and the loaded progress.
    if (info) info->progress = 0;
    load();
}

// ---- counting ----

float AchievementHandler::progressFromCounter() const {
    const int goal = goalCount();
    // A counter beyond the goal stays at 100; 30 towards 120 gives 25. The next test keeps a goal
    // of 0 or less away from the division.
    if (basicCounter >= goal) return 100.0f;
    if (goal <= 0 || basicCounter <= 0) return 0.0f;
    return 100.0f * static_cast<float>(basicCounter) / static_cast<float>(goal);
}

void AchievementHandler::calculateProgress() {
    if (!info) return;
    info->progress = progressFromCounter();
    // Completion is announced once; collecting counts again but completes nothing.
    if (basicCounter >= goalCount() && !isCompleted) AchievementController::achievementDidComplete(*this);
}

void AchievementHandler::incrementCounter(int n) {
    basicCounter += n;
    if (!isCompleted) {
        calculateProgress();
        reportProgress();
    }
}

void AchievementHandler::decrementCounter(int n) {
    basicCounter -= n;
    save();
}

void AchievementHandler::setSpecificCount(int n) {
    basicCounter = n;
    // Saved before the completion check so that counts arriving after completion are recorded too.
    // Before completion, reportProgress saves again with the new percentage.
    save();
    if (!isCompleted) {
        calculateProgress();
        reportProgress();
    }
}

void AchievementHandler::setSpecificCountIfGreater(int n) {
    if (n > basicCounter) setSpecificCount(n);
}

void AchievementHandler::checkProgress() {
    if (isCompleted) return;
    calculateProgress();
    reportProgress();
}

// The save comes last because the platform step may cap the progress or move the last reported
// value.
void AchievementHandler::reportProgress() {
    reportProgressToPlatform();
    reportProgressToListeners();
    save();
}

void AchievementHandler::reportProgressToListeners() {
    if (delegateListener) delegateListener(*this);
}

std::string AchievementHandler::platformID() const {
    if (!info) return {};
    if (EnvironmentController::marketplace() == EnvironmentMarketplace::GooglePlay) return info->gpgsID;
    return achievementID();
}

void AchievementHandler::reportProgressToPlatform() {
    if (!info || !AchievementController::userIsAuthenticated()) return;
    info->progress = std::min(info->progress, 100.0f);
    // Sends only progress above both the last confirmed report and the one still under way;
    // progressInFlight is -1 when none is.
    if (info->progress <= lastReportedProgress || info->progress <= progressInFlight) return;
    platform::GameServices* services = AchievementController::gameServices();
    if (!AchievementController::isSupportedPlatform() || services == nullptr) {
        // With nowhere to send it, the report counts as delivered, so the last reported progress
        // still advances.
        handleProgressResult(true);
        return;
    }
    // The answer may come after this tracker is destroyed; the handle then gives null and the
    // answer is dropped.
    engine::Handle<AchievementHandler> self(this);
    // Set before the call: an answer given during the call resets it, and setting it afterwards
    // would block later reports.
    progressInFlight = info->progress;
    services->reportAchievementProgress(platformID(), info->progress, [self](bool success) {
        if (AchievementHandler* handler = self.get()) handler->handleProgressResult(success);
    });
}

void AchievementHandler::handleProgressResult(bool success) {
    // After a failure only this is reset, so the next report may send the same progress again.
    progressInFlight = -1;
    if (!success || !info) return;
    // The small margin absorbs rounding: after 50 is confirmed, 50 is not sent again but 51 is.
    // After 100 nothing more goes out, as progress is capped there.
    lastReportedProgress = info->progress + 0.01f;
    save();
}

// ---- queries and texts ----

std::string AchievementHandler::achievementID() const {
    return info ? asciiLowercase(info->achievementID) : std::string();
}

AchievementHandler* AchievementHandler::nextAchievementInChain() const {
    if (!info || !info->hasNextInChain()) return nullptr;
    AchievementController* controller = AchievementController::instanceIfPresent();
    return controller ? controller->handlerWithID(info->nextAchievementInChain) : nullptr;
}

std::string AchievementHandler::localizedTitle() const {
    return LocalizationController::stringForKey(achievementID());
}

std::string AchievementHandler::localizedFlavor(bool includeProgress) const {
    if (!info) return {};
    // With a goal of 50 and a count of 20 the text shows 30 when progress is included, otherwise
    // 50. Widening first keeps the subtraction from overflowing.
    const long long number = includeProgress ? static_cast<long long>(goalCount()) - count() : goalCount();
    return replaced(LocalizationController::stringForKey(info->flavorLocKey), "<1>", groupedNumber(number));
}

std::string AchievementHandler::localizedLevel() const {
    const int level = info ? info->chainNumber : 0;
    return replaced(LocalizationController::stringForKey("achievement_level"), "<1>", std::to_string(level));
}

// ---- chain ----

void AchievementHandler::startAchievementChain() {
    // Finished levels are passed over until one is not both completed and collected. A level still
    // waiting for collection stops the walk, so its successor starts only after collecting.
    if (isCompleteAndCollected())
        startNextAchievementInChain();
    else
        startAchievement();
}

void AchievementHandler::startNextAchievementInChain() {
    AchievementHandler* next = nextAchievementInChain();
    if (next == nullptr) return;
    if (chainWalkDepth >= kLongestChainWalk) {
        TDebug::LogError("[AchievementHandler] The chain of " + achievementID() +
                         " leads back to itself; it stops here");
        return;
    }
    ++chainWalkDepth;
    next->startAchievementChain();
    --chainWalkDepth;
}

void AchievementHandler::startAchievement() {
    TDebug::Log("[AchievementHandler] startAchievement " + achievementID() +
                " wasStarted: " + (isStarted ? "true" : "false"));
    isStarted = true;
    // Keeps a second start from registering the kind's observer twice.
    if (!isCheckingForProgress) {
        // Set first: taking the current value may complete it, which stops the counting again.
        isCheckingForProgress = true;
        startCheckingForProgress();
    }
    save();
}

void AchievementHandler::achievementDidComplete() {
    isCompleted = true;
    stopCheckingForProgress();
    isCheckingForProgress = false;
    save();
}

void AchievementHandler::markCollected() {
    isCollected = true;
    // With the completed flag set, this only refreshes the percentage and announces nothing.
    calculateProgress();
    save();
}

// The collected flag must be set before the walk, and the whole state is saved last so that it
// includes the next level's start.
void AchievementHandler::achievementWasCollected() {
    markCollected();
    startNextAchievementInChain();
    GameStateController::save();
}

// The completed flag stays, so the reward counts as waiting again.
void AchievementHandler::uncollectAchievement() {
    isCollected = false;
    calculateProgress();
    save();
}

// ---- observing ----

void AchievementHandler::observe(std::string_view notification, std::function<void()> onPost) {
    NotificationServer::instance().addObserver(this, notification,
                                               Notification::SimpleAction(std::move(onPost)));
}

void AchievementHandler::countFrom(std::string_view notification, std::function<int()> recorded, int offset) {
    // A recorded 4 with offset 1 sets the count to 5. A recorded 0 leaves the loaded counter alone
    // at the start, though later posts set the count whatever the value.
    if (const int now = recorded(); now > 0) setSpecificCount(now + offset);
    observe(notification,
            [this, recorded = std::move(recorded), offset] { setSpecificCount(recorded() + offset); });
}

void AchievementHandler::stopObserving(std::string_view notification) {
    NotificationServer::instance().removeObserver(this, notification);
}

void AchievementHandler::onDestroy() {
    // Observers hold a plain pointer to this tracker, so each kind's stop hook has to remove what
    // its start hook registered.
    stopCheckingForProgress();
}
