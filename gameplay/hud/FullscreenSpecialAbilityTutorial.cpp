/*
 * Shows one potion's card and calls the waiting completion once the card is closed. showTutorial
 * packs the text key, potion and completion into a context, setPanelContext unpacks it, and the
 * move-in and move-out handlers run the card's animation around the tap that hides the panel. The
 * completion is reached from two places on the way out, and runCompletion makes sure that it fires
 * once.
 */
#include "gameplay/hud/FullscreenSpecialAbilityTutorial.h"

#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "fx/animation/SimpleAnimator.h"
#include "gameplay/config/GameplayTuningKeys.h"
#include "ui/close/CloseButton.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/menu/MenuController.h"
#include "ui/popups/PopupContext.h"

#include <string>

FullscreenSpecialAbilityTutorial::FullscreenSpecialAbilityTutorial() {
    handle("setPanelContext", &FullscreenSpecialAbilityTutorial::setPanelContext);
    handle("panelWillMoveIn", &FullscreenSpecialAbilityTutorial::panelWillMoveIn);
    handle("panelDidMoveIn", &FullscreenSpecialAbilityTutorial::panelDidMoveIn);
    handle("panelWillMoveOut", &FullscreenSpecialAbilityTutorial::panelWillMoveOut);
    handle("panelDidMoveOut", &FullscreenSpecialAbilityTutorial::panelDidMoveOut);
}

void FullscreenSpecialAbilityTutorial::showTutorial(std::string_view contentKey, SpecialAbilityType special,
                                                    Completion completion) {
    MenuController::prepareUI(panelName);
    MenuController* menu = MenuController::instance();
    if (!menu) {
        // With no menu the card can't be shown, so the completion runs at once and the caller's
        // flow is not left waiting.
        if (completion) completion();
        return;
    }
    // any_cast matches exact types, so the key is stored as a std::string; a string_view put in
    // here would not be found by setPanelContext.
    PopupContext context{{"action", std::any(PopupAction(std::move(completion)))},
                         {"key", std::any(std::string(contentKey))},
                         {"special", std::any(special)}};
    menu->showPanel(panelName, std::any(context));
}

void FullscreenSpecialAbilityTutorial::setPanelContext(const std::any& theContext) {
    const auto* context = std::any_cast<PopupContext>(&theContext);
    // A context of another type leaves the text, the picture and the completion as they were.
    if (!context) return;
    // Cleared first, so a context without an action can't run the completion of an earlier card.
    completion_ = nullptr;
    if (auto it = context->find("action"); it != context->end())
        if (const auto* action = std::any_cast<PopupAction>(&it->second)) completion_ = *action;
    std::string text;
    if (auto it = context->find("key"); it != context->end())
        if (const auto* key = std::any_cast<std::string>(&it->second))
            text = LocalizationController::stringForKey(*key);
    auto it = context->find("special");
    const auto* special = it != context->end() ? std::any_cast<SpecialAbilityType>(&it->second) : nullptr;
    std::shared_ptr<engine::Picture> icon;
    if (special) {
        if (const auto index = potionIndex(*special)) {
            icon = specialSVGs[*index];
        } else {
            TDebug::LogError("[FullscreenSpecialAbilityTutorial] Unhandled SpecialAbilityType: " +
                             std::to_string(static_cast<int>(*special)));
        }
        // The lightning text names the damage the configuration gives it.
        if (*special == SpecialAbilityType::Lightning)
            if (size_t at = text.find("<1>"); at != std::string::npos)
                text.replace(
                    at, 3, std::to_string(EnvironmentController::intForKey(kLightningPotionDamageAmountKey)));
    }
    if (engine::Text* label = content.get()) label->setText(text);
    // For a missing or unhandled potion the icon is empty here, which takes the previous card's
    // picture off.
    if (engine::Image* image = specialAbilityIcon.get()) image->picture = icon;
}

void FullscreenSpecialAbilityTutorial::panelWillMoveIn() {
    closeButtonWasShowing_ = CloseButton::isShowing();
    if (closeButtonWasShowing_) CloseButton::show(false);
    // Taps are ignored from here until the move-in animation ends; panelDidTap sets the flag again
    // so that a second tap can't hide the panel twice.
    debounce_ = true;
    if (SimpleAnimator* animator = moveInAnimation.get()) animator->moveToFront();
}

void FullscreenSpecialAbilityTutorial::panelDidMoveIn() {
    // The callback may run after the panel is destroyed, so it goes through a handle instead of a
    // bare pointer. Without an animator it is called directly, or the card could never be tapped
    // away.
    auto ready = [self = engine::Handle<FullscreenSpecialAbilityTutorial>(this)] {
        if (auto* me = self.get()) me->debounce_ = false;
    };
    if (SimpleAnimator* animator = moveInAnimation.get())
        animator->goForward(ready);
    else
        ready();
}

void FullscreenSpecialAbilityTutorial::panelDidTap() {
    if (debounce_) return;
    debounce_ = true;
    if (MenuController* menu = MenuController::instance()) menu->hidePanel(panelName);
}

void FullscreenSpecialAbilityTutorial::panelWillMoveOut() {
    auto finish = [self = engine::Handle<FullscreenSpecialAbilityTutorial>(this)] {
        if (auto* me = self.get()) me->runCompletion();
    };
    if (SimpleAnimator* animator = moveInAnimation.get())
        animator->goReverse(finish);
    else
        finish();
}

void FullscreenSpecialAbilityTutorial::panelDidMoveOut() {
    // A panel parked before its card has shrunk away stops the card's timeline with it; the
    // award waiting on the card must go on all the same.
    runCompletion();
    if (closeButtonWasShowing_) CloseButton::show(true);
}

void FullscreenSpecialAbilityTutorial::runCompletion() {
    // The member is emptied before the call. The second of the two callers then finds nothing to
    // run, and a completion that opens this card again can store a new one without it being wiped
    // on return.
    Completion done = std::move(completion_);
    completion_ = nullptr;
    if (done) done();
}
