#pragma once
// Releasing the right-bracket key saves a screenshot of the next frame at rezMultiplier times the
// screen's resolution into the user's desktop folder, with anti-aliasing raised to `aa` and the
// UI of `uiCanvas` (when set) hidden for half a second around it.
//
// The multiple is capped to what this machine can hold (16 times a 1920 x 1080 screen would take
// gigabytes): the capped multiple is logged as a warning and named in the file.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/ui/CanvasGroup.h"

#include <string>

class BigScreenshot : public engine::Component {
public:
    int rezMultiplier = 16;
    int aa = 8;
    engine::Handle<engine::CanvasGroup> uiCanvas;

    void update() override;

    // The platform's desktop folder: $XDG_DESKTOP_DIR, else ~/Desktop when it exists, else the
    // documents folder.
    static std::string desktopFolder();
    // "BigScreenshot_" + multiple + "x_" + local "MM-dd-HH-mm-ss" + ".png".
    static std::string fileName(int multiple, int64_t utcMillis);
    static constexpr float kRestoreDelay = 0.5f;

private:
    void takeScreenshot();
};
