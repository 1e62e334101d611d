/*
 * Passes the show message to the row; null does nothing.
 */
#include "progression/screens/OfferRow.h"

#include "engine/core/GameObject.h"

void OfferRow::showSpecials(engine::GameObject* row) {
    if (row != nullptr) row->sendMessage(showSpecialsMessage);
}
