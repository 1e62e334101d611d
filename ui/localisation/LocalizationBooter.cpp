/*
 * Runs the controller through its start in a fixed order: choose the language, load it a frame
 * later, start the glyph precache a frame after that, and only then report completion. The patch
 * follows in bootstrapDidComplete. The controller is looked up again at every stage instead of
 * being kept.
 */
#include "ui/localisation/LocalizationBooter.h"

#include "engine/core/Random.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "foundation/timing/AnimationHelper.h"
#include "ui/config/UiTuningKeys.h"
#include "ui/localisation/LocalizationController.h"

namespace {

// The system's language, or for automated runs any supported one; without a controller the
// fallback of each.
Language startLanguage(LocalizationController* controller, bool randomLanguage) {
    if (!randomLanguage) return controller != nullptr ? controller->findSystemLanguage() : Language::English;
    if (controller == nullptr || controller->supportedLanguages.empty()) return Language::Afrikaans;
    const auto& languages = controller->supportedLanguages;
    return languages[static_cast<size_t>(engine::Random::range(0, static_cast<int>(languages.size())))];
}

} // namespace

LocalizationController* LocalizationBooter::findController() {
    LocalizationController* controller = LocalizationController::instanceIfPresent();
    if (controller == nullptr)
        TDebug::LogError("[LocalizationBooter] Cannot find LocalizationController to boot it.");
    return controller;
}

void LocalizationBooter::bootstrap(Completion complete) {
    TDebug::LogBlue("[LOCALIZATION BOOTER] Loading language...");
    // Kept in a member because slowProcess calls it only after two frame waits, long after this
    // method has returned.
    bootComplete = std::move(complete);
    needsCompletion = true;
    // Without its controller the boot stops here, visibly.
    if (findController() == nullptr) return;
    // Both switches must be on; the random language flag alone has no effect outside automated
    // testing.
    const bool randomLanguage = EnvironmentController::boolForKey(kAutoTestingModeKey) &&
                                EnvironmentController::boolForKey("forceRandomLanguageAtStart");
    startRoutine(slowProcess(randomLanguage));
}

// No controller pointer is carried across a wait, since the object could be destroyed in between.
// The precache has to start after setLanguage, which stops all the controller's routines and would
// end one started earlier. If the controller is gone at the last stage, completion is not
// reported.
engine::Routine LocalizationBooter::slowProcess(bool randomLanguage) {
    Language language = startLanguage(findController(), randomLanguage);
    co_await engine::WaitFrame{};
    if (LocalizationController* controller = findController()) controller->setLanguage(language);
    co_await engine::WaitFrame{};
    if (LocalizationController* controller = findController()) {
        controller->startPrecache();
        if (bootComplete) bootComplete();
    }
}

void LocalizationBooter::bootstrapDidComplete(Completion completion) {
    TDebug::LogBlue("[LOCALIZATION BOOTER] Loading patch...");
    if (LocalizationController* controller = findController()) controller->checkForPatch();
    // The completion is passed on even when no controller was found, so a missing patch step does
    // not hold up this stage.
    AnimationHelper::playOnNextFrame(this, std::move(completion));
}
