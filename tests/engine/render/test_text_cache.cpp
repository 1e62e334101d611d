// Texts are drawn from one cached texture per block of text: a change of colour, place or
// content must show at once, unchanged texts are never rendered again, and texts that change
// every frame (a HUD's numbers) keep the cache within its byte budget; a text off the screen
// (a screen still sliding in) is rendered only once it comes into view.

#include "RenderTestFixture.h"
#include "UiKit.h"
#include "engine/core/render/Camera.h"

namespace {

using namespace engine;
using rendertest::RenderTest;

using TextCache = RenderTest;

struct Ink {
    long red = 0, green = 0, blue = 0;
    long total() const { return red + green + blue; }
};

// Colour summed over a screen rectangle (top-left origin), minus the black backdrop.
Ink inkIn(const PixelBuffer& f, int x0, int y0, int w, int h) {
    Ink ink;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            Color32 c = f.at(x, y);
            ink.red += c.r;
            ink.green += c.g;
            ink.blue += c.b;
        }
    return ink;
}

TEST_F(TextCache, ColourPlaceAndContentShowAtOnceAndUnchangedTextIsNotRenderedAgain) {
    auto* cam = GameObject::create("Camera")->addComponent<Camera>();
    cam->backgroundColor = Color::black;
    GameObject* canvas = uikit::canvas();
    Text* t = uikit::text(canvas, "Label", "Snorvy 123", {0, 200}, {300, 60}, 40);
    // The label's rect covers x 120..420, y 250..310 of the screen.
    step();
    const uint64_t renders = renderer->cacheStats().textRenders;
    Ink white = inkIn(renderer->frame(), 120, 250, 300, 60);
    EXPECT_GT(white.total(), 0);
    EXPECT_NEAR(static_cast<double>(white.red), static_cast<double>(white.blue), white.red * 0.01);
    step(5);
    EXPECT_EQ(renderer->cacheStats().textRenders, renders);

    t->setColor(Color{1, 0, 0, 1});
    step();
    Ink red = inkIn(renderer->frame(), 120, 250, 300, 60);
    EXPECT_NEAR(static_cast<double>(red.red), static_cast<double>(white.red), white.red * 0.01);
    EXPECT_EQ(red.blue, 0);
    EXPECT_EQ(renderer->cacheStats().textRenders, renders); // a tint of the same block

    uikit::rectOf(t->gameObject())->setAnchoredPosition({0, -200});
    step();
    EXPECT_EQ(inkIn(renderer->frame(), 120, 250, 300, 60).total(), 0);
    EXPECT_NEAR(static_cast<double>(inkIn(renderer->frame(), 120, 650, 300, 60).red),
                static_cast<double>(red.red), red.red * 0.01);

    t->setText("Snorvy 12345");
    step();
    EXPECT_GT(inkIn(renderer->frame(), 120, 650, 300, 60).red, red.red);
    EXPECT_GT(renderer->cacheStats().textRenders, renders);
    // What the text showed before goes with the frame: a counter keeps one picture, not many.
    for (int i = 0; i < 5; ++i) {
        t->setText("Snorvy " + std::to_string(i));
        step();
    }
    EXPECT_EQ(renderer->cacheStats().textRuns, 1u);
}

TEST_F(TextCache, ChangingAndShortLivedTextsStayWithinTheBudget) {
    // Room for one frame's texts (what a frame draws always stays) and some more.
    renderer->textCacheBudgetBytes = 1u << 20;
    GameObject* canvas = uikit::canvas();
    std::vector<Text*> hud;
    for (int i = 0; i < 12; ++i)
        hud.push_back(
            uikit::text(canvas, "T" + std::to_string(i), "0", {0, -400.0f + 60 * i}, {400, 50}, 30));
    std::vector<GameObject*> floaters;
    size_t most = 0, mostBlocks = 0;
    for (int frame = 1; frame <= 300; ++frame) {
        // A HUD's numbers change in place; its old pictures go at once.
        for (int i = 0; i < 10; ++i)
            hud[static_cast<size_t>(i)]->setText("Coins " + std::to_string(frame * 10 + i));
        // Damage numbers live one frame each, so nothing replaces them: the budget must hold.
        for (GameObject* f : floaters)
            destroy(f);
        floaters.clear();
        for (int i = 0; i < 6; ++i)
            floaters.push_back(
                uikit::text(canvas, "Hit", "-" + std::to_string(frame * 6 + i), {-200, 0}, {120, 50}, 40)
                    ->gameObject());
        step();
        most = std::max(most, renderer->cacheStats().textBytes);
        if (frame < 150) mostBlocks = std::max(mostBlocks, renderer->cacheStats().textRuns);
    }
    EXPECT_LE(most, renderer->textCacheBudgetBytes);
    EXPECT_GT(mostBlocks, 60u) << "short-lived texts stay until space is short";
    // The two texts that never change are still cached and drawn from the cache.
    const uint64_t renders = renderer->cacheStats().textRenders;
    for (GameObject* f : floaters)
        f->setActive(false);
    step();
    EXPECT_EQ(renderer->cacheStats().textRenders, renders);
}

TEST_F(TextCache, TextsOffTheScreenAreRenderedAsTheyComeIntoView) {
    GameObject* canvas = uikit::canvas();
    // A screen sliding in from the right, not yet in view but for the left end of one text.
    GameObject* panel = uikit::rect(canvas, "Panel", {800, 0}, {540, 960});
    uikit::text(panel, "Title", "Quest Guild", {0, 300}, {400, 60}, 40);
    uikit::text(panel, "Body", "Beat level 5", {0, 0}, {400, 60}, 30);
    uikit::text(panel, "Edge", "Poking out", {-400, -300}, {400, 60}, 30);
    step();
    EXPECT_EQ(renderer->cacheStats().textRenders, 1u) << "only the text reaching into the screen";
    EXPECT_GT(inkIn(renderer->frame(), 470, 750, 70, 60).total(), 0);
    uikit::rectOf(panel)->setAnchoredPosition({0, 0});
    step();
    EXPECT_EQ(renderer->cacheStats().textRenders, 3u);
    EXPECT_GT(inkIn(renderer->frame(), 70, 150, 400, 60).total(), 0);
}

} // namespace
