#pragma once
// The game's configuration text as a remote sheet: a newer copy from the configuration server,
// once cached, replaces the text the ConfigurationController splits into scripts.
//
// Loading only hands the text to the controller; it never re-splits the scripts, which the
// configuration step may be running at that moment. So a cached copy takes effect in the boot in
// which the sheet loads before the configuration step, and a copy that arrives during a run takes
// effect at the next start (or the next loadConfiguration of the controller).

#include "foundation/sheets/GoogleDocConfig.h"

class ConfigurationTextSheet : public GoogleDocConfig {
public:
    // Scene data: the game's version text, and the name of the cache file in the documents folder.
    std::string appVersion = "1.0.0";
    std::string cacheFileName = "configuration_sheet.txt";

    ConfigurationTextSheet() { localConfigFile.name = "configuration"; }

    // Takes the controller's shipped text as the text to fall back on (once, before any load).
    void adoptShippedText();

    void loadConfiguration() override;
    std::string configurationName() const override { return cacheFileName; }
    bool shouldLoadFromCloud() override { return !serverUrl().empty(); }
    std::string bundleVersion() const override { return appVersion; }

private:
    bool adopted_ = false;
};
