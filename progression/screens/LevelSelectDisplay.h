#pragma once
// One entry of the level list: "Campfire N", "Level L" and a play button that starts a wilds run
// from that level.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"

namespace engine {
class Text;
}

class LevelSelectDisplay : public engine::Component {
public:
    engine::Handle<engine::Text> CampfireText;
    engine::Handle<engine::Text> LevelText;

    int myLevel() const { return myLevel_; }
    void SetLevel(int level);
    void UpdateDisplay();
    void PlayButtonWasPressed();

private:
    int myLevel_ = 1;
};
