#pragma once
// The special offers of the run-end screens: a controller on each screen's offer row and the
// offer tiles under it. The tiles are templates named after their kinds ("SpecialOfferAdCoins",
// ...); a tile made under a row joins that row's controller.

struct MenuRoot;

namespace engine {
class GameObject;
}

namespace offerrows {

// Registers one template per tile kind (once per process is enough; again is harmless).
void registerOfferTileTemplates();

// Fills the offer rows of the continue, game over and not-enough-coins screens already built
// into the menu root.
void fill(const MenuRoot& root);

} // namespace offerrows
