/*
 * Checks that a tutorial event combines its own parameter with session and time values, and that
 * the controller can be looked up in the scene. The scene objects supplying those values are
 * created before the event is logged, and the shared dictionary is refilled for each tutorial
 * event.
 */
#include "tests/services/AnalyticsFixture.h"

#include "state/clock/TimeController.h"
#include "state/segments/SegmentController.h"

using analyticstest::AnalyticsTest;
using platform::AnalyticsParameters;

TEST_F(AnalyticsTest, ATutorialStepCarriesProgressionAndGameTime) {
    auto* segments = engine::GameObject::create("Segments")->addComponent<SegmentController>();
    segments->gamesStarted = 4;
    engine::GameObject::create("TimeController")->addComponent<TimeController>();
    analyticsSwitchedOn(true);
    auto* analytics = bootAnalytics();
    service->events.clear(); // the app start
    analytics->logEventTutorialStepCompleted(12);
    ASSERT_EQ(service->events.size(), 1u);
    EXPECT_EQ(service->events[0].name, "EVENT_TUTORIAL_STEP_COMPLETED");
    const AnalyticsParameters& sent = service->events[0].parameters;
    EXPECT_EQ(sent.at("TutorialStep"), platform::AnalyticsValue{int32_t{12}});
    EXPECT_EQ(sent.at("GamesStarted"), platform::AnalyticsValue{int32_t{4}});
    EXPECT_TRUE(std::holds_alternative<int32_t>(sent.at("TimeInGame")));
    EXPECT_TRUE(std::holds_alternative<int32_t>(sent.at("TimeRealSeconds")));
    // The step, the games started and the two times make four, so nothing else may be added to the
    // event.
    EXPECT_EQ(sent.size(), 4u);

    // The shared dictionary is cleared for every event.
    analytics->analyticsDictCache["Stale"] = std::string("x");
    analytics->logEventTutorialStepCompleted(13);
    EXPECT_EQ(service->events[1].parameters.count("Stale"), 0u);
}

TEST_F(AnalyticsTest, TheFrontIsFoundInTheSceneOrReportedMissing) {
    // A failed lookup returns null and logs an error instead of throwing, so callers have to check
    // the result.
    EXPECT_EQ(SnorvyQuestAnalyticsController::instance(), nullptr);
    EXPECT_TRUE(
        loggedError("[SnorvyQuestAnalyticsController] Could not locate an AnalyticsController object. You "
                    "have to have exactly one SnorvyQuestAnalyticsController in the scene."));
    auto* analytics = engine::GameObject::create("Analytics")->addComponent<SnorvyQuestAnalyticsController>();
    // The lookup works on a controller that has not been booted, and the earlier miss is not
    // remembered.
    EXPECT_EQ(SnorvyQuestAnalyticsController::instance(), analytics);
}
