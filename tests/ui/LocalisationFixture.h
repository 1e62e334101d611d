/*
 * Gives each test a controller whose language files, patch lines and device language come from the
 * fixture's own members. The constructor resets the static stores, installs callbacks that read
 * those members, and only then creates the controller. Tests add languages, step the engine and
 * count the recorded log lines, and the destructor puts the static state back.
 */
#pragma once
// A fresh engine with a localisation controller, in-memory preferences, the log at level All and
// recorded, and the patch script and device language under the test's control.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/PlayerPrefs.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "foundation/remotelog/TWebDebug.h"
#include "tests/engine/LogRecorder.h"
#include "ui/localisation/LocalizationController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace uitest {

class LocalisationTest : public ::testing::Test {
protected:
    LocalisationTest() {
        EnvironmentController::reset();
        engine::PlayerPrefs::setStore(nullptr);
        TWebDebug::reset();
        LocalizationController::forgetUnfoundKeys();
        // Both callbacks read the members when called, so a test can change patchLines or
        // deviceLanguage after construction and the next call sees it.
        LocalizationController::setLinesSource([this](std::string_view) { return patchLines; });
        LocalizationController::setDeviceLanguageSource([this] { return deviceLanguage; });
        TDebug::SetLogFormat(TDebug::LogFormat::Standard);
        TDebug::SetLogLevel(TDebug::LogLevel::All);
        controller = engine::GameObject::create("Localization")->addComponent<LocalizationController>();
    }
    // The callbacks hold this fixture's address, so they are removed in the destructor body, which
    // runs before the members they read are destroyed.
    ~LocalisationTest() override {
        LocalizationController::setLinesSource(nullptr);
        LocalizationController::setDeviceLanguageSource(nullptr);
        LocalizationController::forgetUnfoundKeys();
        TWebDebug::reset();
        EnvironmentController::reset();
        TDebug::SetLogLevel(TDebug::LogLevel::None);
    }

    // English goes into the controller's separate field, and a second call for it replaces the
    // first text. Other languages are appended to jsonFiles. Either way the language joins
    // supportedLanguages.
    void addLanguage(Language language, const std::string& json) {
        controller->supportedLanguages.push_back(language);
        TextResource file = TextResource::fromText(std::string(languageName(language)), json);
        if (language == Language::English)
            controller->englishJSON = std::move(file);
        else
            controller->jsonFiles.push_back({language, std::move(file)});
    }
    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine.step(1 / 60.f);
    }
    int linesContaining(engine::LogType type, const std::string& part) const {
        int n = 0;
        // The comparison adds 0 or 1, so a line that contains the text twice still counts once.
        for (const auto& line : log.lines)
            n += line.type == type && line.message.find(part) != std::string::npos;
        return n;
    }

    // Declared first, so it exists before the constructor body creates the controller's object and
    // is destroyed after the other members.
    engine::Engine engine;
    enginetest::LogRecorder log;
    LocalizationController* controller = nullptr;
    std::vector<std::string> patchLines;
    Language deviceLanguage = Language::English;
};

} // namespace uitest
