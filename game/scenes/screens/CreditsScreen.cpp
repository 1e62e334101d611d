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

// The name, the version ("<1>") and the test groups ("<2>"), none of them words to translate; the
// prose below it is a localised text of its own.
constexpr const char* kCredits = "Snorvy Quest\n"
                                 "<1>\n"
                                 "<2>";
constexpr float kNamesHeight = 170;

} // namespace

void buildCreditsScreen(const MenuRoot& root) {
    widgets::TitledPanel screen =
        widgets::titledPanel(root, CreditsPanel::panelName, "credits_title", {960, 1400},
                             {nullptr, "", [] { MenuController::returnToCallingPanel(); }});
    auto* credits = screen.mover->gameObject()->addComponent<CreditsPanel>();
    credits->creditsAsset = kCredits;
    credits->creditsText = widgets::bodyText(screen.body, "CreditsText", {},
                                             Place::band(40, kNamesHeight, 10), widgets::kBodySize);
    // Between the names and the button.
    const float top = 40 + kNamesHeight + 50, bottom = widgets::kButtonHeight + 40;
    Place prose = Place::fill(10);
    prose.size = {-20, -(top + bottom)};
    prose.position = {0, (bottom - top) / 2};
    widgets::bodyText(screen.body, "CreditsBody", "credits_body", prose, widgets::kBodySize,
                      palette::textDark, engine::TextAnchor::UpperCenter);
    // Found something wrong? The form gets the version, the test group and the device.
    auto* report = screen.body->addComponent<MenuButtonOpenURL>();
    widgets::button(
        screen.body, "ReportBugButton", "menu_report_bug", widgets::ButtonColour::Purple,
        Place::bottom(0, {560, widgets::kButtonHeight}),
        widgets::call(report, &MenuButtonOpenURL::bugReportButtonWasPressed, "bugReportButtonWasPressed"),
        "icons/icon_info");
}
