/*
 * Saves an enlarged screenshot when the right bracket key is released. takeScreenshot sets the
 * anti-aliasing, hides the UI, lowers the multiple if the machine can't afford it, requests the
 * capture, and restores the anti-aliasing and the UI after a delay.
 */
#include "devtools/debug/BigScreenshot.h"

#include "engine/core/Input.h"
#include "engine/core/Paths.h"
#include "engine/core/QualitySettings.h"
#include "engine/core/render/Screen.h"
#include "engine/core/render/ScreenCapture.h"
#include "foundation/log/TDebug.h"
#include "foundation/timing/AnimationHelper.h"
#include "state/time/DeviceClock.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>

void BigScreenshot::update() {
    if (engine::Input::getKeyUp(engine::KeyCode::RightBracket)) takeScreenshot();
}

std::string BigScreenshot::desktopFolder() {
    // An empty variable counts as unset. The first folder is taken as given, while Desktop under
    // the home folder must exist; the error code form keeps a failed check from throwing.
    if (const char* desktop = std::getenv("XDG_DESKTOP_DIR"); desktop != nullptr && *desktop != '\0')
        return desktop;
    if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
        std::error_code ec;
        const std::filesystem::path folder = std::filesystem::path(home) / "Desktop";
        if (std::filesystem::is_directory(folder, ec)) return folder.string();
    }
    return engine::Paths::documentsDir();
}

std::string BigScreenshot::fileName(int multiple, int64_t utcMillis) {
    const std::time_t seconds = static_cast<std::time_t>(utcMillis / 1000);
    std::tm local{};
    if (localtime_r(&seconds, &local) == nullptr) gmtime_r(&seconds, &local);
    char stamp[32];
    // The stamp is local time, or UTC if the conversion failed, down to whole seconds. A 4x shot
    // is named "BigScreenshot_4x_" followed by month, day, hour, minute and second.
    std::strftime(stamp, sizeof stamp, "%m-%d-%H-%M-%S", &local);
    return "BigScreenshot_" + std::to_string(multiple) + "x_" + stamp + ".png";
}

void BigScreenshot::takeScreenshot() {
    // A second press within the delay remembers the raised count, so the count stays raised:
    // as it always has.
    const int remembered = engine::QualitySettings::antiAliasing();
    engine::QualitySettings::setAntiAliasing(aa);
    if (engine::CanvasGroup* ui = uiCanvas.get()) ui->alpha = 0;

    const int width = engine::Screen::width();
    const int height = engine::Screen::height();
    const int multiple = engine::ScreenCapture::affordableSuperSize(rezMultiplier, width, height);
    if (multiple < rezMultiplier) {
        // The cast comes first so that the whole product is computed in double and can't overflow
        // int: 1920 x 1080 at 4x is 33,177,600 pixels, then times the bytes per pixel.
        const double gib = static_cast<double>(width) * rezMultiplier * height * rezMultiplier *
                           static_cast<double>(engine::ScreenCapture::kBytesPerPixel) /
                           (1024.0 * 1024 * 1024);
        char need[32];
        std::snprintf(need, sizeof need, "%.1f", gib);
        TDebug::LogWarning("[BigScreenshot] " + std::to_string(rezMultiplier) + "x of " +
                           std::to_string(width) + " x " + std::to_string(height) + " would need about " +
                           need + " GiB; taking " + std::to_string(multiple) +
                           "x, the most this machine can hold");
    }
    const std::string path =
        (std::filesystem::path(desktopFolder()) / fileName(multiple, DeviceClock::utcNowMillis())).string();
    TDebug::Log("[BigScreenshot] Saving " + path);
    engine::ScreenCapture::captureScreenshot(path, multiple);

    // The callback takes the handle and the old count by value, so it doesn't touch this
    // component, and a canvas that has gone by then is skipped.
    const engine::Handle<engine::CanvasGroup> ui = uiCanvas;
    AnimationHelper::playAfterDelay(this, kRestoreDelay, [remembered, ui] {
        engine::QualitySettings::setAntiAliasing(remembered);
        if (engine::CanvasGroup* group = ui.get()) group->alpha = 1;
    });
}
