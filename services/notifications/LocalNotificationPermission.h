#pragma once
// The reminder question ("LocalNotificationPermission"): yes, no, or maybe later. Every answer
// goes back to the screen the question came over.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

class SimpleAnimator;

class LocalNotificationPermission : public engine::Component {
public:
    static constexpr float closeButtonRecheckDelay = 0.3f;

    engine::Handle<SimpleAnimator> mover;

    LocalNotificationPermission();

    void panelWillMoveIn();
    void panelDidMoveIn();
    void panelWillMoveOut();
    void yesButtonWasPressed();
    void noButtonWasPressed();
    void maybeButtonWasPressed();

private:
    void answered(std::string_view response);
    bool hasAnswered = false;
};
