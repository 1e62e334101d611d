#pragma once
// The quest guild. For now it only registers "defineQuestLevel" and "defineQuestReward" so the
// configuration text can name them; quest generation and the board arrive later.

#include "foundation/script/Command.h"
#include "foundation/singletons/SingletonComponent.h"

class QuestController : public SingletonComponent<QuestController> {
public:
    // Before the configuration step: registers the content commands.
    void BootstrapStage1();
    // After every step has booted.
    void BootstrapStage2() {}

    void defineQuestLevel(Command& command);
    void defineQuestReward(Command& command);
};
