/*
 * Looks up an address in the configuration under urlConfigKey, logs it and hands it to the system
 * browser. A plain link goes out as stored, after a click event whose game name is cut from the
 * key itself; the bug-report link first passes through bugReportURL, which fills in its
 * placeholders.
 */
#include "progression/rateme/MenuButtonOpenURL.h"

#include "foundation/config/EnvironmentController.h"
#include "foundation/helpers/Base64.h"
#include "foundation/log/TDebug.h"
#include "platform/net/UrlEncoding.h"
#include "progression/config/ProgressionTuningKeys.h"
#include "progression/links/SystemBrowser.h"
#include "progression/rateme/RateMeHooks.h"
#include "state/device/DeviceInfo.h"

namespace {

// The search resumes behind the inserted value, so a value that itself contains the placeholder is
// not replaced again and the loop ends.
void replaceAll(std::string& text, std::string_view placeholder, std::string_view value) {
    for (size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
}

} // namespace

void MenuButtonOpenURL::buttonWasPressed() {
    const std::string address = EnvironmentController::stringForKey(urlConfigKey).value_or("");
    // The name is the key up to its first space: "report a bug url" gives "report". Without a
    // space, find returns npos and substr keeps the whole key.
    const std::string gameName = urlConfigKey.substr(0, urlConfigKey.find(' '));
    const RateMeHooks& hooks = RateMeHooks::current();
    if (hooks.logEventTarvelGameClicked) hooks.logEventTarvelGameClicked(gameName, "menu");
    TDebug::Log("open url: " + address);
    SystemBrowser::openURL(address);
}

std::string MenuButtonOpenURL::bugReportURL(std::string_view addressTemplate) {
    const RateMeHooks& hooks = RateMeHooks::current();
    const std::string group = hooks.defaultTestGroupName ? hooks.defaultTestGroupName() : "UNDEFINED";
    // The group follows the version without a separator: "1.4.2" and "A" fill "<1>" with "1.4.2A".
    const std::string version = EnvironmentController::stringForKey(kBundleVersionKey).value_or("") + group;
    const DeviceFacts& device = DeviceInfo::deviceFacts();
    std::string address(addressTemplate);
    replaceAll(address, "<1>", platform::percentEncode(version));
    replaceAll(address, "<2>", platform::percentEncode(Base64::encode(device.operatingSystem)));
    replaceAll(address, "<3>", platform::percentEncode(Base64::encode(device.deviceModel)));
    return address;
}

void MenuButtonOpenURL::bugReportButtonWasPressed() {
    const std::string address = bugReportURL(EnvironmentController::stringForKey(urlConfigKey).value_or(""));
    TDebug::Log("open url: " + address);
    SystemBrowser::openURL(address);
}
