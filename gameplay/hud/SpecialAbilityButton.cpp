#include "gameplay/hud/SpecialAbilityButton.h"

#include "engine/core/ui/Text.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/log/TDebug.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/session/PlaytimeOverseer.h"

void SpecialAbilityButton::onEnable() {
    redraw();
    // A count bought in the shop or spent in the fight must show at once, not at the next
    // time the bar comes in.
    NotificationServer::instance().addObserver(this, kSpecialCountDidChange,
                                               Notification::SimpleAction([this] { redraw(); }));
}

void SpecialAbilityButton::onDisable() {
    NotificationServer::instance().removeObserver(this, kSpecialCountDidChange);
}

void SpecialAbilityButton::redraw() {
    engine::Text* text = TheText.get();
    if (!text) return;
    if (specialAbilityTypeName(SpecialAbility).empty()) {
        TDebug::LogError("[SpecialAbilityButton] Unhandled SpecialAbilityType: " +
                         std::to_string(static_cast<int>(SpecialAbility)));
        text->setText("x0");
        return;
    }
    PlaytimeOverseer* driver = PlaytimeOverseer::instanceIfPresent();
    std::string count = "x";
    text->setText(
        count.append(std::to_string(driver ? driver->getSpecialAbilityBalance(SpecialAbility) : 0)));
}
