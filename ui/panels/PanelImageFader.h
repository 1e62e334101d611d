#pragma once
// Fades a backdrop image in and out in step with the panel it belongs to.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Image;
}

class PanelImageFader : public engine::Component {
public:
    engine::Handle<engine::Image> theImage;
    float maxAlpha = 1;

    PanelImageFader();

    void panelWillMoveIn();
    void panelWillMoveOut();

private:
    float duration(bool movingIn) const;
};
