#pragma once
// Hooks by which lower layers reach higher ones, connected once at start-up.

void wireGameServices();
// The fight's links (puzzle, avatar, HUD, awards, carousel, sound), called by wireGameServices.
void wireGameplayServices();

struct SessionHooks;
// The session driver's analytics hooks, set on each driver the scene creates.
void wireSessionAnalytics(SessionHooks& hooks);

// The session driver's links to the enemy, the scenery and the hero of the play scene.
void wireSessionGameplay(SessionHooks& hooks);

struct QuestGuildHooks;
// Quest generation's links to the enemy roster, the scenery and the hero's parts.
void wireQuestGuildGameplay(QuestGuildHooks& hooks);
