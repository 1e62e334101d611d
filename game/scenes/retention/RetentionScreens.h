#pragma once

#include <initializer_list>
#include <utility>
// The screens of the reasons to come back: achievements, the daily gift, the reminder question and
// the rate-me question, and the target progression bar other screens carry.

struct MenuRoot;

namespace engine {
class GameObject;
}
namespace widgets {
struct Place;
}

void buildAchievementsScreen(const MenuRoot& root);
void buildDailyRewardScreen(const MenuRoot& root);
void buildReminderQuestionScreen(const MenuRoot& root);
void buildRateMeScreen(const MenuRoot& root);
// The desktop's stand-ins for the platform's leaderboard and achievements screens.
void buildPlatformScreens(const MenuRoot& root);
void buildRetentionScreens(const MenuRoot& root);
// The banner of passing notes, over every screen: build it after them.
void buildNotesBanner(const MenuRoot& root);

// A task of the autotest bot on a screen: press one of the named buttons, by weight.
void addRetentionBotTask(engine::GameObject* screen, int priority,
                         std::initializer_list<std::pair<const char*, int>> buttons);
// A task of the autotest bot on a screen of things to collect: it presses the screen's first
// "CollectButton" while one shows, then the screen's own "CloseButton".
void addCollectingBotTask(engine::GameObject* screen, int priority);

// The bar of hits toward the next potion (about 840 x 110) inside a panel: it runs the damage
// dealt since the last time into the bar whenever that panel moves in.
void buildTargetProgressionBar(engine::GameObject* parent, const widgets::Place& where);
