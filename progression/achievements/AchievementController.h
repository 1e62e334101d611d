#pragma once
// The achievements. For now it only registers "defineAchievement" so the configuration text can
// name it; the catalogue, the trackers and the pause handling arrive later.

#include "foundation/script/Command.h"
#include "foundation/singletons/SingletonComponent.h"

class AchievementController : public SingletonComponent<AchievementController> {
public:
    void bootstrap();
    void bootstrapDidComplete() {}

    void defineAchievement(Command& command);
};
