#include "foundation/sheets/ConfigurationTextSheet.h"

#include "foundation/config/ConfigurationController.h"

void ConfigurationTextSheet::adoptShippedText() {
    if (adopted_) return;
    ConfigurationController* controller = ConfigurationController::instance();
    if (controller == nullptr) return;
    adopted_ = true;
    if (localConfigFile.text.empty()) localConfigFile.text = controller->localConfigText().value_or("");
}

void ConfigurationTextSheet::loadConfiguration() {
    adoptShippedText();
    ConfigurationController* controller = ConfigurationController::instance();
    if (controller == nullptr) return;
    std::string text = configFile();
    // An empty text would leave the game without scripts; the controller keeps what it has.
    if (!text.empty()) controller->localConfig = std::move(text);
}
