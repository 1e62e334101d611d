#pragma once
// One row of the friends screen: a friend's (or the player's) face, name and best level, and on
// the player's own row, until the publish permission is granted, a button that posts the level.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class GameObject;
class Image;
class Picture;
class RawImage;
class Text;
} // namespace engine
class FacebookScore;

class FacebookScoreFrame : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Picture>> randomProfileSVGs;
    engine::Handle<engine::Image> fakeProfileSVG;
    engine::Handle<engine::RawImage> rawProfileDisplay;
    engine::Handle<engine::GameObject> postButton;
    engine::Handle<engine::Text> nameLabel;
    engine::Handle<engine::Text> scoreLabel;
    std::shared_ptr<FacebookScore> myScore;

    void setScore(std::shared_ptr<FacebookScore> row);
    void updateButtonDisplay();
    void postScoreWasPressed();

    // "1,234": digit groups of three, no decimals.
    static std::string groupedDigits(int value);
};
