#pragma once
// The main scene's objects for the reasons to come back: the rate-me and reminder controllers
// with their boot steps, and the achievement kinds and medals of the achievement controller.

class AchievementController;
class BootController;

void addRetentionServices(BootController& boot, AchievementController& achievements);
