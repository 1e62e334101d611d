/*
 * Keeps the local player, achievement progress and scores in one JSON tree, state, loaded once by
 * the constructor. Changes edit the tree through section(), then write() replaces the file and its
 * result becomes the answer. Queries read the tree, not the file. Values are checked for type
 * before use, because the file can be edited by hand and nlohmann's get() throws on a mismatch.
 * Answers go through LaterFrame, so callbacks don't run inside the call.
 */
#include "platform/gameservices/JsonFileGameServices.h"

#include "engine/core/Log.h"
#include "platform/cloud/LaterFrame.h"
#include "platform/files/WholeFile.h"

#include <algorithm>
#include <cmath>
#include <system_error>

namespace platform {
namespace {

// The callback is copied into the posted task, so the caller's own may be gone by then; an empty
// one is skipped.
void answer(const GameServices::Done& done, bool success) {
    if (done) LaterFrame::post([done, success] { done(success); });
}

bool isNumber(const nlohmann::json& value) {
    return value.is_number() && std::isfinite(value.get<double>());
}

} // namespace

JsonFileGameServices::JsonFileGameServices(std::filesystem::path file) : file(std::move(file)) {
    read();
}

// Leaves state an object on every path, which section() and isAuthenticated() rely on. A missing
// file is a normal first start and gives an empty one.
void JsonFileGameServices::read() {
    state = nlohmann::json::object();
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return;
    std::string text, why;
    if (!readWholeFile(file, text, &why)) {
        // Not corrupt, only out of reach: the achievements in it must still be there once it reads.
        heldBack = true;
        engine::Log::error("[JsonFileGameServices] Could not read " + file.string() + ": " + why +
                           "; playing on without it and leaving it as it is");
        return;
    }
    // With exceptions off, bad text gives a discarded value instead of a throw. That is not an
    // object, and neither is valid JSON such as [1], so both go the .corrupt way.
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_object()) {
        state = std::move(parsed);
        return;
    }
    const std::filesystem::path aside = file.string() + ".corrupt";
    // Moved away before anything is saved, since the next write() would put the nearly empty state
    // over it.
    std::filesystem::rename(file, aside, error);
    engine::Log::warning("[JsonFileGameServices] " + file.string() +
                         " does not read as game services; kept as " + aside.filename().string() +
                         " and starting empty");
}

// After an unreadable start each call answers false, but the log tells it only once, so frequent
// reports don't flood it.
bool JsonFileGameServices::write() {
    if (heldBack) {
        if (!toldHeldBack)
            engine::Log::error("[JsonFileGameServices] Not saving: " + file.string() +
                               " could not be read when the game started");
        toldHeldBack = true;
        return false;
    }
    // By default dump() throws on text that is not valid UTF-8, which an id from a caller could
    // hold; replace writes a substitute character instead.
    if (replaceWholeFile(file, state.dump(2, ' ', false, nlohmann::json::error_handler_t::replace)))
        return true;
    engine::Log::warning("[JsonFileGameServices] Could not write " + file.string());
    return false;
}

// Makes the section when it is absent and resets one of the wrong type, so "achievements": 5
// becomes {}. The reference points into state, so edits through it are what the next write()
// saves. Queries that call this can add an empty section too, without saving it.
nlohmann::json& JsonFileGameServices::section(const char* name) {
    nlohmann::json& part = state[name];
    if (!part.is_object()) part = nlohmann::json::object();
    return part;
}

// Uses find rather than section(), which would change state. The flag is stored in the file, so a
// player who signed in during an earlier run is still signed in after a restart.
bool JsonFileGameServices::isAuthenticated() const {
    const auto player = state.find("player");
    if (player == state.end() || !player->is_object()) return false;
    const auto signedIn = player->find("signedIn");
    return signedIn != player->end() && signedIn->is_boolean() && signedIn->get<bool>();
}

// The player counts as signed in from this moment, even when the write fails and the answer is
// false.
void JsonFileGameServices::authenticate(Done done) {
    nlohmann::json& player = section("player");
    player["id"] = localPlayerId;
    player["signedIn"] = true;
    answer(done, write());
}

void JsonFileGameServices::reportAchievementProgress(std::string_view id, double progress, Done done) {
    if (!isAuthenticated() || id.empty() || !std::isfinite(progress)) {
        answer(done, false);
        return;
    }
    nlohmann::json& achievements = section("achievements");
    const std::string key(id);
    // Indexing adds a null entry for a new id; isNumber() rejects null, so progress starts from 0.
    const double kept = isNumber(achievements[key]) ? achievements[key].get<double>() : 0.0;
    // Progress never drops: with 40 kept, a report of 25 leaves 40, and one of 130 is stored as
    // 100.
    achievements[key] = std::clamp(std::max(kept, progress), 0.0, 100.0);
    if (debugLog)
        engine::Log::info("[JsonFileGameServices] achievement " + key + " " + std::to_string(progress));
    answer(done, write());
}

void JsonFileGameServices::loadAchievementDescriptions(DescriptionsLoaded loaded) {
    if (!loaded) return;
    std::vector<AchievementDescription> descriptions;
    for (const auto& [id, progress] : section("achievements").items())
        descriptions.push_back({id, isNumber(progress) ? progress.get<double>() : 0.0});
    // The list is built now and carried along, so reports made before the answer arrives don't
    // show in it.
    LaterFrame::post([loaded, descriptions = std::move(descriptions)] { loaded(descriptions); });
}

void JsonFileGameServices::showAchievementsUI() {
    std::string list;
    for (const auto& [id, progress] : section("achievements").items())
        list += " " + id + "=" + (isNumber(progress) ? std::to_string(progress.get<double>()) : "?");
    engine::Log::info("[JsonFileGameServices] Achievements:" + (list.empty() ? std::string(" none") : list));
    if (screens.achievements) screens.achievements();
}

void JsonFileGameServices::reportScore(int64_t score, std::string_view boardId, Done done) {
    if (!isAuthenticated() || boardId.empty()) {
        answer(done, false);
        return;
    }
    nlohmann::json& board = section("leaderboards")[std::string(boardId)];
    if (!board.is_object()) board = nlohmann::json::object();
    nlohmann::json& best = board[localPlayerId];
    // A new player's entry is null, not an integer, so a first score is stored even when negative.
    // After that only a higher one replaces it: with 42 kept, 40 changes nothing, yet the file is
    // still written and success reported.
    if (!best.is_number_integer() || best.get<int64_t>() < score) best = score;
    answer(done, write());
}

void JsonFileGameServices::loadScores(std::string_view boardId, ScoresLoaded loaded) {
    if (!loaded) return;
    const nlohmann::json& boards = section("leaderboards");
    // find, unlike indexing, does not add a board that was merely asked for.
    const auto board = boards.find(std::string(boardId));
    std::vector<Score> scores;
    if (board != boards.end() && board->is_object())
        for (const auto& [user, value] : board->items())
            if (value.is_number_integer()) scores.push_back({user, value.get<int64_t>()});
    // Best first; the stable sort leaves equal scores in the order of their user ids, which is how
    // the JSON object lists them.
    std::stable_sort(scores.begin(), scores.end(),
                     [](const Score& a, const Score& b) { return a.value > b.value; });
    // Without a sign-in the answer is false and has no rows; a signed-in player asking for an
    // unknown board gets true and an empty list.
    const bool success = isAuthenticated();
    if (!success) scores.clear();
    LaterFrame::post([loaded, success, scores = std::move(scores)] { loaded(success, scores); });
}

void JsonFileGameServices::showLeaderboardUI() {
    std::string list;
    for (const auto& [board, rows] : section("leaderboards").items()) {
        list += " " + board + ":";
        // dump() prints a value of whatever type, so rows that loadScores() would skip still
        // appear here.
        if (rows.is_object())
            for (const auto& [user, value] : rows.items())
                list += " " + user + "=" + value.dump();
    }
    engine::Log::info("[JsonFileGameServices] Leaderboards:" + (list.empty() ? std::string(" none") : list));
    if (screens.leaderboard) screens.leaderboard();
}

} // namespace platform
