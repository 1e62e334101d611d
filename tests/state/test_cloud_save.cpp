// The cloud front and the choice between the local and the cloud save, on the editor's file cloud.

#include "state/config/StateTuningKeys.h"
#include "tests/state/test_cloud_save_fixture.h"

#include <filesystem>

namespace statetest {
namespace {

// Runs the player state through boot, upload and the choice between two saves, with a JSON file
// playing the cloud. A test usually writes that file, boots with bootWithCloud and then calls
// finishBootChain, the point from which a mismatch may be put to the player. recordQuestions has
// to come before that, since without an asker the local save is kept. Questions and their answer
// callbacks are held in the fixture, so a test can inspect both copies while a question is open.
// The tests built on plain CloudTest pick another cloud kind or keep the platform's default.
class EditorCloudTest : public CloudTest {
protected:
    // The base constructor has already run resetCloud, which clears the cloud kind, so the choice
    // made here lasts until a test resets it.
    EditorCloudTest() { PlatformSpecificCloudSave::useCloudKind(CloudKind::editorFile); }

    // Boots with the editor cloud and waits out its login delay.
    GameStateController* bootWithCloud() {
        GameStateController* controller = startController();
        // 1.4 s is 84 frames of 1/60 s. After 60 frames the boot is still waiting, as the boot
        // delay test below shows.
        stepSeconds(1.4f);
        EXPECT_TRUE(booted);
        return controller;
    }
    std::string cloudCopyText() const {
        // The first number in "pto" is read as the level and the second as the coins, so this copy
        // counts as level 7 with 1234 coins. Its id is deliberately not the one the booted
        // controller holds.
        return stateText(
            {{"cgid", "cloud-device-id"}, {"pto", "7,1234,0"}, {"tclkg", "2026-03-01 11:00:00"}});
    }
};

TEST_F(CloudTest, DisabledCloudBootsAtOnceAndUploadsNothing) {
    // Overrides the "yes" set by the fixture's constructor, and must come before startController,
    // whose bootstrap decides whether to use the cloud.
    EnvironmentController::addEnvironmentValueForKey("no", kEnablePlatformCloudKey);
    PlatformSpecificCloudSave::useCloudKind(CloudKind::editorFile);
    GameStateController* controller = startController();
    step();
    EXPECT_TRUE(booted);
    EXPECT_EQ(linesContaining("PlatformSpecificCloudSave needs boot"), 0);
    // The front is still unbooted: with the cloud disabled the controller completes its own step
    // without starting it.
    EXPECT_TRUE(PlatformSpecificCloudSave::needsBoot());

    controller->saveState(true);
    EXPECT_EQ(linesContaining("[GameStateController] Cloud is disabled."), 1);
    EXPECT_FALSE(exists(PlatformSpecificCloudSave::editorFilePath()));
}

TEST_F(CloudTest, PlatformWithoutCloudReportsEmptyAtOnce) {
    // The Amazon store has no cloud: the store's boot step must not wait for a report forever.
    PlatformSpecificCloudSave::useCloudKind(CloudKind::none);
    GameStateController* controller = startController();
    // No frame has passed since bootstrap was called, because startController steps only before it
    // creates the controller. The empty report therefore arrived inside that call.
    EXPECT_TRUE(booted);
    EXPECT_EQ(linesContaining("There is no cloud save"), 1);
    EXPECT_EQ(cloudNotifications, 1);
    controller->saveState(true); // nothing to upload to, and no failure
    EXPECT_EQ(linesContaining("Cloud saving..."), 0);
    EXPECT_EQ(linesContaining("Not saving to the cloud: this platform has no cloud."), 1);
}

TEST_F(CloudTest, ADesktopPlayerSavesIntoItsSavedGamesStandIn) {
    // The fixture clears any chosen kind, so this is the platform's own default. No service is
    // installed either, which is why the save ends up in a file under the documents folder.
    EXPECT_EQ(PlatformSpecificCloudSave::cloudKind(), CloudKind::gameServices);
    GameStateController* controller = startController();
    EXPECT_TRUE(booted);
    step(3); // the sign-in and the read answer on later frames
    controller->saveState(true);
    EXPECT_EQ(linesContaining("Cloud saving..."), 1);
    step(3);
    EXPECT_EQ(linesContaining("[GPGS CLOUD] Save Game Success"), 1);
    EXPECT_TRUE(exists(documents.file("savedgames/gpgs_save_tarvel.data")));

    // The next run finds its own save there.
    engine::destroyImmediate(controller->gameObject());
    // Dropping the front discards what it had read and uploaded, so the match below has to come
    // from the file on disk.
    PlatformSpecificCloudSave::destroyInstance();
    startController();
    step(3);
    EXPECT_EQ(linesContaining("Cloud and local match, we are done here"), 1);
}

TEST_F(EditorCloudTest, NothingIsSentBeforeTheCloudHasReported) {
    GameStateController* controller = startController();
    // No frame has passed since bootstrap, so the login delay is still running. The refused save
    // is not an error, only a logged line, and it leaves no file behind.
    controller->saveState(true);
    EXPECT_EQ(linesContaining("Cloud saving..."), 0);
    EXPECT_EQ(linesContaining("Not saving to the cloud: the cloud has not reported yet."), 1);
    EXPECT_FALSE(exists(PlatformSpecificCloudSave::editorFilePath()));
}

TEST_F(EditorCloudTest, EditorBootWaitsForTheLoginDelayThenReports) {
    startController();
    stepSeconds(1.0f);
    EXPECT_FALSE(booted);
    EXPECT_TRUE(log.contains(engine::LogType::Info, "[PlatformSpecificCloudSave] Bootstrapping EDITOR"));
    // 24 more frames on top of the first 60 make the same 84 that bootWithCloud uses.
    stepSeconds(0.4f);
    EXPECT_TRUE(booted);
    EXPECT_EQ(linesContaining("STARTING LOGIN FROM BOOTSTRAP"), 1);
    EXPECT_EQ(linesContaining("[GameStateController] There is no cloud save"), 1);
    EXPECT_EQ(cloudNotifications, 1);
    EXPECT_TRUE(PlatformSpecificCloudSave::instance().cloudHasFinishedBooting());
}

TEST_F(EditorCloudTest, UploadWritesStateAndIdAndKeepsForeignKeys) {
    // The file holds a foreign key but no state, so this boot finds nothing to compare and the
    // upload goes through without a question.
    writeEditorCloud(R"({"Other": "kept"})");
    GameStateController* controller = bootWithCloud();
    controller->saveState(true);

    auto written = CloudStoreJson::decodeObject(editorCloud().value_or(""));
    ASSERT_TRUE(written);
    EXPECT_EQ((*written)["gameid"], *controller->store()->valueForKey("cgid"));
    // The upload carries the same serialised text the store gives, so a later boot can compare the
    // two copies.
    EXPECT_EQ((*written)["gamestate"], controller->store()->storeAsString());
    EXPECT_EQ((*written)["other"], "kept"); // reported keys are lower-cased, and written back

    // The next boot finds its own save in the cloud.
    PlatformSpecificCloudSave::destroyInstance();
    engine::destroyImmediate(controller->gameObject());
    bootWithCloud();
    // The count covers the whole test. The first boot had no cloud state to match, so the single
    // line comes from the second.
    EXPECT_EQ(linesContaining("Cloud and local match, we are done here"), 1);
}

TEST_F(EditorCloudTest, MismatchDuringBootIsOfferedWhenTheChainCompletes) {
    recordQuestions();
    writeEditorCloud(cloudJson(cloudCopyText(), "cloud-device-id"));
    GameStateController* controller = bootWithCloud();
    // The report arrives before finishBootChain, so the mismatch is only noted, and the logged
    // flag is still False.
    EXPECT_EQ(
        linesContaining("Cloud mismatch! Need to present user choice panel. canShowCloudSaveChoice: False"),
        1);
    EXPECT_TRUE(offers.empty());

    finishBootChain(controller);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_EQ(offers[0].cloudMaxWildsLevel, 7);
    EXPECT_EQ(offers[0].cloudCoinCount, 1234);
    // A fresh store has no "pto" entry, which reads as level 0 and no progress.
    EXPECT_EQ(offers[0].localMaxWildsLevel, 0);
    EXPECT_FALSE(offers[0].localHasProgress);

    // Another report of the same mismatch does not ask a second time while the question is open.
    PlatformSpecificCloudSave::instance().loadForEditor();
    EXPECT_EQ(offers.size(), 1u);
}

TEST_F(EditorCloudTest, MismatchAfterBootIsOfferedAtOnce) {
    recordQuestions();
    GameStateController* controller = bootWithCloud();
    finishBootChain(controller);
    // Written only after the boot has reported an empty cloud and the chain is complete, so the
    // refresh is the first to see this copy.
    writeEditorCloud(cloudJson(cloudCopyText(), "cloud-device-id"));
    PlatformSpecificCloudSave::instance().forceRefresh();
    stepSeconds(0.3f);
    EXPECT_EQ(offers.size(), 1u);
    // One notification came from the empty report at boot, the other from the refresh.
    EXPECT_EQ(cloudNotifications, 2);
}

TEST_F(EditorCloudTest, AdoptingTheCloudSaveKeepsThisDeviceIdAndRestartsOnce) {
    recordQuestions();
    int cleanups = 0;
    CloudSaveChoice::setBeforeRestart([&cleanups] { ++cleanups; });
    writeEditorCloud(cloudJson(cloudCopyText(), "cloud-device-id"));
    GameStateController* controller = bootWithCloud();
    // Copied out before the switch, so the later checks compare with the id as it was and not with
    // whatever the store holds by then.
    const std::string localId = *controller->store()->valueForKey("cgid");
    finishBootChain(controller);
    ASSERT_EQ(answers.size(), 1u);
    // Local saves stamped in the future (the device clock was set back since): the adopted state
    // must still be the newest file.
    for (int save = 0; save < 3; ++save) {
        // These saves leave ring files holding "1,1,0" to compete with the adopted "7,1234,0". If
        // the restart picked one of them, the check on "pto" would fail.
        controller->store()->setString("pto", "1,1,0");
        ASSERT_TRUE(controller->store()->save());
        ASSERT_TRUE(controller->store()->flush());
    }
    // With every existing file stamped an hour ahead, a state written at the present time would
    // look older than all of them.
    for (const std::string& file :
         PersistentStorage::ringFilesNewestFirst(GameStateController::getStateFilePath()))
        std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() +
                                                   std::chrono::hours(1));

    answers[0](true);
    answers[0](true); // the second press switches nothing more
    EXPECT_EQ(restarts, 1);
    EXPECT_EQ(cleanups, 1);
    EXPECT_TRUE(controller->cloudSwitchInProgress);
    // The running store already shows the adopted value, before any restart has taken place.
    EXPECT_EQ(controller->store()->valueForKey("pto"), "7,1234,0");

    // The pause save writes nothing while the game restarts.
    const std::string cloudBefore = editorCloud().value_or("");
    controller->saveState(true);
    // The cloud still holds the other device's copy here, so an upload would show up as changed
    // text.
    EXPECT_EQ(editorCloud().value_or(""), cloudBefore);

    // The restarted controller reads the adopted state from disk; the front stays booted.
    engine::destroyImmediate(controller->gameObject());
    GameStateController* restarted = startController();
    // One frame is enough this time, as there is no login delay to wait out.
    step();
    EXPECT_TRUE(booted);
    EXPECT_EQ(restarted->store()->valueForKey("pto"), "7,1234,0");
    // Progress comes from the cloud copy but the id does not: "cloud-device-id" must not replace
    // this device's own.
    EXPECT_EQ(restarted->store()->valueForKey("cgid"), localId);

    restarted->saveState(true);
    auto written = CloudStoreJson::decodeObject(editorCloud().value_or(""));
    ASSERT_TRUE(written);
    EXPECT_EQ((*written)["gameid"], localId);
}

TEST_F(EditorCloudTest, KeepingTheLocalSaveLetsTheNextUploadReplaceTheCloud) {
    recordQuestions();
    const std::string cloudFile = cloudJson(cloudCopyText(), "cloud-device-id");
    writeEditorCloud(cloudFile);
    GameStateController* controller = bootWithCloud();
    finishBootChain(controller);
    ASSERT_EQ(answers.size(), 1u);

    // Until the player answers, the cloud's differing save is not overwritten.
    controller->saveState(true);
    EXPECT_EQ(linesContaining("Cloud save choice pending; not uploading."), 1);
    // Compares the whole file text, so even writing the same state back in another layout would
    // fail.
    EXPECT_EQ(editorCloud(), cloudFile);

    // Declining settles the question without a restart. It also lifts the hold on uploads, so the
    // save that follows can replace the cloud copy.
    answers[0](false);
    EXPECT_EQ(restarts, 0);
    controller->saveState(true);
    auto written = CloudStoreJson::decodeObject(editorCloud().value_or(""));
    ASSERT_TRUE(written);
    EXPECT_EQ((*written)["gameid"], *controller->store()->valueForKey("cgid"));
}

TEST_F(EditorCloudTest, WithoutAnAskerTheLocalSaveIsKept) {
    writeEditorCloud(cloudJson(cloudCopyText(), "cloud-device-id"));
    GameStateController* controller = bootWithCloud();
    finishBootChain(controller);
    EXPECT_TRUE(loggedWarning("No way to ask the player"));
    // The cloud copy is dropped along with the decision, as when a player declines.
    EXPECT_EQ(controller->cloudCopy(), nullptr);
    EXPECT_EQ(restarts, 0);
    // "pto" was never set locally, so a value here would mean that part of the cloud's state had
    // leaked in.
    EXPECT_EQ(controller->store()->valueForKey("pto"), std::nullopt);
}

TEST_F(EditorCloudTest, CloudSaveWithoutIdIsAMismatch) {
    recordQuestions();
    // Passing nullopt leaves the "gameid" key out altogether. The state itself is intact, so the
    // player is still asked after the error is logged.
    writeEditorCloud(cloudJson(cloudCopyText(), std::nullopt));
    GameStateController* controller = bootWithCloud();
    finishBootChain(controller);
    EXPECT_TRUE(loggedError("I HAVE A CLOUD SAVE BUT NO ID?!?! HOW DID THIS HAPPEN"));
    EXPECT_EQ(offers.size(), 1u);
}

TEST_F(EditorCloudTest, MalformedCloudPayloadsNeverReachThePlayerOrTheLocalSave) {
    // 100000 unclosed brackets would exhaust the stack of a parser that recurses once per level.
    std::string deep(100000, '[');
    std::string badChecksum = cloudCopyText();
    // Guarantees a changed first character: '9' becomes '8' and anything else becomes '9', while
    // the length stays the same.
    badChecksum[0] = badChecksum[0] == '9' ? '8' : '9';
    // Covers three kinds of trouble: text that does not parse, valid JSON that is not an object,
    // and objects whose state cannot be used.
    const std::vector<std::pair<const char*, std::string>> cases = {
        {"not json", "this is no json"},
        {"truncated", R"({"gamestate": "abc)"},
        {"array", "[1, 2, 3]"},
        {"number", "42"},
        {"deep nesting", deep},
        {"invalid utf-8", std::string("{\"gamestate\": \"\xff\xfe\", \"gameid\": \"x\"}")},
        {"state not text", R"({"gamestate": {"a": 1}, "gameid": "x"})"},
        {"state null", R"({"gamestate": null, "gameid": "x"})"},
        {"state is a number", R"({"gamestate": 5, "gameid": 7})"},
        {"bad checksum", cloudJson(badChecksum, "x")},
        {"empty state", cloudJson("", "x")},
    };
    for (const auto& [name, payload] : cases) {
        SCOPED_TRACE(name);
        // Clears the kind and all hooks, so the lines below must set them again for each payload.
        // The fixture's constructor did so only once.
        resetCloud();
        PlatformSpecificCloudSave::useCloudKind(CloudKind::editorFile);
        CloudSaveChoice::setRestart([this] { ++restarts; });
        recordQuestions();
        offers.clear();
        answers.clear();
        writeEditorCloud(payload);

        GameStateController* controller = bootWithCloud();
        // Gives the local save something to lose. The text is captured before finishBootChain, so
        // a change made while the chain completes would be noticed.
        controller->store()->setString("marker", "local progress");
        const std::string localText = controller->store()->storeAsString();
        finishBootChain(controller);

        EXPECT_TRUE(offers.empty());
        EXPECT_EQ(controller->cloudCopy(), nullptr);
        EXPECT_EQ(controller->store()->storeAsString(), localText);
        // Not pending either: the next upload replaces the unusable cloud copy.
        controller->saveState(true);
        auto written = CloudStoreJson::decodeObject(editorCloud().value_or(""));
        ASSERT_TRUE(written);
        EXPECT_EQ((*written)["gamestate"], localText);
        engine::destroyImmediate(controller->gameObject());
        // Without this the next payload would boot with the marker saved in this round. The
        // controller is destroyed first.
        std::filesystem::remove_all(documents.path());
        std::filesystem::create_directories(documents.path());
    }
}

TEST_F(EditorCloudTest, NullCloudValueReadsAsNone) {
    writeEditorCloud(R"({"GameState": null})");
    bootWithCloud();
    PlatformSpecificCloudSave& cloud = PlatformSpecificCloudSave::instance();
    EXPECT_EQ(cloud.cloudKeys(), std::vector<std::string>{"gamestate"});
    // The key is listed although its value is null, and the lookup ignores case. A caller thus
    // cannot take a listed key as proof of a value.
    EXPECT_EQ(cloud.stringForKey("GAMESTATE"), std::nullopt);
    EXPECT_EQ(linesContaining("NULL VALUE FOR: GAMESTATE"), 1);
}

TEST_F(EditorCloudTest, ReportForAReplacedControllerIsDropped) {
    GameStateController* first = startController();
    engine::destroyImmediate(first->gameObject()); // a scene load replaced it before the cloud answered
    stepSeconds(1.4f);
    // The boot callback belongs to the destroyed controller and must not run, yet observers are
    // still told that the cloud has reported.
    EXPECT_FALSE(booted);
    EXPECT_TRUE(loggedWarning("Cloud report for a controller that has gone"));
    EXPECT_EQ(cloudNotifications, 1);
}

TEST_F(EditorCloudTest, DeleteAllRemovesTheEditorFile) {
    GameStateController* controller = bootWithCloud();
    controller->saveState(true);
    // Proves the file was there, so its absence below is the work of deleteAll.
    ASSERT_TRUE(exists(PlatformSpecificCloudSave::editorFilePath()));
    PlatformSpecificCloudSave::instance().deleteAll();
    EXPECT_FALSE(exists(PlatformSpecificCloudSave::editorFilePath()));
}

TEST_F(EditorCloudTest, ChoiceStatisticsComeFromEachCopy) {
    recordQuestions();
    writeEditorCloud(cloudJson(cloudCopyText(), "cloud-device-id"));
    GameStateController* controller = bootWithCloud();
    // Two fields are enough: "3,55" gives level 3 and 55 coins even without the third field.
    controller->store()->setString("pto", "3,55");
    controller->store()->setString("sfg", "yes");
    EXPECT_EQ(controller->getMaxWildsLevel(false), 3);
    EXPECT_EQ(controller->getCoinCount(false), 55);
    EXPECT_EQ(controller->getMaxWildsLevel(true), 7);
    EXPECT_EQ(controller->getCoinCount(true), 1234);
    finishBootChain(controller);
    ASSERT_EQ(offers.size(), 1u);
    EXPECT_TRUE(offers[0].localHasProgress);
    EXPECT_FALSE(offers[0].cloudLastSaved.empty());

    answers[0](false);
    // Answering drops the cloud copy, so the count falls from 1234 to 0 and an error is logged.
    // Cloud figures must be read while the question is open.
    EXPECT_EQ(controller->getCoinCount(true), 0);
    EXPECT_TRUE(loggedError("trying to call getCoinCount(true) before we have a valid cloudState"));
}

} // namespace
} // namespace statetest
