/*
 * Exercises the rendering side of the engine without a real display: picture sizes, fill and tile
 * geometry, camera mappings, renderers, particles, canvases and fonts. Most tests build a small
 * scene, advance it with step(), and read the counters of the fixture's null renderer; one
 * installs a recording renderer to see the draw arguments themselves. Expected coordinates assume
 * the fixture's 540 by 960 screen, with screen y growing upwards, and particle timings assume 60
 * steps per second.
 */
#include "UiTestFixture.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/Font.h"
#include "engine/core/render/MeshRenderer.h"
#include "engine/core/render/ParticleSystem.h"
#include "engine/core/render/Picture.h"
#include "engine/core/render/Texture.h"
#include "engine/core/render/VectorRenderer.h"
#include "engine/core/ui/RawImage.h"
#include "engine/core/ui/RectTransformUtility.h"

using namespace engine;
using enginetest::UiTest;

namespace {

using RenderCore = UiTest;

constexpr const char* kSquare =
    "<svg xmlns='http://www.w3.org/2000/svg' width='50' height='50'><rect width='50' height='50'/></svg>";

// Records the styles and quads it is asked to draw.
class RecordingRenderer : public NullRenderer {
public:
    std::vector<DrawStyle> styles;
    std::vector<Quad> quads;
    std::vector<DrawSource> sources;
    void drawQuad(const DrawSource& s, const Quad& q, const DrawStyle& style) override {
        NullRenderer::drawQuad(s, q, style);
        styles.push_back(style);
        quads.push_back(q);
        sources.push_back(s);
    }
};

TEST(Pictures, NaturalSizeComesFromTheRootElement) {
    struct Case {
        const char* svg;
        Vector2 size;
    };
    // Explicit sizes win over the viewBox, with or without px. Percentages count as absent, so the
    // viewBox decides. With only a width, the height follows the viewBox ratio: 40 * 10 / 20 = 20.
    // With neither, the size is 100 by 100.
    const Case cases[] = {
        {"<svg width='64' height='32'></svg>", {64, 32}},
        {"<svg width=\"20px\" height=\"10px\" viewBox=\"0 0 2 1\"></svg>", {20, 10}},
        {"<svg viewBox='0 0 48 24'></svg>", {48, 24}},
        {"<svg width='100%' height='100%' viewBox='0,0,30,60'></svg>", {30, 60}},
        {"<svg width='40' viewBox='0 0 20 10'></svg>", {40, 20}},
        {"<?xml version='1.0'?>\n<svg xmlns='http://www.w3.org/2000/svg'></svg>", {100, 100}},
    };
    for (const Case& c : cases) {
        auto p = Picture::fromSvg("case", c.svg);
        ASSERT_TRUE(p) << c.svg;
        EXPECT_EQ(p->nativeSize(), c.size) << c.svg;
    }
    EXPECT_EQ(Picture::fromSvg("bad", "<html></html>"), nullptr);
    EXPECT_EQ(Picture::load("art/no/such/picture.svg"), nullptr);
    auto star = Picture::load("art/fixture/star.svg");
    ASSERT_TRUE(star);
    EXPECT_EQ(star, Picture::load("art/fixture/star.svg")); // loaded once
}

TEST_F(RenderCore, RadialFillSweepsClockwiseFromTheTop) {
    GameObject* c = uikit::canvas();
    Image* img = uikit::image(c, "Timer", {0, 0}, {100, 50});
    img->type = ImageType::Filled;
    img->fillMethod = FillMethod::Radial360;
    struct Case {
        float amount;
        bool clockwise;
        std::vector<Vector2> points; // after the centre
    };
    // The rect is centred on the origin with half extents 50 and 25. Angles are stretched with the
    // rect: an eighth of a turn ends at the corner (50, 25), where a true 45 degree ray would
    // leave the top edge at (25, 25). Anticlockwise fills mirror x.
    const Case cases[] = {
        {0.25f, true, {{0, 25}, {50, 25}, {50, 0}}},
        {0.125f, true, {{0, 25}, {50, 25}}},
        {0.5f, true, {{0, 25}, {50, 25}, {50, -25}, {0, -25}}},
        {0.25f, false, {{0, 25}, {-50, 25}, {-50, 0}}},
        {0.75f, true, {{0, 25}, {50, 25}, {50, -25}, {-50, -25}, {-50, 0}}},
    };
    for (const Case& k : cases) {
        img->setFillAmount(k.amount);
        img->fillClockwise = k.clockwise;
        Image::FillShape s = img->fillShape();
        // Fatal on a mismatch, because the loop below indexes s.points by the expected count.
        ASSERT_EQ(s.points.size(), k.points.size() + 1) << k.amount;
        EXPECT_EQ(s.points[0], Vector2(0, 0));
        for (size_t i = 0; i < k.points.size(); ++i) {
            EXPECT_NEAR(s.points[i + 1].x, k.points[i].x, 1e-3f) << k.amount << " point " << i;
            EXPECT_NEAR(s.points[i + 1].y, k.points[i].y, 1e-3f) << k.amount << " point " << i;
        }
        // The shape is a triangle fan around the centre, so n outer points make n - 1 triangles. A
        // quarter fill has 3 outer points, 2 triangles and 6 indices.
        EXPECT_EQ(s.indices.size(), 3 * (k.points.size() - 1));
    }
    // UVs map the rect to the whole source, v downwards: the top-right corner is (1, 0).
    img->setFillAmount(0.25f);
    img->fillClockwise = true;
    EXPECT_EQ(img->fillShape().uvs[2], Vector2(1, 0));
    img->setFillAmount(0);
    EXPECT_TRUE(img->fillShape().indices.empty());
}

TEST_F(RenderCore, RawImageTilesARepeatingTexture) {
    GameObject* c = uikit::canvas();
    auto* raw = uikit::rect(c, "Tiles", {0, 0}, {300, 200})->addComponent<RawImage>();
    auto tex = std::make_shared<Texture2D>(4, 4);
    tex->wrapMode = TextureWrapMode::Repeat;
    raw->texture = tex;
    // Three repeats across 300 and two down 200 give six tiles of 100 by 100, each with the full
    // 0..1 UV range.
    raw->uvRect = {0, 0, 3, 2};
    auto tiles = raw->tiles();
    ASSERT_EQ(tiles.size(), 6u);
    EXPECT_EQ(tiles[0].local.size(), Vector2(100, 100));
    EXPECT_EQ(tiles[0].uvMin, Vector2(0, 0));
    EXPECT_EQ(tiles[0].uvMax, Vector2(1, 1));
    // Half a repeat: the tile shows the left half of the texture.
    raw->uvRect = {0.5f, 0, 1, 1};
    tiles = raw->tiles();
    ASSERT_EQ(tiles.size(), 2u);
    // The range 0.5..1.5 is cut at the texture edge, so the first tile shows u 0.5..1 and the
    // second u 0..0.5, each 150 wide. UVs stay within one repeat instead of running past 1.
    EXPECT_EQ(tiles[0].uvMin.x, 0.5f);
    EXPECT_EQ(tiles[1].uvMax.x, 0.5f);
    EXPECT_FLOAT_EQ(tiles[0].local.width, 150);
    // A clamped texture is drawn once, its UVs held inside the texture.
    tex->wrapMode = TextureWrapMode::Clamp;
    raw->uvRect = {0, 0, 3, 2};
    tiles = raw->tiles();
    ASSERT_EQ(tiles.size(), 1u);
    EXPECT_EQ(tiles[0].uvMax, Vector2(1, 1));
}

TEST_F(RenderCore, CameraProjectionsAgree) {
    GameObject* go = GameObject::create("Camera");
    auto* cam = go->addComponent<Camera>();
    // This is half the visible height: 9.6 units over 960 pixels give 100 pixels per unit, and the
    // 540 pixel width shows 5.4 units.
    cam->orthographicSize = 4.8f;
    go->transform()->setPosition({2, 1, -10});
    EXPECT_FLOAT_EQ(cam->aspect(), 540.0f / 960.0f);
    Vector3 screen = cam->worldToScreenPoint({2, 1, 0});
    EXPECT_EQ(Vector2(screen), Vector2(270, 480));
    // The screen point's z is the distance in front of the camera, from -10 to 0. The inverse
    // below needs that 10 to land back on the z = 0 plane.
    EXPECT_FLOAT_EQ(screen.z, 10);
    // 100 pixels per unit at this size.
    EXPECT_EQ(Vector2(cam->worldToScreenPoint({3, 2, 0})), Vector2(370, 580));
    Vector3 back = cam->screenToWorldPoint({370, 580, 10});
    EXPECT_EQ(back, Vector3(3, 2, 0));
    // Half the view is 2.7 by 4.8 units, so this point is the bottom left corner.
    EXPECT_EQ(Vector2(cam->worldToViewportPoint({2 - 2.7f, 1 - 4.8f, 0})), Vector2(0, 0));

    // Half the screen: the right half, same height.
    cam->rect = {0.5f, 0, 0.5f, 1};
    EXPECT_FLOAT_EQ(cam->pixelRect().x, 270);
    // The view now starts at x = 270 and is 270 wide, so its centre is 270 + 135 = 405.
    EXPECT_EQ(Vector2(cam->worldToScreenPoint({2, 1, 0})), Vector2(405, 480));
    // A turned camera sees the world turned the other way.
    cam->rect = {0, 0, 1, 1};
    go->transform()->setEulerAngles({0, 0, 90});
    // With the camera turned 90 degrees, world up becomes its right, so a point one unit above it
    // appears 100 pixels right of the centre.
    EXPECT_EQ(Vector2(cam->worldToScreenPoint({2, 2, 0})), Vector2(370, 480));
    // Drawing uses the same mapping, with y downwards.
    Vector2 px = cam->worldToTargetPixels().apply({2, 2});
    EXPECT_NEAR(px.x, 370, 1e-3f);
    // Flipping y leaves this value alone, since 480 is the middle of 960.
    EXPECT_NEAR(px.y, 480, 1e-3f);
}

TEST_F(RenderCore, VectorRendererPassesItsMaterialsOverlayAndFade) {
    RecordingRenderer rec;
    // Replaces the fixture's renderer for this test, because the null renderer's counters do not
    // show colours or raster sizes.
    RenderSystem::install(engine, rec);
    GameObject* camGo = GameObject::create("Camera");
    camGo->addComponent<Camera>();
    GameObject* go = GameObject::create("Thing");
    auto* vr = go->addComponent<VectorRenderer>();
    vr->picture = Picture::fromSvg("square", kSquare);
    vr->color = Color{1, 0.5f, 0.5f, 1};
    auto overlay = std::make_shared<Material>();
    overlay->setColor("_OverlayCol", Color{1, 1, 1, 0.75f});
    overlay->setFloat("_AlphaLevel", 0.5f);
    vr->overlayMaterial = overlay;
    step();
    ASSERT_EQ(rec.styles.size(), 1u);
    EXPECT_EQ(rec.styles[0].overlay, Color(1, 1, 1, 0.75f));
    // The fade multiplies only alpha: 1 * 0.5 = 0.5. The tint's red, green and blue pass through,
    // and the overlay keeps its own alpha of 0.75.
    EXPECT_EQ(rec.styles[0].color, Color(1, 0.5f, 0.5f, 0.5f));
    // 50 px at 100 px per unit on a 96 px-per-unit screen (size 5 over 480 px).
    EXPECT_EQ(rec.sources[0].rasterWidth, 48);
    // Off screen: not drawn at all.
    go->transform()->setPosition({20, 0, 0});
    rec.styles.clear();
    step();
    EXPECT_TRUE(rec.styles.empty());
    // rec is local to this test, so the fixture's renderer is put back before rec goes out of
    // scope.
    RenderSystem::uninstall(engine);
    RenderSystem::install(engine, renderer);
}

TEST_F(RenderCore, MeshRendererDrawsOnlyValidTriangles) {
    GameObject::create("Camera")->addComponent<Camera>();
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    mesh->colors = {Color32{255, 0, 0}, Color32{0, 255, 0}, Color32{0, 0, 255}};
    mesh->triangles = {0, 1, 2, 0, 1, 7}; // the second names a vertex that does not exist
    GameObject::create("Mesh")->addComponent<MeshRenderer>()->mesh = mesh;
    step();
    EXPECT_EQ(renderer.stats.geometries, 1);
    // The bad triangle is dropped on its own; the valid one in the same mesh is still drawn.
    EXPECT_EQ(renderer.stats.triangles, 1);
}

// Builds a one second, non-looping emitter with ten particles at the start and 20 per second after
// that. Automatic seeding is switched off so that the given seed decides the particles' random
// values.
ParticleSystem* makeEmitter(uint32_t seed) {
    auto* ps = GameObject::create("Sparks")->addComponent<ParticleSystem>();
    ps->useAutoRandomSeed = false;
    ps->randomSeed = seed;
    ps->main.duration = 1;
    ps->main.loop = false;
    ps->main.startLifetime = {0.5f, 1.0f};
    ps->main.startSpeed = {1, 3};
    ps->main.gravityModifier = 1;
    ps->emission.rateOverTime = 20;
    ps->emission.bursts = {{0, 10, 10, 1, 0.01f, 1}};
    ps->shape.type = ParticleShape::Circle;
    return ps;
}

TEST_F(RenderCore, SeededParticlesRepeatExactly) {
    ParticleSystem* a = makeEmitter(7);
    ParticleSystem* b = makeEmitter(7);
    ParticleSystem* c = makeEmitter(8);
    // Half a second is the shortest possible lifetime, so the burst and the steady emission are
    // both represented when the particles are compared.
    step(30);
    ASSERT_EQ(a->particleCount(), b->particleCount());
    ASSERT_GT(a->particleCount(), 10);
    for (int i = 0; i < a->particleCount(); ++i) {
        EXPECT_EQ(a->particles()[i].position.x, b->particles()[i].position.x);
        EXPECT_EQ(a->particles()[i].velocity.y, b->particles()[i].velocity.y);
    }
    EXPECT_NE(a->particles()[0].position.x, c->particles()[0].position.x);
    EXPECT_TRUE(a->isAlive());
    // This brings the total to 125 steps, about 2.08 s, just past the 2 s by which a particle born
    // at 1 s with the longest lifetime has died.
    step(95); // emission ended at 1 s; the last particles die within a second of it
    EXPECT_FALSE(a->isEmitting());
    EXPECT_FALSE(a->isAlive());
    EXPECT_EQ(a->particleCount(), 0);
}

TEST_F(RenderCore, ParticleBurstsCountAndPlayStopReachChildren) {
    ParticleSystem* parent = makeEmitter(1);
    parent->emission.rateOverTime = 0;
    parent->main.loop = true;
    // Longer than the test runs, so no particle expires and the counts below add up burst by
    // burst.
    parent->main.startLifetime = 10;
    parent->emission.bursts = {{0.1f, 5, 5, 3, 0.2f, 1}};
    auto* child = GameObject::create("Child", parent->gameObject())->addComponent<ParticleSystem>();
    // The child does not start by itself, so finding it playing shows that the parent's play()
    // reached it.
    child->main.playOnAwake = false;
    child->emission.rateOverTime = 50;
    parent->stop(true, ParticleStopBehavior::StopEmittingAndClear);
    parent->play();
    EXPECT_TRUE(child->isPlaying());
    step(27); // 0.45 s: bursts at 0.1 and 0.3
    EXPECT_EQ(parent->particleCount(), 10);
    // The total is now 60 steps, or 1 s. The emitter loops after that, but its next burst would
    // come only at 1.1 s, so the count stops at 15.
    step(33); // and 0.5, the last of three
    EXPECT_EQ(parent->particleCount(), 15);
    parent->stop(true, ParticleStopBehavior::StopEmittingAndClear);
    EXPECT_EQ(parent->particleCount(), 0);
    EXPECT_EQ(child->particleCount(), 0);
    EXPECT_FALSE(parent->isAlive());
    // Emitting by hand works while stopped, from a mesh's edges.
    auto mesh = std::make_shared<Mesh>();
    mesh->vertices = {{-1, -1, 0}, {1, -1, 0}, {0, 1, 0}};
    mesh->triangles = {0, 1, 2};
    parent->shape.type = ParticleShape::MeshEdge;
    parent->shape.mesh = mesh;
    // No step follows, so the positions checked are the starting ones, before speed or gravity has
    // moved anything.
    parent->emit(20);
    ASSERT_EQ(parent->particleCount(), 20);
    for (const Particle& p : parent->particles()) {
        // Every start lies on one of the triangle's three edges.
        float x = p.position.x, y = p.position.y;
        bool onBase = std::fabs(y + 1) < 1e-4f;
        // The right edge runs from (1, -1) to (0, 1), which gives y + 1 = 2(1 - x); at x = 0.5, y
        // is 0. The left edge is its mirror image.
        bool onRight = std::fabs((y + 1) - 2 * (1 - x)) < 1e-3f;
        bool onLeft = std::fabs((y + 1) - 2 * (x + 1)) < 1e-3f;
        EXPECT_TRUE(onBase || onRight || onLeft) << x << "," << y;
    }
}

TEST_F(RenderCore, CameraCanvasesFitTheirCameraAndDrawInItsPass) {
    GameObject* camGo = GameObject::create("Camera");
    auto* cam = camGo->addComponent<Camera>();
    cam->rect = {0, 0.5f, 1, 0.5f}; // the top half of the screen
    GameObject* c = uikit::canvas();
    auto* canvas = c->getComponent<Canvas>();
    canvas->renderMode = RenderMode::ScreenSpaceCamera;
    canvas->worldCamera = Handle<Camera>(cam);
    Button* b = uikit::button(c, "Top", {0, 0}, {100, 100});
    step();
    EXPECT_EQ(uikit::rectOf(c)->rect().size(), Vector2(540, 480));
    // The camera's view covers y from 480 to 960, so a centred button sits at 480 + 240 = 720. The
    // raycast below uses the same point, so drawing and hit testing must agree on the offset.
    EXPECT_EQ(RectTransformUtility::screenCenterOf(uikit::rectOf(b->gameObject())), Vector2(270, 720));
    EXPECT_EQ(renderer.stats.quads, 1);
    auto* events = uikit::eventSystem();
    EXPECT_EQ(events->raycast({270, 720}).gameObject.get(), b->gameObject());
    // Without its camera the canvas is not drawn in a camera pass but as an overlay.
    cam->setEnabled(false);
    step();
    EXPECT_EQ(uikit::rectOf(c)->rect().size(), Vector2(540, 960));
}

TEST(Fonts, LanguagesPutTheirOwnFaceFirst) {
    auto ar = Font::forLanguage("AR");
    ASSERT_FALSE(ar->faces().empty());
    EXPECT_EQ(ar->faces().front().regular, "NotoSansArabic-Regular.ttf");
    // Language codes ignore case, and both spellings return the same font object.
    EXPECT_EQ(ar, Font::forLanguage("ar"));
    EXPECT_EQ(Font::forLanguage("FR"), Font::defaultFont());
    EXPECT_EQ(Font::defaultFont()->faces().front().file(FontStyle::Bold), "DejaVuSans-Bold.ttf");
    // An unknown name gives the default font, not null.
    EXPECT_EQ(Font::named("NoSuchFont"), Font::defaultFont());
}

TEST_F(RenderCore, NullFrameDrawsTheUiInHierarchyOrder) {
    GameObject* c = uikit::canvas();
    uikit::image(c, "Back", {0, 0}, {100, 100});
    Text* t = uikit::text(c, "Label", "two\nlines", {0, 0}, {200, 100});
    auto* hidden = uikit::image(c, "Hidden", {0, 0}, {100, 100});
    hidden->gameObject()->setActive(false);
    uikit::image(c, "Offscreen", {1000, 0}, {100, 100});
    step();
    // Only Back counts: Hidden is inactive, and Offscreen lies 1000 units to the side of a canvas
    // 540 wide.
    EXPECT_EQ(renderer.stats.quads, 1);
    EXPECT_EQ(renderer.stats.texts, 1);
    EXPECT_EQ(renderer.stats.textLines, 2);
    t->setColor(Color::clear);
    step();
    // Fully transparent text is skipped. The counters cover one frame, so the earlier text does
    // not linger in the total.
    EXPECT_EQ(renderer.stats.texts, 0);
}

} // namespace
