#include "progression/quests/QuestController.h"

#include "foundation/script/CommandDispatch.h"

void QuestController::BootstrapStage1() {
    CommandDispatch& dispatch = CommandDispatch::shared();
    dispatch.registerFunction("defineQuestLevel", [](Command& c) {
        if (QuestController* quests = instanceIfPresent()) quests->defineQuestLevel(c);
    });
    dispatch.registerFunction("defineQuestReward", [](Command& c) {
        if (QuestController* quests = instanceIfPresent()) quests->defineQuestReward(c);
    });
}

// The quest catalogue arrives later; until then the definitions are accepted and kept nowhere.
void QuestController::defineQuestLevel(Command&) {}
void QuestController::defineQuestReward(Command&) {}
