#include "foundation/sheets/ConfigurationSheetBooter.h"

#include "engine/core/GameObject.h"
#include "foundation/log/TDebug.h"
#include "foundation/sheets/ConfigurationTextSheet.h"

void ConfigurationSheetBooter::bootstrap(Completion completion) {
    auto* sheet = gameObject()->getComponent<ConfigurationTextSheet>();
    if (sheet == nullptr) {
        TDebug::LogError("[ConfigurationSheetBooter] Cannot find ConfigurationTextSheet to boot it.");
        return;
    }
    sheet->adoptShippedText();
    sheet->loadConfiguration();
    sheet->getLatestConfigFromCloud(std::move(completion));
}
