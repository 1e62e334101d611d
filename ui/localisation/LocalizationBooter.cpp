#include "ui/localisation/LocalizationBooter.h"

#include "engine/core/Random.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "foundation/timing/AnimationHelper.h"
#include "ui/localisation/LocalizationController.h"

LocalizationController* LocalizationBooter::findController() {
    LocalizationController* controller = LocalizationController::instanceIfPresent();
    if (controller == nullptr)
        TDebug::LogError("[LocalizationBooter] Cannot find LocalizationController to boot it.");
    return controller;
}

void LocalizationBooter::bootstrap(Completion complete) {
    TDebug::LogBlue("[LOCALIZATION BOOTER] Loading language...");
    bootComplete = std::move(complete);
    needsCompletion = true;
    // Without its controller the boot stops here, visibly.
    if (findController() == nullptr) return;
    if (EnvironmentController::boolForKey("autoTestingMode") &&
        EnvironmentController::boolForKey("forceRandomLanguageAtStart"))
        startRoutine(slowProcessRandom());
    else
        startRoutine(slowProcess());
}

engine::Routine LocalizationBooter::slowProcess() {
    Language language = Language::English;
    if (LocalizationController* controller = findController()) language = controller->findSystemLanguage();
    co_await engine::WaitFrame{};
    if (LocalizationController* controller = findController()) controller->setLanguage(language);
    co_await engine::WaitFrame{};
    if (LocalizationController* controller = findController()) {
        controller->startPrecache();
        if (bootComplete) bootComplete();
    }
}

engine::Routine LocalizationBooter::slowProcessRandom() {
    Language language = Language::Afrikaans;
    if (LocalizationController* controller = findController();
        controller && !controller->supportedLanguages.empty()) {
        const auto& languages = controller->supportedLanguages;
        language =
            languages[static_cast<size_t>(engine::Random::range(0, static_cast<int>(languages.size())))];
    }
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
    AnimationHelper::playOnNextFrame(this, std::move(completion));
}
