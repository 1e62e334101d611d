#pragma once
// The reasons to come back wired to the services they ask: achievements and the leaderboard, the
// daily reward and its reminder question, the rate-me prompt and the link buttons, and the
// desktop's stand-ins for the game services and local notifications, fresh for every start of
// the game (each in its documents folder).

struct SessionHooks;

void wireRetentionServices();
void wireSessionRetention(SessionHooks& hooks);
