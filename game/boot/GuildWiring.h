#pragma once
// The quest guild's hooks: the session driver and the puzzle reach the guild's board, rewards
// and screens, and the guild's screens reach analytics. Connected once at start-up (the static
// ones) and on the objects the main scene creates.

struct SessionHooks;

void wireGuildServices();
void wireGuildSession(SessionHooks& hooks);
