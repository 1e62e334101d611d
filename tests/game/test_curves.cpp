/*
 * Installs the game's animation curves on a helper and checks that types 0 to 6 start at 0 and end
 * at 1, then samples five named curves for their shape in between.
 */
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "foundation/timing/AnimationHelper.h"
#include "game/scenes/Curves.h"

#include <gtest/gtest.h>

TEST(GameCurvesTest, EveryCurveRunsFromZeroToOne) {
    engine::Engine engine;
    auto* helper = engine::GameObject::create("helper")->addComponent<AnimationHelper>();
    setAnimationCurves(*helper);
    for (int type = 0; type <= 6; ++type) {
        const auto& c = helper->curveWithType(static_cast<AnimationCurveType>(type));
        EXPECT_NEAR(c.evaluate(0), 0.0f, 1e-5) << type;
        EXPECT_NEAR(c.evaluate(1), 1.0f, 1e-5) << type;
    }
    // The shapes that make them worth having.
    EXPECT_GT(helper->overshoot.evaluate(0.65f), 1.05f);
    // A straight line would give 0.25 here, so easing in must lag behind it and easing out run
    // ahead.
    EXPECT_LT(helper->easeIn.evaluate(0.25f), 0.25f);
    EXPECT_GT(helper->easeOut.evaluate(0.25f), 0.25f);
    EXPECT_LT(helper->bounce.evaluate(0.55f), 0.8f);
    EXPECT_GT(helper->ring.evaluate(0.3f), 1.0f);
    EXPECT_LT(helper->ring.evaluate(0.5f), 1.0f);
}
