#pragma once
// The game's scenes, written as builders: what the original kept in its editor.

#include "foundation/log/TDebug.h"

#include <optional>
#include <string>

namespace engine {
class SceneManager;
}

struct GameSceneOptions {
    // The level the first scene's SetTDebug applies; the build-time flag "verboselogging" can
    // still change it.
    TDebug::LogLevel logLevel = TDebug::LogLevel::WarningAndAbove;
    // The link the game was opened with, if any.
    std::string openedWithLink;
};

// The scene the game starts with (and that a reset loads again alone).
inline constexpr const char* kFirstScene = "ControlScene";

void registerGameScenes(engine::SceneManager& scenes, const GameSceneOptions& options);
