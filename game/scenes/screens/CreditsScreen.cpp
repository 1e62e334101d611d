// The credits ("CreditsPanel"), with the build's version and its test groups filled in.
#include "game/scenes/screens/Screens.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Text.h"
#include "game/scenes/widgets/Widgets.h"
#include "progression/rateme/MenuButtonOpenURL.h"
#include "progression/screens/CreditsPanel.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelMover.h"

using widgets::Place;

namespace {

// Names are not translated; "<1>" is the version, "<2>" the test groups.
constexpr const char* kCredits = "Snorvy Quest\n"
                                 "Version <1>\n\n"
                                 "Made by the Snorvy Quest team\n\n"
                                 "Pictures drawn and sounds made by hand and by code, all our own.\n\n"
                                 "Fonts: League Spartan, Quicksand, DejaVu Sans, Noto Sans Arabic\n\n"
                                 "<2>";

} // namespace

void buildCreditsScreen(const MenuRoot& root) {
    widgets::TitledPanel screen =
        widgets::titledPanel(root, CreditsPanel::panelName, "credits_title", {960, 1400},
                             {nullptr, "", [] { MenuController::returnToCallingPanel(); }});
    auto* credits = screen.mover->gameObject()->addComponent<CreditsPanel>();
    credits->creditsAsset = kCredits;
    Place textPlace = Place::fill(10);
    textPlace.size = {-20, -(widgets::kButtonHeight + 40)};
    textPlace.position = {0, (widgets::kButtonHeight + 20) / 2};
    credits->creditsText = widgets::bodyText(screen.body, "CreditsText", {}, textPlace, widgets::kBodySize);
    // Found something wrong? The form gets the version, the test group and the device.
    auto* report = screen.body->addComponent<MenuButtonOpenURL>();
    widgets::button(
        screen.body, "ReportBugButton", "menu_report_bug", widgets::ButtonColour::Purple,
        Place::bottom(0, {560, widgets::kButtonHeight}),
        widgets::call(report, &MenuButtonOpenURL::bugReportButtonWasPressed, "bugReportButtonWasPressed"),
        "icons/icon_info");
}
