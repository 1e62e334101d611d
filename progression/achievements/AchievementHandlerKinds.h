#pragma once
// The tracker kinds that count the player's progress record: coins earned of all time, wilds
// levels completed and guild quests completed. Each takes the current value when it starts
// counting and again on every post of its notification. The two avatar kinds are in
// AchievementHandlerAvatar.h.

#include "progression/achievements/AchievementHandler.h"

class AchievementHandlerCoins : public AchievementHandler {
public:
    static constexpr const char* key = "CountCoins";
    std::string behaviourKey() const override { return key; }
    void startCheckingForProgress() override;
    void stopCheckingForProgress() override;
};

class AchievementHandlerCompleteLevel : public AchievementHandler {
public:
    static constexpr const char* key = "CompleteLevel";
    std::string behaviourKey() const override { return key; }
    void startCheckingForProgress() override;
    void stopCheckingForProgress() override;
};

class AchievementHandlerCompleteQuest : public AchievementHandler {
public:
    static constexpr const char* key = "CompleteQuest";
    std::string behaviourKey() const override { return key; }
    void startCheckingForProgress() override;
    void stopCheckingForProgress() override;
};
