/*
 * Shows one level's number with its campfire and starts a wilds run there. SetLevel stores the
 * level that both the labels and the play button use.
 */
#include "progression/screens/LevelSelectDisplay.h"

#include "engine/core/ui/Text.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "gameplay/session/WildsCamp.h"
#include "ui/localisation/LocalizationController.h"
#include "ui/menu/MenuController.h"

#include <string>

namespace {

std::string withNumber(std::string_view key, int number) {
    std::string text = LocalizationController::stringForKey(key);
    // Replaces only the first "<1>"; a text without it is returned unchanged.
    if (size_t at = text.find("<1>"); at != std::string::npos) text.replace(at, 3, std::to_string(number));
    return text;
}

} // namespace

void LevelSelectDisplay::SetLevel(int level) {
    myLevel_ = level;
    UpdateDisplay();
}

void LevelSelectDisplay::UpdateDisplay() {
    const int campSize = WildsCamp::levelsPerCamp();
    // Levels count from 1, hence the shift before dividing: with 5 levels per camp, level 5 gives
    // campfire 1 and level 6 gives 2.
    if (engine::Text* campfire = CampfireText.get())
        campfire->setText(withNumber("level_select_level_title", (myLevel_ - 1) / campSize + 1));
    if (engine::Text* level = LevelText.get()) level->setText(withNumber("level_current_a", myLevel_));
}

void LevelSelectDisplay::PlayButtonWasPressed() {
    PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
    if (!overseer) return;
    overseer->startNewSession(overseer->generateWildsQuest(myLevel_), true);
    MenuController::switchMainGroup("GameView");
    MenuController::clearToMain();
}
