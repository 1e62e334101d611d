// The continuous timeline parts: transforms, relative bases, short curves, colours and alphas,
// activation, the global time scale, the pop with its automatic activation, moves between
// markers, scrolling to a centre and layout heights.

#include "engine/core/Time.h"
#include "engine/core/render/SpriteRenderer.h"
#include "engine/core/render/VectorRenderer.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/LayoutElement.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "fx/animation/parts/SimpleAnimationActivator.h"
#include "fx/animation/parts/SimpleAnimationBoing.h"
#include "fx/animation/parts/SimpleAnimationColorLerp.h"
#include "fx/animation/parts/SimpleAnimationMoveToPosition.h"
#include "fx/animation/parts/SimpleAnimationPosition.h"
#include "fx/animation/parts/SimpleAnimationPositionRelative.h"
#include "fx/animation/parts/SimpleAnimationRotation.h"
#include "fx/animation/parts/SimpleAnimationRotationRelative.h"
#include "fx/animation/parts/SimpleAnimationSVGAlpha.h"
#include "fx/animation/parts/SimpleAnimationSVGRendererAlpha.h"
#include "fx/animation/parts/SimpleAnimationScale.h"
#include "fx/animation/parts/SimpleAnimationScaleLayoutHeightRelative.h"
#include "fx/animation/parts/SimpleAnimationScaleRelative.h"
#include "fx/animation/parts/SimpleAnimationScaleXY.h"
#include "fx/animation/parts/SimpleAnimationScaleXYRelative.h"
#include "fx/animation/parts/SimpleAnimationScrollToCenter.h"
#include "fx/animation/parts/SimpleAnimationSpriteRendererAlpha.h"
#include "fx/animation/parts/SimpleAnimationTextAlpha.h"
#include "fx/animation/parts/SimpleAnimationTimeScale.h"
#include "tests/fx/TimelinePartsFixture.h"

#include <functional>
#include <string>
#include <vector>

using engine::GameObject;
using engine::Vector3;
using timelinetest::line;
using timelinetest::oneKey;
using timelinetest::TimelineTest;

namespace {

// Compares axis by axis with an absolute tolerance of 1e-4, since curve values and Euler angles
// pass through float arithmetic. The text in what names the table row when a check inside a loop
// fails.
void expectVec(const Vector3& got, const Vector3& want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
    EXPECT_NEAR(got.z, want.z, 1e-4f) << what;
}

// Selects which part of the local transform a table row is about. read() and set() both switch on
// it, so a new enumerator needs a case in each.
enum class Field { Position, Euler, Scale };

// Returns the local value, not the world one; the targets in the table have no parent, and the
// curves are checked against local poses.
Vector3 read(engine::Transform* t, Field f) {
    switch (f) {
    case Field::Position:
        return t->localPosition();
    case Field::Euler:
        return t->localEulerAngles();
    case Field::Scale:
        return t->localScale();
    }
    // Reached only with a value outside the enumerators; it gives the function a result on that
    // path too.
    return {};
}

// One row of the table shared by two tests: set() writes start, add puts the part on an object and
// points it at the target, and read() must then return atHalf.
struct TransformCase {
    // Also a filter: the test for poses before the first frame takes just the rows whose name
    // contains "relative", so a new relative kind needs that word here to be covered by it.
    std::string name;
    Field field;
    Vector3 start;                                            // the target before the part runs
    std::function<void(GameObject*, engine::Transform*)> add; // puts the part on the timeline
    Vector3 atHalf;                                           // pose at time 0.5
};

// Built once, on the first call, and shared by reference. The lambdas capture nothing and get
// their objects as arguments, so the rows can outlive a single test. Both users run a timeline of
// one second and look at time 0.5, where line(a, b) is halfway between a and b.
const std::vector<TransformCase>& transformCases() {
    static const std::vector<TransformCase> cases = {
        {"position: x from its curve, absent y left alone",
         Field::Position,
         {5, 7, 9},
         [](GameObject* o, engine::Transform* t) {
             auto* p = o->addComponent<SimpleAnimationPosition>();
             p->targetTransform = t;
             // The curve gives 5 at half time. Neither y nor z has a curve, so they keep 7 and 9.
             p->xOffset = line(0, 10);
         },
         {5, 7, 9}},
        {"position relative: curve values added to the base",
         Field::Position,
         {5, 7, 9},
         [](GameObject* o, engine::Transform* t) {
             auto* p = o->addComponent<SimpleAnimationPositionRelative>();
             p->targetTransform = t;
             // At half time the curves give 5 and -1, so the base (5, 7, 9) becomes (10, 6, 9).
             p->xOffset = line(0, 10);
             p->yOffset = line(0, -2);
         },
         {10, 6, 9}},
        {"rotation: z set, x and y kept",
         Field::Euler,
         {10, 20, 30},
         [](GameObject* o, engine::Transform* t) {
             auto* p = o->addComponent<SimpleAnimationRotation>();
             p->targetTransform = t;
             // The curve value 45 replaces the 30 of the start; it is not added to it, unlike in
             // the next row.
             p->zRotation = line(0, 90);
         },
         {10, 20, 45}},
        {"rotation relative: z added to the base",
         Field::Euler,
         {10, 20, 30},
         [](GameObject* o, engine::Transform* t) {
             auto* p = o->addComponent<SimpleAnimationRotationRelative>();
             p->targetTransform = t;
             // Here the same 45 goes on top of the base: 30 + 45 = 75.
             p->zRotation = line(0, 90);
         },
         {10, 20, 75}},
        {"scale: uniform",
         Field::Scale,
         {2, 3, 4},
         [](GameObject* o, engine::Transform* t) {
             auto* p = o->addComponent<SimpleAnimationScale>();
             p->targetTransform = t;
             // The curve gives 1 at half time, and that one value replaces all three different
             // axes.
             p->scaleAll = line(0, 2);
         },
         {1, 1, 1}},
        {"scale relative: the base times the curve",
         Field::Scale,
         {2, 3, 4},
         [](GameObject* o, engine::Transform* t) {
             auto* p = o->addComponent<SimpleAnimationScaleRelative>();
             p->targetTransform = t;
             // The curve gives a factor of 1 at half time, so the pose equals the base, whereas
             // the absolute kind above gives (1, 1, 1) from the same curve.
             p->scaleAll = line(0, 2);
         },
         {2, 3, 4}},
        {"scale xy: y absent, z kept",
         Field::Scale,
         {2, 3, 4},
         [](GameObject* o, engine::Transform* t) {
             auto* p = o->addComponent<SimpleAnimationScaleXY>();
             p->targetTransform = t;
             // x becomes 1.5 at half time. y must stay at 3 and not take the 9 of its single key.
             p->xScale = line(0, 3);
             p->yScale = oneKey(9); // one key: absent
         },
         {1.5f, 3, 4}},
        {"scale xy relative: each axis of the base",
         Field::Scale,
         {2, 3, 4},
         [](GameObject* o, engine::Transform* t) {
             auto* p = o->addComponent<SimpleAnimationScaleXYRelative>();
             p->targetTransform = t;
             // The factors at half time are 1 and 2, so x stays 2 * 1 = 2 and y becomes 3 * 2 = 6;
             // z has no curve and stays 4.
             p->xScale = line(0, 2);
             p->yScale = line(0, 4);
         },
         {2, 6, 4}},
    };
    return cases;
}

// The counterpart of read(): writes the one local value that the row is about and leaves the other
// two as they were.
void set(engine::Transform* t, Field f, const Vector3& v) {
    switch (f) {
    case Field::Position:
        t->setLocalPosition(v);
        break;
    case Field::Euler:
        t->setLocalEulerAngles(v);
        break;
    case Field::Scale:
        t->setLocalScale(v);
        break;
    }
}

} // namespace

TEST_F(TimelineTest, EachTransformKindPosesItsTargetFromItsCurves) {
    for (const TransformCase& c : transformCases()) {
        // A new part and target for each row, because the relative kinds hold on to a base and a
        // reused target would carry the last row's pose.
        GameObject* o = GameObject::create("Part " + c.name);
        GameObject* t = GameObject::create("Target " + c.name);
        set(t->transform(), c.field, c.start);
        c.add(o, t->transform());
        step(); // the relative kinds take their base before their first frame
        auto* anim = o->addComponent<SimpleAnimator>();
        // With a duration of 1, the time 0.5 below is the middle of the curves, which is what
        // atHalf is worked out for.
        anim->duration = 1.0f;
        anim->moveToTime(0.5f);
        expectVec(read(t->transform(), c.field), c.atHalf, c.name);
    }
}

// A timeline played in the same frame its objects were made (a popup built and shown at once)
// poses its parts before their first frame; the relative kinds must still work from the target's
// own base, and keep it.
TEST_F(TimelineTest, RelativeKindsPosedBeforeTheirFirstFrameUseTheTargetsOwnBase) {
    for (const TransformCase& c : transformCases()) {
        // The absolute kinds have no base to lose, so their rows are passed over.
        if (c.name.find("relative") == std::string::npos) continue;
        GameObject* o = GameObject::create("Part " + c.name);
        GameObject* t = GameObject::create("Target " + c.name);
        set(t->transform(), c.field, c.start);
        c.add(o, t->transform());
        auto* anim = o->addComponent<SimpleAnimator>();
        anim->duration = 1.0f;
        anim->moveToTime(0.5f); // before start()
        expectVec(read(t->transform(), c.field), c.atHalf, c.name + " (first pose)");
        step(); // start() runs now and must not take the posed value as the base
        // The same time must give the same pose again. Had start() taken the posed value as the
        // base, the relative position would now be 10 + 5 = 15 in x instead of 10, and the
        // relative scale xy 6 * 2 = 12 in y instead of 6.
        anim->moveToTime(0.5f);
        expectVec(read(t->transform(), c.field), c.atHalf, c.name + " (after start)");
    }
}

// A panel slid in by a relative part whose parent then grows (a window made taller): the panel
// keeps sliding about its place at the bottom edge, not about where that edge used to be.
TEST_F(TimelineTest, ARelativeSlideOfARectangleFollowsItsParentsNewSize) {
    GameObject* screen = GameObject::create("Screen");
    auto* screenRect = screen->addComponent<engine::RectTransform>();
    screenRect->setSizeDelta({1080, 1920});
    GameObject* bar = GameObject::create("Bar", screen);
    auto* barRect = bar->addComponent<engine::RectTransform>();
    // Anchors and pivot both lie at the bottom centre, so the anchored y is the distance from the
    // screen's bottom edge to the bar's own bottom edge, whatever the height of the screen.
    barRect->setAnchors({0.5f, 0}, {0.5f, 0});
    barRect->setPivot({0.5f, 0});
    barRect->setSizeDelta({900, 220});
    barRect->setAnchoredPosition({0, 40});
    auto* slide = timeline->addComponent<SimpleAnimationPositionRelative>();
    slide->targetTransform = barRect;
    // The slide starts 420 below the resting place and ends on it, where the offset is 0.
    slide->yOffset = line(-420, 0);
    step();
    animator->moveToTime(1.0f);
    // Local positions count from the middle of the screen, so the bottom edge is at -1920 / 2 =
    // -960 and the bar rests 40 above it.
    EXPECT_NEAR(barRect->localPosition().y, -960 + 40, 1e-3f);

    // The bottom edge moves from -960 to -1170. A base kept as the old local position, -920, would
    // leave the bar 250 above the new edge instead of 40.
    screenRect->setSizeDelta({1080, 2340});
    animator->moveToTime(0.0f);
    // The anchored y is -380 and the bar is 220 high, so its top is at -160, still under the edge.
    EXPECT_NEAR(barRect->anchoredPosition().y, 40 - 420, 1e-3f) << "wholly below the new bottom edge";
    animator->moveToTime(1.0f);
    EXPECT_NEAR(barRect->localPosition().y, -1170 + 40, 1e-3f) << "at rest above the new bottom edge";
}

TEST_F(TimelineTest, APositionWithoutAnXCurveLeavesXWhereOtherCodePutIt) {
    auto* part = timeline->addComponent<SimpleAnimationPosition>();
    part->targetTransform = target->transform();
    part->yOffset = line(0, 4);
    animator->goForward();
    // Frames pose at times 0 and 0.25 here, so the step after the move poses at 0.5, where line(0,
    // 4) gives 2.
    step(2);
    // Stands in for other code that moves the target during the play. The y of 0 is overwritten by
    // the next frame, while x and z must survive it.
    target->transform()->setLocalPosition({42, 0, 1});
    step();
    expectVec(target->transform()->localPosition(), {42, 2, 1}, "x kept, y from the curve");
}

// A scale curve needs at least two keys. One that is too short must leave the target alone and be
// reported at each pose, not just the first time.
TEST_F(TimelineTest, ScaleKindsWithTooFewKeysLogOnEveryCallAndChangeNothing) {
    struct Case {
        std::string kind;
        std::function<void(GameObject*, engine::LayoutElement*)> add;
    };
    // The lambdas capture by reference and use the fixture's target; the layout kind takes the
    // element instead, which is why add gets both the object and the element.
    const std::vector<Case> cases = {
        {"SimpleAnimationScale",
         [&](GameObject* o, engine::LayoutElement*) {
             auto* p = o->addComponent<SimpleAnimationScale>();
             p->targetTransform = target->transform();
             p->scaleAll = oneKey(3);
         }},
        {"SimpleAnimationScaleRelative",
         [&](GameObject* o, engine::LayoutElement*) {
             auto* p = o->addComponent<SimpleAnimationScaleRelative>();
             p->targetTransform = target->transform();
             p->scaleAll = oneKey(3);
         }},
        {"SimpleAnimationScaleLayoutHeightRelative",
         [&](GameObject* o, engine::LayoutElement* element) {
             // The curve is left as constructed, and the part must report that as too short as
             // well.
             o->addComponent<SimpleAnimationScaleLayoutHeightRelative>()->targetLayoutElement = element;
         }},
    };
    for (const Case& c : cases) {
        GameObject* row = GameObject::create("Row");
        auto* anim = row->addComponent<SimpleAnimator>();
        anim->duration = 1.0f;
        auto* element = GameObject::create("Cell")->addComponent<engine::LayoutElement>();
        element->preferredHeight = 80;
        c.add(row, element);
        target->transform()->setLocalScale({2, 2, 2});
        // Cleared per row, so that the count below holds only what this kind logged.
        log.lines.clear();
        anim->goForward();
        step(3);
        anim->stop();
        // The closing bracket matters: without it the prefix for SimpleAnimationScale would also
        // match messages of SimpleAnimationScaleRelative.
        const std::string expected = "[" + c.kind + "]";
        int errors = 0;
        for (const auto& l : log.lines)
            if (l.type == engine::LogType::Error && l.message.rfind(expected, 0) == 0) {
                ++errors;
                // The message has to name the object that carries the part, so that the short
                // curve can be found in a scene.
                EXPECT_NE(l.message.find("'Row'"), std::string::npos) << l.message;
                EXPECT_NE(l.message.find("doesn't have enough keys"), std::string::npos) << l.message;
            }
        EXPECT_EQ(errors, 4) << c.kind; // the front pose and three frames
        expectVec(target->transform()->localScale(), {2, 2, 2}, c.kind);
        EXPECT_FLOAT_EQ(element->preferredHeight, 80) << c.kind;
    }
}

TEST_F(TimelineTest, AlphaKindsSetOnlyTheAlphaOfTheirTargetsColour) {
    // Opaque, with three different channels, so a part that rewrites or swaps red, green or blue
    // shows up in the checks.
    const engine::Color base{0.2f, 0.4f, 0.6f, 1.0f};
    auto* sprite = GameObject::create("Sprite")->addComponent<engine::SpriteRenderer>();
    auto* image = GameObject::create("Image")->addComponent<engine::Image>();
    auto* vector = GameObject::create("Vector")->addComponent<engine::VectorRenderer>();
    auto* text = GameObject::create("Text")->addComponent<engine::Text>();
    sprite->color = base;
    vector->color = base;
    image->setColor(base);
    text->setColor(base);
    struct Case {
        std::string name;
        // A function and not a value, because the colour is a plain field on two of the targets
        // and an accessor on the other two, and it has to be read after the timeline has moved.
        std::function<engine::Color()> colour;
    };
    timeline->addComponent<SimpleAnimationSpriteRendererAlpha>()->targetImage = sprite;
    timeline->addComponent<SimpleAnimationSVGAlpha>()->targetImage = image;
    timeline->addComponent<SimpleAnimationSVGRendererAlpha>()->targetImage = vector;
    timeline->addComponent<SimpleAnimationTextAlpha>()->targetImage = text;
    timeline->getComponent<SimpleAnimationSpriteRendererAlpha>()->alpha = line(1, 0);
    timeline->getComponent<SimpleAnimationSVGAlpha>()->alpha = line(1, 0);
    timeline->getComponent<SimpleAnimationSVGRendererAlpha>()->alpha = line(1, 0);
    timeline->getComponent<SimpleAnimationTextAlpha>()->alpha = line(1, 0);
    // A part without a target is left out of the scene by mistake; it must not bring it down.
    timeline->addComponent<SimpleAnimationTextAlpha>()->alpha = line(1, 0);

    // All the curves run from 1 to 0, so at 0.75 the alpha is 0.25. The same call also poses the
    // part that has no target.
    animator->moveToTime(0.75f);
    const std::vector<Case> cases = {{"sprite", [&] { return sprite->color; }},
                                     {"svg image", [&] { return image->color(); }},
                                     {"svg renderer", [&] { return vector->color; }},
                                     {"text", [&] { return text->color(); }}};
    for (const Case& c : cases) {
        const engine::Color got = c.colour();
        EXPECT_FLOAT_EQ(got.r, base.r) << c.name;
        EXPECT_FLOAT_EQ(got.g, base.g) << c.name;
        EXPECT_FLOAT_EQ(got.b, base.b) << c.name;
        EXPECT_NEAR(got.a, 0.25f, 1e-5f) << c.name;
    }
}

TEST_F(TimelineTest, AColourBlendIsClampedToItsTwoColours) {
    auto* image = target->addComponent<engine::Image>();
    auto* part = timeline->addComponent<SimpleAnimationColorLerp>();
    part->targetImage = image;
    part->color01 = {1, 0, 0, 1};
    part->color02 = {0, 0, 1, 0};
    // At time 0 the curve gives -1, which counts as 0 and shows color01. At 0.375 it gives -1 + 4
    // * 0.375 = 0.5, an even mix. At time 1 it gives 3, which counts as 1 and shows color02.
    // Without the clamp the ends would overshoot both colours.
    part->lerpCurve = line(-1, 3); // -1 .. 3 over the second
    struct Case {
        float time;
        engine::Color want;
    };
    for (const Case& c :
         {Case{0.0f, {1, 0, 0, 1}}, Case{0.375f, {0.5f, 0, 0.5f, 0.5f}}, Case{1.0f, {0, 0, 1, 0}}}) {
        animator->moveToTime(c.time);
        EXPECT_NEAR(image->color().r, c.want.r, 1e-5f) << c.time;
        EXPECT_NEAR(image->color().b, c.want.b, 1e-5f) << c.time;
        EXPECT_NEAR(image->color().a, c.want.a, 1e-5f) << c.time;
    }
}

TEST_F(TimelineTest, TheActivatorShowsItsTargetWhileTheCurveIsAboveOneHalf) {
    auto* part = timeline->addComponent<SimpleAnimationActivator>();
    part->targetObject = target;
    // The curve value equals the time, so the switch falls just after time 0.5 and the frame at
    // exactly 0.5 tests that the comparison is strict.
    part->activationCurve = line(0, 1);
    std::vector<bool> shown;
    animator->goForward();
    for (int i = 0; i < 5; ++i) {
        step();
        shown.push_back(target->activeSelf());
    }
    // Times 0, 0.25, 0.5 (not above one half), 0.75, then the end pose.
    EXPECT_EQ(shown, (std::vector<bool>{false, false, false, true, true}));
    // After a whole reverse play the curve is back at its low end, so the target goes off again.
    playReverse();
    EXPECT_FALSE(target->activeSelf());
}

TEST_F(TimelineTest, TheTimeScalePartSlowsTheGameAndItsOwnTimeline) {
    auto* part = timeline->addComponent<SimpleAnimationTimeScale>();
    part->lerpCurve = engine::AnimationCurve::constant(0, 1, 0.5f);
    animator->goForward();
    // goForward() poses the front of the timeline itself, so the scale is in force before any
    // frame has run.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.5f);
    step(); // this frame already runs at half speed
    // A fixture frame moves the timeline on by 0.25 at full speed; at half speed that is 0.125.
    EXPECT_NEAR(animator->theTime, 0.125f, 1e-5f);
    part->lerpCurve = line(-1, -1); // a negative scale is no scale
    animator->moveToTime(0.5f);
    // The curve gives -1 here, and the part must turn that into 0, a standstill.
    EXPECT_FLOAT_EQ(engine::Time::timeScale(), 0.0f);
}

TEST_F(TimelineTest, ABoingSwitchesItsTargetOffWhenItShrinksAwayAndOnAgainAtTheNextPlay) {
    auto* part = timeline->addComponent<SimpleAnimationBoing>();
    part->targetTransform = target->transform();
    // Two curves, one per direction: the forward play shrinks the target away and the reverse play
    // would grow it back.
    part->scaleAllForward = line(1, 0);
    part->scaleAllReverse = line(0, 1);
    animator->goForward();
    std::vector<bool> shown;
    for (int i = 0; i < 5; ++i) {
        step();
        shown.push_back(target->activeSelf());
    }
    // Scales 1, 0.75, 0.5, 0.25, then 0 at the end pose.
    EXPECT_EQ(shown, (std::vector<bool>{true, true, true, true, false}));
    EXPECT_FLOAT_EQ(target->transform()->localScale().x, 0.0f);

    // The next direction switches it on; its first frame never switches.
    part->scaleAllReverse = line(0, 0);
    animator->goReverse();
    // Checked before any frame has run: goReverse() itself switches the target on.
    EXPECT_TRUE(target->activeSelf());
    step();
    EXPECT_TRUE(target->activeSelf()) << "first frame after a direction change";
    step();
    EXPECT_TRUE(target->activeSelf()) << "already at zero: nothing crosses the threshold";

    // A rise from zero past the threshold switches it on without a restart.
    part->scaleAllForward = line(0, 1);
    animator->goForward();
    // Switched off by hand after goForward(), which has just switched it on, so that only the
    // rising scale can bring it back.
    target->setActive(false);
    // The first frame poses scale 0 and never switches; the second rises to 0.25, past the
    // threshold.
    step(2);
    EXPECT_TRUE(target->activeSelf());
}

TEST_F(TimelineTest, AMoveBetweenMarkersFollowsMovingMarkersAndOvershoots) {
    GameObject* from = GameObject::create("From");
    GameObject* to = GameObject::create("To");
    from->transform()->setPosition({0, 0, 0});
    to->transform()->setPosition({10, 0, 0});
    auto* part = timeline->addComponent<SimpleAnimationMoveToPosition>();
    part->targetTransform = target->transform();
    part->startPoint = from->transform();
    part->endPoint = to->transform();
    // The curve ends at 1.2, so the blend must not be clamped: the target finishes at 10 * 1.2 =
    // 12, beyond the end marker.
    part->movementCurve = engine::AnimationCurve::linear(0, 0, 1, 1.2f);

    playForward();
    EXPECT_NEAR(target->transform()->position().x, 12.0f, 1e-4f);
    animator->goForward();
    // Poses times 0 and 0.25 with the old marker. The step after the move poses 0.5, where the
    // curve gives 0.6, so the target lands at (12, 2.4) on the way to the new marker.
    step(2);
    to->transform()->setPosition({20, 4, 0}); // read again at the next call
    step();
    EXPECT_NEAR(target->transform()->position().x, 20 * 0.6f, 1e-4f);
    EXPECT_NEAR(target->transform()->position().y, 4 * 0.6f, 1e-4f);

    // The jump to the end comes before the play is told its direction; the reverse frames then
    // leave the target where it is.
    part->playsReverse = false;
    animator->goReverse();
    // Set only after goReverse(), because its jump to the end still poses the target and would
    // overwrite this place.
    target->transform()->setPosition({-3, 0, 0});
    step(5);
    EXPECT_NEAR(target->transform()->position().x, -3.0f, 1e-4f);

    part->endPoint = nullptr; // a marker gone with its object
    animator->goForward();
    step();
    // The start marker is still at 0, so a frame that posed the target from it alone would show x
    // at 0 and not at -3.
    EXPECT_NEAR(target->transform()->position().x, -3.0f, 1e-4f);
}

TEST_F(TimelineTest, ScrollingToTheCentreBringsTheChosenChildLevelWithTheMarkerOnForwardPlaysOnly) {
    GameObject* content = GameObject::create("Content");
    GameObject* child = GameObject::create("Row7", content);
    GameObject* centre = GameObject::create("Centre");
    // The content has no parent, so its local and world positions agree, and the child starts at a
    // world y of 5 - 30 = -25.
    content->transform()->setLocalPosition({1, 5, 0});
    child->transform()->setLocalPosition({0, -30, 0});
    centre->transform()->setPosition({0, 2, 0});
    auto* part = timeline->addComponent<SimpleAnimationScrollToCenter>();
    part->scrollContainer = content->transform();
    part->objectToPutInCenter = child->transform();
    part->centerPoint = centre->transform();
    part->movementCurve = line(0, 1);

    playForward();
    // The content has to rise by 27, from 5 to 32, to bring the child from -25 to the marker's 2.
    EXPECT_NEAR(child->transform()->position().y, 2.0f, 1e-4f);
    // Scrolling is vertical only: the marker's x is 0, but the content keeps its own x of 1.
    EXPECT_NEAR(content->transform()->localPosition().x, 1.0f, 1e-4f);

    animator->goReverse();
    // Placed by hand after the reverse play has begun; frames that still scrolled would pull it
    // away from 100.
    content->transform()->setLocalPosition({1, 100, 0});
    step(5);
    EXPECT_NEAR(content->transform()->localPosition().y, 100.0f, 1e-4f);

    part->centerPoint = nullptr; // nowhere to go: stay put
    playForward();
    EXPECT_NEAR(content->transform()->localPosition().y, 100.0f, 1e-4f);
}

TEST_F(TimelineTest, ALayoutRowGrowsFromItsOwnHeight) {
    auto* rect = target->addComponent<engine::RectTransform>();
    rect->setSizeDelta({120, 40});
    auto* element = target->addComponent<engine::LayoutElement>();
    element->preferredHeight = 40;
    auto* part = timeline->addComponent<SimpleAnimationScaleLayoutHeightRelative>();
    part->targetLayoutElement = element;
    // A factor on the height of 40 that the row has before any pose: 1.5 at time 0.75 gives 60,
    // and 0.5 at time 0.25 gives 20.
    part->scale = line(0, 2);
    animator->moveToTime(0.75f); // before its first frame
    EXPECT_FLOAT_EQ(element->preferredHeight, 60);
    // The part's first frame runs with the height already posed at 60. Taking that as the base
    // would make the next height 30 instead of 20.
    step();
    animator->moveToTime(0.25f);
    EXPECT_FLOAT_EQ(element->preferredHeight, 20);
    EXPECT_FLOAT_EQ(rect->sizeDelta().x, 120);
    // The rectangle's height follows the preferred height, while its width of 120 is left alone.
    EXPECT_FLOAT_EQ(rect->sizeDelta().y, 20);
}
