#include "game/scenes/MessageCards.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "game/scenes/widgets/Widgets.h"
#include "ui/popups/FullScreenErrorPanel.h"
#include "ui/popups/FullScreenMessage.h"
#include "ui/popups/StockPopupsBuilder.h"
#include "ui/text/LocalisedOnMoveIn.h"

using engine::GameObject;
using widgets::Place;

namespace {

constexpr engine::Vector2 kCardSize{940, 760};

// Swaps the stock text for the card's own and gives back the text the popup is to fill. The tap
// that dismisses lands on the panel's dim, so nothing on the card takes it.
engine::Text* cardOn(GameObject* panel, engine::Text* stock) {
    if (auto* dim = panel->getComponent<engine::Image>()) dim->setColor(palette::dim);
    if (stock) engine::destroyImmediate(stock->gameObject());
    GameObject* card = widgets::panel(panel, "Card", Place::at({0, 0}, kCardSize));
    card->getComponent<engine::Image>()->raycastTarget = false;
    Place textPlace = Place::fill(64);
    textPlace.size = {-128, -(128 + 110)};
    textPlace.position = {0, 55};
    engine::Text* text =
        widgets::bodyText(card, "Message", {}, textPlace, widgets::kHeadingSize - 10, palette::textDark);
    text->raycastTarget = false;
    engine::Text* more =
        widgets::titleText(card, "TapToContinue", "tap_to_continue",
                           Place::bottom(56, {kCardSize.x - 128, 90}), widgets::kBodySize, palette::forest);
    more->raycastTarget = false;
    if (!panel->getComponent<LocalisedOnMoveIn>()) panel->addComponent<LocalisedOnMoveIn>();
    return text;
}

} // namespace

namespace messagecards {

void dress(const StockPopups& popups) {
    if (FullScreenMessage* message = popups.message)
        message->content = cardOn(message->gameObject(), message->content.get());
    if (FullScreenErrorPanel* error = popups.error)
        error->errorText = cardOn(error->gameObject(), error->errorText.get());
}

} // namespace messagecards
