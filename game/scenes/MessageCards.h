#pragma once
// The stock full-screen message and error in the game's own look: a light rounded card on the
// night dim, the text in the body face, dark on the card, and a line telling how to go on.

struct StockPopups;

namespace messagecards {

void dress(const StockPopups& popups);

} // namespace messagecards
