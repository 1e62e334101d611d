#pragma once
// The friends screen (UI group "FacebookPanel"): the player's best level, how many friends play,
// one row per score (the player's own included), highest first, and the friend reward buttons.
// It redraws whenever the social front's data changes, while it is on screen.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <vector>

namespace engine {
class RectTransform;
class Text;
} // namespace engine
class FacebookFriendReward;
class FacebookScore;
class FacebookScoreFrame;

class FacebookPanel : public engine::Component {
public:
    engine::Handle<engine::RectTransform> scrollContainer;
    engine::Handle<engine::Text> highScoreLabel;
    engine::Handle<engine::Text> friendCountRatio;
    std::vector<engine::Handle<FacebookFriendReward>> rewardButtons;
    engine::Handle<engine::Text> loadingLabel;
    engine::Handle<FacebookScoreFrame> firstFrame;
    std::vector<engine::Handle<FacebookScoreFrame>> allFrames;

    FacebookPanel();

    void panelWillMoveIn();
    void panelDidMoveIn();
    void panelWillMoveOut();
    void updateDisplay();
    void updateScores();
    void inviteFriendsWasPressed();
    void logoutButtonWasPressed();

    // The rows shown now, in order.
    int framesShown() const;

private:
    void loadNextFrame(const std::shared_ptr<FacebookScore>& row);
};
