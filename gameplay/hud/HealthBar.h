#pragma once
// The current enemy's remaining hit points: a bar and "left/total".

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Slider;
class Text;
} // namespace engine

class HealthBar : public engine::Component {
public:
    engine::Handle<engine::Slider> healthBarSlider;
    engine::Handle<engine::Text> healthBarText;

    void redraw();

    void start() override;
    void onEnable() override { redraw(); }
    void onDestroy() override;

private:
    bool observing_ = false;
};
