/*
 * Points the static analytics hooks and back ends at recorders that the test holds, and leaves the
 * controller itself to the test. A test first picks the platform and the switch, then calls
 * bootAnalytics(), so those settings are in place when the controller boots. Results are read from
 * the two recorders and from the counters wrapperStarts and completions. The destructor clears the
 * statics again, because they outlive the fixture.
 */
#pragma once
// An analytics component over recording back ends, on a chosen platform, in a fresh engine with
// its own documents folder. The Facebook social layer's start is counted.

#include "engine/core/GameObject.h"
#include "engine/core/Paths.h"
#include "engine/core/PlayerPrefs.h"
#include "foundation/config/EnvironmentController.h"
#include "platform/analytics/RecordingEngineAnalytics.h"
#include "platform/analytics/RecordingFacebookAppEvents.h"
#include "services/analytics/FacebookAnalyticsProvider.h"
#include "services/analytics/SnorvyQuestAnalyticsController.h"
#include "state/device/DeviceInfo.h"
#include "tests/engine/TempDir.h"
#include "tests/foundation/FoundationFixture.h"

#include <memory>
#include <string>
#include <vector>

namespace analyticstest {

class AnalyticsTest : public foundationtest::FoundationTest {
protected:
    AnalyticsTest() {
        engine::Paths::setDocumentsDir(documents.path());
        engine::PlayerPrefs::setStore(nullptr);
        FacebookAnalyticsProvider::booted = false;
        // The hook captures this, so the destructor must clear it; a call made later would write
        // to a destroyed fixture.
        FacebookAnalyticsHooks::current().bootstrapFacebookWrapper = [this] { ++wrapperStarts; };
        AnalyticsController::useFacebookAppEvents(facebook);
        AnalyticsController::useEngineAnalytics(service);
        onPlatform(DevicePlatform::Android);
        step();
    }
    ~AnalyticsTest() override {
        AnalyticsController::useFacebookAppEvents(nullptr);
        AnalyticsController::useEngineAnalytics(nullptr);
        FacebookAnalyticsHooks::current().bootstrapFacebookWrapper = nullptr;
        FacebookAnalyticsProvider::booted = false;
        DeviceInfo::resetShared();
        engine::Paths::setDocumentsDir("");
    }

    static void onPlatform(DevicePlatform platform) {
        DeviceFacts facts;
        facts.platform = platform;
        DeviceInfo::resetShared();
        DeviceInfo::setDeviceFacts(facts);
    }
    static void analyticsSwitchedOn(bool on) {
        EnvironmentController::addEnvironmentValueForKey(on ? "true" : "false", "sendAnalytics");
    }

    // A test can name its own controller type here. The callback counts instead of setting a flag,
    // so a completion that comes twice shows up as well as one that never comes. The returned
    // controller belongs to its game object.
    template <class Controller = SnorvyQuestAnalyticsController> Controller* bootAnalytics() {
        auto* controller = engine::GameObject::create("Analytics")->addComponent<Controller>();
        controller->bootstrap([this] { ++completions; });
        return controller;
    }

    // Accepts the events of either recorder, since it needs only elements with a name. Order and
    // duplicates are kept.
    static std::vector<std::string> names(const auto& events) {
        std::vector<std::string> out;
        for (const auto& event : events)
            out.push_back(event.name);
        return out;
    }

    enginetest::TempDir documents;
    std::shared_ptr<platform::RecordingFacebookAppEvents> facebook =
        std::make_shared<platform::RecordingFacebookAppEvents>();
    std::shared_ptr<platform::RecordingEngineAnalytics> service =
        std::make_shared<platform::RecordingEngineAnalytics>();
    int wrapperStarts = 0;
    int completions = 0;
};

} // namespace analyticstest
