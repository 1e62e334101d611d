/*
 * Runs the popup from its context to its closing. setPanelContext must come before
 * panelWillMoveIn, which replaces an empty ad placement with the default, and the offers are told
 * to show only after that. The popup hides a visible close button while it is up and restores it
 * after moving out.
 */
#include "progression/screens/NotEnoughCoinsPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/LayoutGroup.h"
#include "foundation/log/TDebug.h"
#include "fx/animation/SimpleAnimator.h"
#include "progression/screens/OfferRow.h"
#include "ui/close/CloseButton.h"
#include "ui/menu/MenuController.h"

#include <map>

namespace {
constexpr const char* panelName = "NotEnoughCoinsPanel";
}

NotEnoughCoinsPanel::NotEnoughCoinsPanel() {
    handle("setPanelContext", [this](const std::any& context) { setPanelContext(context); });
    handle("panelWillMoveIn", [this](const std::any&) { panelWillMoveIn(); });
    handle("panelDidMoveIn", [this](const std::any&) { panelDidMoveIn(); });
    handle("panelWillMoveOut", [this](const std::any&) { panelWillMoveOut(); });
    handle("panelDidMoveOut", [this](const std::any&) { panelDidMoveOut(); });
    handle("offerShouldHide", [this](const std::any&) { offerShouldHide(); });
}

void NotEnoughCoinsPanel::setPanelContext(const std::any& context) {
    // Cleared before the context is checked, so a missing or unusable one cannot leave the
    // previous visit's values behind.
    returnUI.clear();
    adPlacement.clear();
    // The cast matches this exact map type only; any other context gives null and leaves both
    // strings empty.
    const auto* map = std::any_cast<std::map<std::string, std::string>>(&context);
    if (map == nullptr) return;
    if (auto it = map->find("ReturnUI"); it != map->end()) returnUI = it->second;
    if (auto it = map->find("AdPlacement"); it != map->end()) adPlacement = it->second;
}

void NotEnoughCoinsPanel::panelWillMoveIn() {
    if (SimpleAnimator* animator = moveInAnimation.get()) animator->moveToFront();
    // Remembers whether the button was showing, so that closing the popup does not bring up one
    // that was hidden before.
    closeButtonWasActive = CloseButton::isShowing();
    if (closeButtonWasActive) CloseButton::show(false);
    if (adPlacement.empty()) {
        TDebug::LogError("[NotEnoughCoinsPanel] No ad placement was provided via the panel context");
        adPlacement = defaultAdPlacement;
    }
}

void NotEnoughCoinsPanel::panelDidMoveIn() {
    if (SimpleAnimator* animator = moveInAnimation.get()) animator->goForward(nullptr);
    OfferRow::showSpecials(specials.get());
    if (engine::VerticalLayoutGroup* group = specialsLayoutGroup.get()) {
        int active = 0;
        engine::GameObject* row = group->gameObject();
        // Counts after showSpecials, so rows switched on or off while that message is handled are
        // included. Exactly three active children get the tight spacing of 85; any other number
        // gets 160.
        for (size_t i = 0; i < row->childCount(); ++i)
            active += row->child(i)->activeSelf() ? 1 : 0;
        group->spacing = active == 3 ? 85.0f : 160.0f;
    }
}

void NotEnoughCoinsPanel::panelWillMoveOut() {
    if (SimpleAnimator* animator = moveInAnimation.get()) animator->goReverse(nullptr);
}

void NotEnoughCoinsPanel::panelDidMoveOut() {
    if (closeButtonWasActive) CloseButton::show(true);
    closeButtonWasActive = false;
}

void NotEnoughCoinsPanel::cancelWasPressed() {
    if (MenuController* menu = MenuController::instance()) menu->hidePanel(panelName);
}

void NotEnoughCoinsPanel::leaveForTheShop() {
    // Must be cleared before hiding, because panelDidMoveOut reads it to decide whether to restore
    // the close button.
    closeButtonWasActive = false;
    cancelWasPressed();
}

void NotEnoughCoinsPanel::offerShouldHide() {
    // A single offer asking to hide closes the whole popup, and the close button is restored as
    // with cancel.
    cancelWasPressed();
}
