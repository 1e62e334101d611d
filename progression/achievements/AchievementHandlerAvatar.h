#pragma once
// The tracker kinds that count the hero's gear: the highest level of any owned part (raised by
// the prize machine's level-ups) and the number of parts owned.

#include "progression/achievements/AchievementHandler.h"

class AchievementHandlerAvatarPartLevels : public AchievementHandler {
public:
    static constexpr const char* key = "AvatarPartLevels";
    std::string behaviourKey() const override { return key; }
    void startCheckingForProgress() override;
    void stopCheckingForProgress() override;
};

class AchievementHandlerAvatarUnlocks : public AchievementHandler {
public:
    static constexpr const char* key = "CountAvatarUnlocks";
    std::string behaviourKey() const override { return key; }
    void startCheckingForProgress() override;
    void stopCheckingForProgress() override;
};
