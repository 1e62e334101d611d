// The maker's other games ("OtherGamesPanel"), reached from the options: a word about them and
// the way to the maker's page, whose address is the setting "maker games url".
#include "game/scenes/screens/Screens.h"

#include "game/scenes/retention/RetentionScreens.h"

#include "engine/core/GameObject.h"
#include "game/scenes/widgets/Widgets.h"
#include "progression/rateme/MenuButtonOpenURL.h"
#include "progression/screens/OptionsPanel.h"
#include "services/ios/TiOSBridges.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelMover.h"

using widgets::Place;

void buildOtherGamesScreen(const MenuRoot& root) {
    widgets::TitledPanel screen =
        widgets::titledPanel(root, "OtherGamesPanel", "other_games_title", {920, 1060},
                             {nullptr, "", [] { MenuController::showUI(OptionsPanel::panelName); }});
    screen.mover->gameObject()->addComponent<ReportOtherDoraruRivadPanelOpened>();
    // The bot leaves without opening the browser.
    addRetentionBotTask(screen.mover->gameObject(), 15, {{"CloseButton", 1}});
    widgets::picture(screen.body, "Map", "icons/icon_quest_wilds", Place::top(20, {240, 240}));
    widgets::bodyText(screen.body, "Hint", "other_games_hint", Place::top(290, {780, 200}),
                      widgets::kBodySize);
    auto* page = screen.body->addComponent<MenuButtonOpenURL>();
    page->urlConfigKey = "maker games url";
    widgets::button(screen.body, "MakerPageButton", "other_games_visit", widgets::ButtonColour::Green,
                    Place::bottom(10, {600, widgets::kButtonHeight}),
                    widgets::call(page, &MenuButtonOpenURL::buttonWasPressed, "buttonWasPressed"),
                    "icons/icon_play");
}
