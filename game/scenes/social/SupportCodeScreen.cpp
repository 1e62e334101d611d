// The support-code entry ("SupportCodePanel"), opened from the options: a text field for the code
// and a button that redeems it.

#include "game/scenes/social/SocialScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/InputField.h"
#include "engine/core/ui/RectMask2D.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "game/scenes/widgets/Widgets.h"
#include "services/support/SupportCodePanel.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelMover.h"

using engine::GameObject;
using widgets::Place;

// Builds the panel and ties both ways of redeeming, the button and the field's own submit, to the
// same redeemWasPressed, so a change there covers both.
void buildSupportCodeScreen(const MenuRoot& root) {
    widgets::TitledPanel entry =
        widgets::titledPanel(root, SupportCodePanel::panelName, "support_code_title", {940, 1000},
                             {nullptr, "", [] { MenuController::returnToCallingPanel(); }});
    auto* panel = entry.mover->gameObject()->addComponent<SupportCodePanel>();
    widgets::picture(entry.body, "Icon", "icons/icon_gift", Place::top(10, {160, 160}));
    widgets::bodyText(entry.body, "Explain", "support_code_explain", Place::band(190, 170, 30));

    // The field: a card that takes the tap, the code written across it in the bold face.
    GameObject* fieldObject =
        widgets::panel(entry.body, "CodeField", Place::top(390, {760, 170}), widgets::PanelStyle::Card);
    auto* field = fieldObject->addComponent<engine::InputField>();
    field->transition = engine::SelectableTransition::None;
    field->caretColor = palette::textDark;
    field->caretWidth = 6;
    GameObject* area = widgets::box(fieldObject, "TextArea", Place::fill(34));
    // The mask cuts off whatever part of a long code runs past TextArea, so the text stays inside
    // the card's margin.
    area->addComponent<engine::RectMask2D>();
    engine::Text* code = widgets::numberText(area, "Code", Place::fill(), 64, palette::textDark);
    engine::Text* hint = widgets::bodyText(area, "Placeholder", "support_code_hint", Place::fill(),
                                           widgets::kBodySize, palette::textSecondary);
    // The hint is stretched over the whole text area; as a raycast target it could catch the tap
    // meant for the field under it.
    hint->raycastTarget = false;
    field->textComponent = code;
    field->placeholder = hint;
    panel->codeField = field;
    // The listener keeps a handle instead of the raw pointer and asks it again on each submit:
    // once the panel is gone, get() gives null and the submit does nothing. The submitted string
    // is ignored, since the panel has the field itself through codeField.
    engine::Handle<SupportCodePanel> target(panel);
    field->onSubmit().addListener([target](const std::string&) {
        if (SupportCodePanel* p = target.get()) p->redeemWasPressed();
    });

    widgets::button(entry.body, "RedeemButton", "support_code_redeem", widgets::ButtonColour::Green,
                    Place::bottom(10, {600, widgets::kButtonHeight}),
                    widgets::call(panel, &SupportCodePanel::redeemWasPressed, "redeemWasPressed"),
                    "icons/icon_check");
}

void buildSocialScreens(const MenuRoot& root) {
    buildFriendsScreens(root);
    buildShareScreen(root);
    buildSupportCodeScreen(root);
    // The card takes no root: it hangs under its own camera object, which outlives scene loads,
    // and not among the menu's panels.
    buildShareCard();
}
