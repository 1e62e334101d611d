/*
 * Observes the avatar change message from awake until destruction and answers each one by swapping
 * in a newly built hero. Changes are ignored until the character select step of the tutorial is
 * completed. Awake itself builds nothing, so there is no hero before the first change is handled.
 */
#include "gameplay/avatar/HeroHolder.h"

#include "foundation/bus/NotificationServer.h"
#include "gameplay/avatar/AvatarController.h"
#include "gameplay/bus/GameplayMessages.h"
#include "state/tutorial/TutorialProgress.h"

void HeroHolder::awake() {
    NotificationServer::instance().addObserver(this, kAvatarDidChangeNotification,
                                               Notification::SimpleAction([this] { AvatarDidChange(); }));
    observing_ = true;
}

void HeroHolder::onDestroy() {
    if (observing_) NotificationServer::instance().removeObserver(this, kAvatarDidChangeNotification);
    observing_ = false;
}

void HeroHolder::AvatarDidChange() {
    if (!TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::CharacterSelect)) return;
    AvatarController* avatars = AvatarController::instance();
    if (!avatars) return;
    std::shared_ptr<AvatarMeta> worn = AvatarController::getCurrentAvatar();
    engine::GameObject* hero = avatars->instantiateAvatar2D(worn.get());
    // The old hero is destroyed only after its replacement exists, so a failed build leaves the
    // current one in play.
    if (!hero) return;
    engine::GameObject* parent = HeroIdleAnimation ? HeroIdleAnimation.get() : gameObject();
    hero->setParent(parent, false);
    hero->transform()->setLocalPosition({0, 0, 0});
    hero->transform()->setLocalEulerAngles({0, 0, 0});
    hero->transform()->setLocalScale({1, 1, 1});
    if (engine::GameObject* old = currentHero_.get()) engine::destroy(old);
    currentHero_ = hero;
}
