/*
 * Builds the scene the tooltip tests share and supplies a timeline whose timing is simple enough
 * to predict. SetUp installs the animation driver and the bubble template first, then builds the
 * panel, controller and pointer, and only then boots and steps once. Each layout the template
 * makes gets a FakeTimeline that writes to the fixture's journal. The hooks and the template
 * registry are global, so TearDown has to undo them before the next test.
 */
#pragma once
// The UI scene of PanelFixture with the bubble template, the notifier panel and controller, a
// tutorial pointer parked below the screen, and a stand-in timeline animator (half a second each
// way) driving the bubble layouts.

#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "tests/engine/UiKit.h"
#include "tests/ui/PanelFixture.h"
#include "ui/notifier/NotifierBuilder.h"
#include "ui/notifier/PopupNotifierController.h"
#include "ui/notifier/PopupNotifierPanel.h"
#include "ui/tooltips/DebugDraw.h"
#include "ui/tooltips/FingerPointer.h"
#include "ui/tooltips/TargetAnchor.h"
#include "ui/tooltips/TargetFollower.h"
#include "ui/tooltips/ToolTipAnimation.h"
#include "ui/tooltips/ToolTipBuilder.h"
#include "ui/tooltips/ToolTipPopper.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace uitest {

// Plays `duration` seconds of game time forward or back and notes what it was asked, with when.
class FakeTimeline : public engine::Component {
public:
    float duration = 0.5f;
    bool playing = false;
    bool forward = true;
    float elapsed = 0;
    std::function<void()> completion;
    std::vector<std::string>* journal = nullptr;

    void goForward(std::function<void()> done) { begin(true, std::move(done)); }
    void goReverse(std::function<void()> done) { begin(false, std::move(done)); }
    // Ends the play without running the completion, which stays stored until the next begin
    // replaces it.
    void stop() { playing = false; }
    // Resets the position only: it does not stop a play in progress or change its direction.
    void moveToFront() {
        elapsed = 0;
        note("front");
    }
    void update() override {
        if (!playing) return;
        elapsed += engine::Time::deltaTime();
        // The slack absorbs rounding. Thirty float additions of 1/60 may fall just short of 0.5,
        // and the end would then come a frame late.
        if (elapsed + 1e-4f < duration) return;
        playing = false;
        // The callback is moved out, and playing cleared, before the call, so the callback may
        // start another play on this timeline without its new state being overwritten.
        if (auto done = std::move(completion)) done();
    }

private:
    // A new play starts from zero time whatever was running, and a completion still pending is
    // dropped without being called.
    void begin(bool fwd, std::function<void()> done) {
        forward = fwd;
        playing = true;
        elapsed = 0;
        completion = std::move(done);
        note(fwd ? "forward" : "reverse");
    }
    // Entries read like "LeftAndUp.reverse", the layout object's name and the move. Without a
    // journal nothing is noted.
    void note(const std::string& what) {
        if (journal) journal->push_back(gameObject()->name() + "." + what);
    }
};

class TooltipTest : public PanelTest {
protected:
    void SetUp() override {
        PanelTest::SetUp();
        ToolTipAnimationHooks::current() = ToolTipAnimation::driverFor<FakeTimeline>();
        // The factory captures this fixture, so the template must be unregistered in TearDown
        // before the fixture goes away.
        tooltipbuilder::registerToolTipTemplate([this](engine::GameObject* layout, ToolTipDirection) {
            auto* timeline = layout->addComponent<FakeTimeline>();
            timeline->journal = &timelineJournal;
            return timeline;
        });
        notifierPanel = notifierbuilder::makePopupNotifierPanel(root.helper->gameObject());
        notifierPanel->gameObject()->addComponent<PanelJournal>(&journal);
        display = notifierPanel->gameObject()->getComponent<PopupNotifierPanel>();
        controller = notifierbuilder::makePopupNotifierController(root.canvas);
        screen = uikit::stretched(root.helper->gameObject(), "Screen");
        finger = tooltipbuilder::makeFingerPointer(root.canvas, parking);
        follower = finger->follower.get();
        // Booting comes after all objects are in place, and the step gives them a first frame
        // before a test begins.
        boot();
        step();
    }
    void TearDown() override {
        ToolTipAnimationHooks::current() = ToolTipAnimationHooks{};
        engine::Templates::unregisterTemplate(tooltipbuilder::toolTipTemplateName);
        DebugDrawHooks::current().drawCross = nullptr;
        PanelTest::TearDown();
    }

    // Takes 60 frames to the second and rounds to whole frames: 1.2 s is 72 steps even if the
    // float product lands slightly below 72.
    void stepSeconds(float seconds) { step(static_cast<int>(std::lround(seconds * 60))); }

    // Buttons become children of the screen in the order they are made, which the sibling index
    // checks rely on.
    engine::Button* makeButton(const std::string& name, engine::Vector2 position = {0, 0}) {
        return uikit::button(screen, name, position, {200, 100});
    }
    ToolTipPopper* bubbleAt(engine::GameObject* source) { return controller->activeToolAtSource(source); }
    static engine::Text* shownText(ToolTipPopper* popper) {
        for (auto* text : popper->gameObject()->getComponentsInChildren<engine::Text>())
            return text; // only the layout in use is active
        return nullptr;
    }
    // True only when the down picture is on and the up picture off, judged by the first picture of
    // each list; neither list may be empty.
    bool fingerIsDown() const {
        return finger->fingerDown.front()->enabled() && !finger->fingerUp.front()->enabled();
    }
    static bool near(const engine::Vector3& a, const engine::Vector3& b) {
        return std::abs(a.x - b.x) < 0.01f && std::abs(a.y - b.y) < 0.01f && std::abs(a.z - b.z) < 0.01f;
    }

    const engine::Vector3 parking{0, -5000, 0};
    PanelMover* notifierPanel = nullptr;
    PopupNotifierPanel* display = nullptr;
    PopupNotifierController* controller = nullptr;
    engine::GameObject* screen = nullptr;
    FingerPointer* finger = nullptr;
    TargetFollower* follower = nullptr;
    // Filled by the timelines in order of their calls. Each test gets a new fixture and so starts
    // with an empty journal.
    std::vector<std::string> timelineJournal;
};

} // namespace uitest
