#pragma once
// The shop screen "ShopPanel": plays the shop music while open and brings back what played
// before, slides its items in, and counts as the store being opened.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class ScrollRect;
}
class SimpleAnimator;

class ShopPanel : public engine::Component {
public:
    engine::Handle<SimpleAnimator> shopItemsPanelMover;
    engine::Handle<engine::ScrollRect> scrollContainer;
    std::string previousMusicKey;
    bool hasMovedInEver = false;

    ShopPanel();

    void panelWillMoveIn();
    void panelDidMoveIn();
    void panelWillMoveOut();
    void scrollContainerToTop();
};
