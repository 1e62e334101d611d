// The rate-me question ("RateMePanel"): five stars, the thanks on offer, rate now or no thanks;
// the close button means later.
#include "game/scenes/retention/RetentionScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ui/Text.h"
#include "game/scenes/widgets/Widgets.h"
#include "progression/rateme/RateMePanel.h"
#include "ui/panels/PanelMover.h"

#include <memory>

using engine::GameObject;
using widgets::Place;

// The close button, the bot task and both answer buttons hang on one RateMePanel component, which
// is added to the panel's own object after the frame is built, so the frame comes first and the
// wiring after it.
void buildRateMeScreen(const MenuRoot& root) {
    auto later = std::make_shared<engine::Handle<RateMePanel>>();
    // The close action has to be passed in before the component exists. The lambda therefore keeps
    // a shared handle that is empty until the component is stored in it below, and a press that
    // finds it empty does nothing.
    widgets::TitledPanel screen =
        widgets::titledPanel(root, RateMePanel::panelName, "rate_me_title", {920, 1120},
                             {nullptr, "", [later] {
                                  if (RateMePanel* panel = later->get()) panel->laterButtonWasPressed();
                              }});
    auto* panel = screen.mover->gameObject()->addComponent<RateMePanel>();
    // Of the total weight of 4, no thanks has 1 and the close button 3, so later is drawn about
    // three times in four. RateButton has no entry here.
    addRetentionBotTask(screen.mover->gameObject(), 30, {{"DeclineButton", 1}, {"CloseButton", 3}});
    *later = panel;

    // Five cells of 130 and four gaps of 12 make a row 698 wide.
    GameObject* stars = widgets::row(screen.body, "Stars", Place::top(20, {5 * 130 + 4 * 12, 150}), 12);
    for (int i = 0; i < 5; ++i) {
        // The middle star stands a little taller, like a crown.
        const float side = i == 2 ? 150.0f : 124.0f;
        // The cells are all 130 wide, whatever the picture inside measures, so the middle star at
        // 150 may spill over its cell while the spacing stays even.
        GameObject* star = widgets::box(stars, "Star" + std::to_string(i), Place::inLayout({130, 150}));
        widgets::picture(star, "Icon", "icons/icon_star", Place::at({0, 0}, {side, side}));
    }
    // No text key is given: the wording is left to the component, which gets the text object here.
    panel->message =
        widgets::bodyText(screen.body, "Message", {}, Place::top(210, {780, 220}), widgets::kBodySize + 4);

    // The height holds two buttons and the single gap of 20 between them.
    GameObject* buttons =
        widgets::column(screen.body, "Answers", Place::bottom(0, {600, 2 * widgets::kButtonHeight + 20}), 20);
    widgets::button(buttons, "RateButton", "rate_me_rate", widgets::ButtonColour::Gold,
                    Place::inLayout({600, widgets::kButtonHeight}),
                    widgets::call(panel, &RateMePanel::rateButtonWasPressed, "rateButtonWasPressed"),
                    "icons/icon_star");
    widgets::button(buttons, "DeclineButton", "rate_me_decline", widgets::ButtonColour::Red,
                    Place::inLayout({600, widgets::kButtonHeight}),
                    widgets::call(panel, &RateMePanel::declineButtonWasPressed, "declineButtonWasPressed"));
}
