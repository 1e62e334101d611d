/*
 * Fills the achievement controller with its handler kinds and medal pictures, then creates the
 * rate-me and reminder controllers and puts their boot steps at the end of the boot chain. The
 * main scene assigns the chain as a whole, so this has to be called after that assignment or its
 * steps would be lost.
 */
#include "game/scenes/RetentionServices.h"

#include "engine/core/GameObject.h"
#include "engine/core/render/Picture.h"
#include "foundation/boot/BootController.h"
#include "progression/achievements/AchievementController.h"
#include "progression/achievements/AchievementHandlerAvatar.h"
#include "progression/achievements/AchievementHandlerKinds.h"
#include "progression/rateme/RateMeController.h"
#include "services/notifications/LocalNotificationController.h"

using engine::GameObject;

namespace {

// Pairs a kind's key with a function that adds it to an object. The stated return type turns every
// kind into the common base pointer, so they all fit one list.
template <class Kind> AchievementHandlerTemplate kind() {
    return {Kind::key,
            [](GameObject* object) -> AchievementHandler* { return object->addComponent<Kind>(); }};
}

void fillAchievements(AchievementController& achievements) {
    achievements.handlerTemplates = {kind<AchievementHandlerAvatarPartLevels>(),
                                     kind<AchievementHandlerAvatarUnlocks>(), kind<AchievementHandlerCoins>(),
                                     kind<AchievementHandlerCompleteLevel>(),
                                     kind<AchievementHandlerCompleteQuest>()};
    // The medals the configuration's achievements name.
    for (int i = 1; i <= 6; ++i) {
        // For i = 1 the name is "badge_1" and the picture art/achievements/badge_1.svg. Icons are
        // appended while the handler list above is replaced, so a second call would double the
        // icons only.
        const std::string name = "badge_" + std::to_string(i);
        achievements.achievementIcons.push_back(
            {name, engine::Picture::load("art/achievements/" + name + ".svg")});
    }
}

} // namespace

void addRetentionServices(BootController& boot, AchievementController& achievements) {
    fillAchievements(achievements);

    auto* rateMe = GameObject::create("RateMeController");
    rateMe->addComponent<RateMeController>();
    boot.bootChain.push_back(rateMe->addComponent<RateMeControllerBooter>());

    auto* reminders = GameObject::create("LocalNotificationController");
    reminders->addComponent<LocalNotificationController>();
    boot.bootChain.push_back(reminders->addComponent<LocalNotificationControllerBooter>());
}
