#pragma once
// The share preview, the panel of the UI group "SharePanel": it shows the picture just captured
// and its button shares it with one of the localised texts (the level filled in) and the link of
// the setting "ShareURL". The context says which card it is: true for a finished guild quest.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <any>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class RawImage;
class Texture2D;
} // namespace engine
class SimpleAnimator;

class SharePanel : public engine::Component {
public:
    static constexpr const char* fallbackText = "#SnorvyQuest";

    engine::Handle<engine::RawImage> shareImage;
    engine::Handle<SimpleAnimator> SharePanelAnimator;
    std::vector<std::string> theWildsShareTextLocKeys;
    std::vector<std::string> questGuildShareTextLocKeys;
    bool buttonWasPressed = false;
    std::shared_ptr<engine::Texture2D> texture;
    bool isSharingQuestGuild = false;

    SharePanel();

    void setPanelContext(const std::any& context);
    void panelWillMoveIn();
    void panelDidMoveIn();
    void panelDidMoveOut();
    void shareButtonWasPressed();

    // The text the button shares, before it is sent.
    std::string shareText() const;

private:
    void loadShareImage();
    void close();
};
