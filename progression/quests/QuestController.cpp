/*
 * Owns the quest board: deals it, saves it, replaces finished quests and answers questions about
 * cooldowns. BootstrapStage1 registers the two config commands, whose handlers fill the loot
 * tables and the reward mapping. BootstrapStage2 then loads the stored board, fills it up to the
 * configured size with GenerateMission and settles the requirements. CurrentQuests is the shared
 * state, and the methods here that change it after loading finish with SaveState, so the stored
 * text follows the board.
 */
#include "progression/quests/QuestController.h"
#include "progression/quests/QuestRewardTypeNames.h"

#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "foundation/loot/LootDropTableController.h"
#include "foundation/script/CommandDispatch.h"
#include "state/store/GameStateController.h"

#include <algorithm>

void QuestController::BootstrapStage1() {
    CommandDispatch& dispatch = CommandDispatch::shared();
    dispatch.registerFunction("defineQuestLevel", [](Command& c) {
        // The controller is looked up when the command runs, not captured at registration, so a
        // command that arrives while there is no instance is ignored.
        if (QuestController* quests = instanceIfPresent()) quests->defineQuestLevel(c);
    });
    dispatch.registerFunction("defineQuestReward", [](Command& c) {
        if (QuestController* quests = instanceIfPresent()) quests->defineQuestReward(c);
    });
}

void QuestController::defineQuestLevel(Command& command) {
    // The command's own name counts as argument 0, so four parameters make an argCount of 5.
    if (command.argCount() < 5) {
        command.setError(
            "syntax error. defineQuestLevel <identifier> <min fraction> <max fraction> <weight>");
        return;
    }
    QuestLevelMeta meta;
    meta.Identifier = std::string(command.stringForArg(1));
    meta.PercentOfFurthestCampfireMin = command.floatForArg(2);
    meta.PercentOfFurthestCampfireMax = command.floatForArg(3);
    meta.Weighting = command.intForArg(4);
    questLevelMetas.push_back(meta);
    LootDropTableController::instance().addLootEntry("quest_guild_quest_levels", meta.Identifier,
                                                     meta.Weighting);
}

void QuestController::defineQuestReward(Command& command) {
    if (command.argCount() < 5) {
        command.setError(
            "syntax error. defineQuestReward <reward type> <count> <snorvy point cost> <weight>");
        return;
    }
    const std::optional<QuestRewardType> type = questRewardTypeFromName(command.stringForArg(1));
    if (!type) {
        command.setError("[QuestController] defineQuestReward - unknown reward type " +
                         std::string(command.stringForArg(1)));
        return;
    }
    QuestRewardMeta meta;
    meta.Reward = *type;
    meta.RewardCount = command.intForArg(2);
    meta.SnorvyPointCost = command.intForArg(3);
    meta.Weighting = command.intForArg(4);
    questRewardMetas.push_back(meta);
    // The key joins type name and count, so a count of 3 ends in ":3". It is both the loot entry
    // and the index into questRewardLootMapping, which leads from a dropped key back to its meta.
    // Two definitions with the same type and count share a key, and the mapping holds the later
    // one.
    const std::string key = std::string(questRewardTypeName(*type)) + ":" + std::to_string(meta.RewardCount);
    LootDropTableController::instance().addLootEntry("quest_guild_quest_rewards", key, meta.Weighting);
    questRewardLootMapping[key] = meta;
    // Zero stands for no cost recorded yet, so the first definition sets the minimum and later
    // ones can only lower it.
    if (questRewardMinSnorvyPointCost == 0 || meta.SnorvyPointCost < questRewardMinSnorvyPointCost)
        questRewardMinSnorvyPointCost = meta.SnorvyPointCost;
}

void QuestController::loadQuests() {
    const std::string stored = GameStateController::playerStringForKey(questSaveKey, "");
    // A player without a stored board has an empty text, which reads as success with an empty
    // board. On failure fromText has also emptied the board, so in both cases BootstrapStage2
    // deals new quests.
    if (QuestBoardStore::fromText(stored, CurrentQuests)) return;
    // The text may still hold the player's bought quests; a later version or a hand repair can
    // recover them, so it is never overwritten by the new board.
    if (!GameStateController::playerKeyExists(unreadableBoardKey)) {
        GameStateController::setPlayerStringForKey(unreadableBoardKey, stored);
        TDebug::LogError(
            std::string("[QuestController] The stored quest board could not be read; its text is kept "
                        "under ") +
            unreadableBoardKey + " and a new board is dealt");
    } else {
        TDebug::LogError(std::string("[QuestController] The stored quest board could not be read; an earlier "
                                     "unreadable board is already kept under ") +
                         unreadableBoardKey + ", so this one is dropped and a new board is dealt");
    }
}

void QuestController::BootstrapStage2() {
    loadQuests();
    const int slots = EnvironmentController::intForKey("max quest count");
    // Only tops the board up: a stored board longer than the configured count keeps its extra
    // quests, and the loops below touch the first slots only.
    while (static_cast<int>(CurrentQuests.size()) < slots)
        CurrentQuests.push_back(GenerateMission());

    bool noSlotRequirement = true;
    for (int i = 0; i < slots && i < static_cast<int>(CurrentQuests.size()); ++i)
        if (CurrentQuests[static_cast<size_t>(i)]->RequiresWildsLevel != 0) noSlotRequirement = false;
    // The configured levels are dealt only while none of these quests has one. With 3 slots and
    // levels 0, 5 and 10 the quests receive them in order; on a later start the 5 is found and the
    // stored levels stay as they are.
    if (slots <= 0 || noSlotRequirement) {
        const std::vector<int>& requirements =
            EnvironmentController::intListForKey("wilds level requirement for quests");
        // The sizes must match, as the loop below reads one level per slot. On a mismatch the
        // quests keep what they have.
        if (static_cast<int>(requirements.size()) != slots) {
            TDebug::LogError(
                "[QuestController] The config value 'max quest count' does not match the number of list "
                "options in the config value 'wilds level requirement for quests'");
        } else if (slots <= 0) {
            SaveState();
            return;
        } else {
            for (int i = 0; i < slots; ++i)
                CurrentQuests[static_cast<size_t>(i)]->RequiresWildsLevel =
                    requirements[static_cast<size_t>(i)];
        }
    }
    // A generated quest never carries both requirements; the item wins.
    for (int i = 0; i < slots && i < static_cast<int>(CurrentQuests.size()); ++i) {
        QuestDefinition& quest = *CurrentQuests[static_cast<size_t>(i)];
        if (!quest.RequiredItem.empty() && quest.RequiredLevel != 0) quest.RequiredLevel = 0;
    }
    SaveState();
}

void QuestController::SaveState() const {
    QuestBoardStore::save(questSaveKey, CurrentQuests);
}

int QuestController::boardIndexOf(const QuestDefinition* quest) const {
    // Compares pointers, not contents: an equal copy of a quest is not on the board and gives -1.
    for (size_t i = 0; i < CurrentQuests.size(); ++i)
        if (CurrentQuests[i].get() == quest) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<QuestDefinition>
QuestController::ReplaceQuest(const std::shared_ptr<QuestDefinition>& questToReplace) {
    const int slot = boardIndexOf(questToReplace.get());
    if (slot < 0 || !questToReplace) {
        TDebug::LogError(
            "[QuestController] ReplaceQuest was called with a quest that is not a current quest");
        return nullptr;
    }
    std::shared_ptr<QuestDefinition> replacement = GenerateMission();
    replacement->RegeneratedRealTimeMintues = QuestDefinition::nowRealMinutes();

    const std::vector<float>& cooldowns =
        EnvironmentController::floatListForKey("quest cooldown minutes after completion");
    if (cooldowns.size() == CurrentQuests.size()) {
        // The more of the other quests are cooling, the later the entry used. With cooldowns 0, 30
        // and 60 and one other quest cooling, the new one waits 30 minutes. The replaced quest is
        // not counted, so the index is at most the board's size minus 1 and stays inside the list.
        size_t othersCooling = 0;
        for (const auto& quest : CurrentQuests)
            if (quest.get() != questToReplace.get() && quest->IsCurrentlyInCooldown()) ++othersCooling;
        replacement->RegenerationCooldown = cooldowns[othersCooling];
    } else {
        TDebug::LogError(
            "[QuestController] The config value 'max quest count' does not match the number of list "
            "options in the config value 'quest cooldown minutes after completion'");
    }
    // The replacement goes to the end, not into the old slot: replacing A in A, B, C gives B, C,
    // new. The parameter is a reference and may be an element of CurrentQuests itself, so it must
    // not be read after the erase.
    CurrentQuests.erase(CurrentQuests.begin() + slot);
    CurrentQuests.push_back(replacement);
    SaveState();
    return replacement;
}

bool QuestController::AreAnyQuestsOnCooldown() const {
    return std::any_of(CurrentQuests.begin(), CurrentQuests.end(),
                       [](const auto& quest) { return quest->IsCurrentlyInCooldown(); });
}

void QuestController::RemoveCooldownForNextQuest() {
    QuestDefinition* closest = nullptr;
    float least = 0.0f;
    // One reading of the clock serves the whole loop, so the remaining times are comparable.
    const float now = QuestDefinition::nowRealMinutes();
    for (const auto& quest : CurrentQuests) {
        if (!quest->IsCurrentlyInCooldown(now)) continue;
        const float remaining = quest->MinutesOfCooldownRemaining(now);
        if (closest == nullptr || remaining < least) {
            closest = quest.get();
            least = remaining;
        }
    }
    // With nothing cooling the board is unchanged and no save is made.
    if (closest == nullptr) return;
    closest->RegenerationCooldown = 0.0f;
    SaveState();
}

// The longest remaining cooldown decides; with none running, or an empty board, the answer is 0.
float QuestController::MinutesUntilAllQuestsAreOffCooldown() const {
    float most = 0.0f;
    const float now = QuestDefinition::nowRealMinutes();
    for (const auto& quest : CurrentQuests)
        if (quest->IsCurrentlyInCooldown(now)) most = std::max(most, quest->MinutesOfCooldownRemaining(now));
    return most;
}

int QuestController::GetNumberOfQuestsWithRequirements() const {
    return static_cast<int>(std::count_if(CurrentQuests.begin(), CurrentQuests.end(),
                                          [](const auto& quest) { return quest->HasRequirements(); }));
}
