// Player segments: the "segc" record, the device boot counter, the session counters and the boot step.

#include "engine/core/PlayerPrefs.h"
#include "foundation/bus/NotificationServer.h"
#include "state/bus/StateMessages.h"
#include "state/pause/ApplicationPauseController.h"
#include "state/segments/SegmentController.h"
#include "state/segments/SegmentControllerBooter.h"
#include "tests/state/StateFixture.h"

namespace {

using statetest::StateTest;

// The "segc" record these tests compare has six items: flags, boots, games started, games ended,
// ads watched and purchases made. Two starts, one end and one watched ad give "0,0,2,1,1,0".
class SegmentsTest : public StateTest {
protected:
    // The store, the pause controller and the segments, booted in that order as at start-up.
    SegmentController* bootSegments() {
        bootController();
        pause = engine::GameObject::create("ApplicationPauseController")
                    ->addComponent<ApplicationPauseController>();
        auto* segments = engine::GameObject::create("SegmentController")->addComponent<SegmentController>();
        auto* booter =
            engine::GameObject::create("SegmentControllerBooter")->addComponent<SegmentControllerBooter>();
        // The callback writes to a local by reference, so it has to run before this method
        // returns; the check below shows that the boot finishes within the call.
        bool done = false;
        booter->bootstrap([&done] { done = true; });
        EXPECT_TRUE(done);
        return segments;
    }
    // The default cannot be mistaken for a record, so a key that was never written differs from
    // one holding zeros.
    static std::string record() { return GameStateController::playerStringForKey("segc", "<absent>"); }

    ApplicationPauseController* pause = nullptr;
};

TEST_F(SegmentsTest, ANewPlayersFirstBootIsCountedInTheRecordAndOnTheDevice) {
    bootSegments();
    EXPECT_EQ(record(), "<absent>"); // booting the controller alone writes nothing
    SegmentController::appDidBoot();
    EXPECT_EQ(record(), "0,1,0,0,0,0");
    // This count is kept in the preferences and not in the player's record; the default -1 tells a
    // missing entry from a zero.
    EXPECT_EQ(engine::PlayerPrefs::getInt("bootCountOnDevice", -1), 1);
    SegmentController::appDidBoot();
    EXPECT_EQ(record(), "0,2,0,0,0,0");
    EXPECT_EQ(engine::PlayerPrefs::getInt("bootCountOnDevice", -1), 2);
}

TEST_F(SegmentsTest, SegmentsAreFlagBitsOfTheFirstItem) {
    struct Case {
        const char* name;
        std::function<void()> act;
        std::string expected;
        PlayerSegment segment;
    };
    // The first item is a sum of bits: buyer is bit 0 and gives 1, the Facebook login is bit 2 and
    // gives 4. A purchase also raises the last item.
    const Case cases[] = {
        {"purchase", [] { SegmentController::playerDidPurchase(); }, "1,0,0,0,0,1", PlayerSegment::buyer},
        {"facebook", [] { SegmentController::setPlayerInSegment(PlayerSegment::hasEverLoggedIntoFacebook); },
         "4,0,0,0,0,0", PlayerSegment::hasEverLoggedIntoFacebook},
    };
    bootSegments();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Dropping the key and loading again clears the flags and counters left by the case
        // before. Without this the second case would record "5,0,0,0,0,1" instead of
        // "4,0,0,0,0,0".
        GameStateController::removePlayerKey("segc");
        SegmentController::instance()->loadState();
        EXPECT_FALSE(SegmentController::isPlayerInSegment(c.segment));
        c.act();
        EXPECT_EQ(record(), c.expected);
        EXPECT_TRUE(SegmentController::isPlayerInSegment(c.segment));
    }
    // The unused marker is never a flag.
    SegmentController::setPlayerInSegment(PlayerSegment::unknown);
    // Setting the marker must have no effect, so asking for it still answers false.
    EXPECT_FALSE(SegmentController::isPlayerInSegment(PlayerSegment::unknown));
}

TEST_F(SegmentsTest, GamesAndAdsMoveTheirCountersAndOnlyAnAcceptedAdIsNotSaved) {
    SegmentController* segments = bootSegments();
    SegmentController::gameDidStart();
    SegmentController::gameDidStart();
    SegmentController::gameDidEnd();
    SegmentController::playerDidWatchAd();
    EXPECT_EQ(record(), "0,0,2,1,1,0");
    // None of the six items holds accepted ads; they are counted for the session alone, so the
    // record stays the same.
    SegmentController::playerDidAcceptAd();
    EXPECT_EQ(record(), "0,0,2,1,1,0");
    EXPECT_EQ(segments->adsAcceptedThisSession, 1);
    EXPECT_EQ(segments->gamesStartedThisSession, 2);
    EXPECT_EQ(segments->gamesEndedThisSession, 1);
}

TEST_F(SegmentsTest, ASessionResetZeroesOnlyTheSessionCounters) {
    SegmentController* segments = bootSegments();
    step(); // the bus delivers once the engine plays
    SegmentController::gameDidStart();
    SegmentController::gameDidEnd();
    SegmentController::playerDidAcceptAd();
    // The counters are checked right after the post with no step between, so the observer has to
    // run inside this call.
    NotificationServer::instance().postNotification(kResetSessionStats);
    EXPECT_EQ(segments->gamesStartedThisSession, 0);
    EXPECT_EQ(segments->gamesEndedThisSession, 0);
    EXPECT_EQ(segments->adsAcceptedThisSession, 0);
    // The lifetime counters sit beside the session ones and go into the record, so a reset must
    // leave them alone.
    EXPECT_EQ(segments->gamesStarted, 1);
    EXPECT_EQ(segments->gamesEnded, 1);
    EXPECT_EQ(record(), "0,0,1,1,0,0");
}

TEST_F(SegmentsTest, AStoredRecordIsReadBackAndAnOlderShortOneFillsWithZeros) {
    bootController();
    // The flags 5 = 1 + 4 set bits 0 and 2, followed by 7 boots and 3 games started. The three
    // absent items must read as 0, and the next save writes all six.
    GameStateController::setPlayerStringForKey("segc", "5,7,3");
    auto* segments = engine::GameObject::create("SegmentController")->addComponent<SegmentController>();
    segments->loadState();
    EXPECT_TRUE(segments->stateFlags.flagIsSet(0));
    EXPECT_TRUE(segments->stateFlags.flagIsSet(2));
    EXPECT_EQ(segments->bootCount, 7);
    EXPECT_EQ(segments->gamesStarted, 3);
    EXPECT_EQ(segments->gamesEnded, 0);
    EXPECT_EQ(segments->purchasesMade, 0);
    segments->saveState();
    EXPECT_EQ(record(), "5,7,3,0,0,0");
}

TEST_F(SegmentsTest, LeavingTheAppWritesTheRecord) {
    SegmentController* segments = bootSegments();
    step();
    pause->appDidCompleteBooting();
    // Setting the field directly bypasses the calls that save, so a 9 in the record can only come
    // from the write made on going away.
    segments->adsWatched = 9; // changed without a save
    pause->prepareToGoAway();
    EXPECT_EQ(record(), "0,0,0,0,9,0");
}

TEST_F(SegmentsTest, WithoutAControllerTheBootStopsAndTheCallsDoNothing) {
    bootController();
    auto* booter =
        engine::GameObject::create("SegmentControllerBooter")->addComponent<SegmentControllerBooter>();
    bool done = false;
    booter->bootstrap([&done] { done = true; });
    // The extra steps give a late callback time to show itself; without a controller it must not
    // run at all.
    step(3);
    EXPECT_FALSE(done);
    EXPECT_TRUE(loggedError("[SegmentControllerBooter] Cannot find SegmentController to boot it."));
    // The static calls must cope with there being no instance: they write no record, and the
    // question about a segment answers false.
    SegmentController::appDidBoot();
    SegmentController::playerDidPurchase();
    EXPECT_FALSE(SegmentController::isPlayerInSegment(PlayerSegment::buyer));
    EXPECT_EQ(record(), "<absent>");
}

TEST_F(SegmentsTest, ADestroyedControllerStopsObservingTheReset) {
    SegmentController* segments = bootSegments();
    step();
    // Shows that the controller was observing in the first place; otherwise the post after its
    // destruction would prove nothing.
    EXPECT_TRUE(NotificationServer::instance().observerExists(segments, kResetSessionStats));
    engine::destroy(segments->gameObject());
    // The step lets the destruction take effect before the notification is posted.
    step();
    NotificationServer::instance().postNotification(kResetSessionStats); // must not reach freed memory
    EXPECT_EQ(SegmentController::instanceIfPresent(), nullptr);
}

} // namespace
