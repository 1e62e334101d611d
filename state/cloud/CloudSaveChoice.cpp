/*
 * Connects the state layer to what the game has installed for a differing cloud save: a hook that
 * puts the question, and two replaceable actions around the restart. The hook and both actions
 * live in this unit and are shared by every caller. A question that cannot be put is answered with
 * false, so the caller still gets an answer.
 */
#include "state/cloud/CloudSaveChoice.h"

#include "engine/core/Engine.h"
#include "engine/core/Scene.h"
#include "foundation/hooks/Hook.h"
#include "foundation/log/TDebug.h"

namespace {

CloudSaveChoiceHooks cloudSaveChoiceHooks;

const auto& askerSlot() {
    return cloudSaveChoiceHooks.ask;
}

std::function<void()>& beforeRestartSlot() {
    static std::function<void()> action;
    return action;
}

std::function<void()>& restartSlot() {
    static std::function<void()> action;
    return action;
}

} // namespace

CloudSaveChoiceHooks& CloudSaveChoiceHooks::current() {
    return cloudSaveChoiceHooks;
}

bool CloudSaveChoice::hasAsker() {
    return static_cast<bool>(askerSlot());
}

void CloudSaveChoice::ask(const CloudSaveChoiceOffer& offer, Answer answer) {
    // With nowhere to send a decision the question is not put at all.
    if (!answer) return;
    if (!askerSlot()) {
        TDebug::LogWarning("[CloudSaveChoice] No way to ask the player about the differing cloud save; "
                           "keeping the local save.");
        answer(false);
        return;
    }
    try {
        // The answer is passed without a move, so the catch below can still call it.
        askerSlot()(offer, answer);
    } catch (const std::exception& failure) {
        TDebug::LogError(std::string("[CloudSaveChoice] Asking the player failed; keeping the local save: ") +
                         failure.what());
        answer(false);
    }
}

void CloudSaveChoice::setBeforeRestart(std::function<void()> action) {
    beforeRestartSlot() = std::move(action);
}

void CloudSaveChoice::beforeRestart() {
    if (beforeRestartSlot()) beforeRestartSlot()();
}

void CloudSaveChoice::setRestart(std::function<void()> action) {
    restartSlot() = std::move(action);
}

// An installed action replaces the default entirely. The action from setBeforeRestart() is not run
// from here, so the caller runs beforeRestart() first.
void CloudSaveChoice::restart() {
    if (restartSlot()) {
        restartSlot()();
        return;
    }
    engine::Engine* current = engine::Engine::current();
    if (current == nullptr) return;
    auto& scenes = current->scenes();
    const auto loaded = scenes.loadedScenes();
    // A front entry that is the don't-destroy scene cannot serve as a starting scene.
    if (loaded.empty() || loaded.front() == scenes.dontDestroyScene()) {
        TDebug::LogError("[CloudSaveChoice] No scene to restart from.");
        return;
    }
    const std::string first = loaded.front()->name();
    // On a later frame, never inside the tap that chose the cloud save: the load destroys every
    // object of the scenes, the button still handling that tap among them.
    scenes.loadSceneAsync(first, engine::LoadSceneMode::Single);
}
