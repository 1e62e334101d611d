/*
 * Sorts the running device into a quality level, store flags and television checks. One static
 * Shared holds the facts, the bridge and the single DeviceInfo, which is built from the facts on
 * the first call of sharedDeviceInfo. Quality and store flags are fixed at that moment, while the
 * screen, input and Fire TV answers read the facts afresh on each call. Facts set later therefore
 * reach the first group only after resetShared.
 */
#include "state/device/DeviceInfo.h"

#include "engine/core/Log.h"
#include "foundation/config/CaseInsensitive.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/config/FoundationTuningKeys.h"
#include "foundation/config/MathfExtensions.h"

#include <exception>

namespace {

struct Shared {
    DeviceFacts facts = DeviceFacts::fromSystem();
    std::unique_ptr<DeviceInfo> info;
    DeviceInfo::AndroidTvBridge androidTvBridge;
};

Shared& shared() {
    static Shared s;
    return s;
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

bool isOneOf(std::string_view model, std::initializer_list<std::string_view> models) {
    for (std::string_view m : models)
        if (model == m) return true;
    return false;
}

} // namespace

DeviceInfo& DeviceInfo::sharedDeviceInfo() {
    Shared& s = shared();
    // The instance keeps what it worked out from the facts at this moment. resetShared destroys
    // it, so a reference taken earlier must not be used after that.
    if (!s.info) s.info.reset(new DeviceInfo(s.facts));
    return *s.info;
}

void DeviceInfo::setDeviceFacts(DeviceFacts facts) {
    shared().facts = std::move(facts);
}
const DeviceFacts& DeviceInfo::deviceFacts() {
    return shared().facts;
}
void DeviceInfo::resetShared() {
    shared().info.reset();
}
void DeviceInfo::setAndroidTvBridge(AndroidTvBridge bridge) {
    shared().androidTvBridge = std::move(bridge);
}

DeviceInfo::DeviceInfo(const DeviceFacts& facts) {
    debugQualityLevelOverride = QualityLevel::High;
    isKindle2ndGen = isOneOf(facts.deviceModel, {"KFJWA", "KFJWI", "KFTT", "KFOT"});
    isWeakDevice = isOneOf(facts.deviceModel, {"Amazon AFTM", "Amazon KFOT", "Amazon Kindle Fire"});
    // isWeakDevice has to be set before this line, because the one-argument overload reads it.
    // setupPlatform has to follow, since in the editor it replaces the quality.
    quality = getQualityLevel(facts.graphicsDeviceName);
    setupPlatform(facts);
}

void DeviceInfo::setupPlatform(const DeviceFacts& facts) {
    const std::string m = asciiLowercase(EnvironmentController::stringForKey(kMarketplaceForLinkingKey, ""));
    // The editor takes its store from the configuration alone, so any of the four can be tried
    // out. Elsewhere iOS wins over the configured name, "google" counts on whatever other platform
    // runs, and "amazon" counts only on Android.
    if (facts.isEditor) {
        isIOS = m == "ios";
        isGooglePlay = m == "google";
        isAmazon = m == "amazon";
        isAppleTV = m == "tvos";
        quality = debugQualityLevelOverride;
    } else if (facts.platform == DevicePlatform::IOS) {
        isIOS = true;
    } else if (m == "google") {
        isGooglePlay = true;
    } else {
        isAmazon = facts.platform == DevicePlatform::Android && m == "amazon";
        isAppleTV = facts.platform == DevicePlatform::TvOS;
    }
}

std::string DeviceInfo::onlyDigits(std::string_view source) {
    std::string digits;
    // Digits from separate places run together: "sgx544mp2" gives "5442".
    for (char c : source)
        if (c >= '0' && c <= '9') digits.push_back(c);
    return digits;
}

DeviceInfo::QualityLevel DeviceInfo::getQualityLevel(std::string_view graphicsName, bool weakDevice) {
    std::string name;
    // Spaces go and letters become lower case, so "PowerVR SGX 544MP2" turns into
    // "powervrsgx544mp2" and matches the patterns below.
    for (char c : graphicsName)
        if (c != ' ') name.push_back(asciiLower(c));
    engine::Log::info("[GRAPHICS] chipset found: " + name);
    // A name without digits gives 0, which lands in the Low branch for both Adreno and Mali.
    const int n = MathfExtensions::parseInt(onlyDigits(name), 0);

    if (contains(name, "adreno")) {
        // 320 is tested before the ranges, or it would count as High with the rest from 300 up.
        // "Adreno (TM) 330" gives High and 225 gives Medium.
        if (n == 320) return QualityLevel::Low;
        if (n >= 300) return QualityLevel::High;
        if (n >= 200) return QualityLevel::Medium;
        return QualityLevel::Low;
    }
    if (contains(name, "mali")) {
        // "Mali-400" gives Low and 450 gives Medium. A number above 600 matches neither line and
        // falls through to the last return, where weakDevice decides.
        if (n <= 400) return QualityLevel::Low;
        if (n <= 600) return QualityLevel::Medium;
    }
    if (contains(name, "tegra") && contains(name, "2")) return QualityLevel::Medium;
    if (contains(name, "vivente")) {
        if (n <= 2000) return QualityLevel::Low;
        if (n <= 7000) return QualityLevel::Medium;
    }
    if (contains(name, "powervr")) {
        if (contains(name, "vxd370") || contains(name, "sgx540")) return QualityLevel::Low;
        if (contains(name, "sgx544mp2") || contains(name, "sgx544mp3")) return QualityLevel::Medium;
    }
    return weakDevice ? QualityLevel::Low : QualityLevel::High;
}

std::string_view DeviceInfo::qualityName(QualityLevel level) {
    switch (level) {
    case QualityLevel::Low:
        return "Low";
    case QualityLevel::Medium:
        return "Medium";
    case QualityLevel::High:
        return "High";
    }
    return "High";
}

DeviceInfo::QualityLevel DeviceInfo::deviceQuality() {
    return sharedDeviceInfo().quality;
}

bool DeviceInfo::isTVDevice() {
    return isFireTV() || isAndroidTV() || sharedDeviceInfo().isAppleTV;
}

bool DeviceInfo::isFireTV() {
    return contains(deviceFacts().deviceModel, "Amazon AFT");
}

bool DeviceInfo::isAndroidTV() {
    if (const AndroidTvBridge& bridge = shared().androidTvBridge) {
        try {
            // An answer from the bridge is final, even when it is false. No answer, or an
            // exception, leads on to the model name.
            if (std::optional<bool> answer = bridge()) return *answer;
        } catch (...) {
            engine::Log::warning("Failed Android TV check - is this an old version of Android?");
        }
    }
    const std::string& model = deviceFacts().deviceModel;
    if (contains(model, "Android TV") || model == "Google ADT-1") {
        engine::Log::info("This is an AndroidTV device (FALLBACK)");
        return true;
    }
    return false;
}

bool DeviceInfo::isEditor() {
    return deviceFacts().isEditor;
}

bool DeviceInfo::isTouchDevice() {
    return deviceFacts().touchSupported || deviceFacts().stylusTouchSupported;
}

bool DeviceInfo::gamepadIsPresent() {
    return !deviceFacts().joystickNames.empty();
}

bool DeviceInfo::isLowQualityAndroid() {
    const DeviceInfo& info = sharedDeviceInfo();
    return (info.isAmazon || info.isGooglePlay) && info.quality == QualityLevel::Low;
}

float DeviceInfo::SafeScreenWidth() {
    return static_cast<float>(deviceFacts().screenWidth);
}
float DeviceInfo::SafeScreenHeight() {
    return static_cast<float>(deviceFacts().screenHeight);
}
