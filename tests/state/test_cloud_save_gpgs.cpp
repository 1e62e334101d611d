// The cloud front on the game services' saved games, with a scripted service.

#include "foundation/config/FoundationTuningKeys.h"
#include "state/cloud/GPGSCloudSave.h"
#include "tests/state/test_cloud_save_fixture.h"

namespace statetest {
namespace {

using platform::SavedGameStatus;

// Runs the cloud front against a scripted saved-games service whose answers arrive on later
// frames. The boot completes at once on an empty report, and the real read follows when settle
// lets frames pass. Most tests turn on that gap: an upload before the first read is refused, and a
// mismatch waits for finishBootChain. The scripted service records calls and commits, which show
// what was really sent and in which order.
class GameServicesCloudTest : public CloudTest {
protected:
    // The base constructor resets the service to null, so this one is installed afterwards and
    // before any bootstrap. The cloud kind stays at the platform's default.
    GameServicesCloudTest() {
        service = std::make_shared<platform::RecordingSavedGames>();
        PlatformSpecificCloudSave::useSavedGames(service);
    }

    GPGSCloudSave* saver() { return PlatformSpecificCloudSave::instance().saver(); }
    // Sign-in, open and read each answer a frame later.
    void settle() { step(5); }

    // Shared with the front, so the recorded calls can still be read after the front has been
    // destroyed.
    std::shared_ptr<platform::RecordingSavedGames> service;
};

TEST_F(GameServicesCloudTest, BootCompletesAtOnceThenTheRealReportMatches) {
    recordQuestions();
    GameStateController* controller = startController();
    EXPECT_TRUE(booted); // the boot does not wait for sign-in or the network
    EXPECT_EQ(linesContaining("[GameStateController] There is no cloud save"), 1);
    EXPECT_EQ(service->calls,
              (std::vector<std::string>{"configure:savedgames", "initialize", "activate", "authenticate"}));

    const std::string id = *controller->store()->valueForKey("cgid");
    // The matching copy needs the id that bootstrap has just put in the store. Storing it this
    // late works because the read happens only once frames pass.
    service->storeText(cloudJson(controller->store()->storeAsString(), id));
    settle();
    EXPECT_EQ(service->callsNamed("open:gpgs_save_tarvel"), 1);
    EXPECT_EQ(service->callsNamed("read"), 1);
    EXPECT_EQ(linesContaining("Cloud and local match, we are done here"), 1);
    // The empty report during boot and the real one after the read each notify once.
    EXPECT_EQ(cloudNotifications, 2);
    finishBootChain(controller);
    EXPECT_TRUE(offers.empty());
}

TEST_F(GameServicesCloudTest, FreshInstallWithACloudSaveOffersItAfterTheBoot) {
    recordQuestions();
    service->storeText(cloudJson(stateText({{"cgid", "other-device"}, {"pto", "12,900"}}), "other-device"));
    GameStateController* controller = startController();
    settle();
    // The read has already answered, but the question is held back until the boot chain completes.
    EXPECT_TRUE(offers.empty());
    finishBootChain(controller);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].cloudMaxWildsLevel, 12);

    answers[0](true);
    EXPECT_EQ(restarts, 1);
    engine::destroyImmediate(controller->gameObject());
    GameStateController* restarted = startController();
    step();
    EXPECT_TRUE(booted);
    restarted->saveState(true);
    settle();
    // This is the first commit of the test, so adopting the cloud save uploaded nothing by itself.
    ASSERT_EQ(service->commits.size(), 1u);
    auto sent = CloudStoreJson::decodeObject(service->storedText());
    ASSERT_TRUE(sent);
    EXPECT_EQ((*sent)["gameid"], *restarted->store()->valueForKey("cgid"));
    EXPECT_NE((*sent)["gameid"], "other-device");
    // The level is the cloud's 12 while the id sent is this device's own, so adoption takes the
    // progress and not the identity.
    EXPECT_EQ(restarted->getMaxWildsLevel(false), 12);
}

TEST_F(GameServicesCloudTest, NoWriteBeforeTheCloudHasBeenRead) {
    // Pausing while the first read is on its way must not replace a save the player was not offered.
    service->storeText(cloudJson(stateText({{"cgid", "other-device"}}), "other-device"));
    GameStateController* controller = startController();
    controller->saveState(true);
    // Lets the read finish as well, which shows that the refused save is dropped and not kept for
    // later.
    settle();
    EXPECT_TRUE(service->commits.empty());
    EXPECT_EQ(linesContaining("[GPGS CLOUD] saveCloudStore: the cloud is still being read"), 1);
}

TEST_F(GameServicesCloudTest, FailedReadIsReportedEmptyAndTheNextUploadReadsFirst) {
    recordQuestions();
    // The other save is there all along, but the failing read hides it, so the front must not take
    // the empty report as permission to overwrite.
    service->readStatus = SavedGameStatus::TimeoutError;
    service->storeText(cloudJson(stateText({{"cgid", "other-device"}}), "other-device"));
    GameStateController* controller = startController();
    // Completed before the read answers, so a mismatch found later can be offered at once.
    finishBootChain(controller);
    settle();
    EXPECT_EQ(linesContaining("[GPGS CLOUD] OnSavedGameDataRead: TimeoutError"), 1);
    EXPECT_TRUE(offers.empty());

    service->readStatus = SavedGameStatus::Success;
    // This save triggers a new read and no write. The read finds "other-device", and the question
    // takes the place of the commit.
    controller->saveState(true);
    settle();
    EXPECT_TRUE(service->commits.empty());
    EXPECT_EQ(offers.size(), 1u); // the read that came first found the other save
}

TEST_F(GameServicesCloudTest, UploadsWriteAnOpenHandleOrReopenAClosedOne) {
    GameStateController* controller = startController();
    settle(); // read an empty saved game
    // An empty saved game counts as read. Without that a new player's first upload would be
    // refused.
    ASSERT_TRUE(saver()->hasReadCloud());

    controller->saveState(true);
    settle();
    EXPECT_EQ(linesContaining("[GPGS CLOUD] saveCloudStore: theSaveGame.IsOpen"), 1);
    ASSERT_EQ(service->commits.size(), 1u);
    EXPECT_EQ(service->commits[0].update.playedTime, std::chrono::milliseconds(97'000));
    EXPECT_FALSE(service->commits[0].update.description.empty());
    EXPECT_EQ(linesContaining("[GPGS CLOUD] Save Game Success"), 1);

    // A commit closes the saved game: the next upload opens it for writing first.
    controller->saveState(true);
    settle();
    EXPECT_EQ(linesContaining("[GPGS CLOUD] saveCloudStore:  save game is not null, and not open"), 1);
    EXPECT_EQ(linesContaining("[GPGS CLOUD] opened cloud file for writing: Success"), 1);
    EXPECT_EQ(service->commits.size(), 2u);
    // Two opens serve one read and two commits, because the first upload used the handle that the
    // read had left open.
    EXPECT_EQ(service->callsNamed("open:gpgs_save_tarvel"), 2);
}

TEST_F(GameServicesCloudTest, FailuresAreLoggedAndLeaveTheCloudEmpty) {
    struct Case {
        const char* name;
        // Sets up one failure on a new service. The lambdas take auto& and are bound to the
        // concrete type here.
        std::function<void(platform::RecordingSavedGames&)> script;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"sign-in refused", [](auto& s) { s.signInSucceeds = false; },
         "[GPGS CLOUD] user is NOT authenticated"},
        {"set-up throws", [](auto& s) { s.setUpFailure = "no client"; },
         "[GPGS CLOUD] Could not set up the game services: no client"},
        {"open fails", [](auto& s) { s.openStatus = SavedGameStatus::InternalError; },
         "[GPGS CLOUD] cannot open save game: InternalError"},
        {"bytes are no JSON", [](auto& s) { s.storeText("\x01\x02garbage"); }, "does not hold a JSON object"},
        {"bytes are a JSON list", [](auto& s) { s.storeText("[\"gamestate\"]"); },
         "does not hold a JSON object"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        resetCloud();
        service = std::make_shared<platform::RecordingSavedGames>();
        // Has to run before startController, because set-up and sign-in begin inside bootstrap.
        c.script(*service);
        PlatformSpecificCloudSave::useSavedGames(service);
        recordQuestions();
        offers.clear();
        GameStateController* controller = startController();
        finishBootChain(controller);
        settle();
        // The boot step completes whatever the service does, since it never waits for an answer.
        EXPECT_TRUE(booted);
        EXPECT_GE(linesContaining(c.logged), 1);
        EXPECT_TRUE(PlatformSpecificCloudSave::instance().cloudKeys().empty());
        EXPECT_TRUE(offers.empty());
        engine::destroyImmediate(controller->gameObject());
    }
}

TEST_F(GameServicesCloudTest, SignedOutPlayerSetsNothing) {
    service->signInSucceeds = false;
    GameStateController* controller = startController();
    settle();
    controller->saveState(true);
    settle();
    // The save stops before any value is set, so there is nothing left over that a later sign-in
    // could upload.
    EXPECT_TRUE(saver()->cache().empty());
    EXPECT_TRUE(service->commits.empty());
}

TEST_F(GameServicesCloudTest, AnswersAfterTheFrontHasGoneAreDropped) {
    startController();
    PlatformSpecificCloudSave::destroyInstance(); // the sign-in answer is still on its way
    // Gives the sign-in answer time to arrive. Opening the saved game would be the next call, so a
    // count of zero shows the answer was ignored.
    settle();
    EXPECT_EQ(service->callsNamed("open:gpgs_save_tarvel"), 0);
}

TEST_F(GameServicesCloudTest, VerboseLoggingSwitchesTheClientLogOn) {
    // Set before startController, because the client log is switched on during set-up, without a
    // frame having to pass.
    EnvironmentController::addEnvironmentValueForKey("yes", kVerboseLoggingKey);
    startController();
    EXPECT_TRUE(service->debugLogOn);
}

} // namespace
} // namespace statetest
