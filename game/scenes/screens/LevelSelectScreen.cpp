// The wilds' level list ("LevelSelectPanel"): one card per campfire reached, each starting a run.
#include "game/scenes/screens/Screens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/ui/Text.h"
#include "fx/animation/SimpleAnimator.h"
#include "fx/animation/parts/SimpleAnimationScale.h"
#include "game/scenes/fight/Curves.h"
#include "game/scenes/widgets/Widgets.h"
#include "progression/screens/LevelSelectDisplay.h"
#include "progression/screens/LevelSelectPanel.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelMover.h"

using engine::GameObject;
using widgets::Place;

namespace {

// One string is both the key the template is registered and instantiated under and the name given
// to the row object.
constexpr const char* kLevelRow = "LevelSelectRow";

// Builds one card. The display component is added before the labels and the button, because it
// keeps the labels and receives the press. Both labels start 190 from the left edge: the picture
// begins at 30 and is 130 wide, so it ends at 160 and leaves a gap of 30.
GameObject* levelRow(GameObject* parent) {
    GameObject* row = widgets::panel(parent, kLevelRow, Place::inLayout({0, 230}), widgets::PanelStyle::Card);
    auto* display = row->addComponent<LevelSelectDisplay>();
    widgets::picture(row, "Campfire", "icons/icon_campfire", Place::corner({0, 0.5f}, {30, 0}, {130, 130}));
    display->CampfireText = widgets::titleText(
        row, "CampfireText", {}, Place::corner({0, 1}, {190, 34}, {380, 90}), widgets::kHeadingSize);
    display->LevelText =
        widgets::bodyText(row, "LevelText", {}, Place::corner({0, 0}, {190, 34}, {380, 70}),
                          widgets::kBodySize, palette::textSecondary, engine::TextAnchor::MiddleLeft);
    // The title label was made without an anchor argument, so its alignment is set here to line it
    // up with the level label.
    display->CampfireText->alignment = engine::TextAnchor::MiddleLeft;
    widgets::button(row, "PlayButton", "level_select_play", widgets::ButtonColour::Green,
                    Place::corner({1, 0.5f}, {30, 0}, {300, widgets::kButtonHeight}),
                    widgets::call(display, &LevelSelectDisplay::PlayButtonWasPressed, "PlayButtonWasPressed"),
                    "icons/icon_play");
    return row;
}

} // namespace

void buildLevelSelectScreen(const MenuRoot& root) {
    // This has to come before the instantiate call below, which finds the row by this key.
    engine::Templates::registerTemplate(kLevelRow, [](GameObject* parent) { return levelRow(parent); });
    widgets::TitledPanel screen =
        widgets::titledPanel(root, LevelSelectPanel::panelName, "level_select_title", {980, 1500},
                             {nullptr, "", [] { MenuController::returnToCallingPanel(); }});
    auto* panel = screen.mover->gameObject()->addComponent<LevelSelectPanel>();
    widgets::bodyText(screen.body, "Hint", "level_select_hint", Place::top(0, {840, 110}), widgets::kBodySize,
                      palette::textSecondary);
    // The list gives up 140 at the top for the hint. Being 140 shorter pulls both edges in by 70,
    // and the shift of 70 downwards puts the bottom edge back where it was and lowers the top by
    // 140. The hint is 110 high, so 30 stays free.
    Place listPlace = Place::fill();
    listPlace.size = {0, -140};
    listPlace.position = {0, -70};
    widgets::ListParts list = widgets::scrollList(screen.body, "Levels", listPlace, 24);
    // The panel gets one finished row to work from. It is left inactive, so a card without texts
    // doesn't show as soon as the screen is built.
    GameObject* first = engine::instantiate(kLevelRow, list.content);
    panel->firstDisplay = first->getComponent<LevelSelectDisplay>();
    first->setActive(false);

    auto* animator = screen.card->addComponent<SimpleAnimator>();
    animator->duration = 0.3f;
    auto* pop = screen.card->addComponent<SimpleAnimationScale>();
    pop->targetTransform = screen.card->transform();
    // The last key lies at the animator's duration of 0.3, so change the two together or the card
    // may not end at scale 1.
    pop->scaleAll = fightcurves::eased({{0, 0.92f}, {0.18f, 1.02f}, {0.3f, 1}});
    panel->levelSelectAnimator = animator;
}
