#include "game/boot/ServiceWiring.h"

#include "devtools/debug/GizmoExtensions.h"
#include "devtools/google/GoogleAPIController.h"
#include "devtools/google/GoogleDocReaderInstaller.h"
#include "fx/animation/SimpleAnimator.h"
#include "fx/audio/SoundController.h"
#include "fx/particles/ParticleController.h"
#include "game/boot/AdsWiring.h"
#include "game/boot/GuildWiring.h"
#include "game/boot/RetentionWiring.h"
#include "game/boot/SocialWiring.h"
#include "game/boot/WardrobeWiring.h"
#include "gameplay/puzzle/Puzzle.h"
#include "gameplay/session/SessionHooks.h"
#include "progression/awards/AwardPanelHooks.h"
#include "progression/economy/EconomyAnalyticsHook.h"
#include "progression/economy/EconomyController.h"
#include "services/analytics/SnorvyQuestAnalyticsController.h"
#include "state/cloud/CloudSaveChoice.h"
#include "state/tutorial/TutorialProgress.h"
#include "ui/popups/CloudSavePanel.h"
#include "ui/sound/UISound.h"
#include "ui/tooltips/DebugDraw.h"
#include "ui/tooltips/ToolTipAnimation.h"

void wireGameServices() {
    wireAdServices();
    // Player state reports finished tutorial steps; analytics lies above it.
    TutorialProgress::setStepReporter([](int step) {
        if (auto* analytics = SnorvyQuestAnalyticsController::instance())
            analytics->logEventTutorialStepCompleted(step);
    });
    // Panels and buttons play their sounds through the sound controller above them.
    UISound::setPlayer([](std::string_view key) { SoundController::playSoundEvent(key); });
    // Tooltip bubbles play their timelines through the animator of the effects layer.
    ToolTipAnimation::install(ToolTipAnimation::driverFor<SimpleAnimator>());
    wireSocialServices();
    // A differing cloud save is offered on its own panel, both sides side by side.
    CloudSaveChoice::setAsker(&CloudSavePanel::ask);
    // Gifts of coins and potions are analytics events.
    EconomyAnalyticsHook& gifts = EconomyAnalyticsHook::current();
    gifts.logEventCurrencyAcquiredCoins = [](int amount, std::string_view source) {
        if (auto* analytics = SnorvyQuestAnalyticsController::instance())
            analytics->logEventCurrencyAcquiredCoins(amount, source);
    };
    gifts.logEventSpecialAbilityAcquired = [](int amount, SpecialAbilityType kind, std::string_view source) {
        if (auto* analytics = SnorvyQuestAnalyticsController::instance())
            analytics->logEventSpecialAbilityAcquired(amount, kind, source);
    };
    // The award panels loop their sound under the event's own name.
    AwardPanelHooks& awards = AwardPanelHooks::current();
    awards.startLoopingSound = [](std::string_view event) {
        SoundController::playLoopingEvent(event, event);
    };
    awards.stopLoopingSound = [](std::string_view event) { SoundController::stopLoopingEvent(event); };
    // Owned durable items (the coin increaser) raise the puzzle's coin chances.
    Puzzle::hooks().durableItemIsUnlocked = [](std::string_view itemID) {
        EconomyController* economy = EconomyController::instance();
        return economy != nullptr && economy->durableItemIsUnlocked(itemID);
    };
    // The puzzle's hits and misses burst from where they happen.
    Puzzle::hooks().playParticle = [](std::string_view eventKey, engine::Transform* where) {
        if (auto* particles = ParticleController::instance())
            particles->playParticleEventAtSource(eventKey, where);
    };
    // Spreadsheet requests reach the developers' sheet reader, signed in as the account the run's
    // environment names; by default none, so nothing is asked of the network.
    GoogleAPIController::configure(GoogleAPISettings::fromEnvironment());
    GoogleDocReaderInstaller::install();
    wireGuildServices();
    wireRetentionServices();
    // Tooltip bubbles mark their place with the debug drawing of the developer tools.
    DebugDraw::setCrossDrawer(
        [](const engine::Vector3& at, float size) { GizmoExtensions::DrawCross(at, size); });
    wireGameplayServices();
    wireWardrobeServices();
}

void wireSessionAnalytics(SessionHooks& hooks) {
    hooks.logWildsLevelStarted = [] {
        if (auto* analytics = SnorvyQuestAnalyticsController::instance())
            analytics->logEventWildsLevelStarted();
    };
    hooks.logWildsLevelCompleted = [](int attempts) {
        if (auto* analytics = SnorvyQuestAnalyticsController::instance())
            analytics->logEventWildsLevelCompleted(attempts);
    };
    hooks.logQuestCompleted = [](const std::string& questName, int attempts) {
        if (auto* analytics = SnorvyQuestAnalyticsController::instance())
            analytics->logEventQuestCompletd(questName, attempts);
    };
}
