#pragma once
// A state fixture with the cloud front dropped between tests, its hooks recorded, and helpers to
// boot the player state with the cloud on and to write cloud copies of a state.

#include "foundation/bus/NotificationServer.h"
#include "foundation/config/EnvironmentController.h"
#include "platform/cloud/RecordingSavedGames.h"
#include "state/bus/StateMessages.h"
#include "state/cloud/CloudSaveChoice.h"
#include "state/cloud/PlatformSpecificCloudSave.h"
#include "state/config/StateTuningKeys.h"
#include "tests/state/StateFixture.h"

#include <nlohmann/json.hpp>

#include <fstream>
#include <optional>
#include <sstream>

namespace statetest {

class CloudTest : public StateTest {
protected:
    CloudTest() {
        resetCloud();
        CloudSaveChoice::setRestart([this] { ++restarts; });
        EnvironmentController::addEnvironmentValueForKey("yes", kEnablePlatformCloudKey);
        observer = engine::GameObject::create("CloudObserver");
        NotificationServer::instance().addObserver(
            observer, kCloudStoreDidUpdateNotification,
            Notification::SimpleAction([this] { ++cloudNotifications; }));
    }
    ~CloudTest() override { resetCloud(); }

    static void resetCloud() {
        PlatformSpecificCloudSave::destroyInstance();
        PlatformSpecificCloudSave::useSavedGames(nullptr);
        PlatformSpecificCloudSave::useCloudKind(std::nullopt);
        CloudSaveChoice::setAsker(nullptr);
        CloudSaveChoice::setRestart(nullptr);
        CloudSaveChoice::setBeforeRestart(nullptr);
    }

    // Records every question; answers only when the test says so.
    void recordQuestions() {
        CloudSaveChoice::setAsker([this](const CloudSaveChoiceOffer& offer, CloudSaveChoice::Answer answer) {
            offers.push_back(offer);
            answers.push_back(std::move(answer));
        });
    }

    // A controller whose bootstrap has been called; `booted` turns true when its step completes.
    GameStateController* startController() {
        if (engine.clock().frameCount == 0) step();
        booted = false;
        auto* controller = engine::GameObject::create("GameState")->addComponent<GameStateController>();
        controller->bootstrap([this] { booted = true; });
        return controller;
    }
    void finishBootChain(GameStateController* controller) {
        controller->bootstrapDidComplete([] {});
    }

    // The serialised text of a state holding these entries.
    static std::string stateText(std::initializer_list<std::pair<const char*, const char*>> entries) {
        PersistentStorage store;
        for (const auto& [key, value] : entries)
            store.setString(key, value);
        return store.storeAsString();
    }
    static std::string cloudJson(const std::string& gamestate, std::optional<std::string> gameid) {
        nlohmann::json object = {{"gamestate", gamestate}};
        if (gameid) object["gameid"] = *gameid;
        return object.dump();
    }
    void writeEditorCloud(std::string_view content) const {
        std::ofstream out(PlatformSpecificCloudSave::editorFilePath(), std::ios::binary | std::ios::trunc);
        out << content;
    }
    std::optional<std::string> editorCloud() const {
        std::ifstream in(PlatformSpecificCloudSave::editorFilePath(), std::ios::binary);
        if (!in) return std::nullopt;
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    // Steps frames of 1/60 s for about this many seconds.
    void stepSeconds(float seconds) { step(static_cast<int>(seconds * 60.0f + 0.5f)); }

    engine::GameObject* observer = nullptr;
    int cloudNotifications = 0;
    int restarts = 0;
    bool booted = false;
    std::vector<CloudSaveChoiceOffer> offers;
    std::vector<CloudSaveChoice::Answer> answers;
};

} // namespace statetest
