#pragma once
// The hooks by which lower layers reach the social front: the analytics boot starts it, the
// wardrobe's Facebook option opens its screens, and the session driver posts the best level.

struct SessionHooks;

void wireSocialServices();
void wireSessionSocial(SessionHooks& hooks);
