#include "devtools/google/GoogleDocReaderInstaller.h"

#include "devtools/google/GoogleAPIController.h"
#include "foundation/sheets/GoogleDocRequester.h"

namespace {
const int kOwner = 0;
}

void GoogleDocReaderInstaller::install() {
    GoogleDocRequester::install(
        &kOwner, [](const std::vector<GoogleDocUri>& documents, GoogleDocRequester::Callback callback) {
            GoogleAPIController::requestSpreadsheet(documents, std::move(callback));
        });
}

void GoogleDocReaderInstaller::uninstall() {
    GoogleDocRequester::uninstall(&kOwner);
}
