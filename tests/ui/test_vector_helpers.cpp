// Vector-graphics helpers: HSB colours, layer tinting, the sliding fill, shared part colours and
// fitting a drawing to a size.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/render/Picture.h"
#include "engine/core/render/VectorRenderer.h"
#include "engine/core/ui/Image.h"
#include "tests/engine/LogRecorder.h"
#include "ui/vector/HSBColor.h"
#include "ui/vector/SVGColorSetter.h"
#include "ui/vector/SVGFillImage.h"
#include "ui/vector/SVGPartsCollection.h"
#include "ui/vector/SVGSizer2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::Color;
using engine::GameObject;

namespace {

// Absolute slack for colour parts and scales, which here are small numbers.
constexpr float kTol = 1e-5f;

void expectColor(Color actual, Color expected) {
    EXPECT_NEAR(actual.r, expected.r, kTol);
    EXPECT_NEAR(actual.g, expected.g, kTol);
    EXPECT_NEAR(actual.b, expected.b, kTol);
    EXPECT_NEAR(actual.a, expected.a, kTol);
}

void expectHsb(HSBColor actual, HSBColor expected) {
    EXPECT_NEAR(actual.h, expected.h, kTol);
    EXPECT_NEAR(actual.s, expected.s, kTol);
    EXPECT_NEAR(actual.b, expected.b, kTol);
    EXPECT_NEAR(actual.a, expected.a, kTol);
}

// One conversion in both notations. Hue is a fraction of the full circle, so 60 degrees is written
// 60 / 360.
struct HueCase {
    Color rgb;
    HSBColor hsb;
};

class HsbFromColor : public ::testing::TestWithParam<HueCase> {};

TEST_P(HsbFromColor, ConvertsAndGivesTheHueInDegrees) {
    const HueCase& c = GetParam();
    expectHsb(HSBColor::FromColor(c.rgb), c.hsb);
    // GetHue answers in degrees, 360 times the stored fraction, so rounding errors grow alike and
    // the slack is wider than kTol.
    EXPECT_NEAR(HSBColor::GetHue(c.rgb.r, c.rgb.g, c.rgb.b), c.hsb.h * 360.0f, 1e-3f);
}

// Besides the corners of the colour circle the table holds the cases without a hue: black and grey
// must give hue 0 and saturation 0, not the result of a division by zero. The cyan and black rows
// show that alpha passes through. Orange checks a hue between corners: green is half way up from
// blue to red, so 60 * 0.5 = 30 degrees.
INSTANTIATE_TEST_SUITE_P(Table, HsbFromColor,
                         ::testing::Values(HueCase{{1, 0, 0, 1}, {0.0f, 1.0f, 1.0f, 1.0f}},
                                           HueCase{{0, 1, 0, 1}, {1 / 3.0f, 1.0f, 1.0f, 1.0f}},
                                           HueCase{{0, 0, 1, 1}, {2 / 3.0f, 1.0f, 1.0f, 1.0f}},
                                           // Green is tested before red: yellow is 60 degrees.
                                           HueCase{{1, 1, 0, 1}, {60 / 360.0f, 1.0f, 1.0f, 1.0f}},
                                           HueCase{{1, 0, 1, 1}, {300 / 360.0f, 1.0f, 1.0f, 1.0f}},
                                           HueCase{{0, 1, 1, 0.5f}, {0.5f, 1.0f, 1.0f, 0.5f}},
                                           HueCase{{0, 0, 0, 0.3f}, {0.0f, 0.0f, 0.0f, 0.3f}},
                                           HueCase{{0.5f, 0.5f, 0.5f, 1}, {0.0f, 0.0f, 0.5f, 1.0f}},
                                           HueCase{{1, 0.5f, 0, 1}, {30 / 360.0f, 1.0f, 1.0f, 1.0f}}));

TEST(HSBColorTest, ToColorCoversTheCircleAndBlacksOutBeyondIt) {
    // A hue of exactly 1 closes the circle and is red again, while 1.2 lies beyond it and gives
    // black.
    expectColor(HSBColor(1.0f, 1.0f, 1.0f).ToColor(), {1, 0, 0, 1});
    expectColor(HSBColor(1.2f, 1.0f, 1.0f).ToColor(), {0, 0, 0, 1});
    // Without saturation the hue is not consulted, so even 1.2 gives the grey of the brightness,
    // with its alpha kept.
    expectColor(HSBColor(1.2f, 0.0f, 0.4f, 0.5f).ToColor(), {0.4f, 0.4f, 0.4f, 0.5f});
    // Converts to HSB and back. The hues are spread round the circle, so the different branches of
    // the conversion are passed through.
    for (Color c : std::vector<Color>{{1, 1, 0, 1},
                                      {0.2f, 0.4f, 0.9f, 1},
                                      {0.9f, 0.1f, 0.6f, 0.7f},
                                      {0.3f, 0.8f, 0.5f, 1},
                                      {0.6f, 0.3f, 0.1f, 1},
                                      {0, 1, 1, 1}})
        expectColor(HSBColor::ToColor(HSBColor(c)), c);
}

TEST(HSBColorTest, LerpKeepsAColourAgainstBlackAndGoesTheShortWayRound) {
    const HSBColor black(0.0f, 0.0f, 0.0f);
    const HSBColor blue(2 / 3.0f, 0.8f, 1.0f);
    // Black has no hue or saturation of its own, so blue's are used for the whole way, even at t =
    // 0, and only brightness moves: 0.3 at t = 0.3.
    for (float t : {0.0f, 0.3f, 1.0f}) {
        const HSBColor mid = HSBColor::Lerp(black, blue, t);
        EXPECT_NEAR(mid.h, blue.h, kTol);
        EXPECT_NEAR(mid.s, blue.s, kTol);
        EXPECT_NEAR(mid.b, t, kTol);
    }
    // Red to magenta crosses 330 degrees, not green.
    const HSBColor mid = HSBColor::Lerp(HSBColor(0.0f, 1.0f, 1.0f), HSBColor(5 / 6.0f, 1.0f, 1.0f), 0.5f);
    // Magenta is at 300 degrees and red at 0, or equally 360. Half way between 300 and 360 is 330;
    // a plain average of 0 and 300 would give 150, a green.
    EXPECT_NEAR(mid.h * 360.0f, 330.0f, 1e-3f);
    // A grey takes the other colour's hue; t is clamped.
    EXPECT_NEAR(HSBColor::Lerp(HSBColor(0.1f, 0.0f, 0.5f), blue, 0.5f).h, blue.h, kTol);
    // t = 7 acts as 1 and gives the second colour exactly, including its default alpha of 1.
    expectHsb(HSBColor::Lerp(HSBColor(0.1f, 0.5f, 0.5f, 0.2f), blue, 7.0f), {blue.h, blue.s, blue.b, 1.0f});
}

TEST(HSBColorTest, TextAndSelfTest) {
    // Alpha is left out, and whole numbers are written without decimals.
    EXPECT_EQ(HSBColor(0.5f, 1.0f, 0.25f).ToString(), "H:0.5 S:1 B:0.25");
    enginetest::LogRecorder log;
    HSBColor::Test();
    EXPECT_EQ(log.count(engine::LogType::Info), 7);
}

// An empty 10 x 10 drawing is enough here, since the tests use a picture's name and presence and
// never its content.
std::shared_ptr<engine::Picture> picture(const std::string& name) {
    return engine::Picture::fromSvg(name,
                                    "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\"/>");
}

class VectorSceneTest : public ::testing::Test {
protected:
    // Constructed before the members of a derived fixture and destroyed after them, so objects
    // made in their initialisers already have an engine.
    engine::Engine engine;

    // The object and its picture get the same name, which is what lets a test mark an image as a
    // window.
    engine::Image* vectorImage(GameObject* parent, const std::string& asset) {
        auto* image = GameObject::create(asset, parent)->addComponent<engine::Image>();
        image->picture = picture(asset);
        return image;
    }
};

TEST_F(VectorSceneTest, SetColorsTintsPaleAndLeavesWindowsTranslucentWhite) {
    SVGColorSetter* setter = GameObject::create("Scenery")->addComponent<SVGColorSetter>();
    GameObject* layer = GameObject::create("Front");
    engine::Image* root = vectorImage(layer, "house.svg");
    engine::Image* window = vectorImage(root->gameObject(), "house_window_2.svg");
    // The capital W matters: this one is tinted like ordinary scenery, so the search for "window"
    // respects case.
    engine::Image* upperCase = vectorImage(layer, "Window.svg");
    engine::Image* hidden = vectorImage(layer, "tree.svg");
    hidden->gameObject()->setActive(false);
    auto* plain = GameObject::create("Plain", layer)->addComponent<engine::Image>();
    plain->setColor({0.1f, 0.2f, 0.3f, 1});
    // Starts out black to show that a window's colour is replaced, not blended with what was
    // there.
    window->setColor({0, 0, 0, 1});

    setter->SetColors(layer->transform(), {1, 0, 0, 0.2f});
    // The tint goes a fifth of the way from white to the colour: 1 - 0.2 * (1 - 0) = 0.8 for green
    // and blue. The fifth is fixed and not the colour's alpha; the layer test below gets 0.8 from
    // an alpha of 1. The result is opaque.
    expectColor(root->color(), {1, 0.8f, 0.8f, 1});
    expectColor(upperCase->color(), {1, 0.8f, 0.8f, 1});
    // White with an alpha of 125 / 255, whatever the tint.
    expectColor(window->color(), {1, 1, 1, 0.49019608f});
    // An inactive image is passed over, and so is the plain one, which has no picture.
    expectColor(hidden->color(), Color::white);
    expectColor(plain->color(), {0.1f, 0.2f, 0.3f, 1});
    setter->SetColors(nullptr, Color::red); // nothing to tint
}

TEST_F(VectorSceneTest, SetAllColorsUsesTheMainOrTheLayerColours) {
    SVGColorSetter* setter = GameObject::create("Scenery")->addComponent<SVGColorSetter>();
    GameObject* front = GameObject::create("Front");
    GameObject* back = GameObject::create("Back");
    engine::Image* frontImage = vectorImage(front, "a.svg");
    engine::Image* backImage = vectorImage(back, "b.svg");
    setter->foreGround = front->transform();
    setter->backGround = back->transform(); // no midground: skipped
    setter->mainColor = {0, 0, 1, 1};
    setter->backGroundColor = {0, 1, 0, 1};

    // With the main colour in use both layers turn pale blue, although the background has a green
    // of its own.
    setter->SetAllColors();
    expectColor(frontImage->color(), {0.8f, 0.8f, 1, 1});
    expectColor(backImage->color(), {0.8f, 0.8f, 1, 1});
    setter->useMainColor = false;
    setter->PushDownColors();
    // The foreground's own colour was not set and leaves the image white.
    expectColor(frontImage->color(), Color::white);
    expectColor(backImage->color(), {0.8f, 1, 0.8f, 1});

    setter->CopyMainColorToAllColors();
    expectColor(setter->foreGroundColor, {0, 0, 1, 1});
    expectColor(setter->backGroundColor, {0, 0, 1, 1});
    // Copying changes the stored colours only. The image keeps its green tint until they are
    // pushed down again.
    expectColor(backImage->color(), {0.8f, 1, 0.8f, 1});

    setter->foreGround = nullptr;
    setter->PushDownColors(); // without a foreground nothing is tinted
    // The stored background colour is blue by now, so a push that reached this layer would have
    // given {0.8, 0.8, 1}. It is still green, so the missing foreground stopped the whole pass.
    expectColor(backImage->color(), {0.8f, 1, 0.8f, 1});
}

TEST_F(VectorSceneTest, FillSlidesTowardsLargerXWhicheverSideTheEndIs) {
    SVGFillImage* fill = GameObject::create("Fill")->addComponent<SVGFillImage>();
    fill->transform()->setLocalPosition({0, 7, 3});
    fill->startX = 10;
    fill->endX = 4;
    fill->updateDisplay(0.5f);
    // Only the distance between start and end counts: |4 - 10| = 6, and half of it from the start
    // gives 10 + 3 = 13, away from endX. The y and z set above stay.
    EXPECT_FLOAT_EQ(fill->transform()->localPosition().x, 13);
    EXPECT_FLOAT_EQ(fill->transform()->localPosition().y, 7);
    EXPECT_FLOAT_EQ(fill->transform()->localPosition().z, 3);
    // Amounts are clamped to 0..1: 1.5 fills completely, 10 + 6 = 16, and -1 below returns to the
    // start at 10.
    fill->updateDisplay(1.5f);
    EXPECT_FLOAT_EQ(fill->fillAmount, 1);
    EXPECT_FLOAT_EQ(fill->transform()->localPosition().x, 16);
    fill->updateDisplay(-1);
    EXPECT_FLOAT_EQ(fill->pos.x, 10);
    fill->updateGizmo = true;
    fill->fillAmount = 0.5f;
    fill->onDrawGizmos(); // playing, not editing: no preview
    // A preview with the amount of 0.5 would have moved it to 13.
    EXPECT_FLOAT_EQ(fill->transform()->localPosition().x, 10);
}

TEST_F(VectorSceneTest, PartsCollectionListsEachImageOnceAndPaintsOnRequest) {
    GameObject* holder = GameObject::create("Parts");
    engine::Image* a = vectorImage(holder, "a.svg");
    engine::Image* b = vectorImage(holder, "b.svg");
    SVGPartsCollection parts;
    parts.AddPart(a);
    parts.AddPart(b);
    parts.AddPart(a);
    EXPECT_EQ(parts.parts.size(), 2u);
    parts.SetColor({0.2f, 0.3f, 0.4f, 0.5f});
    // SetColor only stores the colour; the images change when ApplyColor runs.
    expectColor(a->color(), Color::white);
    // The destroyed image stays in the list, so ApplyColor has to pass over it and still paint the
    // other.
    engine::destroyImmediate(b->gameObject());
    parts.ApplyColor();
    expectColor(a->color(), {0.2f, 0.3f, 0.4f, 0.5f});
}

// Puts a 4 x 2 drawing into an 8 x 8 box. The objects are made in member initialisers, in
// declaration order, so the object must stay first and the base class must already hold the
// engine.
class SizerTest : public VectorSceneTest {
protected:
    GameObject* object = GameObject::create("Drawing");
    engine::VectorRenderer* drawing = object->addComponent<engine::VectorRenderer>();
    SVGSizer2D* sizer = object->addComponent<SVGSizer2D>();

    void SetUp() override {
        drawing->picture = picture("badge.svg");
        drawing->size = {4, 2};
        sizer->width = 8;
        sizer->height = 8;
    }
    engine::Vector3 scale() const { return object->transform()->localScale(); }
};

TEST_F(SizerTest, FitsTheLongerSideOrBothSides) {
    // An earlier scale must not enter the result, and the rotation must survive it; both are set
    // to odd values to show that.
    object->transform()->setLocalScale({5, 5, 5});
    object->transform()->setEulerAngles({0, 0, 30});
    sizer->resize();
    // The longer side decides: 8 / 4 = 2, used for all three axes, so the height becomes 4 of the
    // 8 allowed.
    EXPECT_NEAR(scale().x, 2, kTol);
    EXPECT_NEAR(scale().y, 2, kTol);
    EXPECT_NEAR(scale().z, 2, kTol);
    EXPECT_NEAR(object->transform()->eulerAngles().z, 30, 1e-3f);
    sizer->preserveAspect = false;
    sizer->resize();
    EXPECT_NEAR(scale().x, 2, kTol);
    // Each side now gets its own factor, 8 / 4 = 2 across and 8 / 2 = 4 up, and depth goes back to
    // 1.
    EXPECT_NEAR(scale().y, 4, kTol);
    EXPECT_NEAR(scale().z, 1, kTol);
}

TEST_F(SizerTest, TallDrawingsFitTheHeightAndParentScaleCounts) {
    drawing->size = {2, 4};
    GameObject* parent = GameObject::create("Parent");
    parent->transform()->setLocalScale({2, 2, 2});
    object->setParent(parent, false);
    sizer->resize();
    // The height gives 8 / 4 = 2, and the parent already doubles everything, so the local scale
    // needed is 2 / 2 = 1.
    EXPECT_NEAR(scale().x, 1, kTol);
}

TEST_F(SizerTest, AnEmptyDrawingKeepsItsScale) {
    drawing->size = {0, 0};
    drawing->picture = nullptr;
    object->transform()->setLocalScale({3, 3, 3});
    // With no size there is nothing to divide by, so the scale of 3 is left alone.
    sizer->resize();
    EXPECT_NEAR(scale().x, 3, kTol);
    sizer->preserveAspect = false;
    // One side of zero is enough to matter when the sides are fitted separately: the height factor
    // would be 8 / 0.
    drawing->size = {4, 0};
    sizer->resize();
    EXPECT_NEAR(scale().y, 3, kTol);
}

TEST_F(VectorSceneTest, SizerWithoutADrawingDoesNothing) {
    GameObject* bare = GameObject::create("Bare");
    bare->transform()->setLocalScale({3, 3, 3});
    // There is no renderer beside the sizer, so the call has to return without touching the scale.
    bare->addComponent<SVGSizer2D>()->resize();
    EXPECT_NEAR(bare->transform()->localScale().x, 3, kTol);
}

} // namespace
