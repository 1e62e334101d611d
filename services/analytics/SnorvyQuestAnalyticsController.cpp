/*
 * Turns game happenings into named analytics events with a dictionary of parameters. The event
 * methods share one path: stop unless ready(), prepare the inherited analyticsDictCache, fill in
 * the keys, and hand name and dictionary to logEvent(). Values the caller does not pass, such as
 * level and balances, come from the session driver through the small helpers at the top. Because
 * the dictionary is shared between events, initialiseAnalyticsDict() has to run before the first
 * key is written. Only the equipment event keeps state of its own, to leave out repeats.
 */
#include "services/analytics/SnorvyQuestAnalyticsController.h"

#include "engine/core/Engine.h"
#include "foundation/log/TDebug.h"
#include "gameplay/session/PlaytimeOverseer.h"

#include <limits>

namespace {

// May give null, for instance when no session exists; the helpers below turn that into a default
// so that an event can still be sent.
PlaytimeOverseer* sessionDriver() {
    return PlaytimeOverseer::instanceIfPresent();
}

// Gives 0 without a driver, so a reported level of 0 can mean that no session was present.
int32_t currentLevel() {
    const PlaytimeOverseer* driver = sessionDriver();
    return driver != nullptr ? int32_t{driver->currentLevel()} : 0;
}

int32_t coinBalance() {
    const PlaytimeOverseer* driver = sessionDriver();
    return driver != nullptr ? int32_t{driver->coinCount()} : 0;
}

// Asks the driver for the balance of one ability type; like the coin balance it falls back to 0.
int32_t potionBalance(SpecialAbilityType specialAbility) {
    const PlaytimeOverseer* driver = sessionDriver();
    return driver != nullptr ? int32_t{driver->getSpecialAbilityBalance(specialAbility)} : 0;
}

// Chooses between the NEW and OLD event names. With a furthest level of 12, current level 12
// counts as new and 11 as old. Without a driver the answer is new, so such an event goes out as
// NEW with the level helper's 0.
bool playingNewWildsLevel() {
    const PlaytimeOverseer* driver = sessionDriver();
    return driver == nullptr || driver->currentLevel() >= driver->maxWildsLevel();
}

// The size of an amount reported the wrong way round. The most negative amount has no positive
// twin in 32 bits, so it is reported as the largest one rather than overflowing.
int32_t reportedAmount(int amount, std::string_view operation) {
    // Zero and positive amounts pass unchanged; -25 logs a warning under the operation's name and
    // is reported as 25.
    if (amount >= 0) return amount;
    TDebug::LogWarning("[" + std::string(operation) + "] Amount should not be negative");
    // Has to come before the negation, since negating the most negative int is signed overflow,
    // which is undefined. That amount is reported as 2147483647.
    if (amount == std::numeric_limits<int>::min()) return std::numeric_limits<int32_t>::max();
    return -amount;
}

} // namespace

// Can return null, so callers must check. While the scene has no controller, each call repeats the
// search and logs the error again.
SnorvyQuestAnalyticsController* SnorvyQuestAnalyticsController::instance() {
    if (auto* cached = sharedInstance.get()) return cached;
    auto* found = engine::findObjectOfType<SnorvyQuestAnalyticsController>();
    sharedInstance = found;
    if (found == nullptr)
        TDebug::LogError(
            "[SnorvyQuestAnalyticsController] Could not locate an AnalyticsController object. You have "
            "to have exactly one SnorvyQuestAnalyticsController in the scene.");
    return found;
}

void SnorvyQuestAnalyticsController::bootstrap(Completion completion) {
    // A repeated boot keeps its back ends and must not report a second app start.
    const bool firstBoot = !bootstrapCompleted;
    // firstBoot is read before this call because the base boot may change bootstrapCompleted. The
    // completion is moved away here and must not be used afterwards.
    AnalyticsController::bootstrap(std::move(completion));
    // logEventAppStarted() checks ready() itself, so the event is dropped if the base boot has not
    // made analytics ready by now.
    if (firstBoot && sendAnalytics) logEventAppStarted();
}

std::string_view SnorvyQuestAnalyticsController::specialAbilityName(SpecialAbilityType specialAbility) {
    std::string_view name = specialAbilityTypeName(specialAbility);
    // A type without a name is reported as "Unknown" instead of a blank. The literal lives for the
    // whole program, so returning a view of it is valid.
    return name.empty() ? "Unknown" : name;
}

// Cuts at the first digit, wherever it stands, and also drops the character before it, which is
// the separator in ids of this form. In "hat_cap_2" the digit is at index 8, so the first 7
// characters remain: "hat_cap".
std::string SnorvyQuestAnalyticsController::stripTrailingDigits(std::string_view text) {
    const size_t digit = text.find_first_of("0123456789");
    if (digit == std::string_view::npos) return std::string(text);
    // Without this case digit - 1 would wrap round to the largest size_t and substr would return
    // the whole text.
    if (digit == 0) return {};
    return std::string(text.substr(0, digit - 1));
}

void SnorvyQuestAnalyticsController::logEventAppStarted() {
    if (!ready()) return;
    initialiseAnalyticsDict();
    addGameProgression();
    analyticsDictCache["CoinBalance"] = coinBalance();
    logEvent(Event::APP_STARTED, analyticsDictCache);
}

// Balance is read while logging, so it contains the new coins only if the driver was updated
// before this call.
void SnorvyQuestAnalyticsController::logEventCurrencyAcquiredCoins(int amountAcquired,
                                                                   std::string_view source) {
    if (!ready()) return;
    initialiseAnalyticsDict();
    analyticsDictCache["AmountAcquired"] = reportedAmount(amountAcquired, "logCurrencyAcquiredCoins");
    analyticsDictCache["Balance"] = coinBalance();
    analyticsDictCache["Source"] = std::string(source);
    logEvent(Event::CURRENCY_ACQUIRED_COINS, analyticsDictCache);
}

// Still sent without a session driver, with a Balance of 0; logEventSpecialAbilityUsed() skips the
// event in that case.
void SnorvyQuestAnalyticsController::logEventSpecialAbilityAcquired(int amountAcquired,
                                                                    SpecialAbilityType specialAbility,
                                                                    std::string_view source) {
    if (!ready()) return;
    initialiseAnalyticsDict();
    analyticsDictCache["AmountAcquired"] = reportedAmount(amountAcquired, "logSpecialAbilityAcquired");
    analyticsDictCache["SpecialAbility"] = std::string(specialAbilityName(specialAbility));
    analyticsDictCache["Balance"] = potionBalance(specialAbility);
    analyticsDictCache["Source"] = std::string(source);
    logEvent(Event::SPECIAL_ABILITY_ACQUIRED, analyticsDictCache);
}

// The amount is sent as a positive size; that it was spent shows in the event name and the
// AmountSpent key, not in a sign.
void SnorvyQuestAnalyticsController::logEventCurrencySpentCoins(int amountSpent, std::string_view itemID) {
    if (!ready()) return;
    initialiseAnalyticsDict();
    analyticsDictCache["AmountSpent"] = reportedAmount(amountSpent, "logCurrencySpentCoins");
    analyticsDictCache["Balance"] = coinBalance();
    analyticsDictCache["ItemID"] = std::string(itemID);
    logEvent(Event::CURRENCY_SPENT_COINS, analyticsDictCache);
}

void SnorvyQuestAnalyticsController::logEventQuestUnlocked(std::string_view questID, int cost) {
    if (!ready()) return;
    initialiseAnalyticsDict();
    analyticsDictCache["QuestID"] = std::string(questID);
    analyticsDictCache["Cost"] = int32_t{cost};
    logEvent(Event::QUEST_UNLOCKED, analyticsDictCache);
}

void SnorvyQuestAnalyticsController::logEventSpecialAbilityUsed(int amountSpent,
                                                                SpecialAbilityType specialAbility) {
    if (!ready()) return;
    const PlaytimeOverseer* driver = sessionDriver();
    // Checked before the shared dictionary is touched, so a skipped event leaves it as it was.
    if (driver == nullptr) return;
    initialiseAnalyticsDict();
    analyticsDictCache["AmountSpent"] = reportedAmount(amountSpent, "logSpecialAbilityUsed");
    analyticsDictCache["SpecialAbility"] = std::string(specialAbilityName(specialAbility));
    analyticsDictCache["Balance"] = int32_t{driver->getSpecialAbilityBalance(specialAbility)};
    analyticsDictCache["Level"] = int32_t{driver->currentLevel()};
    // Outside a quest the key is still present, with the text "none".
    analyticsDictCache["Quest"] =
        driver->currentQuest() ? driver->currentQuest()->QuestName : std::string("none");
    logEvent(Event::SPECIAL_ABILITY_SPENT, analyticsDictCache);
}

void SnorvyQuestAnalyticsController::logEventCharacterEquipmentChanged(std::string_view bodyId,
                                                                       std::string_view weaponId,
                                                                       std::string_view hatId) {
    if (!ready()) return;
    // The initialisers follow the member order of CharacterIds: body, weapon, hat. Swapping them
    // would compile, since all three are strings.
    CharacterIds worn{std::string(bodyId), std::string(weaponId), std::string(hatId)};
    // prevMeta_ starts empty, so the first outfit is reported. A call made before analytics is
    // ready returns earlier and does not record its outfit, which can therefore still be reported
    // later.
    if (prevMeta_ && *prevMeta_ == worn) return;
    initialiseAnalyticsDict();
    analyticsDictCache["HatID"] = worn.HatId;
    analyticsDictCache["CharacterID"] = worn.BodyId;
    analyticsDictCache["WeaponID"] = worn.WeaponId;
    // Joins the three ids without their numbers, hat first: "hat_cap_2", "body_fox_1" and
    // "sword_3" give "hat_cap_body_fox_sword".
    analyticsDictCache["SetID"] = stripTrailingDigits(worn.HatId) + "_" + stripTrailingDigits(worn.BodyId) +
                                  "_" + stripTrailingDigits(worn.WeaponId);
    // Moved only after the dictionary has taken its copies, because worn's strings are unspecified
    // afterwards.
    prevMeta_ = std::move(worn);
    logEvent(Event::CHARACTER_SET, analyticsDictCache);
}

void SnorvyQuestAnalyticsController::logEventCrateOpened(std::string_view itemID, int itemLevel) {
    if (!ready()) return;
    initialiseAnalyticsDict();
    analyticsDictCache["ItemID"] = std::string(itemID);
    analyticsDictCache["ItemLevel"] = int32_t{itemLevel};
    logEvent(Event::CRATE_OPENED, analyticsDictCache);
}

void SnorvyQuestAnalyticsController::logEventWildsLevelStarted() {
    if (!ready()) return;
    initialiseAnalyticsDict();
    analyticsDictCache["Level"] = currentLevel();
    // The event name carries the new or old distinction; the dictionary has no key for it.
    logEvent(playingNewWildsLevel() ? Event::NEW_LEVEL_STARTED : Event::OLD_LEVEL_STARTED,
             analyticsDictCache);
}

void SnorvyQuestAnalyticsController::logEventWildsLevelCompleted(int attempts) {
    if (!ready()) return;
    initialiseAnalyticsDict();
    analyticsDictCache["Level"] = currentLevel();
    analyticsDictCache["Attempts"] = int32_t{attempts};
    logEvent(playingNewWildsLevel() ? Event::NEW_LEVEL_COMPLETED : Event::OLD_LEVEL_COMPLETED,
             analyticsDictCache);
}

// The level comes from the caller, since the driver's may differ. With level 5 passed while
// current and furthest are both 9, NEW_LEVEL_QUIT goes out with Level 5.
void SnorvyQuestAnalyticsController::logEventWildsLevelQuit(int attempts, int level) {
    if (!ready()) return;
    initialiseAnalyticsDict();
    analyticsDictCache["Attempts"] = int32_t{attempts};
    analyticsDictCache["Level"] = int32_t{level};
    logEvent(playingNewWildsLevel() ? Event::NEW_LEVEL_QUIT : Event::OLD_LEVEL_QUIT, analyticsDictCache);
}

void SnorvyQuestAnalyticsController::logEventCampfireUnlocked(std::string_view unlockMethod) {
    if (!ready()) return;
    initialiseAnalyticsDict();
    analyticsDictCache["Level"] = currentLevel();
    analyticsDictCache["UnlockMethod"] = std::string(unlockMethod);
    logEvent(Event::CAMPFIRE_UNLOCKED, analyticsDictCache);
}

void SnorvyQuestAnalyticsController::logEventQuestCompletd(std::string_view questID, int attempts) {
    if (!ready()) return;
    initialiseAnalyticsDict();
    analyticsDictCache["QuestID"] = std::string(questID);
    analyticsDictCache["Attempts"] = int32_t{attempts};
    logEvent(Event::QUEST_COMPLETED, analyticsDictCache);
}

// Everything here comes from the caller and is passed on unchanged, so the event does not depend
// on a session driver.
void SnorvyQuestAnalyticsController::logEventQuestQuit(std::string_view questID, int attempts, int level,
                                                       int stageCount, int stageIndex) {
    if (!ready()) return;
    initialiseAnalyticsDict();
    analyticsDictCache["QuestID"] = std::string(questID);
    analyticsDictCache["Attempts"] = int32_t{attempts};
    analyticsDictCache["Level"] = int32_t{level};
    analyticsDictCache["StageCount"] = int32_t{stageCount};
    analyticsDictCache["StageIndex"] = int32_t{stageIndex};
    logEvent(Event::QUEST_QUIT, analyticsDictCache);
}

void SnorvyQuestAnalyticsController::logEventTutorialStepCompleted(int tutorialStep) {
    if (!ready()) return;
    initialiseAnalyticsDict();
    addGameProgression();
    addGameTime();
    // Written after both helpers, so the step number stands whatever keys they add.
    analyticsDictCache["TutorialStep"] = int32_t{tutorialStep};
    logEvent(Event::TUTORIAL_STEP_COMPLETED, analyticsDictCache);
}
