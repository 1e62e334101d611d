#pragma once
// Brings a panel (a screen or a popup) on and off screen by sliding it from an edge or fading it,
// keeps it parked (inactive, outside the canvas) while it is not needed, and tells the panel's
// components what happens through lifecycle messages broadcast by name to the panel's object and
// its children: "setPanelContext", "panelWillMoveIn", "panelDidMoveIn", "panelAlreadyIn",
// "panelWillMoveOut", "panelDidMoveOut".

#include "engine/core/AnimationCurve.h"
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "foundation/timing/AnimationCurveType.h"
#include "ui/panels/PanelMoverState.h"
#include "ui/panels/PanelTransitionType.h"

#include <any>
#include <functional>
#include <string>

namespace engine {
class CanvasGroup;
class RectTransform;
} // namespace engine

class PanelMover : public engine::Component {
public:
    using Completion = std::function<void()>;

    PanelTransitionType moveInTransitionType = PanelTransitionType::fromBottom;
    AnimationCurveType moveInCurve = AnimationCurveType::easeInEaseOut;
    PanelTransitionType moveOutTransitionType = PanelTransitionType::fromBottom;
    AnimationCurveType moveOutCurve = AnimationCurveType::easeInEaseOut;
    std::string moveInSound;
    std::string moveOutSound;
    float easeIn = 0.35f;
    float easeOut = 0.35f;
    // Opaque to the mover: agreed between whoever shows the panel and the panel's components.
    std::any panelContext;
    float offscreenDistanceFactor = 2;
    std::string goBackToUI;
    PanelMoverState panelState = PanelMoverState::unknown;
    engine::Handle<engine::RectTransform> panelRect;
    engine::Vector3 showPosition{0, 0, 0};
    engine::Handle<engine::RectTransform> rootCanvas;
    engine::Handle<engine::CanvasGroup> opacityGroup;
    bool panelHasBooted = false;

    virtual engine::AnimationCurve curveForMoveIn() const;
    virtual engine::AnimationCurve curveForMoveOut() const;

    void bootstrap();
    void movePanelIn(Completion completion);
    void movePanelIn() { movePanelIn(nullptr); }
    void movePanelOut(Completion completion);
    void movePanelOut() { movePanelOut(nullptr); }
    void movePanelInAfterDelay(float delay, Completion completion);
    void park();
    void forcePark();
    void unpark();
    engine::Vector3 offscreenPosition(PanelTransitionType transition);
    void goBack();
    void goBack(const std::any& context);
    void grabShowPosition();
    void findRootCanvas();
    void setVisible(bool isVisible);
    bool panelDidBoot() const { return panelHasBooted; }

    void onDestroy() override;

private:
    void broadcast(const char* message, const std::any& arg = {});
    void announceMoveIn();
    void findPanelRect();
    void stopMoves();
    void track(engine::RoutineHandle started);
    void setPosition(const engine::Vector3& position);
    // The per-frame step of a slide from start to end; a still transition leaves the panel put.
    std::function<void(float)> slideStep(engine::Vector3 start, engine::Vector3 end, bool still);
    void fadeIn(Completion completion);
    void fadeOut(Completion completion);
    void finishOutOfScene(Completion completion);

    // The slide or fade in flight. Below an inactive ancestor the panel cannot host it and the
    // animation helper runs it instead, so it is stopped by its handle, not with the panel's own
    // routines.
    engine::RoutineHandle move_;
    // A delayed move in waits on a host that stays active while the panel is parked.
    engine::Handle<engine::Component> delayHost_;
    engine::RoutineHandle delayedMove_;
};

// A mover whose easing curves are its own scene data instead of the shared named curves.
class PanelMoverWithCustomAnimation : public PanelMover {
public:
    engine::AnimationCurve moveIn;
    engine::AnimationCurve moveOut;

    engine::AnimationCurve curveForMoveIn() const override { return moveIn; }
    engine::AnimationCurve curveForMoveOut() const override { return moveOut; }
};
