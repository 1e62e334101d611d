#pragma once
// The share card: a square scene of its own, seen by its own camera and never on screen. Before
// each share it is dressed for the occasion (the wilds card with the level reached and one of its
// enemy slots, or the quest-complete card with the boss), always with the hero as worn now, and
// then captured by the share controller.
//
// The card (camera and canvas) is switched on only while a share is being captured, so it costs
// nothing the rest of the time.

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "foundation/singletons/SingletonComponent.h"

#include <functional>
#include <vector>

namespace engine {
class Camera;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
} // namespace engine

class ShareCamera : public SingletonComponent<ShareCamera> {
public:
    using Completion = std::function<void(bool written)>;

    engine::Handle<engine::Camera> theCamera;
    engine::Handle<engine::Transform> normalizedRenderObject;
    // The card's canvas and everything on it; shown only while a capture is under way.
    engine::Handle<engine::GameObject> cardRoot;
    engine::Handle<engine::GameObject> wildsShare;
    engine::Handle<engine::GameObject> questCompleteShare;
    engine::Handle<engine::Text> levelLabel;
    engine::Handle<engine::RectTransform> avatarParentWilds;
    engine::Handle<engine::RectTransform> avatarParentQuestComplete;
    engine::Vector2 avatarPositionWilds{0, -5};
    engine::Vector2 avatarPositionQuestComplete{-4.7f, -4.4f};
    float avatarScale = 0.1f;
    std::vector<engine::Handle<engine::Image>> enemyOptions;
    engine::Handle<engine::Image> enemyQuestComplete;
    engine::Handle<engine::Image> backgroundWilds;
    engine::Handle<engine::Image> backgroundQuestComplete;
    int captureWidth = 1024;
    int captureHeight = 1024;
    engine::Handle<engine::GameObject> avatar;

    static void screenShot(bool isQuestCompleteShare, Completion completionCallback);

    void setUpWildsShare();
    void setUpQuestCompleteShare();
    void createAvatar(engine::RectTransform* parent, engine::Vector2 position);
    void adjustCamera();

private:
    void showCard(bool shown);
};
