#pragma once
// The game's analytics front, the scene's one analytics component: one logEvent... operation per
// event, each returning at once while analytics is not ready. The gameplay and economy events
// read the level, balances and current quest from the session driver at the moment of logging.

#include "services/analytics/AnalyticsController.h"

#include "engine/core/Handle.h"
#include "gameplay/session/SpecialAbilityType.h"

#include <optional>
#include <string>
#include <string_view>

class SnorvyQuestAnalyticsController : public AnalyticsController {
public:
    struct Event : AnalyticsController::Event {
        static constexpr const char* APP_STARTED = "EVENT_APP_STARTED";
        static constexpr const char* CURRENCY_ACQUIRED_COINS = "EVENT_CURRENCY_ACQUIRED_COINS";
        static constexpr const char* CURRENCY_SPENT_COINS = "EVENT_CURRENCY_SPENT_COINS";
        static constexpr const char* SPECIAL_ABILITY_ACQUIRED = "EVENT_SPECIAL_ABILITY_ACQUIRED";
        static constexpr const char* SPECIAL_ABILITY_SPENT = "EVENT_SPECIAL_ABILITY_SPENT";
        static constexpr const char* CHARACTER_SET = "EVENT_CHARACTER_SET";
        static constexpr const char* CRATE_OPENED = "EVENT_CRATE_OPENED";
        static constexpr const char* NEW_LEVEL_STARTED = "EVENT_NEW_LEVEL_STARTED";
        static constexpr const char* NEW_LEVEL_COMPLETED = "EVENT_NEW_LEVEL_COMPLETED";
        static constexpr const char* NEW_LEVEL_QUIT = "EVENT_NEW_LEVEL_QUIT";
        static constexpr const char* OLD_LEVEL_STARTED = "EVENT_OLD_LEVEL_STARTED";
        static constexpr const char* OLD_LEVEL_COMPLETED = "EVENT_OLD_LEVEL_COMPLETED";
        static constexpr const char* OLD_LEVEL_QUIT = "EVENT_OLD_LEVEL_QUIT";
        static constexpr const char* CAMPFIRE_UNLOCKED = "EVENT_CAMPFIRE_UNLOCKED";
        static constexpr const char* QUEST_COMPLETED = "EVENT_QUEST_COMPLETED";
        static constexpr const char* QUEST_UNLOCKED = "EVENT_QUEST_UNLOCKED";
        static constexpr const char* QUEST_QUIT = "EVENT_QUEST_QUIT";
        static constexpr const char* TUTORIAL_STEP_COMPLETED = "EVENT_TUTORIAL_STEP_COMPLETED";
    };

    // The worn parts as last reported by the character event.
    struct CharacterIds {
        std::string BodyId, WeaponId, HatId;
        bool operator==(const CharacterIds&) const = default;
    };

    // Searched for on first use and cached; without one in the scene it logs and gives none, and
    // the next call searches again.
    static SnorvyQuestAnalyticsController* instance();

    // Boots the back ends, then reports the app start when analytics is on.
    void bootstrap(Completion completion) override;
    // No A/B tests are running.
    void defineActiveTests() {}

    void logEventAppStarted();
    void logEventCurrencyAcquiredCoins(int amountAcquired, std::string_view source);
    void logEventSpecialAbilityAcquired(int amountAcquired, SpecialAbilityType specialAbility,
                                        std::string_view source);
    void logEventCurrencySpentCoins(int amountSpent, std::string_view itemID);
    void logEventQuestUnlocked(std::string_view questID, int cost);
    // Skipped when the scene has no session driver.
    void logEventSpecialAbilityUsed(int amountSpent, SpecialAbilityType specialAbility);
    // Skipped while the worn parts equal the ones last reported.
    void logEventCharacterEquipmentChanged(std::string_view bodyId, std::string_view weaponId,
                                           std::string_view hatId);
    void logEventCrateOpened(std::string_view itemID, int itemLevel);
    // NEW while the current level is at least the furthest wilds level, OLD below it.
    void logEventWildsLevelStarted();
    void logEventWildsLevelCompleted(int attempts);
    // Reports the given level but, like the other two, chooses NEW or OLD by the current level.
    void logEventWildsLevelQuit(int attempts, int level);
    void logEventCampfireUnlocked(std::string_view unlockMethod);
    void logEventQuestCompletd(std::string_view questID, int attempts);
    void logEventQuestQuit(std::string_view questID, int attempts, int level, int stageCount, int stageIndex);
    // "EVENT_TUTORIAL_STEP_COMPLETED" with the progression and game-time parameters and
    // "TutorialStep" = the step's number.
    void logEventTutorialStepCompleted(int tutorialStep);

    // A part id up to the character before its first decimal digit ("hat_cap_2" gives "hat_cap");
    // an id without digits stays whole, and one that starts with a digit gives "".
    static std::string stripTrailingDigits(std::string_view text);
    static std::string_view specialAbilityName(SpecialAbilityType specialAbility);

    const std::optional<CharacterIds>& prevMeta() const { return prevMeta_; }

private:
    static inline engine::Handle<SnorvyQuestAnalyticsController> sharedInstance;
    std::optional<CharacterIds> prevMeta_;
};
