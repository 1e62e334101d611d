// A window of a shape the game is not drawn for: the game's screen is the largest area of the
// nearest allowed shape in the window's middle, with black bars round it; drawing, the screen's
// size and input all follow that area.

#include "RenderTestFixture.h"
#include "UiKit.h"
#include "engine/core/render/Camera.h"

#include <gtest/gtest.h>

#include <ostream>

namespace engine {
// How a failing comparison shows an area.
void PrintTo(const RectInt& r, std::ostream* out) {
    *out << r.x << "," << r.y << " " << r.width << " x " << r.height;
}
} // namespace engine

namespace {

using namespace engine;

TEST(ScreenShapes, TheScreenTakesTheLargestAllowedShapeInTheMiddleOfTheOutput) {
    Screen::reset();
    Screen::setShapeRange(9.0f / 21.0f, 9.0f / 16.0f);
    const struct {
        const char* what;
        PixelSize output;
        RectInt area;
    } cases[] = {
        {"the shape itself", {540, 960}, {0, 0, 540, 960}},
        {"a pixel too wide is no reason for bars", {541, 960}, {0, 0, 541, 960}},
        {"a tall phone is within the range", {866, 1876}, {0, 0, 866, 1876}},
        {"the narrowest phone", {900, 2100}, {0, 0, 900, 2100}},
        {"a laptop screen", {1366, 768}, {467, 0, 432, 768}},
        {"a landscape window", {800, 450}, {273, 0, 253, 450}},
        {"a square window", {700, 700}, {153, 0, 394, 700}},
        {"narrower than any phone", {300, 1000}, {0, 150, 300, 700}},
        {"nothing to draw in", {0, 0}, {0, 0, 0, 0}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Screen::areaIn(c.output), c.area) << c.what;

    Screen::setShapeRange(0, 0);
    EXPECT_EQ(Screen::areaIn({800, 450}), (RectInt{0, 0, 800, 450})) << "no range, no bars";
    Screen::reset();
}

class BarredScreen : public rendertest::RenderTest {
protected:
    // A window of that size, fitted to the range; one frame drawn with a green camera and a red
    // square in the canvas's top-right corner.
    void drawInWindow(int width, int height) {
        RenderSystem::uninstall(engine);
        Screen::setShapeRange(9.0f / 21.0f, 9.0f / 16.0f);
        renderer = headless::makeSoftwareRenderer(width, height);
        ASSERT_TRUE(renderer);
        RenderSystem::install(engine, *renderer);
        auto* camera = GameObject::create("Camera")->addComponent<Camera>();
        camera->backgroundColor = Color::green;
        GameObject* c = uikit::canvas();
        Image* corner = uikit::image(c, "Corner", {-10, -10}, {20, 20}, Color::red);
        corner->rectTransform()->setAnchors({1, 1}, {1, 1});
        // Turned, it is drawn through SDL's geometry rather than copied onto the surface.
        Image* turned = uikit::image(c, "Turned", {0, 0}, {40, 40}, Color::blue);
        turned->transform()->setLocalEulerAngles({0, 0, 45});
        step();
    }
    Color32 at(int x, int y) { return renderer->frame().at(x, y); } // y from the top
};

TEST_F(BarredScreen, ALandscapeWindowShowsTheGameBetweenBlackBars) {
    drawInWindow(800, 450);
    EXPECT_EQ(Screen::width(), 253);
    EXPECT_EQ(Screen::height(), 450);
    EXPECT_EQ(Screen::areaInOutput(), (RectInt{273, 0, 253, 450}));
    const Color32 black(0, 0, 0, 255), green(0, 255, 0, 255), red(255, 0, 0, 255), blue(0, 0, 255, 255);
    EXPECT_EQ(at(100, 225), black);
    EXPECT_EQ(at(700, 225), black);
    EXPECT_EQ(at(272, 225), black);
    EXPECT_EQ(at(273, 225), green);
    EXPECT_EQ(at(525, 300), green);
    EXPECT_EQ(at(526, 300), black);
    // The corner of the game's screen, not of the window.
    EXPECT_EQ(at(515, 10), red);
    EXPECT_EQ(at(530, 10), black);
    EXPECT_EQ(at(273 + 126, 225), blue);

    // A click in the window lands where the game's screen has it.
    const Vector2 p = Screen::fromOutput({273 + 10, 450 - 5});
    EXPECT_FLOAT_EQ(p.x, 10);
    EXPECT_FLOAT_EQ(p.y, 445);
    EXPECT_LT(Screen::fromOutput({100, 100}).x, 0) << "a click on a bar is off the game's screen";
}

TEST_F(BarredScreen, AWindowNarrowerThanAnyPhoneGetsBarsAboveAndBelow) {
    drawInWindow(300, 1000);
    EXPECT_EQ(Screen::width(), 300);
    EXPECT_EQ(Screen::height(), 700);
    const Color32 black(0, 0, 0, 255), green(0, 255, 0, 255), red(255, 0, 0, 255), blue(0, 0, 255, 255);
    EXPECT_EQ(at(150, 149), black);
    EXPECT_EQ(at(150, 150), green);
    EXPECT_EQ(at(150, 849), green);
    EXPECT_EQ(at(150, 850), black);
    EXPECT_EQ(at(290, 160), red);
    EXPECT_EQ(at(150, 500), blue);
    const Vector2 p = Screen::fromOutput({150, 1000 - 160});
    EXPECT_FLOAT_EQ(p.x, 150);
    EXPECT_FLOAT_EQ(p.y, 700 - 10);
}

} // namespace
