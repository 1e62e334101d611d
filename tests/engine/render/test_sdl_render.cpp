/*
 * Checks real pixels, text runs and files from the SDL drawing code. Most tests build a small
 * scene, step the engine so that it is drawn, and read the frame back at positions worked out from
 * a centre of (270, 480) on the 540 x 960 screen. The others call the image codec, the font
 * service or the frame capture directly. Colours that come from blending or lossy encoding are
 * compared with a small allowance, the rest exactly.
 */
#include "RenderTestFixture.h"
#include "TempDir.h"
#include "UiKit.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/ImageCodec.h"
#include "engine/core/render/Mesh.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/render/Picture.h"
#include "engine/core/render/Texture.h"
#include "engine/core/render/Unicode.h"
#include "engine/core/render/VectorRenderer.h"
#include "engine/core/ui/RawImage.h"
#include "engine/desktop/render/SdlFontService.h"
#include "engine/headless/render/FrameCapture.h"

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <thread>

namespace {

using namespace engine;
using rendertest::RenderTest;

constexpr const char* kWhite = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect "
                               "width='10' height='10' fill='#ffffff'/></svg>";
constexpr const char* kRed = "<svg xmlns='http://www.w3.org/2000/svg' width='10' height='10'><rect "
                             "width='10' height='10' fill='#ff0000'/></svg>";

// How far apart two colour channels are. They arrive as uint8_t and are widened to int, so the
// difference may be negative before abs.
int near(int a, int b) {
    return std::abs(a - b);
}

using SdlRender = RenderTest;

TEST_F(SdlRender, ImagesSurviveEncodingAndBadBytesAreRefused) {
    PixelBuffer img(17, 9);
    // The factors keep the channels within a byte: at most 16 * 15 = 240 and 8 * 28 = 224. Each
    // pixel gets its own colour, so swapped rows or columns would show.
    for (int y = 0; y < img.height; ++y)
        for (int x = 0; x < img.width; ++x)
            img.set(x, y, Color32(static_cast<uint8_t>(x * 15), static_cast<uint8_t>(y * 28), 128, 255));
    auto png = ImageCodec::toPng(img);
    ASSERT_FALSE(png.empty());
    auto back = ImageCodec::fromBytes(png);
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pixels, img.pixels);

    auto jpg = ImageCodec::toJpg(img, 95);
    ASSERT_FALSE(jpg.empty());
    auto lossy = ImageCodec::fromBytes(jpg);
    ASSERT_TRUE(lossy);
    ASSERT_EQ(lossy->width, 17);
    // JPEG is lossy, so one middle pixel has to come back within 15 instead of exactly.
    EXPECT_LT(near(lossy->at(8, 4).g, img.at(8, 4).g), 16);

    const uint8_t junk[] = {1, 2, 3, 4, 5, 6, 7, 8};
    EXPECT_FALSE(ImageCodec::fromBytes(junk));
    Texture2D tex(2, 2);
    // A refused image leaves the texture at its old size, and the same texture can still load a
    // good one afterwards.
    EXPECT_FALSE(tex.loadImage(junk));
    EXPECT_EQ(tex.width(), 2);
    EXPECT_TRUE(tex.loadImage(png));
    EXPECT_EQ(tex.width(), 17);
}

// A window's renderer rasterises new pictures on background threads: the frame that first asks
// goes on without the picture, a later frame has it, and a new size is drawn from the old one
// until it is ready.
TEST_F(SdlRender, PicturesRasterisedInTheBackgroundArriveOnALaterFrame) {
    renderer->rasteriseInBackground(1);
    GameObject* c = uikit::canvas();
    Image* image = uikit::image(c, "A", {0, 0}, {80, 40});
    image->picture = Picture::fromSvg("red", kRed);
    // Steps frames until no picture is on the way, giving up after 2000 rounds of at least a
    // millisecond each. The ASSERT inside returns from the lambda only, so the test goes on to its
    // own checks after a timeout.
    auto settle = [&] {
        for (int i = 0; i < 2000 && renderer->picturesOnTheWay() > 0; ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            step();
        }
        ASSERT_EQ(renderer->picturesOnTheWay(), 0u);
    };
    step();
    EXPECT_NE(pixel(270, 480).r, 255) << "not drawn before it is ready";
    settle();
    EXPECT_EQ(pixel(270, 480).r, 255);
    EXPECT_EQ(pixel(270, 480).g, 0);
    EXPECT_EQ(renderer->cacheStats().rasterisations, 1u);

    uikit::rectOf(image->gameObject())->setSizeDelta({160, 40});
    step();
    // The point lies 70 to the right of the centre. The old rect reached 40 and the new one
    // reaches 80, so it is red only if the old raster was stretched.
    EXPECT_EQ(pixel(270 + 70, 480).r, 255) << "the old size stands in, stretched to the new rect";
    settle();
    EXPECT_EQ(renderer->cacheStats().rasterisations, 2u);
    EXPECT_EQ(pixel(270 + 70, 480).r, 255);
}

// Without a graphics device the window draws with SDL's software renderer straight onto the
// window's own surface (32-bit XRGB here): what it shows is the headless frame.
TEST_F(SdlRender, AWindowDrawnStraightOntoItsSurfaceShowsTheHeadlessFrame) {
    // SDL's dummy video driver needs no display, so the test also runs on a machine without one.
    ASSERT_EQ(SDL_VideoInit("dummy"), 0) << SDL_GetError();
    auto* cam = GameObject::create("Camera")->addComponent<Camera>();
    cam->backgroundColor = Color{0.1f, 0.2f, 0.3f, 1};
    GameObject* c = uikit::canvas();
    uikit::image(c, "Red", {-100, 0}, {80, 40})->picture = Picture::fromSvg("red", kRed);
    // Half transparent over the background colour, so that blending is compared as well as
    // copying.
    uikit::image(c, "Glass", {60, 20}, {200, 90}, Color{0.2f, 0.6f, 1.0f, 0.5f});
    uikit::text(c, "Label", "Snorvy 123", {0, -200}, {300, 60}, 40);
    step();
    // Taken before the headless renderer is uninstalled; from here on the window's renderer draws
    // the same engine.
    const PixelBuffer headless = renderer->frame();
    RenderSystem::uninstall(engine);

    SDL_Window* window = SDL_CreateWindow("window", 0, 0, 540, 960, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr) << SDL_GetError();
    SDL_Renderer* sdl = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    ASSERT_NE(sdl, nullptr) << SDL_GetError();
    PixelBuffer shown;
    {
        // The block ends this renderer's life before the SDL_Renderer it draws with is destroyed
        // below.
        desktop::SdlRenderer drawing(sdl);
        drawing.drawStraightOntoWindow(window);
        RenderSystem::install(engine, drawing);
        step(2);
        EXPECT_TRUE(drawing.readPixels(shown));
        // Two frames were drawn, yet the one picture was rasterised once.
        EXPECT_EQ(drawing.cacheStats().rasterisations, 1u);
        RenderSystem::uninstall(engine);
    }
    SDL_DestroyRenderer(sdl);
    SDL_DestroyWindow(window);
    SDL_VideoQuit();
    // Puts the fixture's renderer back, so that TearDown finds the state SetUp left.
    RenderSystem::install(engine, *renderer);

    ASSERT_EQ(shown.width, headless.width);
    ASSERT_EQ(shown.height, headless.height);
    long differing = 0;
    for (int y = 0; y < shown.height; ++y)
        for (int x = 0; x < shown.width; ++x) {
            const Color32 a = shown.at(x, y), b = headless.at(x, y);
            // Alpha is left out, since an XRGB surface does not keep any.
            differing += a.r != b.r || a.g != b.g || a.b != b.b;
        }
    EXPECT_EQ(differing, 0);
    // The red picture is centred at x = 270 - 100. Without this check two equally empty frames
    // would pass.
    EXPECT_EQ(shown.at(170, 480).r, 255) << "the picture is there";
}

// Two images share one picture at one size and need a single raster, later frames need none, and
// giving B another width adds exactly one.
TEST_F(SdlRender, PicturesAreRasterisedOncePerDrawnSize) {
    GameObject* c = uikit::canvas();
    auto pic = Picture::fromSvg("red", kRed);
    Image* a = uikit::image(c, "A", {-100, 0}, {80, 40});
    a->picture = pic;
    Image* b = uikit::image(c, "B", {100, 0}, {80, 40});
    b->picture = pic;
    step();
    EXPECT_EQ(renderer->cacheStats().rasterisations, 1u);
    step(3);
    EXPECT_EQ(renderer->cacheStats().rasterisations, 1u);
    uikit::rectOf(b->gameObject())->setSizeDelta({120, 40});
    step();
    EXPECT_EQ(renderer->cacheStats().rasterisations, 2u);
    // Stretched to the rect, not letterboxed: the far corners are red.
    Color32 corner = pixel(370 - 58, 480 + 18);
    EXPECT_EQ(corner.r, 255);
    EXPECT_EQ(corner.g, 0);
}

// Three squares side by side, 100 pixels to a unit, each with another material effect. They are
// centred at x = 120, 270 and 420.
TEST_F(SdlRender, OverlayTintsFadesAndGreys) {
    GameObject* camGo = GameObject::create("Camera");
    auto* cam = camGo->addComponent<Camera>();
    cam->orthographicSize = 4.8f;
    cam->backgroundColor = Color::black;
    auto add = [&](const char* svg, Vector3 at) {
        GameObject* go = GameObject::create("Square");
        auto* vr = go->addComponent<VectorRenderer>();
        // The pictures all bear the same name with two different contents. The greyed square tells
        // them apart: white would stay 255, while red turns to 76.
        vr->picture = Picture::fromSvg("square", svg);
        vr->size = {1, 1};
        go->transform()->setPosition(at);
        return vr;
    };
    auto* flashed = add(kWhite, {-1.5f, 0, 0});
    flashed->color = Color{0, 0, 1, 1};
    // The square is tinted blue first and the overlay then mixes in half red, which leaves about
    // 128 of each.
    flashed->material().setColor("_OverlayCol", Color{1, 0, 0, 0.5f});
    auto* faded = add(kWhite, {0, 0, 0});
    faded->material().setFloat("_AlphaLevel", 0.5f);
    auto* greyed = add(kRed, {1.5f, 0, 0});
    greyed->sharedMaterial = Material::greyedMaterial();
    step();
    Color32 f = pixel(270 - 150, 480);
    EXPECT_LE(near(f.r, 128), 2); // half blue, half red
    EXPECT_LE(near(f.b, 128), 2);
    Color32 h = pixel(270, 480);
    // White at half alpha over the black background.
    EXPECT_LE(near(h.g, 128), 2);
    Color32 g = pixel(270 + 150, 480);
    EXPECT_EQ(g.r, g.g);
    EXPECT_EQ(g.g, g.b);
    // The usual luma weight of red is 0.299, and 0.299 * 255 is about 76. The three channels must
    // be equal to each other exactly.
    EXPECT_LE(near(g.r, 76), 2);
}

// Opaque shapes and pictures are copied without blending, which must look the same as blending
// them; whatever is translucent still blends.
TEST_F(SdlRender, OpaqueShapesCoverAndTranslucentOnesBlend) {
    GameObject* camGo = GameObject::create("Camera");
    auto* cam = camGo->addComponent<Camera>();
    cam->orthographicSize = 4.8f;
    cam->backgroundColor = Color{0, 0, 1, 1};
    // A unit square of two triangles that share the diagonal from vertex 0 to vertex 2, with the
    // same colour at all four corners.
    auto square = [&](Vector3 at, Color32 colour) {
        auto mesh = std::make_shared<Mesh>();
        mesh->vertices = {{-0.5f, -0.5f, 0}, {0.5f, -0.5f, 0}, {0.5f, 0.5f, 0}, {-0.5f, 0.5f, 0}};
        mesh->colors.assign(4, colour);
        mesh->triangles = {0, 1, 2, 0, 2, 3};
        GameObject* go = GameObject::create("Square");
        go->addComponent<MeshRenderer>()->mesh = mesh;
        go->transform()->setPosition(at);
    };
    square({-1.5f, 0, 0}, {255, 0, 0, 255});
    square({0, 0, 0}, {255, 0, 0, 128});
    GameObject* go = GameObject::create("Picture");
    auto* vr = go->addComponent<VectorRenderer>();
    vr->picture = Picture::fromSvg("white", kWhite);
    vr->size = {1, 1};
    go->transform()->setPosition({1.5f, 0, 0});
    step();
    Color32 solid = pixel(270 - 150, 480);
    EXPECT_EQ(solid.r, 255);
    EXPECT_EQ(solid.b, 0);
    Color32 half = pixel(270, 480);
    // Alpha 128 of 255 keeps 128 of the red and lets 127 of the blue background through.
    EXPECT_LE(near(half.r, 128), 2);
    EXPECT_LE(near(half.b, 127), 2);
    Color32 copied = pixel(270 + 150, 480);
    EXPECT_EQ(copied.r, 255);
    EXPECT_EQ(copied.g, 255);
    EXPECT_EQ(copied.b, 255);
}

// Checks how the font service cuts a text into runs, each of one face and one direction.
TEST_F(SdlRender, ArabicIsShapedRightToLeftWithItsOwnFace) {
    desktop::SdlFontService fonts;
    ASSERT_TRUE(fonts.available());
    FontRequest req{nullptr, FontStyle::Normal, 32};
    const auto& ar = fonts.runs("سنورفي", req);
    ASSERT_EQ(ar.size(), 1u);
    EXPECT_TRUE(ar[0].rightToLeft);
    EXPECT_NE(ar[0].fontKey.find("NotoSansArabic"), std::string::npos);
    EXPECT_STREQ(ar[0].script, "Arab");
    // Joined letters take less room than the same letters on their own.
    float joined = fonts.measure("سنورفي", req);
    float apart = 0;
    for (const char* letter : {"س", "ن", "و", "ر", "ف", "ي"})
        apart += fonts.measure(letter, req);
    EXPECT_LT(joined, apart);

    // The runs come in the order of the text, the Arabic first, although the number stands to its
    // left when read from right to left.
    const auto& mixed = fonts.runs("سنورفي 123", req);
    ASSERT_EQ(mixed.size(), 2u);
    EXPECT_TRUE(mixed[0].rightToLeft);
    EXPECT_FALSE(mixed[1].rightToLeft);
    // Latin and Cyrillic share a face and a direction, so they stay together in one run.
    const auto& latin = fonts.runs("Snorvy Сноруи", req);
    ASSERT_EQ(latin.size(), 1u);
    EXPECT_NE(latin[0].fontKey.find("DejaVuSans"), std::string::npos);
}

// A line as it stands from left to right: the runs in their visual order, right-to-left ones
// turned round code point by code point.
std::string shownLeftToRight(desktop::SdlFontService& fonts, std::string_view text, bool rightToLeft) {
    const auto& runs = fonts.runs(text, {nullptr, FontStyle::Normal, 32, rightToLeft});
    std::string out;
    // visualOrder gives indices into the runs, leftmost first; the runs themselves stay in the
    // order of the text.
    for (size_t index : desktop::SdlFontService::visualOrder(runs)) {
        const auto& run = runs[index];
        std::vector<char32_t> cps;
        // decode moves pos past the code point it has read, so the loop needs no step of its own.
        for (size_t pos = 0; pos < run.text.size();)
            cps.push_back(unicode::decode(run.text, pos));
        if (run.rightToLeft) std::reverse(cps.begin(), cps.end());
        for (char32_t cp : cps)
            unicode::append(out, cp);
    }
    return out;
}

// Pieces from left to right; those holding right-to-left letters are written in reading order.
std::string pieces(std::initializer_list<std::string_view> parts) {
    std::string out;
    for (std::string_view part : parts) {
        std::vector<char32_t> cps;
        bool rightToLeft = false;
        for (size_t pos = 0; pos < part.size();) {
            cps.push_back(unicode::decode(part, pos));
            rightToLeft = rightToLeft || unicode::isRightToLeft(cps.back());
        }
        // One right-to-left letter turns the whole piece round, with its punctuation. Numbers must
        // therefore be pieces of their own: 3.0 written together with an Arabic word would come
        // out as 0.3.
        if (rightToLeft) std::reverse(cps.begin(), cps.end());
        for (char32_t cp : cps)
            unicode::append(out, cp);
    }
    return out;
}

// Each case gives a text, the direction of its paragraph and the line expected from left to right.
// One text appears with both directions, so its two results differ through the direction alone:
// the Latin name stands on the right in one and on the left in the other.
TEST_F(SdlRender, SpacesAndNumbersStandWhereTheReaderOfEachDirectionLooksForThem) {
    desktop::SdlFontService fonts;
    ASSERT_TRUE(fonts.available());
    struct Case {
        const char* text;
        bool rightToLeft;
        std::string shown;
    };
    const Case cases[] = {
        {"منذ 3.0 ساعة", true, pieces({"ساعة", " ", "3.0", " ", "منذ"})},
        {"البرية، المستوى 1 · 250 قطعة نقدية", true,
         pieces({"نقدية", " ", "قطعة", " ", "250", " · ", "1", " ", "المستوى", " ", "البرية،"})},
        {"اجمع 1,000 قطعة نقدية", true, pieces({"نقدية", " ", "قطعة", " ", "1,000", " ", "اجمع"})},
        {"قيّم Snorvy Quest في المتجر", true, pieces({"المتجر", " ", "في", " ", "Snorvy Quest", " ", "قيّم"})},
        {"Snorvy Quest لعبة", true, pieces({"لعبة", " ", "Snorvy Quest"})},
        {"Snorvy Quest لعبة", false, pieces({"Snorvy Quest", " ", "لعبة"})},
        {"Langue : العربية, Français", false, pieces({"Langue : ", "العربية", ", Français"})},
        {"Wilds level 3 · 250 coins, 50% off", false, pieces({"Wilds level 3 · 250 coins, 50% off"})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(shownLeftToRight(fonts, c.text, c.rightToLeft), c.shown) << c.text;
        const auto& runs = fonts.runs(c.text, {nullptr, FontStyle::Normal, 32, c.rightToLeft});
        float width = 0;
        for (const auto& run : runs)
            width += run.width;
        // Compared exactly: measure has to give the very sum of the run widths, or wrapped lines
        // and drawn runs would disagree.
        EXPECT_EQ(fonts.measure(c.text, {nullptr, FontStyle::Normal, 32, c.rightToLeft}), width) << c.text;
    }
    // Left-to-right text is one run, as it always was.
    EXPECT_EQ(fonts.runs("Wilds level 3 · 250 coins", {nullptr, FontStyle::Normal, 32}).size(), 1u);
}

TEST_F(SdlRender, TextWrapsByTheRealFontAndDrawsInItsBox) {
    GameObject* c = uikit::canvas();
    Text* t = uikit::text(c, "Label", "The quick brown fox jumps over the lazy dog", {0, 0}, {200, 200}, 24);
    t->setColor(Color::white);
    step();
    ASSERT_GE(t->lineCount(), 2);
    auto starts = t->lineStartIndices();
    // The text is plain ASCII, so a line's start index is also its byte index.
    const std::string& s = t->text();
    // The first line has nothing before it, so the check begins with the second. The space at a
    // break stays at the end of the line above.
    for (size_t i = 1; i < starts.size(); ++i)
        EXPECT_EQ(s[starts[i] - 1], ' ') << i;
    for (const TextLine& line : t->lines())
        EXPECT_LE(line.width, 200.5f);
    // Something white inside the box, nothing outside it.
    PixelBuffer f = renderer->frame();
    int inside = 0, outside = 0;
    for (int y = 0; y < f.height; ++y)
        for (int x = 0; x < f.width; ++x) {
            bool lit = f.at(x, y).r > 128;
            // The box of 200 x 200 round (270, 480). It is centred on the screen, so the same
            // bounds hold whether y is counted from the top or the bottom.
            bool in = x >= 170 && x < 370 && y >= 380 && y < 580;
            (in ? inside : outside) += lit;
        }
    // No camera clears the frame to a colour, so whatever is lit comes from the white text.
    EXPECT_GT(inside, 200);
    EXPECT_EQ(outside, 0);
}

// A pop starts from scale 0: the text must be gone then, not laid out full size at one point,
// and must be back, within its box, as the scale returns.
TEST_F(SdlRender, ATextScaledToNothingDrawsNothing) {
    GameObject* c = uikit::canvas();
    GameObject* holder = uikit::rect(c, "Holder", {0, 0}, {300, 80});
    Text* t = uikit::text(holder, "Label", "Critical x2!", {0, 0}, {300, 80}, 48);
    t->setColor(Color::white);
    // Counts the bright pixels of the whole frame, so text drawn in a wrong place is found too.
    auto lit = [&] {
        PixelBuffer f = renderer->frame();
        int count = 0;
        for (int y = 0; y < f.height; ++y)
            for (int x = 0; x < f.width; ++x)
                count += f.at(x, y).r > 128;
        return count;
    };
    // Nothing in both directions, then in one at a time: a text without width or without height
    // has no area either.
    for (Vector3 scale : {Vector3{0, 0, 1}, Vector3{0, 1, 1}, Vector3{1, 0, 1}}) {
        holder->transform()->setLocalScale(scale);
        step();
        EXPECT_EQ(lit(), 0) << scale.x << " x " << scale.y;
    }
    holder->transform()->setLocalScale({0.5f, 0.5f, 1});
    step();
    const int half = lit();
    EXPECT_GT(half, 0);
    holder->transform()->setLocalScale({1, 1, 1});
    step();
    // Twice the scale covers about four times the area; asking for more than three leaves room for
    // thin strokes and soft edges.
    EXPECT_GT(lit(), half * 3);
}

// Follows one colour from a camera's background into the texture, and from there through a
// RawImage onto the screen.
TEST_F(SdlRender, CamerasDrawIntoRenderTexturesThatTheUiShows) {
    auto rt = std::make_shared<RenderTexture>(64, 32);
    GameObject* camGo = GameObject::create("Texture Camera");
    auto* cam = camGo->addComponent<Camera>();
    cam->targetTexture = rt;
    cam->backgroundColor = Color{0.2f, 0.6f, 0.4f, 1};
    GameObject* c = uikit::canvas();
    // Twice the texture's size each way. The texture has a single colour, so enlarging it cannot
    // change the pixel read below.
    auto* view = uikit::rect(c, "View", {0, 0}, {128, 64})->addComponent<RawImage>();
    view->texture = rt;
    step();
    PixelBuffer px;
    ASSERT_TRUE(renderer->readPixels(*rt, px));
    EXPECT_EQ(px.width, 64);
    // 0.2, 0.6 and 0.4 of 255.
    EXPECT_EQ(px.at(10, 10), Color32(51, 153, 102, 255));
    EXPECT_EQ(pixel(270, 480), Color32(51, 153, 102, 255));
    EXPECT_EQ(pixel(10, 10), Color32(0, 0, 0, 255)); // no screen camera: black
}

// The image spans x from 120 to 420 but its masked parent only 220 to 320, so x = 200 is within
// the image and outside the mask.
TEST_F(SdlRender, MasksClipDrawing) {
    GameObject* c = uikit::canvas();
    GameObject* box = uikit::rect(c, "Box", {0, 0}, {100, 100});
    box->addComponent<RectMask2D>();
    uikit::image(box, "Wide", {0, 0}, {300, 50}, Color::red);
    step();
    EXPECT_EQ(pixel(270, 480).r, 255);
    EXPECT_EQ(pixel(200, 480).r, 0);
}

// Arguments that capture does not use are passed over, there are no options without --capture, and
// an interval that is not a number becomes 1, which captures each frame.
TEST(FrameCaptureOptions, AreReadFromTheCommandLine) {
    auto o = headless::CaptureOptions::fromArguments(
        {"--headless", "--frames", "90", "--capture", "out/", "--capture-every", "3"});
    ASSERT_TRUE(o);
    EXPECT_EQ(o->directory, "out/");
    EXPECT_EQ(o->every, 3);
    EXPECT_FALSE(headless::CaptureOptions::fromArguments({"--headless"}));
    auto bad = headless::CaptureOptions::fromArguments({"--capture", "x", "--capture-every", "zero"});
    ASSERT_TRUE(bad);
    EXPECT_EQ(bad->every, 1);
}

TEST_F(SdlRender, CaptureWritesEveryKthFrameAsNumberedPngs) {
    enginetest::TempDir dir;
    // The frames folder does not exist yet when the capture is given its path.
    headless::FrameCapture capture({dir.path() + "/frames", 2});
    uikit::image(uikit::canvas(), "Dot", {0, 0}, {20, 20}, Color::white);
    for (uint64_t frame = 1; frame <= 5; ++frame) {
        step();
        capture.frameDrawn(*renderer, frame);
    }
    // With an interval of 2, frames 1, 3 and 5 are written. The files are numbered by what was
    // written and not by the frame, so the names run 1, 2, 3 without gaps.
    EXPECT_EQ(capture.written(), 3);
    for (const char* name : {"frame_00001.png", "frame_00002.png", "frame_00003.png"}) {
        auto img = ImageCodec::load(dir.path() + "/frames/" + name);
        ASSERT_TRUE(img) << name;
        EXPECT_EQ(img->width, 540);
        EXPECT_EQ(img->at(270, 480), Color32(255, 255, 255, 255));
    }
    EXPECT_FALSE(std::filesystem::exists(dir.path() + "/frames/frame_00004.png"));
}

} // namespace
