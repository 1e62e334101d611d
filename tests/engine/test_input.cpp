/*
 * Queues touches and keys on Input, advances Engine by sixtieths of a second and reads back what
 * each frame reports. Queued events show only after the next step, so the order is queue, step,
 * read. The tests reach Input through static calls, so a setting one of them changes must be put
 * back before it ends.
 */
#include "engine/core/Engine.h"
#include "engine/core/Input.h"

#include <gtest/gtest.h>

using namespace engine;

TEST(InputTest, TouchPhasesAdvanceFrameByFrame) {
    Engine engine;
    Input::queueTouch(1, TouchPhase::Began, {10, 20});
    engine.step(1 / 60.f);
    ASSERT_EQ(Input::touchCount(), 1);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    engine.step(1 / 60.f);
    // With nothing new queued, a held finger turns from Began to Stationary by itself.
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
    Input::queueTouch(1, TouchPhase::Moved, {15, 20});
    engine.step(1 / 60.f);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
    // The delta is the move since the previous position: 15 - 10 = 5.
    EXPECT_FLOAT_EQ(Input::getTouch(0).deltaPosition.x, 5);
    Input::queueTouch(1, TouchPhase::Ended, {15, 20});
    engine.step(1 / 60.f);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
    engine.step(1 / 60.f);
    EXPECT_EQ(Input::touchCount(), 0);
}

// Both events are queued before one step, yet the phases are spread over two frames, so code that
// polls once a frame cannot miss the tap.
TEST(InputTest, AQuickTapIsSeenAsBeganThenEnded) {
    Engine engine;
    Input::queueTouch(0, TouchPhase::Began, {1, 1});
    Input::queueTouch(0, TouchPhase::Ended, {1, 1});
    engine.step(1 / 60.f);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
    engine.step(1 / 60.f);
    EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
}

TEST(InputTest, KeysAndSingleTouch) {
    Engine engine;
    Input::setMultiTouchEnabled(false);
    Input::queueKey(KeyCode::Escape, true);
    Input::queueTouch(1, TouchPhase::Began, {1, 1});
    Input::queueTouch(2, TouchPhase::Began, {2, 2});
    engine.step(1 / 60.f);
    EXPECT_TRUE(Input::getKeyDown(KeyCode::Escape));
    // With multi-touch off, the second finger is not counted although both began in the same
    // frame.
    EXPECT_EQ(Input::touchCount(), 1);
    Input::queueKey(KeyCode::Escape, false);
    engine.step(1 / 60.f);
    EXPECT_FALSE(Input::getKeyDown(KeyCode::Escape));
    EXPECT_TRUE(Input::getKeyUp(KeyCode::Escape));
    Input::setMultiTouchEnabled(true);
}
