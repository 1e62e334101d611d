/*
 * Keeps music, scroll position and the items' slide in step with the panel's movement messages.
 * Moving in resets the list and saves the current music key before the shop loop starts. The items
 * slide forward once the panel has arrived; moving out runs them in reverse and restores the saved
 * music.
 */
#include "progression/shop/ShopPanel.h"

#include "engine/core/Engine.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/ScrollRect.h"
#include "fx/animation/SimpleAnimator.h"
#include "fx/audio/SoundController.h"
#include "progression/screens/GuildScreenHooks.h"

ShopPanel::ShopPanel() {
    handle("panelWillMoveIn", [this](const std::any&) { panelWillMoveIn(); });
    handle("panelDidMoveIn", [this](const std::any&) { panelDidMoveIn(); });
    handle("panelWillMoveOut", [this](const std::any&) { panelWillMoveOut(); });
}

void ShopPanel::scrollContainerToTop() {
    engine::ScrollRect* scroll = scrollContainer.get();
    if (scroll == nullptr) return;
    // Leftover scrolling is stopped first, since it could carry the content away again after the
    // reset.
    scroll->stopMovement();
    if (engine::RectTransform* content = scroll->content.get())
        content->setAnchoredPosition({content->anchoredPosition().x, 0});
}

void ShopPanel::panelWillMoveIn() {
    scrollContainerToTop();
    if (SimpleAnimator* mover = shopItemsPanelMover.get()) mover->moveToFront();
    if (SoundController* sound = engine::findObjectOfType<SoundController>()) {
        // Must be read before the crossfade below changes the current music. With no current key
        // it stays empty, which panelWillMoveOut turns into kMainMusicKey.
        previousMusicKey = sound->getCurrentMusicEventKey().value_or("");
        sound->crossfadeToMusic("MUSIC_Shop_Loop", 0.0f);
    }
    hasMovedInEver = true;
    if (auto& log = GuildScreenHooks::current().logEventStoreOpened) log();
}

void ShopPanel::panelDidMoveIn() {
    if (SimpleAnimator* mover = shopItemsPanelMover.get()) {
        mover->moveToFront();
        mover->goForward(nullptr);
    }
}

void ShopPanel::panelWillMoveOut() {
    if (SimpleAnimator* mover = shopItemsPanelMover.get()) {
        mover->moveToEnd();
        mover->goReverse(nullptr);
    }
    // A move-out before the first move-in has no music to restore.
    if (!hasMovedInEver) return;
    if (SoundController* sound = engine::findObjectOfType<SoundController>())
        sound->crossfadeToMusic(previousMusicKey.empty() ? SoundController::kMainMusicKey : previousMusicKey, 0.0f);
    previousMusicKey.clear();
}
