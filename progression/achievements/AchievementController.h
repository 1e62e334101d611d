#pragma once
// The achievements: the catalogue the configuration text defines ("defineAchievement"), one
// tracker per definition made when the boot has ended, the chains started, the player signed in
// to the platform's game services with every tracker reporting there, the reward paid when the
// player collects, and the screens' question whether anything waits to be collected.
//
// Trackers start once the whole boot chain has run (every record, the avatar's included, is
// loaded by then), not in this controller's own boot pass.
//
// Player key "achCon": a list holding one text, carried through unchanged and written at every
// pause.

#include "engine/core/Handle.h"
#include "foundation/singletons/SingletonComponent.h"
#include "platform/gameservices/GameServices.h"
#include "progression/achievements/AchievementDefinition.h"
#include "progression/achievements/AchievementHooks.h"
#include "state/containers/GameStateList.h"
#include "state/pause/IPauseable.h"

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class AchievementHandler;
class Command;
namespace engine {
class GameObject;
class Picture;
} // namespace engine

// One tracker kind: its behaviour key and how to make a tracker of it on an object.
struct AchievementHandlerTemplate {
    std::string behaviourKey;
    std::function<AchievementHandler*(engine::GameObject* object)> make;
};

struct AchievementIcon {
    std::string name;
    std::shared_ptr<engine::Picture> picture;
};

class AchievementController : public SingletonComponent<AchievementController>, public IPauseable {
public:
    static constexpr const char* stateKey = "achCon";

    std::vector<std::shared_ptr<AchievementDefinition>> achievementsInOrder;
    std::map<std::string, std::shared_ptr<AchievementDefinition>> achievementMap;
    std::vector<platform::GameServices::AchievementDescription> loadedAchievements;
    // Scene data: one template per tracker kind, and the icons by name.
    std::vector<AchievementHandlerTemplate> handlerTemplates;
    std::vector<AchievementIcon> achievementIcons;
    std::vector<engine::Handle<AchievementHandler>> activeHandlers;
    bool bootDidComplete = false;
    bool achievementsDidTryLoad = false;
    std::unique_ptr<GameStateList> stateList;
    std::string dailyQuestID;
    std::vector<engine::Handle<AchievementHandler>> chainStartAchievements;

    // The game services the achievements report to; none (the default) means no platform.
    static void useGameServices(std::shared_ptr<platform::GameServices> services);
    static platform::GameServices* gameServices();
    static std::shared_ptr<platform::GameServices> sharedGameServices();

    void defineAchievement(Command& command);
    std::shared_ptr<AchievementDefinition> achievementDefinitionWithID(std::string_view id) const;

    void bootstrap();
    void bootstrapDidComplete();
    void startAchievements();
    // Android and iOS devices, and any build given game services (the desktop's stand-in).
    static bool isSupportedPlatform();
    void authenticationDidComplete(bool success);
    static bool userIsAuthenticated();

    void prepareForPause() override { saveState(); }
    void appDidReturnFromPause() override {}
    void loadState();
    void saveState();

    const AchievementHandlerTemplate* handlerTemplateWithBehaviour(std::string_view key) const;
    void loadAchievementHandlers(const std::shared_ptr<AchievementDefinition>& definition);
    AchievementHandler* handlerWithID(std::string_view id) const;
    std::vector<AchievementHandler*> orderedAchievements() const;
    bool hasUncollectedAchievements() const;
    std::shared_ptr<engine::Picture> getAchievementIcon(std::string_view name) const;

    static void achievementDidComplete(AchievementHandler& handler);
    static void achievementWasCollected(AchievementHandler& handler);
    // The collect action of the achievements screen: pays the reward once, for a tracker that is
    // completed and not collected.
    static void processCompletedAchievement(AchievementHandler& handler);
    static void processAward(std::string_view reward);
    static void awardCoins(int amount);
    static void awardStrength(int amount);
    static void awardShield(int amount);
    static void awardLightning(int amount);
    static void awardIce(int amount);

    void loadAchievementsFromSocial();
    void achievementDescriptionsLoadedFromPlatform(
        std::vector<platform::GameServices::AchievementDescription> list);
    void processLoadedAchievements();
    void processLoadedAchievement(const platform::GameServices::AchievementDescription& description);

    void onDestroy() override;

private:
    void startWhenBootHasEnded();
    void signIn();
    bool achievementsStarted = false;
    bool startingUp = false;
};
