// The frame's debug additions: the gizmo overlay and supersized screenshots.

#include "RenderFixture.h"
#include "RenderTestFixture.h"

#include "engine/core/GameObject.h"
#include "engine/core/render/Gizmos.h"
#include "engine/core/render/ImageCodec.h"
#include "engine/core/render/ScreenCapture.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/RectTransform.h"

#include <cstdlib>
#include <filesystem>

namespace {

using namespace engine;
using rendertest::RenderTest;

// Draws a red line across the canvas, counting how often it is asked.
class LineGizmo : public Component {
public:
    // Public so that the test can read how many frames asked this component to draw.
    int asked = 0;
    void onDrawGizmos() override {
        ++asked;
        Gizmos::setColor(Color::red);
        Gizmos::drawLine({100, 300, 0}, {400, 300, 0});
    }
};

using DebugOverlays = RenderTest;

// Samples pixel (250, 300), which lies on the gizmo's line from x = 100 to 400, before, during and
// after the overlay is on. The canvas has no scaler, so its units are the screen's pixels.
TEST_F(DebugOverlays, GizmosAreAskedForAndDrawnOnlyWhileTheOverlayIsOn) {
    auto* canvas = GameObject::create("Canvas");
    canvas->addComponent<RectTransform>();
    canvas->addComponent<Canvas>();
    auto* marker = GameObject::create("Marker", canvas);
    marker->addComponent<RectTransform>();
    LineGizmo* gizmo = marker->addComponent<LineGizmo>();

    step(2);
    EXPECT_EQ(gizmo->asked, 0);
    EXPECT_NE(pixel(250, 300), (Color32{255, 0, 0, 255}));

    Gizmos::setOverlayEnabled(true);
    step(2);
    // The count was 0 after the first two frames, so 2 here comes from the two steps with the
    // overlay on.
    EXPECT_EQ(gizmo->asked, 2) << "once a frame";
    EXPECT_EQ(pixel(250, 300), (Color32{255, 0, 0, 255})) << "in the canvas's pixels, over the frame";
    // The gizmo left the colour at red, so white shows that it was put back after drawing.
    EXPECT_EQ(Gizmos::color(), Color::white) << "a drawer's colour does not leak into the next";
    Gizmos::setOverlayEnabled(false);
    step();
    EXPECT_NE(pixel(250, 300), (Color32{255, 0, 0, 255}));
}

// The file must be twice the screen's size each way, and each 2 x 2 block of it must average to
// about the pixel drawn on the screen in the same step.
TEST_F(DebugOverlays, ASupersizedScreenshotIsTheFrameAtTwiceTheResolution) {
    rendertest::buildFixtureScene();
    step(20);
    // The process id keeps test processes running side by side from writing the same file.
    const std::string path = (std::filesystem::temp_directory_path() /
                              ("snorvy-supersized-" + std::to_string(::getpid()) + ".png"))
                                 .string();
    // This only asks for the picture; the step that follows draws and writes it.
    ScreenCapture::captureScreenshot(path, 2);
    step();
    EXPECT_FALSE(ScreenCapture::pending());
    const PixelBuffer frame = renderer->frame();
    std::optional<PixelBuffer> big = ImageCodec::load(path);
    // Deleted before the checks, because a failing ASSERT returns at once and would leave the file
    // behind.
    std::filesystem::remove(path);
    ASSERT_TRUE(big);
    ASSERT_EQ(big->width, 1080);
    ASSERT_EQ(big->height, 1920);

    // Halved again it is the frame of the screen, but for edges drawn at the finer size.
    long total = 0;
    int far = 0;
    for (int y = 0; y < frame.height; ++y)
        for (int x = 0; x < frame.width; ++x) {
            int worst = 0;
            for (int channel = 0; channel < 3; ++channel) {
                const auto part = [&](const Color32& c) {
                    return channel == 0 ? c.r : channel == 1 ? c.g : c.b;
                };
                // The sum is made in int, so four channels of 255 do not overflow, and the
                // division rounds down: 255, 255, 0 and 0 give 127.
                const int mean = (part(big->at(2 * x, 2 * y)) + part(big->at(2 * x + 1, 2 * y)) +
                                  part(big->at(2 * x, 2 * y + 1)) + part(big->at(2 * x + 1, 2 * y + 1))) /
                                 4;
                worst = std::max(worst, std::abs(mean - part(frame.at(x, y))));
            }
            total += worst;
            // Counts pixels that are clearly off in at least one channel. A few are expected along
            // edges: the limit of 0.02 allows just under 10368 of the 518400.
            far += worst > 48;
        }
    // A double, so that the divisions below keep their fractions.
    const double pixels = static_cast<double>(frame.width) * frame.height;
    EXPECT_LT(total / pixels, 3.0);
    EXPECT_LT(far / pixels, 0.02);

    // The next frame is laid out for the screen again.
    step();
    EXPECT_EQ(Screen::width(), 540);
    EXPECT_EQ(Screen::height(), 960);
}

} // namespace
