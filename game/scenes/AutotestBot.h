#pragma once
// The autotest bot in the scenes: its controller, frame capture and fake finger on the interface
// canvas, its boot step for the main scene's chain, and the tasks on the screens it plays.

#include <string_view>
#include <vector>

struct MenuRoot;
class AutotestControllerBooter;

namespace autotestbot {

// A screen the bot plays: its panel, how far it outranks the screens below it, and the buttons
// it presses there, each with its weight in the draw. Names are matched in any case.
struct ButtonWeight {
    std::string_view button;
    int weight;
};
struct ScreenTask {
    std::string_view panel;
    int priority;
    std::vector<ButtonWeight> buttons;
};
// The wardrobe, whose task also swipes its carousels (some of its names are scroll views).
const ScreenTask& wardrobeTask();
// Every other screen the bot presses buttons on.
const std::vector<ScreenTask>& screenTasks();
// The screens a person reads and closes: the bot only presses their close button.
struct CloseTask {
    std::string_view panel;
    int priority;
};
const std::vector<CloseTask>& closeTasks();

// The controller, the capture and the finger, drawn above every panel.
void build(const MenuRoot& root);
// One task per screen the bot plays; call once the screens are built.
void addTasks(const MenuRoot& root);
// The boot step (found in the main scene's chain).
AutotestControllerBooter* makeBooter();

} // namespace autotestbot
