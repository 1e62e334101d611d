#pragma once
// The worn hero on a menu screen, in its flat UI form: rebuilt as its panel arrives and whenever
// the worn avatar changes while it is shown.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class TitleHeroPreview : public engine::Component {
public:
    float scaleFactor = 2.6f;

    void rebuild();

    TitleHeroPreview();
    void panelWillMoveIn() { rebuild(); }

    void awake() override;
    void onDestroy() override;

private:
    engine::Handle<engine::GameObject> shown_;
    bool observing_ = false;
};
