#pragma once
// The economy: the item catalogue and the owned durable items. For now it only registers the
// catalogue's script commands so the configuration text can name them; the catalogue itself
// arrives later.

#include "foundation/script/Command.h"
#include "foundation/singletons/SingletonComponent.h"

class EconomyController : public SingletonComponent<EconomyController> {
public:
    // Registers "defineConsumableItem" and "defineDurableItem".
    void bootstrap();

    void defineConsumableItem(Command& command);
    void defineDurableItem(Command& command);
};
