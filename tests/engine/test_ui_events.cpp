/*
 * Checks how pointer input travels from a touch, mouse or injected event through raycasting to
 * buttons, scroll views, sliders and triggers. Tests build small widgets on one canvas, send input
 * at screen points and read counters or lists filled by listeners. Injected pointers, taps and
 * drags take effect within the call, while input queued through Input is picked up by the next
 * step. The screen is 540 by 960 with y pointing up, so {270, 480} is its centre, where a widget
 * placed at {0, 0} sits.
 */
#include "UiTestFixture.h"
#include "engine/core/Input.h"
#include "engine/core/ui/CanvasGroup.h"
#include "engine/core/ui/EventTrigger.h"
#include "engine/core/ui/LayoutElement.h"
#include "engine/core/ui/RectTransformUtility.h"
#include "engine/core/ui/Slider.h"

using namespace engine;
using enginetest::UiTest;

namespace {

class UiEvents : public UiTest {
protected:
    GameObject* canvas = nullptr;
    EventSystem* events = nullptr;
    void SetUp() override {
        // The base fixture must be set up first, as the canvas and event system are created on top
        // of it.
        UiTest::SetUp();
        canvas = uikit::canvas();
        events = uikit::eventSystem();
    }
    // Counts the clicks of a button.
    static std::shared_ptr<int> counter(Button* b) {
        // The listener holds a share of the count, so the number stays readable whichever of the
        // button and the test lets go first.
        auto n = std::make_shared<int>(0);
        b->onClick().addListener([n] { ++*n; });
        return n;
    }
};

// Receives calls by method name. The constructor ties each name to a method, which lets a
// persistent listener reach it with just an object and a string.
struct Listener : Component {
    std::vector<std::string> heard;
    Listener() {
        handle("onPlay", &Listener::onPlay);
        handle("onLevel", &Listener::onLevel);
    }
    void onPlay() { heard.push_back("play"); }
    // The argument goes into the entry, so a call with 3 is heard as "level3" and a lost argument
    // would show.
    void onLevel(int n) { heard.push_back("level" + std::to_string(n)); }
};

TEST_F(UiEvents, SyntheticTapPressesTheButton) {
    Button* b = uikit::button(canvas, "Play", {0, 0}, {200, 80});
    auto clicks = counter(b);
    // The button spans 170..370 in x and 440..520 in y, so the centre hits it and {10, 10} does
    // not.
    events->tap({270, 480});
    EXPECT_EQ(*clicks, 1);
    events->tap({10, 10}); // outside
    EXPECT_EQ(*clicks, 1);
    events->tapOn(uikit::rectOf(b->gameObject()));
    EXPECT_EQ(*clicks, 2);
}

TEST_F(UiEvents, RealTouchesTakeTheSamePath) {
    Button* b = uikit::button(canvas, "Play", {0, 0}, {200, 80});
    auto clicks = counter(b);
    // The same finger id must be used for the press and the release, or the two would not belong
    // to one touch.
    Input::queueTouch(3, TouchPhase::Began, {270, 480});
    step();
    EXPECT_TRUE(b->isPressed());
    Input::queueTouch(3, TouchPhase::Ended, {272, 481});
    step();
    EXPECT_EQ(*clicks, 1);
    EXPECT_FALSE(b->isPressed());
    // The mouse stands in when there are no touches.
    Input::queueMouse({270, 480}, 0, true);
    // Press and release each get their own frame, as with the touch above.
    step();
    Input::queueMouse({270, 480}, 0, false);
    step();
    EXPECT_EQ(*clicks, 2);
}

TEST_F(UiEvents, ReleasingOffTheButtonIsNoClick) {
    Button* b = uikit::button(canvas, "Play", {0, 0}, {200, 80});
    auto clicks = counter(b);
    events->injectPointer(1, TouchPhase::Began, {270, 480});
    // The button's top edge is at y 520, so the pointer is well outside when it is let go.
    events->injectPointer(1, TouchPhase::Moved, {270, 700});
    events->injectPointer(1, TouchPhase::Ended, {270, 700});
    EXPECT_EQ(*clicks, 0);
}

TEST_F(UiEvents, PersistentListenersRunFirstAndSurviveRemoveAll) {
    Button* b = uikit::button(canvas, "Play", {0, 0}, {200, 80});
    auto* target = GameObject::create("Controller")->addComponent<Listener>();
    b->onClick().addPersistentListener(target->gameObject(), "onPlay");
    // The int inside std::any arrives as the parameter of onLevel.
    b->onClick().addPersistentListener(target->gameObject(), "onLevel", std::any(3));
    b->onClick().addListener([target] { target->heard.push_back("runtime"); });
    events->tap({270, 480});
    EXPECT_EQ(target->heard, (std::vector<std::string>{"play", "level3", "runtime"}));

    // Also takes away the lambda holding the raw target pointer, which matters below where that
    // target is destroyed and the button is tapped again.
    b->onClick().removeAllListeners();
    target->heard.clear();
    events->tap({270, 480});
    EXPECT_EQ(target->heard, (std::vector<std::string>{"play", "level3"}));
    EXPECT_EQ(b->onClick().persistentEventCount(), 2);
    EXPECT_EQ(b->onClick().persistentMethodName(1), "onLevel");

    // A destroyed target is skipped, not called.
    destroyImmediate(target->gameObject());
    events->tap({270, 480});
    // The target is gone, so its list cannot be read any more; coming back from the tap is the
    // whole check.
    SUCCEED();
}

TEST_F(UiEvents, AClickThatDestroysItsButtonEndsThere) {
    Button* b = uikit::button(canvas, "Play", {0, 0}, {200, 80});
    // Fetched beforehand because the tap destroys the button, and the listener needs the object
    // without going through b.
    GameObject* object = b->gameObject();
    // Persistent listeners run before runtime ones, so the button is already destroyed when the
    // turn of the counting listener would come.
    b->onClick().addPersistentListener(static_cast<const Object*>(object), "destroy",
                                       std::function<void()>([object] { destroyImmediate(object); }));
    auto runtimeCalls = std::make_shared<int>(0);
    b->onClick().addListener([runtimeCalls] { ++*runtimeCalls; });
    events->tap({270, 480});
    EXPECT_EQ(*runtimeCalls, 0);
}

TEST_F(UiEvents, DragInAScrollViewScrollsAndDoesNotPressTheButtonUnderIt) {
    auto list = uikit::scrollList(canvas, "List", {0, 0}, {300, 400});
    std::vector<std::shared_ptr<int>> clicks;
    for (int i = 0; i < 10; ++i) {
        // The zero size does not matter: the list's layout sets each row's rectangle, with the
        // height taken from the preferred height below.
        Button* row = uikit::button(list.content->gameObject(), "Row" + std::to_string(i), {0, 0}, {0, 0});
        row->gameObject()->addComponent<LayoutElement>()->preferredHeight = 100;
        clicks.push_back(counter(row));
    }
    step(); // layout
    // Ten rows of 100 in a view 400 high leave 600 px to scroll.
    EXPECT_FLOAT_EQ(list.content->rect().height, 1000);
    EXPECT_FLOAT_EQ(list.scroll->verticalNormalizedPosition(), 1); // at the top

    // The list spans 280..680 on screen in y; press on the third row and drag it up.
    events->drag({270, 450}, {270, 610}, 8);
    // The pointer travels 160 px, which is the most the content can follow; the lower bound leaves
    // room for travel used up before the drag is recognised.
    EXPECT_GT(list.content->anchoredPosition().y, 100);
    EXPECT_LE(list.content->anchoredPosition().y, 160);
    for (auto& c : clicks)
        EXPECT_EQ(*c, 0);
    EXPECT_LT(list.scroll->verticalNormalizedPosition(), 1);

    // A short wobble under the threshold is still a tap.
    events->injectPointer(7, TouchPhase::Began, {270, 480});
    // A move of 3 and 4 px is 5 px in a straight line.
    events->injectPointer(7, TouchPhase::Moved, {273, 484});
    events->injectPointer(7, TouchPhase::Ended, {273, 484});
    // Summed over the rows because the one under the pointer depends on how far the drag above
    // scrolled the list.
    int total = 0;
    for (auto& c : clicks)
        total += *c;
    EXPECT_EQ(total, 1);
}

TEST_F(UiEvents, ScrollViewCoastsAfterAFlingAndSpringsBackInside) {
    auto list = uikit::scrollList(canvas, "List", {0, 0}, {300, 400});
    for (int i = 0; i < 10; ++i)
        uikit::rect(list.content->gameObject(), "Row", {0, 0}, {0, 0})
            ->addComponent<LayoutElement>()
            ->preferredHeight = 100;
    step();
    // A fling: one move per frame so the scroll view measures a velocity.
    events->injectPointer(1, TouchPhase::Began, {270, 400});
    // Six moves of 30 px take the pointer from 400 to 580, each followed by a frame, since
    // velocity needs time to pass between positions.
    for (int i = 1; i <= 6; ++i) {
        events->injectPointer(1, TouchPhase::Moved, {270, 400.0f + 30 * i});
        step();
    }
    events->injectPointer(1, TouchPhase::Ended, {270, 580});
    // Taken before any further frame, so movement beyond it is due to coasting alone.
    float released = list.content->anchoredPosition().y;
    EXPECT_GT(list.scroll->velocity().y, 100);
    step(10);
    float coasted = list.content->anchoredPosition().y;
    EXPECT_GT(coasted, released);
    // Long enough for the speed to reach exactly 0, not just a small remainder.
    step(600);
    EXPECT_FLOAT_EQ(list.scroll->velocity().y, 0);

    // Pulled past the bottom, it comes back to the last row.
    list.scroll->setVerticalNormalizedPosition(0);
    EXPECT_NEAR(list.content->anchoredPosition().y, 600, 0.5f);
    // The furthest valid offset is 1000 - 400 = 600, so this is 150 px too far, and 120 frames are
    // given for the way back.
    list.content->setAnchoredPosition({0, 750});
    step(120);
    EXPECT_NEAR(list.content->anchoredPosition().y, 600, 1.0f);
}

TEST_F(UiEvents, CanvasGroupsBlockOrLetThroughTouches) {
    Button* b = uikit::button(canvas, "Play", {0, 0}, {200, 80});
    auto clicks = counter(b);
    // A full-screen panel in front, drawn after the button.
    Image* blocker = uikit::image(canvas, "Blocker", {0, 0}, {540, 960}, Color{0, 0, 0, 0.5f});
    auto* group = blocker->gameObject()->addComponent<CanvasGroup>();
    // The panel is half transparent and has no listener, yet it takes the tap: neither lets a
    // touch through to the button.
    events->tap({270, 480});
    EXPECT_EQ(*clicks, 0);
    EXPECT_EQ(events->raycast({270, 480}).gameObject.get(), blocker->gameObject());

    group->blocksRaycasts = false;
    events->tap({270, 480});
    EXPECT_EQ(*clicks, 1);

    // A group above the button that is not interactable keeps it from clicking.
    auto* own = b->gameObject()->addComponent<CanvasGroup>();
    // The group sits on the button's own object, so a group there counts as well as one on a
    // parent.
    own->interactable = false;
    events->tap({270, 480});
    EXPECT_EQ(*clicks, 1);
    // The tap above was refused before any frame ran; the visible state is read after one.
    step();
    EXPECT_EQ(b->currentSelectionState(), SelectionState::Disabled);
}

TEST_F(UiEvents, FrontCanvasesAndMasksDecideWhatIsHit) {
    Button* back = uikit::button(canvas, "Back", {0, 0}, {200, 80});
    auto backClicks = counter(back);
    // The 5 puts this canvas in front of the first one. Its button spans 220..320 in x and the
    // back one 170..370, so x 270 lies on both and x 200 only on the back one.
    GameObject* front = uikit::canvas("Front", 5);
    Button* over = uikit::button(front, "Over", {0, 0}, {100, 40});
    auto overClicks = counter(over);
    events->tap({270, 480});
    EXPECT_EQ(*overClicks, 1);
    EXPECT_EQ(*backClicks, 0);
    events->tap({200, 480}); // beside the front button, still on the back one
    EXPECT_EQ(*backClicks, 1);

    // A canvas without a raycaster is seen but never touched.
    destroyImmediate(front->getComponent<GraphicRaycaster>());
    // The front button is still there and still covers this point, but the tap now falls through
    // to the back one.
    events->tap({270, 480});
    EXPECT_EQ(*backClicks, 2);

    // Rows scrolled out of a masked viewport cannot be tapped where they would be.
    auto list = uikit::scrollList(canvas, "List", {0, -300}, {300, 100});
    Button* row = uikit::button(list.content->gameObject(), "Row", {0, 0}, {0, 0});
    row->gameObject()->addComponent<LayoutElement>()->preferredHeight = 100;
    // The first row fills the view at y 130..230, which pushes this one down to 30..130, outside
    // the mask.
    Button* hidden = uikit::button(list.content->gameObject(), "Hidden", {0, 0}, {0, 0});
    hidden->gameObject()->addComponent<LayoutElement>()->preferredHeight = 100;
    auto hiddenClicks = counter(hidden);
    step();
    events->tapOn(uikit::rectOf(hidden->gameObject()));
    EXPECT_EQ(*hiddenClicks, 0);
}

TEST_F(UiEvents, SliderFollowsThePointer) {
    GameObject* s = uikit::rect(canvas, "Slider", {0, 0}, {200, 20});
    auto* slider = s->addComponent<Slider>();
    GameObject* area = uikit::stretched(s, "Fill Area");
    GameObject* fill = uikit::image(area, "Fill", {0, 0}, {0, 0})->gameObject();
    // The fill follows its area, whose full width is the slider's 200 px, so its width can be read
    // as the slider's share of the range.
    uikit::rectOf(fill)->stretchToParent();
    slider->fillRect = Handle<RectTransform>(uikit::rectOf(fill));
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    std::vector<float> seen;
    slider->onValueChanged.addListener([&](float v) { seen.push_back(v); });
    // The slider spans 170..370 in x.
    events->injectPointer(1, TouchPhase::Began, {222, 480});
    // (222 - 170) / 200 of the range 0..10 is 2.6, which whole numbers round to 3.
    EXPECT_FLOAT_EQ(slider->value(), 3);
    events->injectPointer(1, TouchPhase::Moved, {330, 480});
    events->injectPointer(1, TouchPhase::Ended, {330, 480});
    EXPECT_FLOAT_EQ(slider->value(), 8);
    // The release at the same place changes nothing, so it adds no third entry. The value 8 comes
    // from (330 - 170) / 200 * 10, and the fill is then 8/10 of 200 px.
    EXPECT_EQ(seen, (std::vector<float>{3, 8}));
    EXPECT_FLOAT_EQ(uikit::rectOf(fill)->rect().width, 160);
}

TEST_F(UiEvents, TriggerReceivesEveryPointerEvent) {
    Image* img = uikit::image(canvas, "Pad", {0, 0}, {300, 300});
    auto* trigger = img->gameObject()->addComponent<EventTrigger>();
    std::vector<std::string> seen;
    trigger->pointerDown.addListener([&](PointerEventData&) { seen.push_back("down"); });
    trigger->beginDrag.addListener([&](PointerEventData&) { seen.push_back("begin"); });
    trigger->drag.addListener([&](PointerEventData&) { seen.push_back("drag"); });
    trigger->endDrag.addListener([&](PointerEventData&) { seen.push_back("end"); });
    trigger->pointerUp.addListener([&](PointerEventData&) { seen.push_back("up"); });
    trigger->pointerClick.addListener([&](PointerEventData&) { seen.push_back("click"); });
    // The 60 px are covered in two moves. The first one both begins the drag and counts as a drag,
    // which gives "begin" followed by two "drag" entries.
    events->drag({270, 480}, {330, 480}, 2);
    // The pressed object is the dragged one, so the drag cancels nothing and the release still
    // clicks.
    EXPECT_EQ(seen, (std::vector<std::string>{"down", "begin", "drag", "drag", "up", "click", "end"}));
}

} // namespace
