#pragma once
// Connects the ad front, the A/B groups' and the iOS bridges' callers in the layers below them.

void wireAdServices();

struct SessionHooks;
void wireSessionAds(SessionHooks& hooks);
