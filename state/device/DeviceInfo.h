#pragma once
// What kind of device the game runs on: a quality level from the graphics processor's name (so
// effects can thin out on weak devices), the store this build is for, whether it is a television
// box, and a few screen and input facts. Built once, on first use; the store flags read the
// configuration value kMarketplaceForLinkingKey at that moment, so the first use belongs after the
// configuration step.

#include "state/device/DeviceFacts.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class DeviceInfo {
public:
    enum class QualityLevel { Low = 0, Medium = 1, High = 2 };

    QualityLevel quality = QualityLevel::High;
    QualityLevel debugQualityLevelOverride = QualityLevel::High;
    bool isIOS = false;
    bool isGooglePlay = false;
    bool isAmazon = false;
    bool isAppleTV = false;
    bool isKindle2ndGen = false;
    bool isWeakDevice = false;
    bool allUnknownIphonesAreXType = false;

    static DeviceInfo& sharedDeviceInfo();
    // The facts the shared instance is built from; set before its first use. Tests also use
    // resetShared() to build it again.
    static void setDeviceFacts(DeviceFacts facts);
    static const DeviceFacts& deviceFacts();
    static void resetShared();

    // How the television check asks the platform (Android's UI-mode service through the bridge).
    // It answers true or false, or none when the bridge is missing; it may throw when the bridge
    // fails. Unset: no bridge.
    using AndroidTvBridge = std::function<std::optional<bool>()>;
    static void setAndroidTvBridge(AndroidTvBridge bridge);

    static QualityLevel deviceQuality();
    static bool isTVDevice();
    static bool isFireTV();
    static bool isAndroidTV();
    static bool isEditor();
    static bool isTouchDevice();
    static bool gamepadIsPresent();
    static bool isLowQualityAndroid();
    static bool isIPhoneX() { return deviceFacts().notchedIPhone; }
    static bool isIPad() { return false; }
    static float SafeScreenInsetLeft() { return 0; }
    static float SafeScreenInsetRight() { return 0; }
    static float SafeScreenInsetTop() { return 0; }
    static float SafeScreenInsetBottom() { return 0; }
    static float SafeScreenWidth();
    static float SafeScreenHeight();

    static QualityLevel getQualityLevel(std::string_view graphicsName, bool weakDevice);
    QualityLevel getQualityLevel(std::string_view graphicsName) const {
        return getQualityLevel(graphicsName, isWeakDevice);
    }
    static std::string onlyDigits(std::string_view source);

    static std::string_view qualityName(QualityLevel level);

private:
    explicit DeviceInfo(const DeviceFacts& facts);
    void setupPlatform(const DeviceFacts& facts);
};
