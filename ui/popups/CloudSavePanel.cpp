/*
 * Lays the local and the cloud save side by side and reports the player's pick as a bool, true for
 * the cloud one. The question travels through the menu as the panel's context; setPanelContext
 * keeps a copy and panelWillMoveIn fills the labels from it, so the context has to arrive first.
 * Both buttons end in answerWith, which uses up the stored answer.
 */
#include "ui/popups/CloudSavePanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Text.h"
#include "foundation/log/TDebug.h"
#include "foundation/timetext/LocalizedTextHook.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelMover.h"

#include <string>

namespace {

void show(const engine::Handle<engine::Text>& text, std::string_view content) {
    if (engine::Text* t = text.get()) {
        t->setText(std::string(content));
        // Needed because hide may have switched the label off for an earlier question.
        t->gameObject()->setActive(true);
    }
}

void hide(const engine::Handle<engine::Text>& text) {
    if (engine::Text* t = text.get()) t->gameObject()->setActive(false);
}

} // namespace

void CloudSavePanel::ask(const CloudSaveChoiceOffer& offer, CloudSaveChoice::Answer answer) {
    MenuController* menu = MenuController::instance();
    PanelMover* panel = menu != nullptr ? menu->panelWithName(panelName) : nullptr;
    if (panel == nullptr) {
        TDebug::LogError(std::string("[CloudSavePanel] No ") + panelName +
                         " to ask with; keeping the local save.");
        // The answer runs at once, inside ask, so callers must be ready for it before ask returns.
        if (answer) answer(false);
        return;
    }
    MenuController::prepareUI(panelName);
    menu->showPanel(panelName, Question{offer, std::move(answer)});
}

CloudSavePanel::CloudSavePanel() {
    handle("setPanelContext", &CloudSavePanel::setPanelContext);
    handle("panelWillMoveIn", &CloudSavePanel::panelWillMoveIn);
}

void CloudSavePanel::setPanelContext(const std::any& context) {
    // The pointer form of any_cast gives null for another type instead of throwing; the stored
    // question then stays unchanged.
    if (const auto* question = std::any_cast<Question>(&context)) question_ = *question;
}

std::string CloudSavePanel::statistics(int maxWildsLevel, int coinCount) {
    std::string text = LocalizedTextHook::stringForKey("cloud_save_stats");
    // For level 7 and 1234 coins, "<1>" becomes 7 first, then "<2>" becomes 1234.
    text = LocalizedTextHook::fill(std::move(text), "<1>", std::to_string(maxWildsLevel));
    return LocalizedTextHook::fill(std::move(text), "<2>", std::to_string(coinCount));
}

void CloudSavePanel::panelWillMoveIn() {
    const CloudSaveChoiceOffer& offer = question_.offer;
    // Without local progress the left choice is titled as a new game, and its score and time are
    // hidden rather than shown as zeros.
    if (offer.localHasProgress) {
        show(LocalSaveTitle, LocalizedTextHook::stringForKey("cloud_save_local"));
        show(LocalSaveHighScore, statistics(offer.localMaxWildsLevel, offer.localCoinCount));
        show(LocalSaveTime, offer.localLastSaved);
    } else {
        show(LocalSaveTitle, LocalizedTextHook::stringForKey("cloud_save_new"));
        hide(LocalSaveHighScore);
        hide(LocalSaveTime);
    }
    show(CloudSaveTitle, LocalizedTextHook::stringForKey("cloud_save_cloud"));
    show(CloudSaveHighScore, statistics(offer.cloudMaxWildsLevel, offer.cloudCoinCount));
    show(CloudSaveTime, offer.cloudLastSaved);
}

void CloudSavePanel::localSaveWasPressed() {
    answerWith(false);
}

void CloudSavePanel::cloudSaveWasPressed() {
    answerWith(true);
}

void CloudSavePanel::answerWith(bool adoptCloudSave) {
    // One answer per question, however often the buttons are pressed.
    CloudSaveChoice::Answer answer = std::move(question_.answer);
    // A moved-from answer need not be empty, so it is cleared explicitly; the next press then
    // stops at the check below.
    question_.answer = nullptr;
    if (!answer) return;
    if (PanelMover* mover = getComponent<PanelMover>()) mover->movePanelOut();
    // Called last and from a local, so a new question stored during the call does not disturb it.
    answer(adoptCloudSave);
}
