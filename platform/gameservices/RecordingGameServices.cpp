/*
 * Writes each request into calls as a line of text, then answers from the scripted fields through
 * LaterFrame. The outcome is copied when the call is made, so changing the script afterwards
 * affects only later calls. An empty callback is recorded like the others but gets no answer.
 */
#include "platform/gameservices/RecordingGameServices.h"

#include "platform/cloud/LaterFrame.h"

#include <sstream>
#include <stdexcept>

namespace platform {
namespace {

// Stream formatting drops trailing zeros, so 25.0 is recorded as "25" where std::to_string would
// give "25.000000"; it keeps six significant digits.
std::string number(double value) {
    std::ostringstream text;
    text << value;
    return text.str();
}

} // namespace

// Matches the start of the line, not whole words: "reportScore 42" also counts "reportScore 420
// board". An empty prefix counts every call.
int RecordingGameServices::count(std::string_view callPrefix) const {
    int n = 0;
    for (const std::string& call : calls)
        if (call.compare(0, callPrefix.size(), callPrefix) == 0) ++n;
    return n;
}

void RecordingGameServices::setDebugLog(bool on) {
    calls.push_back(std::string("setDebugLog ") + (on ? "on" : "off"));
}

void RecordingGameServices::configure(bool enableSavedGames) {
    calls.push_back(std::string("configure ") + (enableSavedGames ? "savedGames" : "plain"));
}

void RecordingGameServices::initialize() {
    // Recorded before the throw, so a test can see that a failed set-up was attempted.
    calls.emplace_back("initialize");
    if (setUpThrows) throw std::runtime_error(*setUpThrows);
}

void RecordingGameServices::activate() {
    calls.emplace_back("activate");
}

void RecordingGameServices::authenticate(Done done) {
    calls.emplace_back("authenticate");
    // Thrown inside the call itself; nothing has been posted, so done never runs.
    if (signInThrows) throw std::runtime_error(*signInThrows);
    const bool success = signInSucceeds;
    // signedIn changes on the later frame, just before done, so isAuthenticated() is already true
    // inside the callback. The task holds this, so the object must outlive it.
    LaterFrame::post([this, done, success] {
        if (success) signedIn = true;
        if (done) done(success);
    });
}

void RecordingGameServices::reportAchievementProgress(std::string_view id, double progress, Done done) {
    calls.push_back("reportAchievementProgress " + std::string(id) + " " + number(progress));
    const bool success = reportsSucceed;
    if (done) LaterFrame::post([done, success] { done(success); });
}

void RecordingGameServices::loadAchievementDescriptions(DescriptionsLoaded loaded) {
    calls.emplace_back("loadAchievementDescriptions");
    if (loaded) LaterFrame::post([loaded, list = descriptions] { loaded(list); });
}

void RecordingGameServices::showAchievementsUI() {
    calls.emplace_back("showAchievementsUI");
}

void RecordingGameServices::reportScore(int64_t score, std::string_view boardId, Done done) {
    calls.push_back("reportScore " + std::to_string(score) + " " + std::string(boardId));
    const bool success = reportsSucceed;
    if (done) LaterFrame::post([done, success] { done(success); });
}

void RecordingGameServices::loadScores(std::string_view boardId, ScoresLoaded loaded) {
    calls.push_back("loadScores " + std::string(boardId));
    if (loaded) LaterFrame::post([loaded, ok = scoresLoad, rows = scores] { loaded(ok, rows); });
}

void RecordingGameServices::showLeaderboardUI() {
    calls.emplace_back("showLeaderboardUI");
}

} // namespace platform
