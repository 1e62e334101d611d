/*
 * Checks the names and parameters of the events that SnorvyQuestAnalyticsController builds, by
 * calling its operations and reading what the engine service received. The controller gathers
 * context from the scene: a SegmentController for session counts, and a PlaytimeOverseer for
 * level, quest and balances. The fixture supplies the first for all its tests, and driverAt adds
 * the second where it is needed. Recorded events pile up in service->events, so tests clear the
 * list before asking for the one event they expect.
 */
#include "tests/services/AnalyticsFixture.h"

#include "gameplay/session/PlaytimeOverseer.h"
#include "state/segments/SegmentController.h"

#include <functional>
#include <limits>

using analyticstest::AnalyticsTest;
using engine::LogType;
using platform::AnalyticsParameters;
using platform::AnalyticsValue;
using Front = SnorvyQuestAnalyticsController;

namespace {

// Equal values must also be of the same type inside the variant, so the integer is fixed as
// int32_t here and the text as a std::string below.
AnalyticsValue number(int32_t value) {
    return AnalyticsValue{value};
}
AnalyticsValue text(const char* value) {
    return AnalyticsValue{std::string(value)};
}

// One row of a table: the call to make and what should arrive. The call takes the front as an
// argument because the tables are built before a front has been booted.
struct EventCase {
    const char* label;
    std::function<void(Front&)> log;
    const char* name;
    AnalyticsParameters parameters;
};

} // namespace

class AnalyticsEventsTest : public AnalyticsTest {
protected:
    // Sets up the counters and switches analytics on before any test body, hence before any boot.
    // A test for the switched-off state turns it off again before booting.
    AnalyticsEventsTest() {
        segments = engine::GameObject::create("Segments")->addComponent<SegmentController>();
        segments->gamesStarted = 6;
        analyticsSwitchedOn(true);
    }

    // Boots the front and forgets the app-start event, so each case sees only its own.
    Front* bootQuietly() {
        Front* front = bootAnalytics();
        service->events.clear();
        return front;
    }

    // Gives the scene a session driver at the given level, with the given furthest wilds level.
    PlaytimeOverseer* driverAt(int level, int furthest) {
        // Needs a loaded state first, then a session on a one-stage quest, whose stage sets the
        // current level. The furthest level is given last and separately, so a test can place the
        // player below it, as with level 4 and furthest 9.
        auto* driver = engine::GameObject::create("Overseer")->addComponent<PlaytimeOverseer>();
        driver->loadState();
        auto quest = std::make_shared<QuestDefinition>();
        quest->QuestName = "Grumble's Errand";
        quest->Stages.push_back({level, "enemy_bat_1"});
        // Starting the session also adds one to segments->gamesStarted, so a test that checks
        // GamesStarted has to set it again afterwards.
        driver->startNewSession(quest, true);
        driver->updateHighScoreFromExternal(furthest);
        return driver;
    }

    // Expects the list to hold exactly this one event, so anything left from an earlier call fails
    // the check. The result refers into service->events and is valid until that list is cleared or
    // grows; copy it to keep it longer.
    const AnalyticsParameters& onlyEvent(const char* name) {
        EXPECT_EQ(names(service->events), std::vector<std::string>{name});
        // Static, so that a reference can still be returned when nothing was recorded. The test
        // then reports a mismatch instead of reading the back of an empty vector.
        static const AnalyticsParameters none;
        return service->events.empty() ? none : service->events.back().parameters;
    }

    SegmentController* segments = nullptr;
};

TEST_F(AnalyticsEventsTest, EachOperationSendsItsNameAndExactlyItsParameters) {
    // No session driver is in the scene, so the balances and the campfire's level are expected as
    // 0, not left out. "coins out" passes -5 and expects 5, since the amount spent is reported by
    // its size.
    const std::vector<EventCase> cases{
        {"ad started",
         [](Front& f) { f.logEventAdStarted("UnlockCheckpointWithAd"); },
         "EVENT_AD_STARTED",
         {{"PlacementName", text("UnlockCheckpointWithAd")}, {"AdAcceptedSessionCount", number(0)}}},
        {"ad watched",
         [](Front& f) { f.logEventAdWatched("SpecialOfferAdContinue"); },
         "EVENT_AD_WATCHED",
         {{"PlacementName", text("SpecialOfferAdContinue")}, {"AdAcceptedSessionCount", number(0)}}},
        {"ad failed",
         [](Front& f) { f.logEventAdFailed("UnlockCheckpointWithAd", "NoData"); },
         "EVENT_AD_FAILED",
         {{"PlacementName", text("UnlockCheckpointWithAd")},
          {"AdAcceptedSessionCount", number(0)},
          {"Reason", text("NoData")}}},
        {"post ad",
         [](Front& f) { f.logEventPostAdAction("UnlockCheckpointWithAd"); },
         "EVENT_POST_AD_ACTION",
         {{"PlacementName", text("UnlockCheckpointWithAd")}, {"AdAcceptedSessionCount", number(0)}}},
        {"store", [](Front& f) { f.logEventStoreOpened(); }, "EVENT_STORE_OPENED", {}},
        {"fb view", [](Front& f) { f.logEventFacebookLoginView(); }, "EVENT_FACEBOOK_LOGIN_VIEW", {}},
        {"fb success",
         [](Front& f) { f.logEventFacebookLoginSuccess(); },
         "EVENT_FACEBOOK_LOGIN_SUCCESS",
         {}},
        {"fb reward",
         [](Front& f) { f.logEventFacebookRewardCollected("friends_3"); },
         "EVENT_FACEBOOK_REWARD_COLLECTED",
         {{"RewardID", text("friends_3")}}},
        {"notif view",
         [](Front& f) { f.logEventNotificationPermissionView(); },
         "EVENT_NOTIFICATION_PERMISSION_VIEW",
         {}},
        {"notif answer",
         [](Front& f) { f.logEventNotificationPermissionResponse("maybe"); },
         "EVENT_NOTIFICATION_PERMISSION_RESPONSE",
         {{"Response", text("maybe")}}},
        {"coins in",
         [](Front& f) { f.logEventCurrencyAcquiredCoins(25, "daily"); },
         "EVENT_CURRENCY_ACQUIRED_COINS",
         {{"AmountAcquired", number(25)}, {"Balance", number(0)}, {"Source", text("daily")}}},
        {"potions in",
         [](Front& f) { f.logEventSpecialAbilityAcquired(2, SpecialAbilityType::Lightning, "quest"); },
         "EVENT_SPECIAL_ABILITY_ACQUIRED",
         {{"AmountAcquired", number(2)},
          {"SpecialAbility", text("Lightning")},
          {"Balance", number(0)},
          {"Source", text("quest")}}},
        {"coins out",
         [](Front& f) { f.logEventCurrencySpentCoins(-5, "quest"); },
         "EVENT_CURRENCY_SPENT_COINS",
         {{"AmountSpent", number(5)}, {"Balance", number(0)}, {"ItemID", text("quest")}}},
        {"quest bought",
         [](Front& f) { f.logEventQuestUnlocked("Grumble's Errand", 40); },
         "EVENT_QUEST_UNLOCKED",
         {{"QuestID", text("Grumble's Errand")}, {"Cost", number(40)}}},
        {"crate",
         [](Front& f) { f.logEventCrateOpened("hat_cap_2", 3); },
         "EVENT_CRATE_OPENED",
         {{"ItemID", text("hat_cap_2")}, {"ItemLevel", number(3)}}},
        {"campfire",
         [](Front& f) { f.logEventCampfireUnlocked("flint"); },
         "EVENT_CAMPFIRE_UNLOCKED",
         {{"Level", number(0)}, {"UnlockMethod", text("flint")}}},
        {"quest won",
         [](Front& f) { f.logEventQuestCompletd("Grumble's Errand", 2); },
         "EVENT_QUEST_COMPLETED",
         {{"QuestID", text("Grumble's Errand")}, {"Attempts", number(2)}}},
        {"quest quit",
         [](Front& f) { f.logEventQuestQuit("Grumble's Errand", 3, 14, 5, 2); },
         "EVENT_QUEST_QUIT",
         {{"QuestID", text("Grumble's Errand")},
          {"Attempts", number(3)},
          {"Level", number(14)},
          {"StageCount", number(5)},
          {"StageIndex", number(2)}}},
        {"app start",
         [](Front& f) { f.logEventAppStarted(); },
         "EVENT_APP_STARTED",
         {{"GamesStarted", number(6)}, {"CoinBalance", number(0)}}},
        {"character",
         [](Front& f) {
             // The arguments come as body, weapon, hat, but the set's name begins with the hat.
             // The single ids keep their numbers while the set drops them: "hat_cap_12" gives
             // "hat_cap", "body_knight_1" gives "body_knight", and the weapon has no digit and
             // stays whole. Joined with underscores they make the SetID below.
             f.logEventCharacterEquipmentChanged("body_knight_1", "weapon_sword_standard", "hat_cap_12");
         },
         "EVENT_CHARACTER_SET",
         {{"HatID", text("hat_cap_12")},
          {"CharacterID", text("body_knight_1")},
          {"WeaponID", text("weapon_sword_standard")},
          {"SetID", text("hat_cap_body_knight_weapon_sword_standard")}}},
    };
    Front* front = bootQuietly();
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.label);
        service->events.clear();
        c.log(*front);
        // Compares the whole dictionary, so an extra parameter, or one left over from the case
        // before, fails just as a missing one does.
        EXPECT_EQ(onlyEvent(c.name), c.parameters);
    }
}

// These events carry three more parameters than the tables list. The two times depend on the
// clock, so their type is checked and not their value.
TEST_F(AnalyticsEventsTest, TimedEventsCarryProgressionAndGameTime) {
    const std::vector<EventCase> cases{
        {"share", [](Front& f) { f.logEventSocialShare(); }, "EVENT_SOCIAL_SHARE", {}},
        {"other games", [](Front& f) { f.logEventOtherGamesOpened(); }, "EVENT_OTHER_GAMES_OPENED", {}},
        {"link",
         [](Front& f) { f.logEventTarvelGameClicked("Tumble", "banner"); },
         "EVENT_TARVEL_GAME_CLICKED",
         {{"GameName", text("Tumble")}, {"Location", text("banner")}}},
        {"banner",
         [](Front& f) { f.logEventOtherGameBannerShown("Tumble"); },
         "EVENT_GAME_BANNER_SHOWN",
         {{"GameName", text("Tumble")}}},
    };
    Front* front = bootQuietly();
    for (const EventCase& c : cases) {
        SCOPED_TRACE(c.label);
        service->events.clear();
        c.log(*front);
        // A copy, because the lookups and erasures below need a dictionary they can change, and
        // the recorded event should stay as it was sent.
        AnalyticsParameters sent = onlyEvent(c.name);
        EXPECT_EQ(sent["GamesStarted"], number(6));
        EXPECT_TRUE(std::holds_alternative<int32_t>(sent["TimeInGame"]));
        EXPECT_TRUE(std::holds_alternative<int32_t>(sent["TimeRealSeconds"]));
        // Once the three common entries are gone, the rest must equal the table's row exactly. For
        // "share" that leaves an empty dictionary.
        sent.erase("GamesStarted");
        sent.erase("TimeInGame");
        sent.erase("TimeRealSeconds");
        EXPECT_EQ(sent, c.parameters);
    }
}

// Offers add up until one is accepted; the acceptance reports the total and then sets it back to
// zero. With three offers it reports 3, and the next offer reports 1.
TEST_F(AnalyticsEventsTest, OffersAreCountedUntilOneIsAccepted) {
    Front* front = bootQuietly();
    for (int i = 0; i < 3; ++i)
        front->logEventAdOffered("UnlockCheckpointWithAd");
    // The count includes the offer being logged, so the third event says 3 and not 2.
    EXPECT_EQ(service->events.back().parameters.at("AdOfferedCount"), number(3));
    service->events.clear();
    front->logEventAdOfferAccepted("UnlockCheckpointWithAd");
    // The acceptance is counted before its event is built, which is why the first one already
    // reports 1.
    EXPECT_EQ(onlyEvent("EVENT_AD_OFFER_ACCEPTED"),
              (AnalyticsParameters{{"PlacementName", text("UnlockCheckpointWithAd")},
                                   {"AdAcceptedSessionCount", number(1)},
                                   {"AdOfferedCount", number(3)}}));
    EXPECT_EQ(segments->adsAcceptedThisSession, 1);
    front->logEventAdOffered("UnlockCheckpointWithAd");
    EXPECT_EQ(service->events.back().parameters.at("AdOfferedCount"), number(1));
    // Starting an ad reports the number of acceptances without adding to it.
    front->logEventAdStarted("UnlockCheckpointWithAd");
    EXPECT_EQ(service->events.back().parameters.at("AdAcceptedSessionCount"), number(1));
}

TEST_F(AnalyticsEventsTest, TheAppStartIsLoggedOnceAtBootWithTheCoinBalance) {
    // The driver and its coins must be there before the boot, because the app-start event is sent
    // during the boot and reads the balance then.
    PlaytimeOverseer* driver = driverAt(1, 1);
    driver->increaseCoins(120);
    segments->gamesStarted = 6; // the driver's session start counted one
    Front* front = bootAnalytics();
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(onlyEvent("EVENT_APP_STARTED"),
              (AnalyticsParameters{{"GamesStarted", number(6)}, {"CoinBalance", number(120)}}));
    // The repeated boot is given an empty completion, which must be accepted.
    front->bootstrap({});
    EXPECT_EQ(service->events.size(), 1u) << "a repeated boot is not a new app start";
}

// A level counts as new when it equals the furthest one reached, so 7 of 7 is new and 4 of 9 is
// old. The same choice picks the name for starting, completing and quitting.
TEST_F(AnalyticsEventsTest, WildsLevelsAreNewAtTheFurthestLevelAndOldBelowIt) {
    struct Case {
        int level, furthest;
        const char *started, *completed, *quit;
    };
    for (const Case& c :
         {Case{7, 7, "EVENT_NEW_LEVEL_STARTED", "EVENT_NEW_LEVEL_COMPLETED", "EVENT_NEW_LEVEL_QUIT"},
          Case{4, 9, "EVENT_OLD_LEVEL_STARTED", "EVENT_OLD_LEVEL_COMPLETED", "EVENT_OLD_LEVEL_QUIT"}}) {
        SCOPED_TRACE(c.level);
        PlaytimeOverseer* driver = driverAt(c.level, c.furthest);
        // Checks the driver's own state first. If the levels were not as set, the event names
        // below would say nothing about the choice being tested.
        ASSERT_EQ(driver->currentLevel(), c.level);
        ASSERT_EQ(driver->maxWildsLevel(), c.furthest);
        Front* front = bootQuietly();
        front->logEventWildsLevelStarted();
        EXPECT_EQ(onlyEvent(c.started), (AnalyticsParameters{{"Level", number(c.level)}}));
        service->events.clear();
        front->logEventWildsLevelCompleted(3);
        EXPECT_EQ(onlyEvent(c.completed),
                  (AnalyticsParameters{{"Level", number(c.level)}, {"Attempts", number(3)}}));
        service->events.clear();
        // The level reported is the one given; the choice still follows the current level.
        front->logEventWildsLevelQuit(2, 99);
        EXPECT_EQ(onlyEvent(c.quit), (AnalyticsParameters{{"Level", number(99)}, {"Attempts", number(2)}}));
        // Both objects go before the next case builds its own. Otherwise a lookup in the scene
        // could find the old driver, with the levels of the previous case.
        engine::destroyImmediate(front->gameObject());
        engine::destroyImmediate(driver->gameObject());
    }
}

// Without a driver the event is dropped, not sent with zeros. The driver is added after the front
// has booted and is still found, so it is looked up when the event is logged.
TEST_F(AnalyticsEventsTest, APotionUsedReportsTheFightAndNeedsASessionDriver) {
    Front* front = bootQuietly();
    front->logEventSpecialAbilityUsed(1, SpecialAbilityType::Ice);
    EXPECT_TRUE(service->events.empty()) << "no session driver, no event";

    PlaytimeOverseer* driver = driverAt(5, 5);
    // Logging does not spend anything: the balance reported is the driver's current 4, not 4 less
    // the one used. A caller that wants the balance after use must update the driver first.
    driver->updateSpecialAbility(SpecialAbilityType::Ice, 4);
    front->logEventSpecialAbilityUsed(1, SpecialAbilityType::Ice);
    EXPECT_EQ(onlyEvent("EVENT_SPECIAL_ABILITY_SPENT"),
              (AnalyticsParameters{{"AmountSpent", number(1)},
                                   {"SpecialAbility", text("Ice")},
                                   {"Balance", number(4)},
                                   {"Level", number(5)},
                                   {"Quest", text("Grumble's Errand")}}));
}

// The state is loaded but no session is started, so a driver exists without a quest. That is
// enough for the event to be sent, with "none" in the quest's place.
TEST_F(AnalyticsEventsTest, APotionUsedOutsideAQuestNamesNone) {
    auto* driver = engine::GameObject::create("Overseer")->addComponent<PlaytimeOverseer>();
    driver->loadState();
    Front* front = bootQuietly();
    front->logEventSpecialAbilityUsed(1, SpecialAbilityType::Shield);
    EXPECT_EQ(onlyEvent("EVENT_SPECIAL_ABILITY_SPENT").at("Quest"), text("none"));
}

// A wrong sign does not lose the event: -30 coins are sent as 30 and -2 potions as 2. The coin
// case also leaves a warning in the log.
TEST_F(AnalyticsEventsTest, NegativeAmountsAreReportedAsTheirSizeWithAWarning) {
    Front* front = bootQuietly();
    front->logEventCurrencyAcquiredCoins(-30, "daily");
    EXPECT_EQ(service->events.back().parameters.at("AmountAcquired"), number(30));
    EXPECT_TRUE(logged(LogType::Warning, "[logCurrencyAcquiredCoins] Amount should not be negative"));
    front->logEventSpecialAbilityAcquired(-2, SpecialAbilityType::Strength, "quest");
    EXPECT_EQ(service->events.back().parameters.at("AmountAcquired"), number(2));
    // The most negative amount has no positive twin: it must not overflow.
    front->logEventCurrencySpentCoins(std::numeric_limits<int>::min(), "quest");
    // Negating -2147483648 would need 2147483648, one more than an int32_t can hold. The amount is
    // therefore capped at 2147483647.
    EXPECT_EQ(service->events.back().parameters.at("AmountSpent"),
              number(std::numeric_limits<int32_t>::max()));
}

// A report is compared with the one just before it, not with all earlier ones. Of knight, knight,
// mage, knight the second is skipped, and the last is sent again because the mage came between,
// which makes three events.
TEST_F(AnalyticsEventsTest, TheSameAvatarIsReportedOnceInARow) {
    Front* front = bootQuietly();
    auto wear = [&](const char* body) { front->logEventCharacterEquipmentChanged(body, "weapon_axe_2", ""); };
    wear("body_knight_1");
    wear("body_knight_1");
    EXPECT_EQ(service->events.size(), 1u);
    // The hat is empty but its separator remains, so the name starts with an underscore.
    // "weapon_axe_2" has lost its number.
    EXPECT_EQ(service->events[0].parameters.at("SetID"), text("_body_knight_weapon_axe"));
    wear("body_mage_1");
    wear("body_knight_1");
    EXPECT_EQ(names(service->events), (std::vector<std::string>{"EVENT_CHARACTER_SET", "EVENT_CHARACTER_SET",
                                                                "EVENT_CHARACTER_SET"}));
}

// Cuts at the first digit wherever it stands and takes the character before it too, which is
// normally the underscore. In "body2_x_3" the digit is at index 4, so the first 3 characters
// remain, "bod". In "a1" that leaves nothing, and "7up" has no character before the digit, so the
// length must not go below zero. Text without a digit comes back whole.
TEST(StripTrailingDigits, CutsBeforeTheFirstDigit) {
    struct Case {
        const char *in, *out;
    };
    for (const Case& c :
         {Case{"hat_cap_12", "hat_cap"}, Case{"weapon_sword_standard", "weapon_sword_standard"}, Case{"", ""},
          Case{"body2_x_3", "bod"}, Case{"7up", ""}, Case{"a1", ""}}) {
        SCOPED_TRACE(c.in);
        EXPECT_EQ(SnorvyQuestAnalyticsController::stripTrailingDigits(c.in), c.out);
    }
}

TEST_F(AnalyticsEventsTest, SwitchedOffLogsNothingAndCountsNothing) {
    analyticsSwitchedOn(false);
    // Boots directly and not through bootQuietly, which would clear the list and hide an app-start
    // event sent by mistake.
    Front* front = bootAnalytics();
    front->logEventAdOffered("UnlockCheckpointWithAd");
    front->logEventAdOfferAccepted("UnlockCheckpointWithAd");
    front->logEventCharacterEquipmentChanged("body_knight_1", "weapon_sword_standard", "");
    EXPECT_TRUE(service->events.empty()) << "not even the app start";
    // The switch must be checked before any state changes. Otherwise offers made while analytics
    // is off would be added to later totals, and an unsent avatar would be remembered as already
    // reported.
    EXPECT_EQ(front->adOfferedCount, 0);
    EXPECT_EQ(segments->adsAcceptedThisSession, 0);
    EXPECT_FALSE(front->prevMeta().has_value());
    EXPECT_EQ(errorCount(), 0);
}
