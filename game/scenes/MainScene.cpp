#include "game/scenes/SceneBuilders.h"

#include "devtools/autotest/AutotestControllerBooter.h"
#include "engine/core/GameObject.h"
#include "foundation/boot/BootController.h"
#include "foundation/config/ConfigurationController.h"
#include "foundation/config/ConfigurationControllerBooter.h"
#include "foundation/timing/AnimationHelper.h"
#include "fx/audio/GameSoundLibrary.h"
#include "fx/audio/SoundBooter.h"
#include "fx/audio/SoundController.h"
#include "fx/factory/ObjectFactory.h"
#include "fx/factory/ObjectFactoryBooter.h"
#include "fx/particles/ParticleController.h"
#include "fx/particles/ParticleControllerBooter.h"
#include "fx/particles/ParticleEffects.h"
#include "game/boot/MissingHooksReport.h"
#include "game/scenes/AdServices.h"
#include "game/scenes/AutotestBot.h"
#include "game/scenes/Curves.h"
#include "game/scenes/DebugTools.h"
#include "game/scenes/RetentionServices.h"
#include "game/scenes/SocialServices.h"
#include "game/scenes/fight/AvatarParts.h"
#include "game/scenes/fight/FightEffects.h"
#include "game/scenes/fight/Playfield.h"
#include "gameplay/avatar/AvatarController.h"
#include "gameplay/avatar/AvatarControllerBooter.h"
#include "gameplay/boot/PlayerRecordsBooter.h"
#include "gameplay/flow/GameFlowController.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "progression/achievements/AchievementController.h"
#include "progression/boot/AchievementControllerBooter.h"
#include "progression/boot/EconomyBooter.h"
#include "progression/boot/QuestControllerBooter.h"
#include "progression/economy/EconomyController.h"
#include "progression/quests/QuestController.h"
#include "services/analytics/SnorvyQuestAnalyticsController.h"
#include "state/clock/TimeController.h"
#include "state/cloud/GameStateCloudBooter.h"
#include "state/device/InternetReachability.h"
#include "state/pause/ApplicationPauseController.h"
#include "state/segments/SegmentController.h"
#include "state/segments/SegmentControllerBooter.h"
#include "state/store/GameStateController.h"
#include "state/time/CloudTime.h"
#include "ui/localisation/LocalizationBooter.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/localisation/ShippedLanguages.h"
#include "ui/text/FontBooter.h"

using engine::GameObject;

namespace {

// A controller object with its boot step beside it.
template <class Controller, class Booter> Booter* controllerWithBooter(const char* name) {
    auto* object = GameObject::create(name);
    object->addComponent<Controller>();
    return object->addComponent<Booter>();
}

template <class Step> Step* service(const char* name) {
    return GameObject::create(name)->addComponent<Step>();
}

} // namespace

void buildMainScene(engine::Scene& /*scene*/, const GameSceneOptions& options) {
    setAnimationCurves(*GameObject::create("AnimationHelper")->addComponent<AnimationHelper>());
    GameObject::create("ApplicationPauseController")->addComponent<ApplicationPauseController>();
    auto* analytics = GameObject::create("Analytics")->addComponent<SnorvyQuestAnalyticsController>();

    auto* gameState = service<GameStateController>("GameStateController");
    // The cloud's switch is a tuning value: its step waits for the configuration.
    auto* cloudSave = gameState->gameObject()->addComponent<GameStateCloudBooter>();
    auto* segments = controllerWithBooter<SegmentController, SegmentControllerBooter>("SegmentController");
    auto* clock = service<TimeController>("TimeController");
    auto* cloudTime = service<CloudTime>("CloudTime");
    auto* economy = controllerWithBooter<EconomyController, EconomyBooter>("EconomyController");
    auto* achievements =
        controllerWithBooter<AchievementController, AchievementControllerBooter>("AchievementController");
    auto* quests = controllerWithBooter<QuestController, QuestControllerBooter>("QuestController");
    quests->needsCompletion = true;
    auto* configuration = controllerWithBooter<ConfigurationController, ConfigurationControllerBooter>(
        "ConfigurationController");

    auto* localisationObject = GameObject::create("LocalizationController");
    auto* localisationController = localisationObject->addComponent<LocalizationController>();
    ShippedLanguages::applyTo(*localisationController);
    auto* localisation = localisationObject->addComponent<LocalizationBooter>();
    // The title and button sizes of the first screens, drawn before they are needed.
    auto* fonts = GameObject::create("FontBooter")->addComponent<FontBooter>();
    if (localisationController->interfaceFont) {
        CacheFont title;
        title.TheFont = localisationController->interfaceFont;
        title.MinSizeToCache = 48;
        title.MaxSizeToCache = 64;
        fonts->FontsToCache.push_back(title);
    }
    auto* reachability = service<InternetReachability>("InternetReachability");
    auto* soundObject = GameObject::create("SoundController");
    buildSoundLibrary(*soundObject->addComponent<SoundController>());
    auto* sound = soundObject->addComponent<SoundBooter>();
    // Effect templates join the factory's list as the effects arrive.
    auto* factory = controllerWithBooter<ObjectFactory, ObjectFactoryBooter>("ObjectFactory");
    auto* particleObject = GameObject::create("ParticleController");
    registerParticleEffects(*particleObject->addComponent<ParticleController>(), nullptr,
                            fightEffectRecipes());
    auto* particles = particleObject->addComponent<ParticleControllerBooter>();
    makeParticleCamera();

    auto* flow = GameObject::create("GameFlowController")->addComponent<GameFlowController>();
    auto* overseer = GameObject::create("PlaytimeOverseer")->addComponent<PlaytimeOverseer>();
    auto* avatarObject = GameObject::create("AvatarController");
    fillAvatarTemplates(*avatarObject->addComponent<AvatarController>());
    buildAvatarWorkspace(*avatarObject->getComponent<AvatarController>());
    auto* avatars = avatarObject->addComponent<AvatarControllerBooter>();
    auto* records = service<PlayerRecordsBooter>("PlayerRecordsBooter");
    buildPlayfield(*overseer);

    auto* boot = GameObject::create("BootController")->addComponent<BootController>();
    boot->preBootEvent.addListener(flow, &GameFlowController::preBoot);
    boot->gameStartEvent.addListener(flow, &GameFlowController::gameStartAfterLoad);
    // By the end of the boot every hook is in, those the scene's own components install included.
    boot->gameStartEvent.addListener([] { logMissingHooks(); });
    // Boot order. The player state comes first; the steps that register content commands come
    // before the configuration step, and everything that reads tuning values after it.
    // Network time reads its servers from the configuration.
    // The progress and avatar records are read right after the store, so every later step sees
    // the player's balances; the avatar's templates are booted once the tuning values are in.
    boot->bootChain = {gameState,    records,       segments,  clock,     economy,      achievements,
                       quests,       configuration, cloudSave, cloudTime, localisation, fonts,
                       reachability, analytics,     avatars,   sound,     factory,      particles};
    addAdServices(*boot);
    addRetentionServices(*boot, *achievements->gameObject()->getComponent<AchievementController>());
    // Links are read once everything a redemption shows and grants is up.
    for (BootableComponent* step : buildSocialServices(options.openedWithLink))
        boot->bootChain.push_back(step);
    // The bot and its frame capture read their switches once everything else is up.
    AutotestControllerBooter* autotest = autotestbot::makeBooter();
    autotest->needsCompletion = true;
    boot->bootChain.push_back(autotest);
}
