#pragma once
// What the award panels need from the layers above them: the full-screen potion tutorial of the
// HUD and the looping award sound. The game installs them at boot; until then the tutorial is
// passed over (its completion runs at once) and the loop stays silent.

#include "gameplay/session/SpecialAbilityType.h"

#include <functional>
#include <string_view>

struct AwardPanelHooks {
    using Completion = std::function<void()>;

    std::function<void(std::string_view tutorialTextKey, SpecialAbilityType kind, Completion completion)>
        showPotionTutorial;
    std::function<void(std::string_view soundEvent)> startLoopingSound;
    std::function<void(std::string_view soundEvent)> stopLoopingSound;

    static AwardPanelHooks& current() {
        static AwardPanelHooks hooks;
        return hooks;
    }
};
