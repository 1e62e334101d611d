/*
 * Builds the first-run screens, then puts the title's mover at the front of three popup groups,
 * which has to follow their builders because a name without a group is skipped.
 */
#include "game/scenes/screens/Screens.h"

#include "ui/panels/PanelBuilder.h"
#include "ui/panels/PanelGroup.h"
#include "ui/panels/PanelHelper.h"
#include "ui/panels/PanelMover.h"

void buildFirstRunScreens(const MenuRoot& root) {
    PanelMover* title = buildTitleScreen(root);
    buildGameViewScreen(root);
    buildLevelSelectScreen(root);
    buildOptionsScreen(root);
    buildCreditsScreen(root);
    buildOtherGamesScreen(root);
    // The title's own popups keep the title behind them.
    for (const char* group : {"LevelSelectPanel", "OptionsMenu", "CreditsPanel"})
        if (auto found = root.helper->groupWithName(group))
            found->panels.insert(found->panels.begin(), title);
}
