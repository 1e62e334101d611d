#include "progression/economy/EconomyController.h"

#include "foundation/script/CommandDispatch.h"

void EconomyController::bootstrap() {
    CommandDispatch& dispatch = CommandDispatch::shared();
    dispatch.registerFunction("defineConsumableItem", [](Command& c) {
        if (EconomyController* economy = instanceIfPresent()) economy->defineConsumableItem(c);
    });
    dispatch.registerFunction("defineDurableItem", [](Command& c) {
        if (EconomyController* economy = instanceIfPresent()) economy->defineDurableItem(c);
    });
}

// The catalogue arrives later; until then the definitions are accepted and kept nowhere.
void EconomyController::defineConsumableItem(Command&) {}
void EconomyController::defineDurableItem(Command&) {}
