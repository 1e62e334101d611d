/*
 * Boots an analytics controller with a Facebook provider and an engine provider, then checks what
 * reaches the recording SDK and service behind them. The boot creates the providers in that order,
 * boots them and calls the completion; logEvent then hands an event to both and catches failures
 * per provider. The social layer is started from the Facebook provider's boot, after the SDK has
 * answered or when there is no answer to wait for. Platform, switch and failure settings must be
 * in place before bootAnalytics, because the boot reads them. FacebookAnalyticsProvider::booted is
 * static and so outlives any one controller.
 */
#include "tests/services/AnalyticsFixture.h"

#include "services/analytics/EngineAnalyticsProvider.h"

#include <stdexcept>

using analyticstest::AnalyticsTest;
using engine::LogType;
using platform::AnalyticsParameters;

namespace {

// Holds one integer and one string, so both kinds of value are compared on their way through a
// provider.
const AnalyticsParameters someParameters{{"Level", int32_t{7}}, {"Source", std::string("shop")}};

} // namespace

// The switch stops events, not the boot: the SDK is still initialised and the social layer still
// started. A finished boot is therefore no sign that ready() is true.
TEST_F(AnalyticsTest, SwitchedOffSendsNothingYetBootsBothProvidersAndTheSocialLayerOnce) {
    analyticsSwitchedOn(false);
    auto* analytics = bootAnalytics();
    EXPECT_EQ(completions, 1);
    ASSERT_EQ(analytics->providers.size(), 2u);
    EXPECT_EQ(analytics->providers[0]->providerName(), "FacebookAnalyticsProvider");
    EXPECT_EQ(analytics->providers[1]->providerName(), "EngineAnalyticsProvider");
    EXPECT_FALSE(analytics->ready());
    EXPECT_EQ(facebook->initializeCalls, 1);
    EXPECT_EQ(wrapperStarts, 0) << "the social layer waits for the SDK";
    step(2);
    EXPECT_EQ(wrapperStarts, 1);
    EXPECT_EQ(facebook->activations, 1);

    analytics->logEventTutorialStepCompleted(3);
    EXPECT_TRUE(facebook->events.empty());
    EXPECT_TRUE(service->events.empty());
    EXPECT_EQ(errorCount(), 0) << "event operations return quietly while analytics is off";
}

// The controller is added to the scene but never booted. Calling logEvent directly in that state
// is reported as an error, unlike the named event operations, which return quietly when analytics
// is off.
TEST_F(AnalyticsTest, LoggingBeforeBootNamesTheEventAndSendsNothing) {
    auto* analytics = engine::GameObject::create("Analytics")->addComponent<SnorvyQuestAnalyticsController>();
    analytics->logEvent("EVENT_EARLY", someParameters);
    EXPECT_TRUE(loggedError("[AnalyticsController] Unable to log event 'EVENT_EARLY' - The analytics "
                            "controller is not ready yet"));
    EXPECT_TRUE(service->events.empty());
}

TEST_F(AnalyticsTest, EventsReachBothProvidersOnceFacebookIsBooted) {
    analyticsSwitchedOn(true);
    // Uses the base controller, which sends no app-start event of its own, so the lists below hold
    // just what the test logs.
    auto* analytics = bootAnalytics<AnalyticsController>();
    EXPECT_TRUE(analytics->ready());
    EXPECT_TRUE(FacebookAnalyticsProvider::booted) << "set at once, not when the SDK answers";
    EXPECT_TRUE(logged(LogType::Info, "[FacebookAnalyticsProvider] Enabling data collection."));
    step(2);
    analytics->logEvent("EVENT_ONE", someParameters);
    ASSERT_EQ(names(facebook->events), std::vector<std::string>{"EVENT_ONE"});
    EXPECT_EQ(facebook->events[0].parameters, someParameters);
    // The event carries no sum for Facebook. An empty optional is not the same as a sum of zero.
    EXPECT_FALSE(facebook->events[0].valueToSum.has_value());
    ASSERT_EQ(names(service->events), std::vector<std::string>{"EVENT_ONE"});
    EXPECT_EQ(service->events[0].parameters, someParameters);
}

TEST_F(AnalyticsTest, OffAndroidAndIOSFacebookStaysSilentButTheEngineServiceGetsEverything) {
    for (DevicePlatform platform : {DevicePlatform::Linux, DevicePlatform::TvOS, DevicePlatform::Other}) {
        SCOPED_TRACE(static_cast<int>(platform));
        onPlatform(platform);
        // The flag is static and is not reset by destroying a controller, so the cases put it back
        // by hand. The counters are cleared for the same reason: they belong to the fixture and
        // run on across the loop.
        FacebookAnalyticsProvider::booted = false;
        wrapperStarts = 0;
        facebook->initializeCalls = 0;
        analyticsSwitchedOn(true);
        auto* analytics = bootAnalytics<AnalyticsController>();
        EXPECT_TRUE(logged(LogType::Info,
                           "[FacebookAnalyticsProvider] Platform not supported, disabling Facebook "
                           "data collection."));
        // No step is needed here. With no SDK start to wait for, the social layer is started
        // during the boot.
        EXPECT_EQ(wrapperStarts, 1);
        EXPECT_EQ(facebook->initializeCalls, 0);
        EXPECT_FALSE(FacebookAnalyticsProvider::booted);
        service->events.clear();
        analytics->logEvent("EVENT_ONE", someParameters);
        analytics->logEvent("EVENT_TWO", {});
        EXPECT_TRUE(facebook->events.empty());
        EXPECT_EQ(names(service->events), (std::vector<std::string>{"EVENT_ONE", "EVENT_TWO"}));
        // Removes this platform's controller before the next one is created, so that two never
        // stand in the scene together.
        engine::destroyImmediate(analytics->gameObject());
    }
}

// With the SDK already up, the boot skips initialize but still has to activate the app. Both the
// activation and the social layer start happen inside the boot, with no step.
TEST_F(AnalyticsTest, AnInitialisedSdkIsActivatedAndTheSocialLayerStartedAtOnce) {
    facebook->alreadyInitialized = true;
    analyticsSwitchedOn(true);
    bootAnalytics<AnalyticsController>();
    EXPECT_EQ(facebook->initializeCalls, 0);
    EXPECT_EQ(facebook->activations, 1);
    EXPECT_EQ(wrapperStarts, 1);
    EXPECT_TRUE(FacebookAnalyticsProvider::booted);
}

// A failed start must not hold up the rest: the completion still runs, and the engine service
// still receives events. Only Facebook's share is dropped, because booted stays false.
TEST_F(AnalyticsTest, AFailingSdkStartLeavesFacebookSilentAndStillStartsTheSocialLayer) {
    facebook->initializeFailure = "no app id";
    analyticsSwitchedOn(true);
    auto* analytics = bootAnalytics<AnalyticsController>();
    EXPECT_TRUE(loggedError("[FacebookAnalyticsProvider] Error bootstrapping Facebook SDK: no app id"));
    EXPECT_FALSE(FacebookAnalyticsProvider::booted);
    EXPECT_EQ(wrapperStarts, 1);
    EXPECT_EQ(completions, 1);
    analytics->logEvent("EVENT_ONE", someParameters);
    EXPECT_TRUE(facebook->events.empty());
    EXPECT_EQ(service->events.size(), 1u);
}

// The engine provider checks the event name and the parameter keys before calling the service. A
// key made of just the first three characters of the prefix is refused as well, so the check
// covers more than keys that begin with the whole prefix.
TEST_F(AnalyticsTest, ReservedPrefixDropsTheEventAtTheEngineServiceOnly) {
    const std::string reserved(platform::EngineAnalyticsService::reservedPrefix);
    struct Case {
        const char* what;
        std::string name;
        AnalyticsParameters parameters;
    };
    const std::vector<Case> cases{
        {"reserved key", "EVENT_ONE", {{"Level", int32_t{1}}, {reserved + "session", std::string("x")}}},
        {"reserved name", reserved + "EVENT", someParameters},
        {"the start of the prefix as a key", "EVENT_ONE", {{reserved.substr(0, 3), std::string("x")}}},
    };
    analyticsSwitchedOn(true);
    auto* analytics = bootAnalytics<AnalyticsController>();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        facebook->events.clear();
        log.lines.clear();
        analytics->logEvent(c.name, c.parameters);
        EXPECT_TRUE(service->events.empty());
        EXPECT_EQ(names(facebook->events), std::vector<std::string>{c.name});
        // One bad key drops the whole event with a single error. In the first case the valid
        // "Level" is not sent on its own.
        EXPECT_EQ(errorCount(), 1);
        EXPECT_TRUE(loggedError("[EngineAnalyticsProvider] Event '" + c.name + "' not sent"));
    }
    // The check is case-sensitive: only the service's own spelling is reserved.
    analytics->logEvent("EVENT_ONE", {{"ENGINE.session", std::string("x")}});
    EXPECT_EQ(service->events.size(), 1u);
}

TEST_F(AnalyticsTest, AProviderThatFailsEveryEventIsLoggedEachTimeAndDoesNotStopTheOther) {
    analyticsSwitchedOn(true);
    auto* analytics = bootAnalytics<AnalyticsController>();
    struct Case {
        const char* what;
        bool facebookFails;
        const char* failing;
    };
    for (const Case c : {Case{"facebook first", true, "FacebookAnalyticsProvider"},
                         Case{"engine second", false, "EngineAnalyticsProvider"}}) {
        SCOPED_TRACE(c.what);
        // The same controller serves both cases, so the failure set by the first must be removed
        // before the second. The conditional below picks one of the two fields and sets that one
        // alone.
        facebook->logFailure.reset();
        service->eventFailure.reset();
        (c.facebookFails ? facebook->logFailure : service->eventFailure) = "boom";
        facebook->events.clear();
        service->events.clear();
        log.lines.clear();
        analytics->logEvent("EVENT_ONE", someParameters);
        analytics->logEvent("EVENT_TWO", someParameters);
        // Two events give two errors. A provider that fails is tried again for the next event, not
        // switched off after its first failure.
        EXPECT_EQ(errorCount(), 2);
        EXPECT_TRUE(loggedError(std::string("[AnalyticsController] Error logging EVENT_TWO ") + c.failing +
                                ": boom"));
        // Looks at the provider that did not fail. It must have both events, whether it comes
        // after the failing one or before it.
        const auto& others = c.facebookFails ? names(service->events) : names(facebook->events);
        EXPECT_EQ(others, (std::vector<std::string>{"EVENT_ONE", "EVENT_TWO"}));
    }
}

// Here the service was asked and said no, as opposed to the provider stopping the event
// beforehand. The message spells out the result's name, not its number.
TEST_F(AnalyticsTest, ARefusedEventIsLoggedWithTheServiceResult) {
    service->result = platform::AnalyticsResult::TooManyItems;
    analyticsSwitchedOn(true);
    auto* analytics = bootAnalytics<AnalyticsController>();
    analytics->logEvent("EVENT_ONE", someParameters);
    EXPECT_TRUE(loggedError("[EngineAnalyticsProvider] Event 'EVENT_ONE' was refused: TooManyItems"));
}

TEST_F(AnalyticsTest, ASecondBootKeepsOneSetOfProviders) {
    analyticsSwitchedOn(true);
    auto* analytics = bootAnalytics<AnalyticsController>();
    // The second boot answers its caller but adds no providers. With a second set, the event below
    // would reach the service twice.
    analytics->bootstrap([this] { ++completions; });
    EXPECT_EQ(completions, 2);
    EXPECT_EQ(analytics->providers.size(), 2u);
    EXPECT_EQ(facebook->initializeCalls, 1);
    analytics->logEvent("EVENT_ONE", someParameters);
    EXPECT_EQ(service->events.size(), 1u);
}

namespace {

// Fails in bootstrap with a standard exception, whose text the controller puts at the end of its
// error line after the provider's name.
class ThrowsOnBoot : public AnalyticsProvider {
public:
    void bootstrap() override { throw std::runtime_error("no config"); }
    std::string providerName() const override { return "ThrowsOnBoot"; }
};

class ControllerWithABrokenProvider : public AnalyticsController {
protected:
    // The failing provider goes in front of the usual ones. Placed last, it could not show that
    // the boot carries on after an exception.
    void createProviders() override {
        providers.push_back(std::make_unique<ThrowsOnBoot>());
        AnalyticsController::createProviders();
    }
};

} // namespace

TEST_F(AnalyticsTest, AProviderThatFailsToBootIsLoggedAndTheOthersStillBoot) {
    analyticsSwitchedOn(true);
    auto* analytics = bootAnalytics<ControllerWithABrokenProvider>();
    EXPECT_TRUE(loggedError("[AnalyticsController] Error booting ThrowsOnBoot: no config"));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(facebook->initializeCalls, 1);
    // One failed provider does not keep the controller from becoming ready, so events still flow
    // to the others.
    EXPECT_TRUE(analytics->ready());
    analytics->logEvent("EVENT_ONE", someParameters);
    EXPECT_EQ(service->events.size(), 1u);
}

// The SDK's answer is held back until completeInitialization is called. Passing time does not
// start the social layer; the first answer does, and a repeated answer must find that it has
// already been started.
TEST_F(AnalyticsTest, TheSocialLayerStartsOnceWhenTheSdkAnswersLateOrTwice) {
    facebook->holdInitialization = true;
    analyticsSwitchedOn(true);
    bootAnalytics<AnalyticsController>();
    step(3);
    EXPECT_EQ(wrapperStarts, 0);
    facebook->completeInitialization();
    EXPECT_EQ(wrapperStarts, 1);
    EXPECT_EQ(facebook->activations, 1);
    facebook->completeInitialization(); // an SDK that answers twice
    EXPECT_EQ(wrapperStarts, 1);
}

// The provider is used directly, with neither a controller nor a boot. Setting a user property
// must leave the recorded user ids and flushes as they were.
TEST_F(AnalyticsTest, TheEngineProviderPassesUserIdAndFlushToTheService) {
    EngineAnalyticsProvider provider(service);
    provider.setUserID("player-1");
    provider.flushEvents();
    provider.setUserProperty("a", "b");
    EXPECT_EQ(service->userIds, std::vector<std::string>{"player-1"});
    EXPECT_EQ(service->flushes, 1);
}

// The boot still returns a usable controller; the group check is simply not marked as done and the
// list stays empty.
TEST_F(AnalyticsTest, WithoutAGroupAddressTheBootAppliesNoGroups) {
    analyticsSwitchedOn(true);
    auto* analytics = bootAnalytics<AnalyticsController>();
    EXPECT_FALSE(analytics->hasCheckedGroupsOnline());
    EXPECT_TRUE(analytics->testGroupsAvaliable.empty());
}
