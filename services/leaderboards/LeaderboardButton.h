#pragma once
// The menu button that opens the leaderboard: the Google picture on Google Play, the Apple one
// elsewhere. Signed out, it asks for a new sign-in and says why nothing opened.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>

namespace engine {
class Image;
class Picture;
} // namespace engine

class LeaderboardButton : public engine::Component {
public:
    engine::Handle<engine::Image> icon;
    std::shared_ptr<engine::Picture> googleImage, appleImage;

    void onEnable() override;
    void OnButtonClick();
};
