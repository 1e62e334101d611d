#pragma once
// The desktop stand-in of the game services: a local player who signs in whenever asked, and the
// achievements' progress and the boards' scores kept in one JSON file:
//
//   {"player": {"id": "local-player", "signedIn": true},
//    "achievements": {"<id>": 100.0, ...},
//    "leaderboards": {"<board>": {"local-player": 42, ...}, ...}}
//
// Rows of other players added to a board by hand come back from loadScores, best first. The file
// is replaced in one step after each change; one that does not parse is kept aside as
// "<name>.corrupt" and the services start empty. One that can't be read at all (no permission) is
// left untouched and never written this run: changes stay in memory and each write answers false.
// The platform's own screens are log lines here, and screens of the game's when it gives them
// (`screens`).

#include "platform/gameservices/GameServices.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <functional>

namespace platform {

class JsonFileGameServices : public GameServices {
public:
    static constexpr const char* fileName = "gameservices.json";
    static constexpr const char* localPlayerId = "local-player";

    // What stands in for the platform's own leaderboard and achievements screens.
    struct Screens {
        std::function<void()> leaderboard;
        std::function<void()> achievements;
    };
    Screens screens;

    explicit JsonFileGameServices(std::filesystem::path file);

    void setDebugLog(bool on) override { debugLog = on; }
    void configure(bool) override {}
    void initialize() override {}
    void activate() override {}

    bool isAuthenticated() const override;
    void authenticate(Done done) override;

    void reportAchievementProgress(std::string_view id, double progress, Done done) override;
    void loadAchievementDescriptions(DescriptionsLoaded loaded) override;
    void showAchievementsUI() override;

    void reportScore(int64_t score, std::string_view boardId, Done done) override;
    void loadScores(std::string_view boardId, ScoresLoaded loaded) override;
    void showLeaderboardUI() override;

    const nlohmann::json& contents() const { return state; }
    const std::filesystem::path& path() const { return file; }

private:
    void read();
    bool write();
    nlohmann::json& section(const char* name);

    std::filesystem::path file;
    nlohmann::json state;
    bool debugLog = false;
    bool heldBack = false;
    bool toldHeldBack = false;
};

} // namespace platform
