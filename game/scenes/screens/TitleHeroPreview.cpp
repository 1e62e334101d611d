/*
 * Keeps a copy of the worn avatar as a child of its own object. The panel's arrival and the avatar
 * notification both lead to rebuild(), which destroys the previous copy before it makes another,
 * so copies don't pile up. Observing starts in awake() and ends in onDestroy().
 */
#include "game/scenes/screens/TitleHeroPreview.h"

#include "engine/core/ui/RectTransform.h"
#include "foundation/bus/NotificationServer.h"
#include "gameplay/avatar/AvatarController.h"
#include "gameplay/bus/GameplayMessages.h"
#include "state/tutorial/TutorialProgress.h"

TitleHeroPreview::TitleHeroPreview() {
    handle("panelWillMoveIn", &TitleHeroPreview::panelWillMoveIn);
}

void TitleHeroPreview::awake() {
    NotificationServer::instance().addObserver(this, kAvatarDidChangeNotification,
                                               Notification::SimpleAction([this] {
                                                   // A hidden preview skips the work, since the panel's
                                                   // next arrival rebuilds it anyway.
                                                   if (gameObject()->activeInHierarchy()) rebuild();
                                               }));
    observing_ = true;
}

void TitleHeroPreview::onDestroy() {
    // The registered action captures this, so it must not outlive the component.
    if (observing_) NotificationServer::instance().removeObserver(this, kAvatarDidChangeNotification);
    observing_ = false;
}

void TitleHeroPreview::rebuild() {
    if (engine::GameObject* old = shown_.get()) engine::destroy(old);
    shown_ = nullptr;
    // The old copy is already gone here, so every early return leaves the preview empty.
    if (!TutorialProgress::HasTutorialStepBeenCompleted(TutorialStep::CharacterSelect)) return;
    AvatarController* avatars = AvatarController::instanceIfPresent();
    if (!avatars || !avatars->currentAvatar()) return;
    std::shared_ptr<AvatarMeta> worn = avatars->currentAvatar();
    engine::GameObject* avatar = avatars->instantiateAvatarUI(worn.get(), scaleFactor);
    if (!avatar) return;
    avatar->setParent(gameObject(), false);
    if (auto* rect = avatar->getComponent<engine::RectTransform>()) {
        rect->setAnchors({0.5f, 0}, {0.5f, 0});
        rect->setAnchoredPosition({0, 0});
    }
    // The size comes from the scaleFactor passed at creation, not from the transform.
    avatar->transform()->setLocalScale({1, 1, 1});
    shown_ = avatar;
}
