#pragma once
// A friend reward on the friends screen: once the player has at least `friendCount` friends who
// play, a press pays `rewardCount` potions, each of a kind drawn on its own, and the reward is
// marked collected under the player key `rewardID`, for good. The log-in kind pays for logging
// in, without a friend count; the avatar-part kind (FacebookFriendRewardAvatarPart) gives a part.
//
// Every potion is granted in the press itself, and the collected mark with them, so a game
// killed while the award panels are still showing neither loses nor repeats a potion (the award
// queue shows the rest at the next start).

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <string>

namespace engine {
class GameObject;
class Image;
class Text;
} // namespace engine
class Pulsate;

class FacebookFriendReward : public engine::Component {
public:
    static constexpr const char* acquisitionSource = "facebook_friends";

    engine::Handle<engine::GameObject> lockIcon;
    engine::Handle<engine::GameObject> tickIcon;
    engine::Handle<engine::GameObject> rewardIcon;
    engine::Handle<engine::Image> buttonBackground;
    engine::Handle<Pulsate> pulser;
    // Optional: says what the reward asks for ("Log in", "3 friends").
    engine::Handle<engine::Text> friendCountLabel;
    std::string rewardID = "FBRW1F";
    int friendCount = 1;
    int rewardCount = 1;
    int rewardsLeftToCollect = 0;

    virtual void updateDisplay();
    virtual void buttonWasPressed();
    virtual void awardItems();
    void recordItemsWereRewarded();

    bool collected() const;
    static int friendsPlaying();

protected:
    void showCaption();
    void showCollected();
    void showOpen(bool locked);
};

class FacebookFriendRewardLogin : public FacebookFriendReward {
public:
    void updateDisplay() override;
    void buttonWasPressed() override;
};
