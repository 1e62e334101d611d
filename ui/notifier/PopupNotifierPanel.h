#pragma once
// The component of the panel "PopupNotifier" that shows one note (its context) and passes a tap
// on to the notifier, which takes the note away early.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <any>

namespace engine {
class Image;
class Text;
} // namespace engine

class PopupNotifierPanel : public engine::Component {
public:
    engine::Handle<engine::Image> floorIcon;
    engine::Handle<engine::Text> speechBubble; // the body
    engine::Handle<engine::Text> sign;         // the title

    PopupNotifierPanel();

    // A context that is not a PopupNote is ignored.
    void setPanelContext(const std::any& theContext);
    void noteWasPressed();
};
