// The cloud-save choice ("SaveGamePanel"): this device's save and the cloud's, each on a card with
// its level, coins and when it was last saved, and a button to play it.
#include "game/scenes/screens/Screens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ui/Text.h"
#include "game/scenes/widgets/Widgets.h"
#include "ui/close/BackButton.h"
#include "ui/panels/PanelMover.h"
#include "ui/popups/CloudSavePanel.h"

#include <memory>

using widgets::Place;

namespace {

struct SideTexts {
    engine::Text* title = nullptr;
    engine::Text* statistics = nullptr;
    engine::Text* lastSaved = nullptr;
};

// One side of the choice. The panel's component fills the texts as the panel moves in.
SideTexts sideCard(engine::GameObject* body, std::string name, float fromTop, std::string_view buttonKey,
                   widgets::ButtonColour colour, widgets::Click onChoose) {
    engine::GameObject* card =
        widgets::panel(body, name, Place::top(fromTop, {864, 500}), widgets::PanelStyle::Card);
    SideTexts texts;
    texts.title = widgets::titleText(card, "Title", {}, Place::top(34, {780, 84}), widgets::kHeadingSize);
    texts.statistics = widgets::bodyText(card, "Statistics", {}, Place::top(130, {780, 64}));
    texts.lastSaved = widgets::bodyText(card, "LastSaved", {}, Place::top(198, {780, 56}),
                                        widgets::kSmallSize, palette::textSecondary);
    widgets::button(card, "ChooseButton", buttonKey, colour, Place::bottom(34, {560, widgets::kButtonHeight}),
                    std::move(onChoose));
    return texts;
}

} // namespace

void buildCloudSaveScreen(const MenuRoot& root) {
    // Closing the panel (its button or the back key) keeps this device's save; the component it
    // calls is made with the panel.
    auto choiceHandle = std::make_shared<engine::Handle<CloudSavePanel>>();
    widgets::TitledPanel screen =
        widgets::titledPanel(root, CloudSavePanel::panelName, "cloud_save_title", {960, 1480},
                             {nullptr, "localSaveWasPressed", [choiceHandle] {
                                  if (CloudSavePanel* c = choiceHandle->get()) c->localSaveWasPressed();
                              }});
    auto* choice = screen.mover->gameObject()->addComponent<CloudSavePanel>();
    *choiceHandle = choice;
    screen.close.object->addComponent<BackButtonPanelControl>();
    widgets::bodyText(screen.body, "Question", "cloud_save_question", Place::top(0, {864, 170}));
    const SideTexts local =
        sideCard(screen.body, "LocalSave", 200, "cloud_save_keep", widgets::ButtonColour::Blue,
                 widgets::call(choice, &CloudSavePanel::localSaveWasPressed, "localSaveWasPressed"));
    const SideTexts cloud =
        sideCard(screen.body, "CloudSave", 740, "cloud_save_use", widgets::ButtonColour::Green,
                 widgets::call(choice, &CloudSavePanel::cloudSaveWasPressed, "cloudSaveWasPressed"));
    choice->LocalSaveTitle = local.title;
    choice->LocalSaveHighScore = local.statistics;
    choice->LocalSaveTime = local.lastSaved;
    choice->CloudSaveTitle = cloud.title;
    choice->CloudSaveHighScore = cloud.statistics;
    choice->CloudSaveTime = cloud.lastSaved;
}
