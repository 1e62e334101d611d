// The hooks of foundation/: the spreadsheet reader of the developer tools.
#include "game/boot/LayerWiring.h"

#include "devtools/google/GoogleAPIController.h"
#include "devtools/google/GoogleDocReaderInstaller.h"

void wireFoundationHooks() {
    // Spreadsheet requests reach the developers' sheet reader, signed in as the account the run's
    // environment names; by default none, so nothing is asked of the network.
    GoogleAPIController::configure(GoogleAPISettings::fromEnvironment());
    GoogleDocReaderInstaller::install();
}
