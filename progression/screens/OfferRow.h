#pragma once
// The place on the continue, game over and not-enough-coins screens where special offers show.
// The offers are not part of these screens: whatever offer controller the scene puts on the row
// answers the message "showSpecials" when its screen arrives. An empty row shows nothing.

namespace engine {
class GameObject;
}

namespace OfferRow {
inline constexpr const char* showSpecialsMessage = "showSpecials";
void showSpecials(engine::GameObject* row);
} // namespace OfferRow
