/*
 * Checks that the two recording analytics services keep their own copy of a call's parameters,
 * answer or throw as the test has set them up, and finish Facebook initialisation from the
 * engine's frames rather than inside the call.
 */
#include "engine/core/Engine.h"
#include "platform/analytics/RecordingEngineAnalytics.h"
#include "platform/analytics/RecordingFacebookAppEvents.h"

#include <gtest/gtest.h>

#include <stdexcept>

using platform::AnalyticsParameters;

TEST(AnalyticsFakes, RecordCopiesOfReusedParametersAndFollowTheirScript) {
    engine::Engine engine;
    platform::RecordingEngineAnalytics service;
    platform::RecordingFacebookAppEvents sdk;
    AnalyticsParameters shared{{"Level", int32_t{1}}};
    service.customEvent("EVENT_ONE", shared);
    sdk.logAppEvent("EVENT_ONE", std::nullopt, shared);
    // Emptying the caller's map after both calls shows that a recorded event does not share it:
    // each must still hold its one entry.
    shared.clear();
    EXPECT_EQ(service.events.at(0).parameters.size(), 1u);
    EXPECT_EQ(sdk.events.at(0).parameters.size(), 1u);

    service.result = platform::AnalyticsResult::InvalidData;
    EXPECT_EQ(service.customEvent("EVENT_TWO", {}), platform::AnalyticsResult::InvalidData);
    service.eventFailure = "boom";
    EXPECT_THROW(service.customEvent("EVENT_THREE", {}), std::runtime_error);
    sdk.logFailure = "boom";
    EXPECT_THROW(sdk.logAppEvent("EVENT_TWO", std::nullopt, {}), std::runtime_error);

    bool answered = false;
    // The callback needs frames to arrive, which is why the test keeps an Engine alive.
    sdk.initialize([&] { answered = true; });
    EXPECT_FALSE(answered);
    engine.step(1 / 60.f);
    engine.step(1 / 60.f);
    EXPECT_TRUE(answered);
    EXPECT_TRUE(sdk.isInitialized());
}
