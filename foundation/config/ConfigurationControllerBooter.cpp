/*
 * Boots the configuration as one routine that gives control back to the engine between its steps:
 * load the text, start the script, merge remote settings, drain the queue, apply command-line
 * flags. The queue lives in the shared CommandDispatch, so the loop here just asks whether
 * commands are left. The completion is kept in a member across these frames and called as the last
 * step, when the values are in place.
 */
#include "foundation/config/ConfigurationControllerBooter.h"

#include "foundation/config/BuildTimeFlagLoader.h"

#include "engine/core/RemoteSettings.h"
#include "foundation/config/ConfigurationController.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "foundation/script/CommandDispatch.h"

#include <algorithm>

void ConfigurationControllerBooter::bootstrap(Completion completion) {
    complete = std::move(completion);
    TDebug::LogBlue("[CONFIGBOOTER] running config boot script...");
    startRoutine(slowProcess());
}

engine::Routine ConfigurationControllerBooter::slowProcess() {
    co_await engine::WaitFrame{};

    ConfigurationController* configuration = ConfigurationController::instanceIfPresent();
    if (configuration == nullptr) {
        // Without the text no tuning value exists: the boot stops here, visibly.
        TDebug::LogError("[ConfigurationControllerBooter] Cannot find ConfigurationController to boot it.");
        co_return;
    }
    configuration->loadConfiguration();
    TDebug::Log("[CONFIGBOOTER] Loaded " + std::to_string(configuration->scriptCount()) +
                " scripts of the configuration text");
    co_await engine::WaitFrame{};

    // At least one line a slice: with a scene value of 0 or less the loop below could wait forever
    // on a queue that never shrinks.
    const int budget = std::max(1, queueMax);
    CommandDispatch::bootstrapScripts(budget);
    int slice = 1;
    logSlice(slice);
    co_await engine::WaitFrame{};

    const int merged = getRemoteSettings();
    TDebug::Log("[CONFIGBOOTER] Merged " + std::to_string(merged) +
                " remote settings into the configuration");
    co_await engine::WaitFrame{};

    while (CommandDispatch::shared().hasCommandsToProcess()) {
        CommandDispatch::go(budget);
        logSlice(++slice);
        co_await engine::WaitFrame{};
    }
    TDebug::Log("[CONFIGBOOTER] Configuration complete after " + std::to_string(slice) + " slices");
    // Flags given on the command line outrank the shipped text ("-autoTestingMode yes" switches
    // the bot on although the text keeps it off).
    BuildTimeFlagLoader::applyCommandLineFlags();
    // Moved out and cleared before the call, so the member is already free if the callback boots
    // this object again.
    Completion done = std::move(complete);
    complete = nullptr;
    if (done) done();
}

void ConfigurationControllerBooter::logSlice(int slice) {
    CommandDispatch& d = CommandDispatch::shared();
    TDebug::Log("[CONFIGBOOTER] Slice " + std::to_string(slice) + ": ran " +
                std::to_string(d.linesHandled()) + " commands" +
                (d.hasCommandsToProcess() ? ", more to come" : ", script done"));
}

int ConfigurationControllerBooter::getRemoteSettings() {
    EnvironmentController::Entries entries;
    int merged = 0;
    for (const std::string& key : engine::RemoteSettings::keys()) {
        if (!engine::RemoteSettings::hasKey(key)) continue;
        std::string value = engine::RemoteSettings::getString(key);
        // An empty remote value is skipped so that it cannot blank out a value from the text.
        if (value.empty()) continue;
        std::string blanks = key;
        std::replace(blanks.begin(), blanks.end(), '_', ' ');
        // A key "max_lives" is stored as "max_lives" and as "max lives" but counts once; without
        // an underscore both writes hit the same entry.
        entries[key] = value;
        entries[blanks] = value;
        ++merged;
    }
    if (!entries.empty()) EnvironmentController::addEnvironmentVariables(entries, true);
    return merged;
}
