/*
 * Dresses a hidden card and has it photographed for sharing. screenShot switches the card on,
 * fills one of two layouts, fits the scene to the camera and passes that camera to
 * ShareController; the callback switches the card off again and reports the result. Enemy, scenery
 * and level are read from the running game at that moment. The hero is created anew for each share
 * and stays on the card until the next one replaces it.
 */
#include "services/sharing/ShareCamera.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/render/Camera.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "gameplay/avatar/AvatarController.h"
#include "gameplay/scenery/BackgroundManager.h"
#include "gameplay/scenery/Enemy.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "services/sharing/ShareController.h"
#include "ui/localisation/LocalizationController.h"

namespace {

// The enemy of the stage; before any fight, the first of the roster.
std::shared_ptr<engine::Picture> currentEnemy() {
    const Enemy* enemy = Enemy::instanceIfPresent();
    if (enemy == nullptr) return nullptr;
    if (enemy->CurrentEnemy()) return enemy->CurrentEnemy();
    // With an empty roster the tutorial enemy stands in. Where no Enemy exists at all the result
    // is null, which showPicture turns into a hidden slot.
    return enemy->AllEnemies.empty() ? enemy->TutorialEnemy : enemy->AllEnemies.front();
}

// The scenery of the stage; before any fight, the first one.
std::shared_ptr<engine::Picture> currentBackground() {
    const BackgroundManager* scenery = BackgroundManager::instanceIfPresent();
    if (scenery == nullptr) return nullptr;
    if (scenery->CurrentBackground()) return scenery->CurrentBackground();
    return scenery->AllBackgrounds.empty() ? nullptr : scenery->AllBackgrounds.front();
}

// A slot shows its picture, or nothing (never a blank rectangle).
void showPicture(engine::Image* slot, std::shared_ptr<engine::Picture> picture) {
    if (slot == nullptr) return;
    slot->picture = std::move(picture);
    // Tests the slot's own picture because the parameter has just been moved from.
    slot->setEnabled(slot->picture != nullptr);
}

void setShown(const engine::Handle<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* o = object.get()) o->setActive(shown);
}

} // namespace

void ShareCamera::screenShot(bool isQuestCompleteShare, Completion completionCallback) {
    ShareCamera* card = instance();
    // Without a card the caller still gets its answer, false, before this call returns.
    if (card == nullptr) {
        if (completionCallback) completionCallback(false);
        return;
    }
    card->showCard(true);
    if (isQuestCompleteShare)
        card->setUpQuestCompleteShare();
    else
        card->setUpWildsShare();
    // Has to run before the capture: it also looks up theCamera when none was assigned, and the
    // capture call below passes that camera on.
    card->adjustCamera();
    // A handle, not the raw pointer, as the card may be destroyed before the capture ends. The
    // completion is called even then, and otherwise after the card is switched off.
    engine::Handle<ShareCamera> self(card);
    ShareController::CaptureScreenshot(
        card->theCamera.get(), card->captureWidth, card->captureHeight,
        [self, completionCallback = std::move(completionCallback)](bool written) {
            if (ShareCamera* shown = self.get()) shown->showCard(false);
            if (completionCallback) completionCallback(written);
        });
}

void ShareCamera::showCard(bool shown) {
    if (engine::Camera* camera = theCamera.get()) camera->setEnabled(shown);
    setShown(cardRoot, shown);
}

void ShareCamera::setUpWildsShare() {
    // Both layouts are set each time, because the previous share may have left the other one
    // active.
    setShown(wildsShare, true);
    setShown(questCompleteShare, false);
    if (engine::Text* label = levelLabel.get()) {
        const PlaytimeOverseer* overseer = PlaytimeOverseer::instanceIfPresent();
        std::string text = LocalizationController::stringForKey("level_current_a");
        const std::string level = std::to_string(overseer != nullptr ? overseer->currentLevel() : 0);
        // Replaces the first "<1>" only: a text like "Level <1>" at level 12 becomes "Level 12",
        // and a text without the mark is shown unchanged.
        if (const size_t at = text.find("<1>"); at != std::string::npos) text.replace(at, 3, level);
        label->setText(text);
    }
    createAvatar(avatarParentWilds.get(), avatarPositionWilds);
    // Picks one slot at random for the enemy. The -1 for an empty list matches no index, and the
    // loop switches the other slots off so that an earlier share's pick doesn't linger.
    const int shown =
        enemyOptions.empty() ? -1 : engine::Random::range(0, static_cast<int>(enemyOptions.size()));
    for (int i = 0; i < static_cast<int>(enemyOptions.size()); ++i) {
        engine::Image* slot = enemyOptions[static_cast<size_t>(i)].get();
        if (slot == nullptr) continue;
        slot->gameObject()->setActive(i == shown);
        if (i == shown) showPicture(slot, currentEnemy());
    }
    showPicture(backgroundWilds.get(), currentBackground());
}

void ShareCamera::setUpQuestCompleteShare() {
    setShown(wildsShare, false);
    setShown(questCompleteShare, true);
    createAvatar(avatarParentQuestComplete.get(), avatarPositionQuestComplete);
    showPicture(enemyQuestComplete.get(), currentEnemy());
    showPicture(backgroundQuestComplete.get(), currentBackground());
}

void ShareCamera::createAvatar(engine::RectTransform* parent, engine::Vector2 position) {
    // Gone at once, so a second share in the same frame still leaves one hero on the card.
    if (engine::GameObject* old = avatar.get()) engine::destroyImmediate(old);
    avatar = {};
    AvatarController* avatars = AvatarController::instance();
    // The old hero is already gone by now, so leaving early here gives a card without a hero, not
    // one with outdated looks.
    if (avatars == nullptr || parent == nullptr) return;
    engine::GameObject* hero =
        avatars->instantiateAvatarUI(AvatarController::getCurrentAvatar().get(), avatarScale);
    if (hero == nullptr) return;
    // Parented first, since the position and angles below are relative to the parent. The anchored
    // position follows the zeroing so that the given position has the last word.
    hero->setParent(parent->gameObject(), true);
    hero->transform()->setLocalPosition({0, 0, 0});
    if (auto* rect = hero->getComponent<engine::RectTransform>()) rect->setAnchoredPosition(position);
    hero->transform()->setLocalEulerAngles({0, 0, 0});
    avatar = hero;
}

void ShareCamera::adjustCamera() {
    if (!theCamera) theCamera = getComponent<engine::Camera>();
    engine::Camera* camera = theCamera.get();
    if (camera == nullptr) return;
    if (engine::Transform* unit = normalizedRenderObject.get()) {
        // orthographicSize is half the height the camera sees, so a size of 5 gives a scale of 10
        // and a one-unit object fills the view from top to bottom.
        const float span = 2 * camera->orthographicSize;
        unit->setLocalScale({span, span, span});
    }
}
