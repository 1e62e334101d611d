/*
 * Builds a complete ad scene in the constructor and takes it down in the destructor, because the
 * front, its client and the device facts sit behind static calls that outlive a single test. The
 * static settings come first, then the clock and the scene's components, and last the menu, whose
 * panels are added before it boots them. A test then calls startNetwork(), drives the flow through
 * ads() and wrapper(), and reads the outcome from the recording client, the recorded analytics
 * events, the log and the panels on show.
 */
#pragma once
// The ad front over a recording ad network client, in a scene with what the ad flow reaches: the
// player state and the game clock, the AnimationHelper that hosts the ad's delays, a sound
// controller, an analytics front over a recording back end (switched on), and an interface with
// the stock popups and the ad panels, drawn by the null renderer. The internet counts as
// reachable; the device is a phone unless a test says otherwise.

#include "engine/core/GameObject.h"
#include "engine/core/render/NullRenderer.h"
#include "engine/core/render/RenderPipeline.h"
#include "engine/core/render/Screen.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/EventSystem.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "foundation/timing/AnimationHelper.h"
#include "fx/audio/SoundController.h"
#include "platform/ads/DesktopAdNetworkClient.h"
#include "platform/ads/RecordingAdNetworkClient.h"
#include "platform/analytics/RecordingEngineAnalytics.h"
#include "platform/analytics/RecordingFacebookAppEvents.h"
#include "services/ads/AdErrorPanels.h"
#include "services/ads/AdNetworkController.h"
#include "services/ads/FakeAdPanels.h"
#include "services/ads/IronSourceWrapper.h"
#include "services/ads/NoAdsWrapper.h"
#include "services/analytics/FacebookAnalyticsProvider.h"
#include "services/analytics/SnorvyQuestAnalyticsController.h"
#include "state/device/DeviceInfo.h"
#include "state/device/InternetReachability.h"
#include "tests/state/ClockFixture.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/localisation/ShippedLanguages.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelBuilder.h"
#include "ui/panels/PanelMover.h"
#include "ui/popups/PleaseWaitPanel.h"
#include "ui/popups/StockPopupsBuilder.h"

#include <memory>
#include <string>
#include <vector>

namespace adstest {

class AdsTest : public statetest::ClockTest {
protected:
    // The member initialisers at the end of the class run before this body, so renderer, client,
    // facebook and service already exist when they are handed over here.
    AdsTest() {
        engine::Screen::reset();
        engine::RenderSystem::install(engine, renderer);
        // The controller is reset at both ends of a test: here so that the test does not depend on
        // what ran before it, and in the destructor so that it leaves nothing behind.
        AdNetworkController::resetShared();
        IronSourceWrapper::useClient(client);
        platform::DesktopAdNetworkClient::overrideAnswer(std::nullopt);
        InternetReachability::internetIsAvailable = true;
        onPlatform(DevicePlatform::Android);
        // The hook gets a function that does nothing, so starting Facebook analytics has no social
        // layer to start in these tests.
        FacebookAnalyticsHooks::current().bootstrapFacebookWrapper = [] {};
        AnalyticsController::useFacebookAppEvents(facebook);
        AnalyticsController::useEngineAnalytics(service);

        bootClock();
        setAnimationHelper();
        sound = engine::GameObject::create("SoundController")->addComponent<SoundController>();
        // This call takes the value first and the key second, the reverse of setting() below. It
        // comes before the analytics component boots, so that the switch is already on by then.
        EnvironmentController::addEnvironmentValueForKey("true", "sendAnalytics");
        analytics = engine::GameObject::create("Analytics")->addComponent<SnorvyQuestAnalyticsController>();
        analytics->bootstrap(nullptr);
        // Events recorded while analytics booted are dropped, so eventNames() and the indexes of
        // eventText() do not count them.
        service->events.clear();

        auto* localisation =
            engine::GameObject::create("Localization")->addComponent<LocalizationController>();
        ShippedLanguages::applyTo(*localisation);
        localisation->setLanguage(Language::English);
        engine::GameObject::create("EventSystem")->addComponent<engine::EventSystem>();
        root = panelbuilder::makeMenuRoot();
        stockpopups::build(root);
        buildAdPanels();
        // The stock popups and the ad panels must be built by now, since this one call boots the
        // panels the menu has; a panel added afterwards would miss it.
        root.menu->bootstrapAllPanels();
        step();
        engine::Canvas::forceUpdateCanvases();
    }
    // This body runs before the members are destroyed, so what it detaches still exists. It also
    // clears settings that the constructor never makes, such as the desktop screen, so a test may
    // set them without tidying up.
    ~AdsTest() override {
        AdNetworkController::resetShared();
        IronSourceWrapper::useClient(nullptr);
        IronSourceWrapper::useDesktopScreen(nullptr);
        platform::DesktopAdNetworkClient::overrideAnswer(std::nullopt);
        InternetReachability::internetIsAvailable = false;
        AnalyticsController::useFacebookAppEvents(nullptr);
        AnalyticsController::useEngineAnalytics(nullptr);
        FacebookAnalyticsHooks::current().bootstrapFacebookWrapper = nullptr;
        FacebookAnalyticsProvider::booted = false;
        DeviceInfo::resetShared();
        // The renderer belongs to this class and is destroyed before the base class, which holds
        // the engine, so it has to be detached from the engine first.
        engine::RenderSystem::uninstall(engine);
    }

    // The ad panels with the components and parts the flows reach; the game's look is its own.
    void buildAdPanels() {
        // Makes a panel and registers it as a group of one mover under the same name, so that the
        // flows can show it by that name.
        auto group = [this](std::string_view name) {
            PanelMover* mover =
                panelbuilder::makePanel(root.helper->gameObject(), PanelLook{.name = std::string(name)});
            root.helper->addGroup(std::string(name), {mover});
            return mover->gameObject();
        };
        auto tapTo = [](engine::GameObject* object, std::function<void()> action) {
            // Something to hit: taps reach a button through its picture.
            object->addComponent<engine::Image>();
            object->addComponent<engine::Button>()->onClick().addListener(std::move(action));
        };
        auto child = [](engine::GameObject* parent, const char* name) {
            engine::GameObject* object = engine::GameObject::create(name, parent);
            // A size is given by hand so that a child has an area of 200 by 100 for its text or
            // its tap target.
            object->addComponent<engine::RectTransform>()->setSizeDelta({200, 100});
            return object;
        };
        for (std::string_view name :
             {AdUnavailableErrorPanel::panelNameValue, AdSkippedErrorPanel::panelNameValue}) {
            engine::GameObject* object = group(name);
            // The two arms of the conditional have different pointer types. Casting the first to
            // the base gives them a common type, and the second converts to it.
            AdErrorPanelBase* panel =
                name == AdUnavailableErrorPanel::panelNameValue
                    ? static_cast<AdErrorPanelBase*>(object->addComponent<AdUnavailableErrorPanel>())
                    : object->addComponent<AdSkippedErrorPanel>();
            // The listener keeps a handle and looks the panel up at each tap, instead of keeping a
            // raw pointer. When the handle gives null, the tap does nothing.
            tapTo(object, [h = engine::Handle<AdErrorPanelBase>(panel)] {
                if (AdErrorPanelBase* p = h.get()) p->panelDidTap();
            });
        }
        engine::GameObject* ad = group(AdNetworkController::fakeEditorAdPanel);
        auto* fake = ad->addComponent<FakeEditorAdPanel>();
        // The countdown text and the skip button are wired into the panel by hand, because the
        // panel is put together in code here.
        fake->countdownText = child(ad, "Countdown")->addComponent<engine::Text>();
        engine::GameObject* skip = child(ad, "SkipButton");
        tapTo(skip, [h = engine::Handle<FakeEditorAdPanel>(fake)] {
            if (FakeEditorAdPanel* p = h.get()) p->skipWasPressed();
        });
        fake->skipButton = skip;
        engine::GameObject* interstitial = group(AdNetworkController::fakeEditorInterstitialPanel);
        auto* menu = interstitial->addComponent<MenuFakeInterstitial>();
        tapTo(child(interstitial, "CloseButton"), [h = engine::Handle<MenuFakeInterstitial>(menu)] {
            if (MenuFakeInterstitial* p = h.get()) p->wasPressed();
        });
    }

    void setAnimationHelper() {
        engine::GameObject::create("AnimationHelper")->addComponent<AnimationHelper>();
    }

    // May be called again in a test to change the device. Each call starts from fresh facts, so
    // everything except the platform goes back to its default.
    static void onPlatform(DevicePlatform platform) {
        DeviceFacts facts;
        facts.platform = platform;
        DeviceInfo::resetShared();
        DeviceInfo::setDeviceFacts(facts);
    }
    static void setting(const std::string& key, const std::string& value) {
        EnvironmentController::addEnvironmentValueForKey(value, key);
    }

    AdNetworkController& ads() { return AdNetworkController::instance(); }
    // The cast is unchecked, so call this only while the front's adNetwork is set and is an
    // IronSourceWrapper. With another kind of network the result would be undefined.
    IronSourceWrapper& wrapper() { return static_cast<IronSourceWrapper&>(*ads().adNetwork); }

    // Boots the front and waits until its network has started.
    void startNetwork() {
        ads().bootstrap();
        // Runs 0.1 past the controller's own delay, so that the delayed start has fired before the
        // check below.
        run(AdNetworkController::startDelay + 0.1);
        // A failed assertion returns from this helper only; the calling test carries on unless it
        // checks for the failure itself.
        ASSERT_TRUE(ads().hasAdNetworkStarted);
    }

    std::vector<std::string> eventNames() const {
        std::vector<std::string> names;
        for (const auto& e : service->events)
            names.push_back(e.name);
        return names;
    }
    // An index past the recorded events throws, from at(). Text comes back as it is and a number
    // as digits, so 3 gives "3". A parameter that was not sent gives "<missing>", and one that
    // holds neither text nor a 32-bit number gives "<null>", so a test can tell the two apart.
    std::string eventText(size_t index, const std::string& parameter) const {
        const auto& parameters = service->events.at(index).parameters;
        auto it = parameters.find(parameter);
        if (it == parameters.end()) return "<missing>";
        if (const auto* s = std::get_if<std::string>(&it->second)) return *s;
        if (const auto* n = std::get_if<int32_t>(&it->second)) return std::to_string(*n);
        return "<null>";
    }

    bool logged(engine::LogType type, const std::string& part) const { return log.contains(type, part); }
    static bool panelShowing(std::string_view name) { return MenuController::panelIsShowing(name); }
    // Gives null when the menu has no panel of that name, so check the result before using it.
    engine::GameObject* panelObject(std::string_view name) {
        PanelMover* mover = root.menu->panelWithName(name);
        return mover != nullptr ? mover->gameObject() : nullptr;
    }

    engine::NullRenderer renderer{{540, 960}};
    std::shared_ptr<platform::RecordingAdNetworkClient> client =
        std::make_shared<platform::RecordingAdNetworkClient>();
    std::shared_ptr<platform::RecordingFacebookAppEvents> facebook =
        std::make_shared<platform::RecordingFacebookAppEvents>();
    std::shared_ptr<platform::RecordingEngineAnalytics> service =
        std::make_shared<platform::RecordingEngineAnalytics>();
    // These two components belong to their game objects; the fixture only points at them and does
    // not delete them.
    SoundController* sound = nullptr;
    SnorvyQuestAnalyticsController* analytics = nullptr;
    MenuRoot root;
};

} // namespace adstest
