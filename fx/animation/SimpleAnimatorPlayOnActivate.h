#pragma once
// Plays the SimpleAnimator of its own object forward from the start each time the object is
// activated.

#include "engine/core/Component.h"

class SimpleAnimatorPlayOnActivate : public engine::Component {
public:
    void onEnable() override;
};
