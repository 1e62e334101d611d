/*
 * Covers what DeviceInfo concludes from a set of device facts, and how InternetReachability
 * reports its probe. The DeviceInfo tests put made-up facts in place of the system's, rebuild the
 * shared object and read the quality, store and television answers from it. The reachability tests
 * set a probe address in the environment, start the component and step frames until its completion
 * callback has run. Both classes keep static state, so their fixtures restore it around each test.
 */
#include "foundation/config/FoundationTuningKeys.h"
#include "foundation/downloads/DownloadHelper.h"
#include "state/device/DeviceInfo.h"
#include "state/device/InternetReachability.h"
#include "tests/platform/LocalHttpServer.h"
#include "tests/state/StateFixture.h"

#include <stdexcept>

namespace {

using Q = DeviceInfo::QualityLevel;

class DeviceInfoTest : public statetest::StateTest {
protected:
    DeviceInfoTest() { DeviceInfo::resetShared(); }
    ~DeviceInfoTest() override {
        // The system's facts go back in before the reset, so that a shared object built later
        // describes the real machine again.
        DeviceInfo::setDeviceFacts(DeviceFacts::fromSystem());
        DeviceInfo::setAndroidTvBridge(nullptr);
        DeviceInfo::resetShared();
    }
    // The order matters: the shared object takes the facts when it is built, so they are set
    // first, the old object is dropped next, and the last call builds the new one.
    DeviceInfo& build(DeviceFacts facts) {
        DeviceInfo::setDeviceFacts(std::move(facts));
        DeviceInfo::resetShared();
        return DeviceInfo::sharedDeviceInfo();
    }
};

TEST_F(DeviceInfoTest, QualityFromTheGraphicsProcessorsName) {
    struct Case {
        const char* gpu;
        Q quality;
    };
    // The table mixes names decided by their model number with names no rule matches, which come
    // out High, as does an empty name. The number with seventeen nines does not fit in a 32-bit
    // int and must still give an answer, here Low.
    for (const Case& c :
         {Case{"Adreno (TM) 320", Q::Low}, Case{"Adreno (TM) 330", Q::High},
          Case{"Adreno (TM) 205", Q::Medium}, Case{"Adreno (TM) 130", Q::Low}, Case{"Mali-400 MP", Q::Low},
          Case{"Mali-450 MP", Q::Medium}, Case{"Mali-T760", Q::High}, Case{"Mali-T720 MP2", Q::High},
          Case{"Mali-G72", Q::Low}, Case{"NVIDIA Tegra 2", Q::Medium}, Case{"Vivente GC1000", Q::Low},
          Case{"Vivente GC4000", Q::Medium}, Case{"PowerVR SGX 540", Q::Low},
          Case{"PowerVR SGX 544MP2", Q::Medium}, Case{"PowerVR SGX 544MP3", Q::Medium},
          Case{"Mali-99999999999999999", Q::Low}, Case{"", Q::High},
          Case{"llvmpipe (LLVM 15.0.6, 256 bits)", Q::High}}) {
        EXPECT_EQ(DeviceInfo::getQualityLevel(c.gpu, false), c.quality) << c.gpu;
    }
    // The name is lower-cased and stripped of its spaces before it is matched, so "PowerVR SGX
    // 540" is logged in this form.
    EXPECT_TRUE(log.contains(engine::LogType::Info, "[GRAPHICS] chipset found: powervrsgx540"));
}

TEST_F(DeviceInfoTest, AWeakDeviceFallsToLow) {
    // The same chip gives High in the table above, so the weak flag alone brings it down.
    EXPECT_EQ(DeviceInfo::getQualityLevel("Mali-T760", true), Q::Low);
    EXPECT_EQ(DeviceInfo::getQualityLevel("Adreno 330", true), Q::High) << "an earlier rule decides first";
    DeviceFacts facts;
    facts.deviceModel = "Amazon AFTM";
    // A name no rule matches would give High, so the Low below has to come from the model being
    // known as weak.
    facts.graphicsDeviceName = "Some GPU";
    DeviceInfo& info = build(facts);
    EXPECT_TRUE(info.isWeakDevice);
    EXPECT_EQ(DeviceInfo::deviceQuality(), Q::Low);
    EXPECT_TRUE(DeviceInfo::isFireTV());
    EXPECT_TRUE(DeviceInfo::isTVDevice());
}

TEST_F(DeviceInfoTest, StoreFlagsFollowThePlatformAndTheMarketplace) {
    struct Case {
        DevicePlatform platform;
        bool editor;
        const char* marketplace;
        bool ios, google, amazon, appleTv;
    };
    // The marketplace value decides on Android and in the editor and is compared without regard to
    // case. On iOS and tvOS the platform decides, even against a value of "google", and a Linux
    // player outside the editor gets no store flag at all.
    for (const Case& c : {Case{DevicePlatform::Android, false, "amazon", false, false, true, false},
                          Case{DevicePlatform::Android, false, "google", false, true, false, false},
                          Case{DevicePlatform::Android, false, "Amazon", false, false, true, false},
                          Case{DevicePlatform::Linux, true, "TVOS", false, false, false, true},
                          Case{DevicePlatform::Linux, false, "amazon", false, false, false, false},
                          Case{DevicePlatform::IOS, false, "google", true, false, false, false},
                          Case{DevicePlatform::TvOS, false, "", false, false, false, true},
                          Case{DevicePlatform::Linux, true, "tvos", false, false, false, true},
                          Case{DevicePlatform::Linux, true, "ios", true, false, false, false}}) {
        SCOPED_TRACE(std::string(c.marketplace) + (c.editor ? " editor" : ""));
        // Clears the previous case's marketplace; a case with an empty name then runs with the key
        // absent.
        EnvironmentController::reset();
        if (*c.marketplace)
            EnvironmentController::addEnvironmentValueForKey(c.marketplace, kMarketplaceForLinkingKey);
        DeviceFacts facts;
        facts.platform = c.platform;
        facts.isEditor = c.editor;
        // This chip rates as Low, so a High result in the editor can only come from the editor's
        // own rule.
        facts.graphicsDeviceName = "Mali-400";
        DeviceInfo& info = build(facts);
        EXPECT_EQ(info.isIOS, c.ios);
        EXPECT_EQ(info.isGooglePlay, c.google);
        EXPECT_EQ(info.isAmazon, c.amazon);
        EXPECT_EQ(info.isAppleTV, c.appleTv);
        EXPECT_EQ(info.quality, c.editor ? Q::High : Q::Low) << "the editor always runs at High";
    }
}

TEST_F(DeviceInfoTest, LowQualityAndroidNeedsAStoreBuild) {
    // The store value has to be in the environment before build(), because the store flags are
    // worked out while the shared object is made.
    EnvironmentController::addEnvironmentValueForKey("google", kMarketplaceForLinkingKey);
    DeviceFacts facts;
    facts.platform = DevicePlatform::Android;
    facts.graphicsDeviceName = "Adreno 320";
    build(facts);
    EXPECT_TRUE(DeviceInfo::isLowQualityAndroid());
}

TEST_F(DeviceInfoTest, TheTelevisionCheckAsksTheBridgeAndFallsBackOnTheModel) {
    DeviceFacts facts;
    facts.deviceModel = "Google ADT-1";
    build(facts);
    EXPECT_TRUE(DeviceInfo::isAndroidTV()) << "no bridge: the model decides";
    EXPECT_TRUE(log.contains(engine::LogType::Info, "This is an AndroidTV device (FALLBACK)"));
    // The model still names a television, so a false here shows that the bridge's answer outranks
    // it.
    DeviceInfo::setAndroidTvBridge([] { return std::optional<bool>(false); });
    EXPECT_FALSE(DeviceInfo::isAndroidTV()) << "the bridge's answer counts";
    // An exception from the bridge must not reach the caller: it is logged as a warning, and the
    // model decides as if there were no bridge.
    DeviceInfo::setAndroidTvBridge([]() -> std::optional<bool> { throw std::runtime_error("no service"); });
    EXPECT_TRUE(DeviceInfo::isAndroidTV());
    EXPECT_TRUE(log.contains(engine::LogType::Warning,
                             "Failed Android TV check - is this an old version of Android?"));
    // The throwing bridge is still installed, so this result again comes from the model, this time
    // one that is no television.
    facts.deviceModel = "Pixel 7";
    build(facts);
    EXPECT_FALSE(DeviceInfo::isAndroidTV());
    EXPECT_FALSE(DeviceInfo::isTVDevice());
}

TEST_F(DeviceInfoTest, ScreenAndInput) {
    DeviceFacts facts;
    facts.screenWidth = 1080;
    facts.screenHeight = 1920;
    // Stylus support is the only touch fact set here, and it is enough to count as a touch device.
    facts.stylusTouchSupported = true;
    facts.joystickNames = {"pad"};
    build(facts);
    EXPECT_EQ(DeviceInfo::SafeScreenWidth(), 1080);
    EXPECT_EQ(DeviceInfo::SafeScreenHeight(), 1920);
    EXPECT_TRUE(DeviceInfo::isTouchDevice());
    EXPECT_TRUE(DeviceInfo::gamepadIsPresent());
    EXPECT_EQ(DeviceInfo::SafeScreenInsetTop(), 0);
    // The digits are joined across the letters between them, so "1" and "22" become "122".
    EXPECT_EQ(DeviceInfo::onlyDigits("a1b22c"), "122");
}

// ---- reachability ---------------------------------------------------------------------------

class ReachabilityTest : public statetest::StateTest {
protected:
    // The flag is static and would otherwise carry one test's result into the next, so it is
    // cleared on both sides.
    ReachabilityTest() { InternetReachability::internetIsAvailable = false; }
    ~ReachabilityTest() override { InternetReachability::internetIsAvailable = false; }

    httptest::LocalHttpServer server;
    // The component is created with the fixture but starts no probe until bootstrap() is called,
    // which leaves each test time to set the probe address first.
    InternetReachability* reachability =
        engine::GameObject::create("InternetReachability")->addComponent<InternetReachability>();
};

TEST_F(ReachabilityTest, AnAnswerMeansTheNetworkIsAvailable) {
    EnvironmentController::addEnvironmentValueForKey(server.url("/body"), DownloadHelper::probeUrlKey);
    int completions = 0;
    step();
    reachability->bootstrap([&completions] { ++completions; });
    ASSERT_TRUE(stepUntil([&] { return completions > 0; }));
    EXPECT_TRUE(InternetReachability::internetIsAvailable);
    EXPECT_TRUE(log.contains(engine::LogType::Info, "[InternetReachability] Network available"));
    // Sixty more frames give a repeated callback the chance to show up; the boot must be told
    // exactly once.
    step(60);
    EXPECT_EQ(completions, 1);
}

TEST_F(ReachabilityTest, WithoutANetworkTheBootGoesOnAtOnce) {
    // Nothing listens on this port, so the connection is refused at once and the test needs no
    // timeout.
    EnvironmentController::addEnvironmentValueForKey(
        "http://127.0.0.1:" + std::to_string(httptest::closedPort()) + "/", DownloadHelper::probeUrlKey);
    int completions = 0;
    step();
    const double started = engine.realtime();
    reachability->bootstrap([&completions] { ++completions; });
    ASSERT_TRUE(stepUntil([&] { return completions > 0; }));
    // Completion has to come with the refusal: a boot that sat out a waiting period would exceed
    // this half second.
    EXPECT_LT(engine.realtime() - started, 0.5);
    EXPECT_FALSE(InternetReachability::internetIsAvailable);
    EXPECT_TRUE(log.contains(engine::LogType::Info, "[InternetReachability] Network unreachable"));
}

} // namespace
