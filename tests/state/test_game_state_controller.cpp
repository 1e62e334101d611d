/*
 * Exercises the static accessors of GameStateController against a controller booted by the
 * fixture, and checks what they return, log and leave on disk. Most tests boot, write through the
 * accessors, step the engine past the next save check and then look at the ring files or load them
 * into a new store. A write only marks the store as changed, so a test that expects a file must
 * let the frames pass or call saveState itself. The controller pointer is kept only where a test
 * needs the store or a flag behind the accessors.
 */
#include "foundation/bus/NotificationServer.h"
#include "foundation/helpers/Base64.h"
#include "state/bus/StateMessages.h"
#include "state/store/GameStateController.h"
#include "tests/state/StateFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <string_view>

namespace fs = std::filesystem;

namespace {

// Counts in frames of a sixtieth of a second: 30 make up the half second and the 31st carries the
// check. A shorter step would leave the tests looking for a file before it is written.
class GameStateControllerTest : public statetest::StateTest {
protected:
    // Half a second of frames and one more: the save loop's next check.
    void passSaveInterval() { step(31); }
};

using GSC = GameStateController;

} // namespace

// The component exists here but has not been booted, which is a different case from having no
// controller at all. Reads must fall back to the caller's default and locks must read as locked.
TEST_F(GameStateControllerTest, BeforeBootReadsGiveDefaultsAndWritesDoNothing) {
    step();
    auto* controller = engine::GameObject::create("GameState")->addComponent<GameStateController>();
    EXPECT_EQ(GSC::playerIntForKey("coins", 7), 7);
    GSC::setPlayerIntForKey("coins", 3);
    // Still 7 and not 3: the write before it was dropped, not held back until boot.
    EXPECT_EQ(GSC::playerIntForKey("coins", 7), 7);
    EXPECT_FALSE(GSC::playerKeyExists("coins"));
    EXPECT_TRUE(controller->allStateKeys().empty());
    EXPECT_FALSE(GSC::unlocksAreAvailable());
    EXPECT_TRUE(GSC::itemIsLocked(GameStateLocks::interstitials));
}

// With no controller in the scene a read still returns the caller's default, and the error in the
// log is the only sign of the mistake.
TEST_F(GameStateControllerTest, WithoutAControllerTheAccessorsAreNeutralAndSayWhy) {
    step();
    EXPECT_EQ(GSC::playerIntForKey("coins", 4), 4);
    EXPECT_TRUE(
        loggedError("[GameStateController] Could not locate a GameStateController object. You have to have "
                    "exactly one GameStateController in the scene."));
}

// Each typed setter stores a text and each typed getter parses one, so a value can be written as
// one type and read as another. The exact texts matter because they are what a save holds.
TEST_F(GameStateControllerTest, TypedValuesAreStoredAsTheirTexts) {
    GameStateController* controller = bootController();
    GSC::setPlayerBoolForKey("b", true);
    EXPECT_EQ(GSC::playerStringForKey("b", ""), "yes");
    struct BoolCase {
        const char* text;
        bool expected;
    };
    // The default passed to each read is the opposite of the expected answer, so a read that fell
    // back to its default would fail. The empty text counts as a stored false.
    for (BoolCase c :
         {BoolCase{"True", true}, {"1", true}, {"y", true}, {"no", false}, {"false", false}, {"", false}}) {
        GSC::setPlayerStringForKey("b", c.text);
        EXPECT_EQ(GSC::playerBoolForKey("b", !c.expected), c.expected) << c.text;
    }
    // A missing key, unlike an empty value, gives the default.
    EXPECT_TRUE(GSC::playerBoolForKey("absent", true));

    GSC::setPlayerStringForKey("i", "abc");
    // The key exists, so the default of 5 is not used: a text that is no number reads as 0.
    EXPECT_EQ(GSC::playerIntForKey("i", 5), 0);
    // Keys ignore case: the value goes in as "Coins" and comes back under "COINS" and "coins".
    GSC::setPlayerIntForKey("Coins", -12);
    EXPECT_EQ(GSC::playerIntForKey("COINS", 0), -12);
    EXPECT_EQ(GSC::playerStringForKey("coins", ""), "-12");
    // A missing key counts from 0, so adding 3 both returns 3 and stores it.
    EXPECT_EQ(GSC::incrementPlayerIntForKey("fresh", 3), 3);
    EXPECT_EQ(GSC::playerIntForKey("fresh", 0), 3);

    // 0.1f is not exactly 0.1 and widens to about 0.10000000149. Formatting it as a double would
    // put those extra digits into the save.
    GSC::setPlayerFloatForKey("f", 0.1f);
    EXPECT_EQ(GSC::playerStringForKey("f", ""), "0.1");
    // Doubles keep fifteen significant digits, so a third does not come back bit for bit, while
    // 1e20 below does.
    GSC::setPlayerDoubleForKey("d", 1.0 / 3.0);
    EXPECT_EQ(GSC::playerStringForKey("d", ""), "0.333333333333333");
    GSC::setPlayerDoubleForKey("d", 1e20);
    EXPECT_EQ(GSC::playerStringForKey("d", ""), "1E+20");
    EXPECT_DOUBLE_EQ(GSC::playerDoubleForKey("d", 0), 1e20);

    EXPECT_TRUE(GSC::playerKeyExists("f"));
    GSC::removePlayerKey("F");
    EXPECT_FALSE(GSC::playerKeyExists("f"));
    (void)controller;
}

// Times are stored as one UTC text whatever the locale, so a save reads the same on every device.
// A missing key and an unreadable text both give the fallback, but with different warnings.
TEST_F(GameStateControllerTest, DateTimesUseOneInvariantText) {
    bootController();
    DateTime d = DateTime::fromCivil(2026, 12, 17, 8, 30, 5);
    GSC::setPlayerDateTimeForKey("ts1", d);
    EXPECT_EQ(GSC::playerStringForKey("ts1", ""), "2026-12-17T08:30:05Z");
    EXPECT_EQ(GSC::playerDateTimeForKey("ts1", DateTime{}), d);

    DateTime fallback = DateTime::fromCivil(2020, 1, 1);
    EXPECT_EQ(GSC::playerDateTimeForKey("absent", fallback), fallback);
    EXPECT_TRUE(
        loggedWarning("[GameStateController] Could not find state for key, returning default time. Key: "
                      "'absent', default time: '2020-01-01T00:00:00Z'"));
    // A day-first text is not the stored form. It must be refused, not guessed at, and the warning
    // quotes the raw text.
    GSC::setPlayerStringForKey("bad", "17/12/2026 08:30");
    EXPECT_EQ(GSC::playerDateTimeForKey("bad", fallback), fallback);
    EXPECT_TRUE(loggedWarning("Could not parse time value, returning default time. Key: 'bad', raw: "
                              "'17/12/2026 08:30', default time: '2020-01-01T00:00:00Z'"));

    // Without a default the game clock's time is the answer.
    GSC::setClock([] { return DateTime::fromCivil(2030, 5, 5); });
    EXPECT_EQ(GSC::playerDateTimeForKey("absent"), DateTime::fromCivil(2030, 5, 5));
    EXPECT_TRUE(loggedWarning("returning now time. Key: 'absent', default time: '2030-05-05T00:00:00Z'"));
    // The key exists but holds the unreadable text from above, so the clock's time stands in for a
    // bad value as well as for a missing one.
    EXPECT_EQ(GSC::playerDateTimeForKey("bad"), DateTime::fromCivil(2030, 5, 5));
    EXPECT_TRUE(loggedWarning("time now: '2030-05-05T00:00:00Z'"));
}

TEST_F(GameStateControllerTest, AFreshInstallGetsASaveIdAndASaveHalfASecondAfterBoot) {
    // Planted before booting, so that the boot finds a preference but no save to go with it.
    engine::PlayerPrefs::setInt("bootCounter", 4);
    bootController();
    EXPECT_FALSE(engine::PlayerPrefs::hasKey("bootCounter")); // no save: preferences start over
    std::string id = GSC::playerStringForKey("cgid", "");
    // The shape of a random UUID: a 4 opens the third group, and 8, 9, a or b opens the fourth.
    EXPECT_TRUE(std::regex_match(
        id, std::regex("[0-9a-f]{8}-[0-9a-f]{4}-4[0-9a-f]{3}-[89ab][0-9a-f]{3}-[0-9a-f]{12}")))
        << id;
    // Booting alone writes nothing. The new id only marks the store, and the next check writes it
    // to slot 1, where a fresh ring begins.
    EXPECT_EQ(ringFileCount(), 0);
    passSaveInterval();
    EXPECT_TRUE(exists(ringFile(1)));
}

TEST_F(GameStateControllerTest, ManyWritesInOneIntervalMakeOneSaveAndNoWritesNone) {
    bootController();
    passSaveInterval();
    // The first file comes from the boot itself. The counts below build on it, hence the assertion
    // that stops the test.
    ASSERT_EQ(ringFileCount(), 1);
    for (int i = 0; i < 10; ++i)
        GSC::setPlayerIntForKey("coins", i);
    passSaveInterval();
    // Each save takes a new slot, so the file count equals the number of saves until the ring
    // wraps at six files. Ten writes add one file: 1 + 1 = 2.
    EXPECT_EQ(ringFileCount(), 2);
    passSaveInterval();
    passSaveInterval();
    EXPECT_EQ(ringFileCount(), 2);
}

TEST_F(GameStateControllerTest, SavesAreAnnouncedOnTheBus) {
    bootController();
    std::vector<std::string_view> heard;
    auto* listener = engine::GameObject::create("listener");
    // The name is captured by value because the loop variable ends with its iteration, while the
    // list is shared by reference and keeps the order of both messages.
    for (std::string_view name : {kGameStateWillSave, kGameStateDidSave})
        NotificationServer::instance().addObserver(listener, name,
                                                   [this, &heard, name] { heard.push_back(name); });
    passSaveInterval();
    // The save is handed to the save worker between the two; its file lands soon after.
    EXPECT_EQ(heard, (std::vector<std::string_view>{kGameStateWillSave, kGameStateDidSave}));
    // Spelled out instead of using ringFile, which pins the actual file name on disk.
    EXPECT_TRUE(exists(documents.file("core.dmp.2.1")));
}

TEST_F(GameStateControllerTest, ARemovalReachesTheDisk) {
    bootController();
    GSC::setPlayerIntForKey("coins", 5);
    passSaveInterval();
    GSC::removePlayerKey("coins");
    passSaveInterval();
    // Read back through a new store, so the answer comes from the file and not from the
    // controller's memory.
    auto reloaded = PersistentStorage::storageFromLocalFile(stem());
    EXPECT_FALSE(reloaded->valueForKey("coins"));
}

TEST_F(GameStateControllerTest, ASlotThatCannotBeWrittenIsPassedOverAndSavingGoesOn) {
    GameStateController* controller = bootController();
    fs::create_directory(ringFile(1)); // a folder where the first save would go
    passSaveInterval();
    EXPECT_EQ(controller->store()->fileIndex(), 2);
    EXPECT_FALSE(controller->store()->stateHasChanged());
    EXPECT_TRUE(log.contains(engine::LogType::Warning, ringFile(1)));
    // The ring stands at 2, so the ten saves land in 3, 4, 5, 0, 2, 3, 4, 5, 0 and 2, stepping
    // over slot 1 on each round. That leaves five files, and the newest holds 9.
    for (int i = 0; i < 10; ++i) {
        GSC::setPlayerIntForKey("coins", i);
        passSaveInterval();
    }
    EXPECT_EQ(ringFileCount(), 5);
    EXPECT_EQ(PersistentStorage::storageFromLocalFile(stem())->intForKey("coins", -1), 9);
}

TEST_F(GameStateControllerTest, ARefusedValueLeavesTheStoreAsItWas) {
    GameStateController* controller = bootController();
    GSC::setPlayerStringForKey("name", "Snorvy");
    passSaveInterval();
    // A tab in a value and the mark %$% in a key are both refused. The old value stays, no key is
    // added, and the store is not marked as changed, so no save follows.
    GSC::setPlayerStringForKey("name", "evil\tname");
    GSC::setPlayerStringForKey("x%$%y", "1");
    EXPECT_EQ(GSC::playerStringForKey("name", ""), "Snorvy");
    EXPECT_FALSE(GSC::playerKeyExists("x%$%y"));
    EXPECT_FALSE(controller->store()->stateHasChanged());
}

TEST_F(GameStateControllerTest, TheStateSurvivesAReboot) {
    {
        bootController();
        GSC::setPlayerIntForKey("coins", 42);
        GSC::setPlayerStringForKey("avac", "body_1,weapon_sword_standard,hat_2");
        passSaveInterval();
    }
    // Read while the first controller still exists, for comparison after the second boot.
    std::string id = GSC::playerStringForKey("cgid", "");
    engine::GameObject::find("GameState")->setName("old");
    // Destroyed at once, before the next boot, because the accessors need exactly one controller
    // in the scene.
    engine::destroyImmediate(engine::GameObject::find("old"));
    GameStateController* second = bootController();
    EXPECT_EQ(GSC::playerIntForKey("coins", 0), 42);
    EXPECT_EQ(GSC::playerStringForKey("avac", ""), "body_1,weapon_sword_standard,hat_2");
    // The same id shows that the second boot loaded the save. A fresh install would have made a
    // new one.
    EXPECT_EQ(GSC::playerStringForKey("cgid", ""), id);
    // A loaded state is written again at the next check, into the next file of the ring.
    passSaveInterval();
    EXPECT_TRUE(exists(ringFile(2)));
    EXPECT_EQ(second->store()->fileIndex(), 2);
}

TEST_F(GameStateControllerTest, CloudSwitchBlocksThePauseSaveAndTheResetEmptiesTheStore) {
    GameStateController* controller = bootController();
    // While the flag is set even a direct saveState(true) writes no file. Clearing it lets the
    // same call through.
    controller->cloudSwitchInProgress = true;
    controller->saveState(true);
    EXPECT_EQ(ringFileCount(), 0);
    controller->cloudSwitchInProgress = false;
    controller->saveState(true);
    EXPECT_EQ(ringFileCount(), 1);
    EXPECT_TRUE(log.contains(engine::LogType::Info, "[GameStateController] Cloud is disabled."));

    EXPECT_EQ(controller->base64State(), Base64::encode(controller->store()->storeAsString()));
    controller->deleteAll();
    EXPECT_TRUE(controller->allStateKeys().empty());
    // An emptied store still has a text, "0%$%", so its Base64 form is not empty.
    EXPECT_EQ(controller->base64State(), Base64::encode("0%$%"));
}

TEST_F(GameStateControllerTest, LocksAreFlagsUnderTheirKey) {
    bootController();
    EXPECT_TRUE(GSC::unlocksAreAvailable());
    EXPECT_FALSE(GSC::itemIsUnlocked(GameStateLocks::interstitials));
    GSC::unlockItem(GameStateLocks::interstitials);
    EXPECT_TRUE(GSC::itemIsUnlocked(GameStateLocks::interstitials));
    // Pins the number itself. Saves keep the unlocked items as an integer under this key, so
    // another flag value would change what existing saves mean.
    EXPECT_EQ(GSC::playerIntForKey("GSUNLK", 0), 2);
}
