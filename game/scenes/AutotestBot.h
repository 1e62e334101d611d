#pragma once
// The autotest bot in the scenes: its controller, frame capture and fake finger on the interface
// canvas, its boot step for the main scene's chain, and the tasks on the screens it plays.

struct MenuRoot;
class AutotestControllerBooter;

namespace autotestbot {

// The controller, the capture and the finger, drawn above every panel.
void build(const MenuRoot& root);
// One task per screen the bot plays; call once the screens are built.
void addTasks(const MenuRoot& root);
// The boot step (found in the main scene's chain).
AutotestControllerBooter* makeBooter();

} // namespace autotestbot
