#pragma once
// A carousel page that stands out while it is its carousel's choice: its pad glows gold and the
// part grows to full size; the pages beside it sit smaller on plain pads.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>

namespace engine {
class Image;
class Picture;
class Transform;
} // namespace engine
class HorizontalScrollSnapOption;

class SelectedPad : public engine::Component {
public:
    engine::Handle<HorizontalScrollSnapOption> option;
    engine::Handle<engine::Image> pad;
    engine::Handle<engine::Transform> grows;
    std::shared_ptr<engine::Picture> plain, selected;
    float besideScale = 0.78f;

    void onEnable() override { refresh(true); }
    void update() override { refresh(false); }

private:
    void refresh(bool always);
    bool shown_ = false;
};
