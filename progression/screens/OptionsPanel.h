#pragma once
// The options screen ("OptionsMenu"): its achievements and other-games buttons and the badge that
// shows while achievements wait to be collected. The sound, music and shake switches are their
// own button components.
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"

class OptionsPanel : public engine::Component {
public:
    static constexpr const char* panelName = "OptionsMenu";

    engine::Handle<engine::GameObject> achievementBadge;

    OptionsPanel();

    void panelWillMoveIn();
    void updateAchievementBadge();
    void achievementButtonWasPressed();
    void otherGamesWasPressed();
    void creditsButtonWasPressed();
};
