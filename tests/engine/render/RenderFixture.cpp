/*
 * Fills the current engine with one scene that exercises many kinds of drawing at once, and hands
 * back pointers to the parts that tests press, scroll or inspect. World objects are placed for the
 * main camera, a second camera far to the side feeds a render texture, and the canvas shows that
 * texture among its widgets. The particle seed is fixed and the spinning star follows engine time,
 * so a frame depends on how many steps were taken. Moving or resizing anything changes the golden
 * frames and the pixel positions at which tests press and drag.
 */
#include "RenderFixture.h"

#include "UiKit.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/render/Picture.h"
#include "engine/core/render/VectorRenderer.h"
#include "engine/core/ui/LayoutElement.h"
#include "engine/core/ui/RawImage.h"

#include <cmath>

namespace rendertest {

using namespace engine;

namespace {

// Turns its object at a steady rate in game time.
struct Spin : Component {
    // At 60 steps a second this is 1.5 degrees a frame.
    float degreesPerSecond = 90;
    void update() override {
        Vector3 e = transform()->localEulerAngles();
        transform()->setLocalEulerAngles({e.x, e.y, e.z + degreesPerSecond * Time::deltaTime()});
    }
};

// A fan of six triangles round a white centre, vertex 0, with the coloured rim at vertices 1 to 6.
// The modulo closes the ring: for i = 5 the triangle is 0, 6, 1.
std::shared_ptr<Mesh> hexagon(float radius) {
    auto m = std::make_shared<Mesh>();
    m->vertices.push_back({0, 0, 0});
    m->colors.push_back(Color32{255, 255, 255});
    const Color32 rim[6] = {{255, 64, 64},  {255, 200, 40}, {80, 220, 80},
                            {40, 200, 255}, {80, 80, 255},  {220, 60, 220}};
    for (int i = 0; i < 6; ++i) {
        float a = static_cast<float>(i) / 6 * 2 * Mathf::pi;
        m->vertices.push_back({std::cos(a) * radius, std::sin(a) * radius, 0});
        m->colors.push_back(rim[i]);
    }
    for (int i = 0; i < 6; ++i)
        m->triangles.insert(m->triangles.end(), {0, 1 + i, 1 + (i + 1) % 6});
    return m;
}

// Squares of 4 x 4 pixels, two each way: pixel (0, 0) gives 0 and is blue, (4, 0) gives 1 and is
// light, (4, 4) gives 2 and is blue again. Repeat lets a uvRect larger than 1 tile it, and Point
// keeps the edges of the squares hard when it is enlarged.
std::shared_ptr<Texture2D> checker() {
    auto t = std::make_shared<Texture2D>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x)
            t->setPixel(x, y, ((x / 4) + (y / 4)) % 2 ? Color32{240, 240, 240} : Color32{60, 90, 160});
    t->apply();
    t->wrapMode = TextureWrapMode::Repeat;
    t->filterMode = FilterMode::Point;
    return t;
}

Text* label(GameObject* parent, const std::string& name, const std::string& content, Vector2 pos,
            Vector2 size, int fontSize, TextAnchor align = TextAnchor::MiddleCenter) {
    Text* t = uikit::text(parent, name, content, pos, size, fontSize);
    t->alignment = align;
    return t;
}

} // namespace

FixtureScene buildFixtureScene() {
    FixtureScene s;

    // World, seen by the main camera at 100 pixels per unit.
    GameObject* camGo = GameObject::create("Main Camera");
    camGo->setTag("MainCamera");
    s.mainCamera = camGo->addComponent<Camera>();
    // Half the visible height: 9.6 units over 960 pixels. The width seen is then 5.4 units, from
    // -2.7 to 2.7.
    s.mainCamera->orthographicSize = 4.8f;
    s.mainCamera->backgroundColor = Color{0.13f, 0.15f, 0.22f, 1};
    camGo->transform()->setPosition({0, 0, -10});

    GameObject* hero = GameObject::create("Snorvy");
    auto* heroPic = hero->addComponent<VectorRenderer>();
    heroPic->picture = Picture::load("art/fixture/snorvy.svg");
    heroPic->color = Color{1, 0.85f, 0.85f, 1};
    // In pixels from the bottom left this is (270 - 160, 480 + 300) = (110, 780).
    hero->transform()->setPosition({-1.6f, 3.0f, 0});
    hero->transform()->setLocalScale({1.4f, 1.4f, 1});

    GameObject* star = GameObject::create("Star");
    auto* starPic = star->addComponent<VectorRenderer>();
    starPic->picture = Picture::load("art/fixture/star.svg");
    starPic->size = {1.1f, 1.1f};
    auto flash = std::make_shared<Material>();
    // The overlay and the alpha level go in a material of the star's own, so the other pictures
    // are drawn without them.
    flash->setColor("_OverlayCol", Color{1, 1, 1, 0.5f});
    flash->setFloat("_AlphaLevel", 0.8f);
    starPic->overlayMaterial = flash;
    star->transform()->setPosition({0.1f, 3.0f, 0});
    star->transform()->setEulerAngles({0, 0, 20});

    GameObject* hex = GameObject::create("Hexagon");
    hex->addComponent<MeshRenderer>()->mesh = hexagon(0.6f);
    hex->transform()->setPosition({1.7f, 3.0f, 0});

    GameObject* sparksGo = GameObject::create("Sparks");
    sparksGo->transform()->setPosition({1.4f, -4.1f, 0});
    s.sparks = sparksGo->addComponent<ParticleSystem>();
    ParticleSystem& ps = *s.sparks;
    // With a seed chosen afresh on each run the sparks would differ from the golden frames.
    ps.useAutoRandomSeed = false;
    ps.randomSeed = 1234;
    ps.main.duration = 2;
    ps.main.startLifetime = {0.6f, 1.2f};
    ps.main.startSpeed = {1.0f, 2.5f};
    ps.main.startSize = {0.25f, 0.4f};
    ps.main.gravityModifier = 0.25f;
    ps.main.space = SimulationSpace::World;
    ps.emission.rateOverTime = 40;
    ps.emission.bursts = {{0, 25, 25, 1, 0.01f, 1}};
    ps.shape.type = ParticleShape::Cone;
    ps.shape.radius = 0.3f;
    ps.shape.angle = 35;
    ps.sizeOverLifetime.enabled = true;
    ps.sizeOverLifetime.curve = AnimationCurve::linear(0, 1, 1, 0.3f);
    ps.colorOverLifetime.enabled = true;
    // The colour runs from white to orange over the whole life, while the alpha stays at 1 until
    // 0.6 of it and then falls to 0: at 0.8 it is half.
    ps.colorOverLifetime.gradient =
        Gradient({{Color{1, 1, 1, 1}, 0}, {Color{1, 0.6f, 0.2f, 1}, 1}}, {{1, 0}, {1, 0.6f}, {0, 1}});
    ps.picture = Picture::load("art/fixture/spark.svg");
    ps.blend = BlendMode::Additive;

    // A second camera far to the side draws a turning star into a render texture.
    s.renderTexture = std::make_shared<RenderTexture>(128, 128);
    GameObject* rtCamGo = GameObject::create("Texture Camera");
    s.textureCamera = rtCamGo->addComponent<Camera>();
    // 1.6 units over 128 pixels is 80 pixels per unit, so the star of 1.2 units spans 96 of them.
    s.textureCamera->orthographicSize = 0.8f;
    s.textureCamera->backgroundColor = Color{0.1f, 0.45f, 0.45f, 1};
    s.textureCamera->targetTexture = s.renderTexture;
    s.textureCamera->depth = -1;
    // The spinner stands at x = 50 too, far outside the 2.7 units the main camera sees to each
    // side, so it shows up just through the texture.
    rtCamGo->transform()->setPosition({50, 0, -10});
    GameObject* spinner = GameObject::create("Spinner");
    auto* spinPic = spinner->addComponent<VectorRenderer>();
    spinPic->picture = Picture::load("art/fixture/star.svg");
    spinPic->size = {1.2f, 1.2f};
    spinner->addComponent<Spin>();
    spinner->transform()->setPosition({50, 0, 0});

    // The canvas.
    GameObject* canvas = uikit::canvas("Canvas");
    auto* scaler = canvas->addComponent<CanvasScaler>();
    scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
    // The same size as the test screen, so one canvas unit is one pixel there. A screenshot at
    // twice the resolution doubles the scale and keeps the layout.
    scaler->referenceResolution = {540, 960};
    scaler->matchWidthOrHeight = 0.5f;
    s.events = uikit::eventSystem();

    s.title = label(canvas, "Title", "Snorvy", {0, -50}, {500, 70}, 44);
    s.title->fontStyle = FontStyle::Bold;
    auto* titleRect = uikit::rectOf(s.title->gameObject());
    titleRect->setAnchors({0.5f, 1}, {0.5f, 1});
    // The position is measured from the anchors, so it is set once they are at the top edge: the
    // title sits 50 below it.
    titleRect->setAnchoredPosition({0, -50});

    s.arabic = label(canvas, "Arabic", "سنورفي", {-130, 165}, {240, 56}, 32);
    label(canvas, "Russian", "Сноруи", {130, 165}, {240, 56}, 32)->setColor(Color{0.7f, 0.9f, 1, 1});
    s.paragraph =
        label(canvas, "Paragraph", "A one-tap quest: tap to jump, hold to <color=#ffd23f>glide</color>.",
              {-130, 20}, {240, 130}, 20, TextAnchor::UpperLeft);

    // Placed from the canvas's centre, so the button's middle is at pixel (270 + 130, 480 + 20) =
    // (400, 500), where a test presses it.
    Image* buttonImage = uikit::image(canvas, "Play Button", {130, 20}, {220, 76});
    buttonImage->picture = Picture::load("art/fixture/panel.svg");
    s.button = buttonImage->gameObject()->addComponent<Button>();
    Text* play = label(buttonImage->gameObject(), "Label", "Play", {0, 0}, {0, 0}, 28);
    uikit::rectOf(play->gameObject())->stretchToParent();
    // The label covers the whole button, so it is kept out of pointer hits and the image below it
    // takes them.
    play->raycastTarget = false;

    Image* ringBack = uikit::image(canvas, "Ring Back", {-190, -150}, {110, 110});
    ringBack->picture = Picture::load("art/fixture/ring.svg");
    ringBack->material = Material::greyedMaterial();
    // Made after the grey ring, with the same rect and picture, so it is drawn over it. A fill of
    // 0.65 covers 234 of the 360 degrees.
    s.radial = uikit::image(canvas, "Ring Fill", {-190, -150}, {110, 110});
    s.radial->picture = ringBack->picture;
    s.radial->type = ImageType::Filled;
    s.radial->fillMethod = FillMethod::Radial360;
    s.radial->setFillAmount(0.65f);

    auto* rtImage = uikit::rect(canvas, "Texture View", {-70, -150}, {110, 110})->addComponent<RawImage>();
    rtImage->texture = s.renderTexture;

    auto* tiles = uikit::rect(canvas, "Tiles", {-130, -380}, {220, 100})->addComponent<RawImage>();
    tiles->texture = checker();
    // Four copies across and two up, each 55 x 50 pixels in this rect.
    tiles->uvRect = {0, 0, 4, 2};

    auto list = uikit::scrollList(canvas, "List", {130, -180}, {240, 240});
    list.layout->padding = {6, 6, 6, 6};
    list.layout->spacing = 6;
    s.scroll = list.scroll;
    for (int i = 0; i < 8; ++i) {
        Color c = i % 2 ? Color{0.25f, 0.3f, 0.45f, 1} : Color{0.35f, 0.42f, 0.6f, 1};
        Image* row = uikit::image(list.content->gameObject(), "Row " + std::to_string(i), {0, 0}, {0, 0}, c);
        // Eight rows of 60, seven gaps of 6 and 12 of padding make a content 534 tall in a list of
        // 240, so there is something to scroll.
        row->gameObject()->addComponent<LayoutElement>()->preferredHeight = 60;
        Text* t = label(row->gameObject(), "Label", "Row " + std::to_string(i + 1), {0, 0}, {0, 0}, 22,
                        TextAnchor::MiddleLeft);
        auto* trt = uikit::rectOf(t->gameObject());
        trt->stretchToParent();
        // The text is inset 14 from the row's left edge. This follows stretchToParent, which sets
        // the offsets itself.
        trt->setOffsetMin({14, 0});
    }
    // The scroll position is a fraction of the height that overflows, so the layout must have
    // given the content its size first. With 534 - 240 = 294 hidden, 0.6 leaves 117.6 of it above
    // the view.
    Canvas::forceUpdateCanvases();
    s.scroll->setVerticalNormalizedPosition(0.6f);
    return s;
}

} // namespace rendertest
