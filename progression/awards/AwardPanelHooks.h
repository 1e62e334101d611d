#pragma once
// What the award panels need from the layers above them: the full-screen potion tutorial of the
// HUD and the looping award sound. The game installs them at boot; until then the tutorial is
// passed over (its completion runs at once), the loop stays silent and the hooks are listed as
// missing.

#include "foundation/hooks/Hook.h"
#include "gameplay/session/SpecialAbilityType.h"

#include <functional>
#include <string_view>

struct AwardPanelHooks {
    using Completion = std::function<void()>;

    Hook<void(std::string_view tutorialTextKey, SpecialAbilityType kind, Completion completion)>
        showPotionTutorial{"AwardPanelHooks.showPotionTutorial"};
    Hook<void(std::string_view soundEvent)> startLoopingSound{"AwardPanelHooks.startLoopingSound"};
    Hook<void(std::string_view soundEvent)> stopLoopingSound{"AwardPanelHooks.stopLoopingSound"};

    static AwardPanelHooks& current();
};
