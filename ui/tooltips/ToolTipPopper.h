#pragma once
// A speech bubble shown at a UI element (its anchor) in one of seven layouts. It plays its
// layout in, stays `showTime` seconds of game time, plays it out and is handed back to the popup
// notifier, which forgets and destroys it. A tap hides it early unless it is undismissable.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "ui/tooltips/ToolTipDirection.h"

#include <functional>
#include <string_view>

namespace engine {
class Text;
}

class ToolTipPopper : public engine::Component {
public:
    using Callback = std::function<void()>;

    // One complete layout per direction: its timeline animator (see ToolTipAnimation) and text.
    engine::Handle<engine::Component> leftAndUpAnimator;
    engine::Handle<engine::Text> leftAndUpToolTipText;
    engine::Handle<engine::Component> rightAndDownAnimator;
    engine::Handle<engine::Text> rightAndDownToolTipText;
    engine::Handle<engine::Component> rightAndOutAnimator;
    engine::Handle<engine::Text> rightAndOutToolTipText;
    engine::Handle<engine::Component> leftAndOutAnimator;
    engine::Handle<engine::Text> leftAndOutToolTipText;
    engine::Handle<engine::Component> leftAndDownAnimator;
    engine::Handle<engine::Text> leftAndDownToolTipText;
    engine::Handle<engine::Component> leftAndLeftAnimator;
    engine::Handle<engine::Text> leftAndLeftToolTipText;
    engine::Handle<engine::Component> floorBoostLeftAnimator;
    engine::Handle<engine::Text> floorBoostToolTipText;

    engine::Handle<engine::GameObject> sourceAnchor;
    float showTime = 4;
    engine::Handle<engine::Component> animatorInUse;
    Callback completeCallback;
    bool dismissable = true;

    // A direction outside the seven uses the leftAndUp layout.
    void showTipAtAnchor(engine::GameObject* anchor, std::string_view tipContent, ToolTipDirection direction,
                         float time, Callback completeCallback);
    void clearTip();
    void tooltipWasPressed();
    bool isHiding() const { return hiding_; }

    // Scene-editing overlay: a cross marking where the bubble sits.
    void onDrawGizmos() override;

private:
    struct Layout {
        engine::Handle<engine::Component>* animator;
        engine::Handle<engine::Text>* text;
    };
    Layout layoutFor(ToolTipDirection direction);
    void showOnlyLayout(const Layout& shown);
    engine::Routine waitForHide();
    void hideTip();
    void hideDidComplete();

    engine::RoutineHandle hideTimer_;
    bool hiding_ = false;
};
