/*
 * Writes flags as values into the EnvironmentController store, the build's list first and the
 * process arguments after it. bootstrap guards itself with a key in that same store;
 * applyCommandLineFlags does not check the key, so it can be repeated later.
 */
#include "foundation/config/BuildTimeFlagLoader.h"

#include "engine/core/Log.h"
#include "engine/core/PlayerPrefs.h"
#include "foundation/config/CaseInsensitive.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/config/FoundationTuningKeys.h"
#include "foundation/log/TDebug.h"

void BuildTimeFlagLoader::applyFlags(const std::vector<std::string>& items, bool skipRunnerOptions) {
    // A flag given twice is visited twice, but valueOf reads its first occurrence both times, so
    // the first value is stored.
    for (const std::string& item : BuildTimeConfig::flagsOf(items)) {
        // The build's own list is not filtered: there "--x" with a value is stored under "-x", as
        // one dash is cut off.
        if (skipRunnerOptions && item.starts_with("--")) continue;
        // The value keeps its case: addresses, keys and names given as flags are stored as given.
        // Reads that compare words compare them without case.
        const std::string value = BuildTimeConfig::valueOf(items, item, "");
        // A bare flag leaves the stored value and the log level as they were.
        if (value.empty()) continue;
        const std::string name = item.substr(1);
        if (equalsIgnoringCase(name, kVerboseLoggingKey)) {
            if (asciiLowercase(value) == "yes") {
                engine::Log::info("[BuildTimeFlagLoader] Setting Verbose Logging.");
                TDebug::SetLogLevel(TDebug::LogLevel::All);
            } else {
                engine::Log::info("[BuildTimeFlagLoader] Setting No Logging.");
                TDebug::SetLogLevel(TDebug::LogLevel::None);
            }
        }
        EnvironmentController::addEnvironmentValueForKey(value, name);
    }
}

void BuildTimeFlagLoader::bootstrap(Completion completion) {
    if (EnvironmentController::boolForKey(kBuildTimeFlagLoaderDidBootKey)) {
        TDebug::LogBlue("[BuildTimeFlagLoader] Already booted, bailing");
    } else {
        // Set before the flags are applied, so a further call bails out even if no template was
        // found.
        EnvironmentController::addEnvironmentValueForKey("YES", kBuildTimeFlagLoaderDidBootKey);
        const BuildTimeConfig* config = buildTimeConfigTemplate.get();
        if (config == nullptr) {
            TDebug::LogError("[BuildTimeFlagLoader] No Build Time Config Template");
        } else {
            applyFlags(config->commandLineArgs, false);
            // Sits inside the guard, so it counts once per process, and just when a template is
            // set.
            engine::PlayerPrefs::setInt("bootCounter", engine::PlayerPrefs::getInt("bootCounter", 0) + 1);
        }
        // The person starting the game has the last word, template or not.
        applyCommandLineFlags();
    }
    // Reached after bailing out or a missing template as well, so the caller is not left waiting.
    if (completion) completion();
}

void BuildTimeFlagLoader::applyCommandLineFlags() {
    const std::vector<std::string>& args = BuildTimeConfig::processArguments();
    // The size test also covers an empty list, where begin() + 1 would be invalid.
    if (args.size() > 1) applyFlags(std::vector<std::string>(args.begin() + 1, args.end()), true);
}
