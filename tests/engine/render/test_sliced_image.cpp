#include "Golden.h"
#include "RenderTestFixture.h"
#include "UiKit.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/Picture.h"
#include "engine/core/ui/CanvasGroup.h"

namespace {

using namespace engine;
using rendertest::RenderTest;

using SlicedImage = RenderTest;

constexpr int kBorder = 28; // the rounded panel's corners with their outline, in its units

std::shared_ptr<Picture> panelPicture() {
    auto p = Picture::load("art/panels/panel.svg");
    EXPECT_TRUE(p);
    return p;
}

GameObject* canvasAtScale(float scale) {
    GameObject* canvas = uikit::canvas();
    auto* scaler = canvas->addComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = {540 / scale, 960 / scale};
    return canvas;
}

void backdrop(Color colour) {
    auto* cam = GameObject::create("Camera")->addComponent<Camera>();
    cam->backgroundColor = colour;
}

Image* slicedPanel(GameObject* parent, const std::string& name, Vector2 position, Vector2 size,
                   Color colour = Color::white) {
    Image* img = uikit::image(parent, name, position, size, colour);
    img->picture = panelPicture();
    img->setSliced(SliceBorder::all(kBorder));
    return img;
}

// The pixel block of `frame` with its top-left corner at (x, y).
std::vector<Color32> block(const PixelBuffer& frame, int x, int y, int size) {
    std::vector<Color32> out;
    for (int j = 0; j < size; ++j)
        for (int i = 0; i < size; ++i)
            out.push_back(frame.at(x + i, y + j));
    return out;
}

int largestDifference(const std::vector<Color32>& a, const std::vector<Color32>& b) {
    int worst = 0;
    for (size_t i = 0; i < a.size(); ++i)
        worst = std::max({worst, std::abs(a[i].r - b[i].r), std::abs(a[i].g - b[i].g),
                          std::abs(a[i].b - b[i].b), std::abs(a[i].a - b[i].a)});
    return worst;
}

TEST_F(SlicedImage, CornersKeepThePicturesPixelsAtEverySizeAndCanvasScale) {
    struct Case {
        float canvasScale;
        Vector2 size;
    };
    const Case cases[] = {{1, {120, 100}}, {1, {300, 220}}, {2, {90, 70}}, {2, {200, 120}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "scale " << c.canvasScale << ", " << c.size.x << "x" << c.size.y);
        for (GameObject* root : engine.allRootObjects())
            destroyImmediate(root);
        backdrop(Color{0.36f, 0.58f, 0.82f, 1});
        GameObject* canvas = canvasAtScale(c.canvasScale);
        // The picture drawn whole at its own size beside the sliced one: each corner of the panel
        // must show exactly the same pixels as the picture's corner.
        Image* reference = uikit::image(canvas, "Whole", {-60, 200}, {80, 80});
        reference->picture = panelPicture();
        slicedPanel(canvas, "Panel", {0, -40}, c.size);
        step();
        const PixelBuffer frame = renderer->frame();
        const float s = c.canvasScale;
        const int corner = static_cast<int>(kBorder * s);
        const int refX = static_cast<int>(270 + (-60 - 40) * s),
                  refY = static_cast<int>(480 - (200 + 40) * s);
        const int refSize = static_cast<int>(80 * s);
        const int px = static_cast<int>(270 - c.size.x / 2 * s),
                  py = static_cast<int>(480 - (-40 + c.size.y / 2) * s);
        const int pw = static_cast<int>(c.size.x * s), ph = static_cast<int>(c.size.y * s);
        const struct {
            int rx, ry, x, y;
        } corners[] = {{0, 0, 0, 0},
                       {refSize - corner, 0, pw - corner, 0},
                       {0, refSize - corner, 0, ph - corner},
                       {refSize - corner, refSize - corner, pw - corner, ph - corner}};
        for (const auto& k : corners)
            EXPECT_LE(largestDifference(block(frame, refX + k.rx, refY + k.ry, corner),
                                        block(frame, px + k.x, py + k.y, corner)),
                      2)
                << "corner at " << k.x << "," << k.y;
        // No seams between the pieces: the middle row and column never show the backdrop.
        const Color32 sky = frame.at(2, 2);
        for (int x = px; x < px + pw; ++x)
            ASSERT_NE(frame.at(x, py + ph / 2), sky) << "gap at x " << x - px;
        for (int y = py; y < py + ph; ++y)
            ASSERT_NE(frame.at(px + pw / 2, y), sky) << "gap at y " << y - py;
        // Edges stretch along their length only: the top edge's middle is the same colour
        // across, and the centre is one flat fill.
        const int mid = ph / 2;
        EXPECT_EQ(frame.at(px + corner + 1, py + 1), frame.at(px + pw - corner - 2, py + 1));
        EXPECT_EQ(frame.at(px + corner + 1, py + mid), frame.at(px + pw - corner - 2, py + mid));
    }
}

TEST_F(SlicedImage, PanelsMatchTheirGoldenFrame) {
    backdrop(Color{0.106f, 0.063f, 0.188f, 1}); // night
    GameObject* canvas = canvasAtScale(1);
    const Color sky{0.36f, 0.58f, 0.82f, 1}, gold{1, 0.83f, 0.3f, 1}, grass{0.42f, 0.75f, 0.29f, 1};
    slicedPanel(canvas, "Large", {0, 250}, {460, 320}, sky);
    slicedPanel(canvas, "Small", {-150, 250}, {120, 90});
    // Under a half-transparent group, over a stripe that shows through.
    uikit::image(canvas, "Stripe", {0, -20}, {540, 24}, Color{0.91f, 0.31f, 0.36f, 1});
    GameObject* faded = uikit::rect(canvas, "Faded", {-130, -20}, {0, 0});
    faded->addComponent<CanvasGroup>()->alpha = 0.5f;
    slicedPanel(faded, "Ghost", {0, 0}, {220, 140}, gold);
    Image* greyed = slicedPanel(canvas, "Greyed", {130, -20}, {220, 140}, grass);
    greyed->material = Material::greyedMaterial();
    // A button-sized panel with corners half the picture's, a tiny one whose corners shrink to
    // fit, a see-through one and a turned one.
    Image* button = slicedPanel(canvas, "Button", {-120, -200}, {240, 88}, gold);
    button->sliceScale = 0.5f;
    slicedPanel(canvas, "Tiny", {60, -200}, {40, 30});
    slicedPanel(canvas, "Glass", {170, -200}, {120, 88}, Color{1, 1, 1, 0.6f});
    Image* turned = slicedPanel(canvas, "Turned", {0, -370}, {300, 110}, grass);
    turned->transform()->setLocalEulerAngles({0, 0, 8});
    step();
    auto result = rendertest::compareWithGolden(renderer->frame(), "sliced_panels");
    EXPECT_TRUE(result.ok) << result.message;
}

TEST_F(SlicedImage, LayoutKeepsBothBordersAndThePictureSizeIsShared) {
    GameObject* canvas = canvasAtScale(1);
    Image* a = slicedPanel(canvas, "A", {-100, 0}, {200, 120});
    Image* b = slicedPanel(canvas, "B", {100, 0}, {140, 300});
    b->sliceScale = 0.5f;
    EXPECT_FLOAT_EQ(a->minSize(0), 2 * kBorder);
    EXPECT_FLOAT_EQ(b->minSize(1), kBorder);
    EXPECT_FLOAT_EQ(a->preferredSize(0), 80);
    step(2);
    // Panels of any size at one scale share one raster of the picture.
    const uint64_t rasters = renderer->cacheStats().rasterisations;
    uikit::rectOf(a->gameObject())->setSizeDelta({260, 180});
    step();
    EXPECT_EQ(renderer->cacheStats().rasterisations, rasters);
}

} // namespace
