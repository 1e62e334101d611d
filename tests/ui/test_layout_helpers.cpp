// The layout and button helpers: the line and grid spacers, the frame presets, the press
// debouncer, the camera-shake toggle and the element that lets taps through.

#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "engine/core/Time.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/EventSystem.h"
#include "engine/core/ui/RectTransform.h"
#include "tests/engine/UiTestFixture.h"
#include "ui/layout/ButtonDebouncer.h"
#include "ui/layout/DetailFrameSizer.h"
#include "ui/layout/MakeUIInvisibleToEvents.h"
#include "ui/layout/ObjectSpacer.h"
#include "ui/layout/ObjectSpacerGrid.h"
#include "ui/layout/ShakeButton.h"
#include "ui/layout/ShakeSetting.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine::GameObject;
using engine::Vector3;

namespace {

// Expected layouts differ by whole units, the closest neighbours being 10 apart, so this margin
// absorbs float rounding without hiding a misplaced item.
constexpr float kTol = 1e-4f;

// Compares the position relative to the parent, so where the holder itself stands has no
// influence. The checks are non-fatal, and a misplaced object reports its three axes together
// under its name.
void expectAt(const GameObject* o, Vector3 expected) {
    SCOPED_TRACE(o->name());
    EXPECT_NEAR(o->transform()->localPosition().x, expected.x, kTol);
    EXPECT_NEAR(o->transform()->localPosition().y, expected.y, kTol);
    EXPECT_NEAR(o->transform()->localPosition().z, expected.z, kTol);
}

// Both the shake preference and ShakeSettingHooks::current() outlive a single test. They are reset
// on the way in and on the way out, so no test depends on which one ran before it.
class LayoutTest : public enginetest::UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        engine::PlayerPrefs::deleteKey(ShakeSetting::kPreferenceKey);
        ShakeSettingHooks::current() = ShakeSettingHooks{};
        step(); // playing from here on
    }
    void TearDown() override {
        engine::PlayerPrefs::deleteKey(ShakeSetting::kPreferenceKey);
        ShakeSettingHooks::current() = ShakeSettingHooks{};
        UiTest::TearDown();
    }
    // Children start at {77, 77, 77}, a spot that no expected layout uses. An item still there
    // afterwards was therefore skipped by the spacer, which is how the grid test recognises its
    // inactive child.
    static std::vector<GameObject*> kids(GameObject* parent, int n) {
        std::vector<GameObject*> out;
        for (int i = 0; i < n; ++i) {
            GameObject* c = GameObject::create("Item" + std::to_string(i), parent);
            c->transform()->setLocalPosition({77, 77, 77});
            out.push_back(c);
        }
        return out;
    }
};

// Item i belongs at (i * h, -i * v), so rows grow downwards. Centring moves the start back by half
// the span: three items 10 apart span 20 and begin at -10. Offsetting the first item adds half a
// step to both axes: for i = 2 with h = 10 and v = 20 that gives 5 + 20 = 25 and 10 - 40 = -30.
TEST_F(LayoutTest, ObjectSpacerLaysChildrenOutInALine) {
    struct Case {
        const char* name;
        float h, v;
        bool offsetFirst, center;
        std::vector<Vector3> expected;
    } cases[] = {
        {"column", 0, 100, false, false, {{0, 0, 0}, {0, -100, 0}, {0, -200, 0}}},
        {"diagonal", 10, 20, false, false, {{0, 0, 0}, {10, -20, 0}, {20, -40, 0}}},
        {"centred row", 10, 0, false, true, {{-10, 0, 0}, {0, 0, 0}, {10, 0, 0}}},
        {"offset first", 10, 20, true, false, {{5, 10, 0}, {15, -10, 0}, {25, -30, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* holder = GameObject::create("Spacer");
        auto* spacer = holder->addComponent<ObjectSpacer>();
        spacer->horizontalSpace = c.h;
        spacer->verticalSpace = c.v;
        spacer->offsetFirstItem = c.offsetFirst;
        spacer->centerItems = c.center;
        std::vector<GameObject*> items = kids(holder, 3);
        items[1]->setActive(false); // inactive children take their place too
        spacer->spaceObjects();
        for (size_t i = 0; i < items.size(); ++i)
            expectAt(items[i], c.expected[i]);
        // lastItemPosition must end on the place of the final child, half-step offset included:
        // (25, -30) in the last case.
        EXPECT_NEAR(spacer->lastItemPosition.x, c.expected.back().x, kTol);
        EXPECT_NEAR(spacer->lastItemPosition.y, c.expected.back().y, kTol);
        // Removed at once instead of at the end of the frame, so one case leaves nothing behind
        // for the next.
        engine::destroyImmediate(holder);
    }
}

// The place of a newcomer follows from the number of children already there: two occupy steps 0
// and 1, so it gets step 2, which is (2 * 10, -2 * 20). The holder stands at x = 1000 to show that
// the result is local; a mix-up with world space would be off by 1000.
TEST_F(LayoutTest, ObjectSpacerPlacesANewObjectOneStepOnAndClearsAtTheEndOfTheFrame) {
    GameObject* holder = GameObject::create("Spacer");
    holder->transform()->setLocalPosition({1000, 0, 0});
    auto* spacer = holder->addComponent<ObjectSpacer>();
    spacer->horizontalSpace = 10;
    spacer->verticalSpace = 20;
    kids(holder, 2);
    GameObject* loose = GameObject::create("Loose");
    spacer->placeObject(loose);
    // Fatal on failure, because the local position checked next means something else under another
    // parent.
    ASSERT_EQ(loose->parent(), holder);
    expectAt(loose, {20, -40, 0});

    spacer->placeObject(holder); // an object cannot join itself
    EXPECT_EQ(holder->parent(), nullptr);

    spacer->clearObjects();
    EXPECT_EQ(holder->childCount(), 3u); // the game is running: gone at the end of the frame
    step();
    EXPECT_EQ(holder->childCount(), 0u);
    spacer->clearObjects(); // nothing left: nothing to do
    spacer->spaceObjects();
}

TEST_F(LayoutTest, ObjectSpacerRemovesItselfWhenCreatedInTheRunningGameIfAsked) {
    GameObject* a = GameObject::create("Kept");
    GameObject* b = GameObject::create("Dropped");
    // The object sleeps while the component is added, so destroyOnCreate is already true when
    // activation wakes the component. On an active object the flag would arrive too late.
    b->setActive(false);
    a->addComponent<ObjectSpacer>();
    b->addComponent<ObjectSpacer>()->destroyOnCreate = true;
    b->setActive(true);
    step();
    EXPECT_NE(a->getComponent<ObjectSpacer>(), nullptr);
    EXPECT_EQ(b->getComponent<ObjectSpacer>(), nullptr);
}

// Active children are numbered without gaps, so items 0, 1, 3, 4 and 5 take slots 0 to 4. With two
// columns 50 apart, slot s lies in row s / 2 and column s % 2. Item 5 has slot 4, hence row 2,
// column 0 and y = -100.
TEST_F(LayoutTest, ObjectSpacerGridFillsRowsAndSkipsInactiveChildren) {
    GameObject* holder = GameObject::create("Grid");
    auto* grid = holder->addComponent<ObjectSpacerGrid>();
    grid->center = true;
    std::vector<GameObject*> items = kids(holder, 6);
    items[2]->setActive(false);
    grid->spaceObjects();
    expectAt(items[0], {-25, 0, 0});
    expectAt(items[1], {25, 0, 0});
    expectAt(items[2], {77, 77, 77});
    expectAt(items[3], {-25, -50, 0});
    expectAt(items[4], {25, -50, 0});
    // Centring goes by the column count, not by how full a row is: the lone item of the last row
    // stays at -25 instead of moving to 0. The rows themselves are not centred.
    expectAt(items[5], {-25, -100, 0});

    // With the axes swapped, rows advance along z. Placing one object lays out the earlier ones
    // again as well: item 0 moves from -25 to 0. The newcomer has slot 5, which in three columns
    // is row 1, column 2, or (100, 0, -50).
    grid->swapYandZ = true;
    grid->center = false;
    grid->columns = 3;
    GameObject* extra = GameObject::create("Extra");
    grid->placeObject(extra);
    expectAt(items[0], {0, 0, 0});
    expectAt(items[4], {0, 0, -50});
    expectAt(items[5], {50, 0, -50});
    expectAt(extra, {100, 0, -50});

    grid->columns = 0; // one column rather than a row without end
    grid->spaceObjects();
    // Slot 5 of a single column is five rows down: 5 * -50 = -250.
    expectAt(extra, {0, 0, -250});
}

// A preset changes height and y alone; the width of 200 and the x of 30 must survive. The frame
// starts at the small height, so goTall comes first to make both switches visible.
TEST_F(LayoutTest, DetailFrameSizerSwitchesBetweenPresets) {
    GameObject* canvas = uikit::canvas();
    GameObject* frame = uikit::rect(canvas, "Frame", {30, 0}, {200, 100});
    auto* sizer = frame->addComponent<DetailFrameSizer>();
    sizer->smallHeight = 100;
    sizer->smallYPos = -10;
    sizer->tallHeight = 400;
    sizer->tallYPos = 150;
    sizer->goTall();
    auto* rect = uikit::rectOf(frame);
    EXPECT_NEAR(rect->rect().height, 400, kTol);
    EXPECT_NEAR(rect->rect().width, 200, kTol);
    EXPECT_NEAR(rect->localPosition().y, 150, kTol);
    EXPECT_NEAR(rect->localPosition().x, 30, kTol);
    // Called by its name, so goSmall has to stay reachable through that string as well as through
    // a direct call.
    frame->sendMessage("goSmall");
    EXPECT_NEAR(rect->rect().height, 100, kTol);
    EXPECT_NEAR(rect->localPosition().y, -10, kTol);
}

// The debouncer measures time since the level loaded and lets a press through once debounceTime
// has passed since lastClickedTime. The listener is added before it and must still be reached
// afterwards, through the debouncer.
TEST_F(LayoutTest, ButtonDebouncerDropsPressesThatComeTooSoon) {
    GameObject* canvas = uikit::canvas();
    engine::Button* button = uikit::button(canvas, "Buy", {0, 0}, {100, 100});
    int presses = 0;
    button->onClick().addListener([&] { ++presses; });
    auto* debouncer = button->gameObject()->addComponent<ButtonDebouncer>();
    step(); // the debouncer takes the event over

    button->onClick().invoke(); // within debounceTime of the scene's loading
    EXPECT_EQ(presses, 0);
    // The limit of 100 steps ends the loop even if the clock stands still.
    for (int i = 0; i < 100 && engine::Time::timeSinceLevelLoad() < 0.5f; ++i)
        step();
    button->onClick().invoke();
    EXPECT_EQ(presses, 1);
    button->onClick().invoke();
    EXPECT_EQ(presses, 1);

    // Moving the stored time back replaces waiting and hits the boundary itself, which counts as
    // late enough.
    debouncer->lastClickedTime = engine::Time::timeSinceLevelLoad() - debouncer->debounceTime;
    button->onClick().invoke(); // exactly debounceTime later
    EXPECT_EQ(presses, 2);
    EXPECT_EQ(button->onClick().runtimeListenerCount(), 1u);

    // A button kept across a scene load sees the clock start again below its last press.
    debouncer->lastClickedTime = engine::Time::timeSinceLevelLoad() + 100;
    button->onClick().invoke();
    EXPECT_EQ(presses, 3);
    // The accepted press has moved lastClickedTime from 100 seconds ahead back to now, so the very
    // next press is dropped again.
    button->onClick().invoke();
    EXPECT_EQ(presses, 3);
}

// The persistent listener finds buttonWasPressed by name on the button's own object. Shake is on
// when nothing is stored, so one tap turns it off and a second accepted tap would turn it on
// again; staying off shows that the second was dropped.
TEST_F(LayoutTest, ButtonDebouncerPassesTapsOnToThePersistentListenersToo) {
    GameObject* canvas = uikit::canvas();
    engine::EventSystem* events = uikit::eventSystem();
    engine::Button* button = uikit::button(canvas, "Toggle", {0, 0}, {200, 200});
    auto* shake = button->gameObject()->addComponent<ShakeButton>();
    button->onClick().addPersistentListener(button->gameObject(), "buttonWasPressed");
    button->gameObject()->addComponent<ButtonDebouncer>();
    for (int i = 0; i < 100 && engine::Time::timeSinceLevelLoad() < 0.6f; ++i)
        step();
    events->tap({270, 480});
    EXPECT_FALSE(ShakeSetting::isShakeOn());
    events->tap({270, 480}); // too soon
    EXPECT_FALSE(ShakeSetting::isShakeOn());
    (void)shake;
}

TEST_F(LayoutTest, ShakeButtonShowsAndFlipsTheStoredSetting) {
    GameObject* go = GameObject::create("Shake");
    GameObject* on = GameObject::create("On", go);
    GameObject* off = GameObject::create("Off", go);
    // Inactive while the two markers are assigned, so that activation finds them and can show the
    // right one.
    go->setActive(false);
    auto* button = go->addComponent<ShakeButton>();
    button->shakeIsOn = on;
    button->shakeIsOff = off;
    go->setActive(true); // no stored value: on
    EXPECT_TRUE(on->activeSelf());
    EXPECT_FALSE(off->activeSelf());

    button->buttonWasPressed();
    // The default of -1 tells a missing value apart from a stored 0.
    EXPECT_EQ(engine::PlayerPrefs::getInt(ShakeSetting::kPreferenceKey, -1), 0);
    EXPECT_FALSE(on->activeSelf());
    EXPECT_TRUE(off->activeSelf());
    button->buttonWasPressed();
    EXPECT_EQ(engine::PlayerPrefs::getInt(ShakeSetting::kPreferenceKey, -1), 1);
    EXPECT_TRUE(on->activeSelf());

    engine::PlayerPrefs::setInt(ShakeSetting::kPreferenceKey, 7); // only 1 means on
    // Writing the preference directly does not refresh the button; switching it off and on makes
    // it read the value again.
    go->setActive(false);
    go->setActive(true);
    EXPECT_FALSE(on->activeSelf());
    button->buttonWasPressed();
    EXPECT_EQ(engine::PlayerPrefs::getInt(ShakeSetting::kPreferenceKey, -1), 1);

    // Once the game hands over the camera shake's own calls, those are used.
    bool gameSetting = false;
    int toggles = 0;
    // Both hooks capture locals of this test by reference, so TearDown has to replace them before
    // another test can call them.
    ShakeSettingHooks::current().isShakeOn = [&] { return gameSetting; };
    ShakeSettingHooks::current().toggleShake = [&] { gameSetting = !gameSetting, ++toggles; };
    button->updateDisplay();
    EXPECT_FALSE(on->activeSelf());
    button->buttonWasPressed();
    EXPECT_EQ(toggles, 1);
    EXPECT_TRUE(on->activeSelf());
    // Still 1 from the press before the hooks were set: a toggle through the hooks leaves the
    // stored value alone.
    EXPECT_EQ(engine::PlayerPrefs::getInt(ShakeSetting::kPreferenceKey, -1), 1);
}

// Three buttons share one centre: back reaches 150 from it, front 100 and inner 25. The tap at
// {190, 400} is 80 off on both axes, so it misses inner but lies on front and back.
TEST_F(LayoutTest, InvisibleToEventsLetsTapsThroughToWhatLiesBehind) {
    GameObject* canvas = uikit::canvas();
    engine::EventSystem* events = uikit::eventSystem();
    engine::Button* back = uikit::button(canvas, "Back", {0, 0}, {300, 300});
    engine::Button* front = uikit::button(canvas, "Front", {0, 0}, {200, 200});
    engine::Button* inner = uikit::button(front->gameObject(), "Inner", {0, 0}, {50, 50});
    int backs = 0, fronts = 0, inners = 0;
    back->onClick().addListener([&] { ++backs; });
    front->onClick().addListener([&] { ++fronts; });
    inner->onClick().addListener([&] { ++inners; });
    step();
    events->tap({270, 480});
    EXPECT_EQ(inners, 1);

    // The filter covers the children of its object too: the tap in the middle now reaches back
    // instead of inner.
    auto* filter = front->gameObject()->addComponent<MakeUIInvisibleToEvents>();
    EXPECT_FALSE(filter->IsRaycastLocationValid({270, 480}, nullptr));
    events->tap({270, 480});
    events->tap({190, 400});
    EXPECT_EQ(backs, 2);
    EXPECT_EQ(fronts, 0);
    EXPECT_EQ(inners, 1);

    // Disabling the component is enough to make front catch taps again; it need not be removed.
    filter->setEnabled(false);
    events->tap({190, 400});
    EXPECT_EQ(fronts, 1);
}

} // namespace
