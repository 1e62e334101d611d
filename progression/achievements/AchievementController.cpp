/*
 * Turns achievement definitions into running trackers and carries each one from completion to its
 * reward. Commands fill the catalogue; when the boot chain announces its end, startAchievements
 * builds one handler per definition whose behaviour is known, and sign-in follows. A completed
 * handler is announced, and collecting it marks it, grants the reward, starts the next in its
 * chain and saves. The platform's own list, when it arrives, is checked against the catalogue and
 * causes all trackers to be rebuilt, so handler pointers must not be kept across that.
 */
#include "progression/achievements/AchievementController.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/render/Picture.h"
#include "foundation/bus/FoundationMessages.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/CaseInsensitive.h"
#include "foundation/log/TDebug.h"
#include "foundation/script/CommandDispatch.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "progression/achievements/AchievementHandler.h"
#include "progression/achievements/AchievementReward.h"
#include "progression/awards/AwardPanels.h"
#include "progression/bus/ProgressionMessages.h"
#include "progression/economy/EconomyAnalyticsHook.h"
#include "state/pause/ApplicationPauseController.h"
#include "state/store/GameStateController.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/notifier/PopupNotifierController.h"

#include <exception>

namespace {

// A function-local static is built at first use, so the choice can be made before any controller
// exists. It holds null until useGameServices is called, and the reference returned lets that
// method assign through it.
std::shared_ptr<platform::GameServices>& servicesChoice() {
    static std::shared_ptr<platform::GameServices> services;
    return services;
}

AchievementHooks achievementHooks;

// The ability is granted first and then reported. The analytics callback is optional, so it is
// tested before the call.
void awardPotion(SpecialAbilityType kind, int amount) {
    AwardPanelSpecialAbility::awardSpecialAbility(kind, amount, nullptr);
    EconomyAnalyticsHook& analytics = EconomyAnalyticsHook::current();
    if (analytics.logEventSpecialAbilityAcquired)
        analytics.logEventSpecialAbilityAcquired(amount, kind, "achievement");
}

} // namespace

void AchievementController::useGameServices(std::shared_ptr<platform::GameServices> services) {
    servicesChoice() = std::move(services);
}

// The bare pointer is good only while these services remain the chosen ones; code that holds on to
// them across a change should take sharedGameServices instead.
platform::GameServices* AchievementController::gameServices() {
    return servicesChoice().get();
}

std::shared_ptr<platform::GameServices> AchievementController::sharedGameServices() {
    return servicesChoice();
}

AchievementHooks& AchievementController::hooks() {
    return achievementHooks;
}

// ---- catalogue ----

void AchievementController::defineAchievement(Command& command) {
    std::shared_ptr<AchievementDefinition> definition = AchievementDefinition::fromCommand(command);
    // The id is the map key and the name of the tracker's game object, so a definition without one
    // is reported to the command and dropped.
    if (definition->achievementID.empty()) {
        command.setError("[AchievementController] defineAchievement - the achievement has no id");
        return;
    }
    // The list fixes the order in which trackers are made and the map serves lookups by id. A
    // repeated id adds a second entry to the list, but replaces the first in the map.
    achievementsInOrder.push_back(definition);
    achievementMap[definition->achievementID] = definition;
}

std::shared_ptr<AchievementDefinition>
AchievementController::achievementDefinitionWithID(std::string_view id) const {
    // The id asked for is lowercased before the search; an unknown one gives nullptr.
    const auto found = achievementMap.find(asciiLowercase(id));
    return found == achievementMap.end() ? nullptr : found->second;
}

// ---- boot ----

void AchievementController::bootstrap() {
    // The controller is looked up when the command runs rather than captured, so a definition that
    // arrives while none exists is ignored instead of reaching a dead object.
    CommandDispatch::shared().registerFunction("defineAchievement", [](Command& c) {
        if (AchievementController* achievements = instanceIfPresent()) achievements->defineAchievement(c);
    });
    loadState();
    loadedAchievements.clear();
    // Paired with the deregistration in onDestroy.
    ApplicationPauseController::registerForPauses(this);
}

void AchievementController::bootstrapDidComplete() {
    // Set before the trackers start; processLoadedAchievements waits for it, so a platform list
    // that comes in earlier does not build them too soon.
    bootDidComplete = true;
    startWhenBootHasEnded();
}

// The boot steps after this one finish their second pass after it; the avatar's record, which
// two kinds count, is only complete then. The chain announces its end once every step is done.
void AchievementController::startWhenBootHasEnded() {
    NotificationServer::instance().addObserver(
        this, kBootstrapDidCompleteNotification, Notification::SimpleAction([this] {
            // The observer removes itself so that it answers one announcement. The
            // achievementsStarted flag covers the case of bootstrapDidComplete having registered
            // it again.
            NotificationServer::instance().removeObserver(this, kBootstrapDidCompleteNotification);
            if (achievementsStarted) return;
            achievementsStarted = true;
            // The trackers must exist before sign-in: when the player is already authenticated,
            // signIn reports progress immediately, and it does so through the handlers made here.
            startAchievements();
            if (isSupportedPlatform()) signIn();
        }));
}

void AchievementController::signIn() {
    platform::GameServices* services = gameServices();
    if (services == nullptr) return;
    // An existing authentication is treated like a fresh success, so progress is still reported.
    if (services->isAuthenticated()) {
        authenticationDidComplete(true);
        return;
    }
    // The answer can come after the controller is destroyed, so the callback keeps a handle and
    // checks it instead of capturing this.
    engine::Handle<AchievementController> self(this);
    // A service that throws from authenticate costs only the sign-in; the achievements are already
    // running and carry on without it.
    try {
        services->authenticate([self](bool success) {
            if (AchievementController* controller = self.get())
                controller->authenticationDidComplete(success);
        });
    } catch (const std::exception& e) {
        TDebug::LogError(std::string("[AchievementController] Sign-in failed: ") + e.what());
    }
}

bool AchievementController::isSupportedPlatform() {
    const std::string platformName = engine::Application::platform();
    // Any other platform, such as the desktop, counts as supported once services have been chosen.
    // On the two named ones this can be true with no services, which is why callers test the
    // pointer as well.
    return platformName == "Android" || platformName == "IPhonePlayer" || gameServices() != nullptr;
}

bool AchievementController::userIsAuthenticated() {
    const platform::GameServices* services = gameServices();
    return services != nullptr && services->isAuthenticated();
}

void AchievementController::authenticationDidComplete(bool success) {
    if (!success) {
        TDebug::Log("[AchievementController] Failed to authenticate");
        return;
    }
    TDebug::Log("[AchievementController] Authenticated. Sweet");
    // Progress made before the sign-in could not be reported then, so every live handler reports
    // now.
    for (AchievementHandler* handler : orderedAchievements())
        handler->reportProgressToPlatform();
    const PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
    // Both the playtime overseer and the hook are optional; the high score is passed on only when
    // both are there.
    if (overseer != nullptr && hooks().setHighScore) hooks().setHighScore(overseer->maxWildsLevel());
}

void AchievementController::startAchievements() {
    chainStartAchievements.clear();
    // A second run (after the platform's list came in) makes the trackers afresh.
    for (const auto& old : activeHandlers)
        if (AchievementHandler* handler = old.get()) {
            // Checking is stopped before the object is destroyed, so the old tracker does not go
            // on counting beside its replacement.
            handler->stopCheckingForProgress();
            engine::destroy(handler->gameObject());
        }
    activeHandlers.clear();
    // Fills activeHandlers in catalogue order, and chainStartAchievements with the first link of
    // each chain.
    for (const auto& definition : achievementsInOrder)
        loadAchievementHandlers(definition);
    // While this is set, achievementDidComplete shows no popup. It has to cover the whole loop,
    // because a chain started from saved progress may complete at once.
    startingUp = true;
    // The loop walks a copy, so it does not depend on the list staying unchanged while chains
    // start. Only first links are started here; a later link gets its turn when the one before it
    // is collected.
    for (const auto& start : std::vector(chainStartAchievements))
        if (AchievementHandler* handler = start.get()) handler->startAchievementChain();
    startingUp = false;
}

void AchievementController::loadAchievementHandlers(
    const std::shared_ptr<AchievementDefinition>& definition) {
    // A behaviour key without a template costs just this one achievement: it is logged, and the
    // rest still load.
    const AchievementHandlerTemplate* kind = handlerTemplateWithBehaviour(definition->behaviourKey);
    if (kind == nullptr || !kind->make) {
        TDebug::LogError("[AchievementController] No achievement handler for the behaviour key: " +
                         definition->behaviourKey + " (" + definition->achievementID + ")");
        return;
    }
    auto* object = engine::GameObject::create(definition->achievementID, gameObject());
    AchievementHandler* handler = kind->make(object);
    // The object was made before the handler, so a failed make must take it away again or an empty
    // child would stay under the controller.
    if (handler == nullptr) {
        engine::destroy(object);
        return;
    }
    // The definition goes in before the handler is listed, so whatever is found in activeHandlers
    // already has its id and texts.
    handler->loadWithDefinition(definition);
    if (definition->chainNumber == 1) chainStartAchievements.emplace_back(handler);
    activeHandlers.emplace_back(handler);
}

// ---- record ----

void AchievementController::loadState() {
    stateList = std::make_unique<GameStateList>(stateKey);
    // The text "none" stands in when the record holds no value yet.
    dailyQuestID = stateList->nextString("none");
}

void AchievementController::saveState() {
    // There is no list until loadState has run, so an early save does nothing rather than writing
    // an empty record.
    if (!stateList) return;
    stateList->reset();
    // Values are read back by position, so a new one must be pushed here in the same place where
    // loadState reads it.
    stateList->pushState(dailyQuestID);
    stateList->save();
}

// ---- queries ----

const AchievementHandlerTemplate*
AchievementController::handlerTemplateWithBehaviour(std::string_view key) const {
    // The pointer returned leads into handlerTemplates itself, so it holds only as long as that
    // list is not changed.
    for (const AchievementHandlerTemplate& kind : handlerTemplates)
        if (equalsIgnoringCase(kind.behaviourKey, key)) return &kind;
    return nullptr;
}

// Searches the live trackers, not the catalogue, so an achievement whose handler could not be made
// is not found here even though its definition exists. Handles whose handler is gone are passed
// over.
AchievementHandler* AchievementController::handlerWithID(std::string_view id) const {
    for (const auto& handle : activeHandlers)
        if (AchievementHandler* handler = handle.get();
            handler && equalsIgnoringCase(handler->achievementID(), id))
            return handler;
    return nullptr;
}

// Keeps the catalogue's order and leaves out destroyed handlers, so callers can use the pointers
// without testing them, but only until the trackers are next rebuilt.
std::vector<AchievementHandler*> AchievementController::orderedAchievements() const {
    std::vector<AchievementHandler*> out;
    for (const auto& handle : activeHandlers)
        if (AchievementHandler* handler = handle.get()) out.push_back(handler);
    return out;
}

bool AchievementController::hasUncollectedAchievements() const {
    for (AchievementHandler* handler : orderedAchievements())
        if (handler->needsToBeCollected()) return true;
    return false;
}

std::shared_ptr<engine::Picture> AchievementController::getAchievementIcon(std::string_view name) const {
    for (const AchievementIcon& icon : achievementIcons)
        if (equalsIgnoringCase(icon.name, name)) return icon.picture;
    // A missing icon is logged but is no failure: the completion popup is shown with a null medal.
    TDebug::LogError("[AchievementController] getAchievementIcon - Could not find achievement icon named: " +
                     std::string(name));
    return nullptr;
}

// ---- completing and collecting ----

void AchievementController::achievementDidComplete(AchievementHandler& handler) {
    // The handler updates itself before the announcement, so observers find it already completed.
    // They must read the any as an AchievementHandler pointer, since any_cast needs the exact
    // type.
    handler.achievementDidComplete();
    NotificationServer::instance().postNotification(kAchievementDidComplete, std::any(&handler));
    // Told on the spot, with its medal, wherever the player is; one that was already reached when
    // the game started (a save from before it existed) just waits on its screen.
    AchievementController* controller = instanceIfPresent();
    if (PopupNotifierController::instanceIfPresent() == nullptr || (controller && controller->startingUp))
        return;
    std::shared_ptr<engine::Picture> medal =
        controller && handler.info ? controller->getAchievementIcon(handler.info->iconName) : nullptr;
    PopupNotifierController::showPopup(LocalizationController::stringForKey("achievement_complete_title"),
                                       handler.localizedTitle(), std::move(medal));
}

void AchievementController::achievementWasCollected(AchievementHandler& handler) {
    handler.achievementWasCollected();
}

// The collected mark and the reward go into the same save, handed to the save worker at once, so
// a game killed right after the tap has either both or neither: the reward is never lost or paid
// twice. The tap does not wait for the disk; a kill before the write leaves it to collect again.
void AchievementController::processCompletedAchievement(AchievementHandler& handler) {
    // Stops a second tap from paying again: once markCollected has run, the handler is no longer
    // waiting to be collected.
    if (!handler.needsToBeCollected()) return;
    const std::string reward = handler.reward();
    handler.markCollected();
    processAward(reward);
    // The next link starts before the save, so its state belongs to the same write; observers are
    // told last, when all of it is settled.
    handler.startNextAchievementInChain();
    GameStateController::save();
    NotificationServer::instance().postNotification(kAchievementWasCollected, std::any(&handler));
}

// Grants coins or a potion, or nothing at all. The achievement is already marked as collected by
// now, so a reward turned down here is not offered again.
void AchievementController::processAward(std::string_view reward) {
    const AchievementReward parsed = AchievementReward::parse(reward);
    if (parsed.kind == AchievementReward::Kind::None) {
        // An empty reward is a normal case and passes silently; only text that yields no known
        // kind is worth a warning.
        if (!reward.empty())
            TDebug::LogWarning("[AchievementController] The reward \"" + std::string(reward) +
                               "\" grants nothing");
        return;
    }
    // Zero and negative amounts stop here, so a reward can never take anything away from the
    // player.
    if (parsed.amount <= 0) {
        TDebug::LogWarning("[AchievementController] The reward \"" + std::string(reward) +
                           "\" has no amount; nothing is granted");
        return;
    }
    if (parsed.kind == AchievementReward::Kind::Coins) {
        awardCoins(parsed.amount);
        return;
    }
    awardPotion(parsed.potion, parsed.amount);
}

void AchievementController::awardCoins(int amount) {
    // The grant does not depend on analytics: the coins are awarded even when no callback is set.
    AwardPanelCoins::awardCoins(amount, nullptr);
    EconomyAnalyticsHook& analytics = EconomyAnalyticsHook::current();
    if (analytics.logEventCurrencyAcquiredCoins)
        analytics.logEventCurrencyAcquiredCoins(amount, "achievement");
}

// This and the three methods after it go straight to awardPotion, without processAward's check of
// the amount, so the caller must pass a positive one.
void AchievementController::awardStrength(int amount) {
    awardPotion(SpecialAbilityType::Strength, amount);
}
void AchievementController::awardShield(int amount) {
    awardPotion(SpecialAbilityType::Shield, amount);
}
void AchievementController::awardLightning(int amount) {
    awardPotion(SpecialAbilityType::Lightning, amount);
}
void AchievementController::awardIce(int amount) {
    awardPotion(SpecialAbilityType::Ice, amount);
}

// ---- the platform's list ----

void AchievementController::loadAchievementsFromSocial() {
    platform::GameServices* services = gameServices();
    if (!isSupportedPlatform() || services == nullptr) return;
    engine::Handle<AchievementController> self(this);
    services->loadAchievementDescriptions(
        [self](std::vector<platform::GameServices::AchievementDescription> list) {
            if (AchievementController* controller = self.get())
                controller->achievementDescriptionsLoadedFromPlatform(std::move(list));
        });
}

void AchievementController::achievementDescriptionsLoadedFromPlatform(
    std::vector<platform::GameServices::AchievementDescription> list) {
    // Records that an answer came, even an empty one. An empty list then leaves the running
    // trackers untouched.
    achievementsDidTryLoad = true;
    if (list.empty()) {
        TDebug::LogError("[AchievementController] No achievements found");
        return;
    }
    // Lists add up over repeated loads; only bootstrap clears them.
    loadedAchievements.insert(loadedAchievements.end(), list.begin(), list.end());
    processLoadedAchievements();
}

void AchievementController::processLoadedAchievements() {
    TDebug::Log(std::string("[AchievementController] processLoadedAchievements bootDidComplete: ") +
                (bootDidComplete ? "true" : "false") +
                " achievementsDidTryLoad: " + (achievementsDidTryLoad ? "true" : "false"));
    // Needs both the end of the controller's own boot and an answer from the platform, in
    // whichever order they come.
    if (!bootDidComplete || !achievementsDidTryLoad) return;
    for (const auto& description : loadedAchievements)
        processLoadedAchievement(description);
    // Rebuilds all trackers, including those already running, after the whole list has been
    // compared.
    startAchievements();
}

void AchievementController::processLoadedAchievement(
    const platform::GameServices::AchievementDescription& description) {
    // Only compares: an id unknown to the catalogue is logged, and no definition is made from it.
    if (achievementDefinitionWithID(description.id) == nullptr)
        TDebug::LogError("[AchievementController] CANNOT FIND DEFINITION FOR ACHIEVEMENT: " + description.id);
}

void AchievementController::onDestroy() {
    // The observer captures this, so it must go if the controller is destroyed before the boot
    // chain ends. After a normal boot it has already removed itself.
    NotificationServer::instance().removeObserver(this, kBootstrapDidCompleteNotification);
    ApplicationPauseController::deregisterForPauses(this);
}
