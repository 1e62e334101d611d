#pragma once
// Hooks by which lower layers reach higher ones, connected once at start-up.

void wireGameServices();

struct SessionHooks;
// The session driver's analytics hooks, set on each driver the scene creates.
void wireSessionAnalytics(SessionHooks& hooks);
