/*
 * Picks the sign's picture on each mid-transition notification, one frame late, from the current
 * quest and the enemy on stage. The observer is registered in start and removed in onDestroy,
 * because its callback holds a bare pointer to this component.
 */
#include "gameplay/camera/InteractionWoodenArea.h"

#include "engine/core/GameObject.h"
#include "engine/core/render/VectorRenderer.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/timing/AnimationHelper.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/scenery/Enemy.h"
#include "gameplay/session/PlaytimeOverseer.h"

void InteractionWoodenArea::start() {
    svgRenderer = gameObject()->getComponent<engine::VectorRenderer>();
    NotificationServer::instance().addObserver(this, kLevelTransitionMid,
                                               Notification::SimpleAction([this] { LevelTransitionMid(); }));
    observing_ = true;
}

void InteractionWoodenArea::onDestroy() {
    if (observing_) NotificationServer::instance().removeObserver(this, kLevelTransitionMid);
    observing_ = false;
}

void InteractionWoodenArea::LevelTransitionMid() {
    // The enemy switches on the same notification; a frame later it is the stage's enemy.
    AnimationHelper::playOnNextFrame(this, [this] { showSign(); });
}

void InteractionWoodenArea::showSign() {
    engine::VectorRenderer* renderer = svgRenderer.get();
    if (!renderer) return;
    PlaytimeOverseer* driver = PlaytimeOverseer::instanceIfPresent();
    const Enemy* enemy = Enemy::instanceIfPresent();
    // The wilds artwork is also the fallback when there is no overseer or no current quest. The
    // enemy test comes last: a training enemy shows the wilds artwork even if the quest is not
    // marked as wilds.
    const bool wilds = !driver || !driver->currentQuest() || driver->currentQuest()->IsWildsQuest ||
                       (enemy && enemy->IsTutorialEnemy());
    renderer->picture = wilds ? TheWildsSVG : QuestGuildSVG;
}
