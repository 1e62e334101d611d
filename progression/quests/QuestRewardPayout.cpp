/*
 * Holds quest rewards in the player's store from completion until they are paid out. Completing a
 * quest appends its rewards to the stored list; paying reads the list, removes it, grants each
 * reward and only then queues the announcements. The stored key itself is the sign that something
 * is owed, so the list must never be stored empty.
 */
#include "progression/quests/QuestRewardPayout.h"

#include "foundation/log/TDebug.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "progression/awards/AwardPanels.h"
#include "progression/awards/AwardQueue.h"
#include "progression/economy/AvatarGrantHook.h"
#include "progression/economy/EconomyAnalyticsHook.h"
#include "progression/quests/QuestController.h"
#include "progression/quests/QuestJson.h"
#include "state/store/GameStateController.h"

namespace QuestRewardPayout {

namespace {

// An empty list removes the key, because hasOwedRewards tests only that the key exists.
void storeOwed(const std::vector<QuestReward>& rewards) {
    if (rewards.empty()) {
        GameStateController::removePlayerKey(owedKey);
        return;
    }
    nlohmann::ordered_json list = rewards;
    GameStateController::setPlayerStringForKey(owedKey, list.dump());
}

// A reward already granted, with what remains to be done: the announcement to show and an optional
// step for when it closes. That step only logs, so the player's balance does not depend on it.
struct Paid {
    AwardAnnouncement announcement;
    std::function<void()> afterClose;
};

void logPotion(int amount, SpecialAbilityType kind) {
    if (auto& log = EconomyAnalyticsHook::current().logEventSpecialAbilityAcquired)
        log(amount, kind, "quest");
}

Paid grantPotion(PlaytimeOverseer* overseer, int count) {
    // The kind is drawn once, so the grant, the announcement and the log entry agree.
    const SpecialAbilityType kind = AwardPanelSpecialAbility::getRandomSpecialAbility();
    if (overseer) overseer->updateSpecialAbility(kind, count);
    return {AwardAnnouncement::potion(kind), [kind, count] { logPotion(count, kind); }};
}

// Changes the player's holdings at once and returns the rest for later. A reward of 50 coins adds
// 50 here, announces 50 and logs 50 after closing.
Paid grant(const QuestReward& reward, PlaytimeOverseer* overseer) {
    switch (reward.RewardType) {
    case QuestRewardType::SpecialAbility:
        return grantPotion(overseer, reward.RewardCount);
    case QuestRewardType::ItemPull: {
        AvatarGrantHook& avatar = AvatarGrantHook::current();
        if (auto part = avatar.unlockRandomPart(1))
            return {AwardAnnouncement::part(part->id, avatar.getAnySVG(part->id)), nullptr};
        // Nothing left to win: the player still gets something for the quest.
        TDebug::LogWarning(
            "[QuestCompletePanel] No avatar part could be won; giving a Special Ability instead.");
        return grantPotion(overseer, 1);
    }
    case QuestRewardType::Coins: {
        const int count = reward.RewardCount;
        if (overseer) overseer->increaseCoins(count);
        return {AwardAnnouncement::coins(count), [count] {
                    if (auto& log = EconomyAnalyticsHook::current().logEventCurrencyAcquiredCoins)
                        log(count, "quest");
                }};
    }
    // Kinds are loaded from stored numbers without a check, so an unknown one can arrive here. It
    // has no name to log, so its number is used.
    default: {
        std::string_view name = questRewardTypeName(reward.RewardType);
        TDebug::LogError(
            "[QuestCompletePanel] Unsupported QuestRewardType '" +
            (name.empty() ? std::to_string(static_cast<int>(reward.RewardType)) : std::string(name)) +
            "'. Going to give a Special Ability instead.");
        return grantPotion(overseer, 1);
    }
    }
}

} // namespace

// Unreadable text is logged and gives an empty list, the same result as no text. The key stays
// until a payout or a new completion replaces it.
std::vector<QuestReward> owedRewards() {
    const std::string stored = GameStateController::playerStringForKey(owedKey, "");
    if (stored.empty()) return {};
    try {
        return nlohmann::json::parse(stored).get<std::vector<QuestReward>>();
    } catch (const std::exception& e) {
        TDebug::LogError(std::string("[QuestRewardPayout] The owed quest rewards could not be read: ") +
                         e.what());
        return {};
    }
}

bool hasOwedRewards() {
    return GameStateController::playerKeyExists(owedKey);
}

// Adds to rewards still unpaid instead of replacing them: one owed plus a quest with two gives
// three. A quest without rewards owes one special ability.
void questDidComplete(const QuestDefinition& quest) {
    std::vector<QuestReward> owed = owedRewards();
    if (quest.Rewards.empty())
        owed.emplace_back(QuestRewardType::SpecialAbility, 1);
    else
        owed.insert(owed.end(), quest.Rewards.begin(), quest.Rewards.end());
    storeOwed(owed);
    if (QuestController* quests = QuestController::instanceIfPresent()) quests->SaveState();
}

void payOwedRewards(std::function<void()> done) {
    const std::vector<QuestReward> owed = owedRewards();
    // Removed before anything is granted, so a second call finds nothing to pay twice. Testing the
    // key, not the list, also clears text that could not be read.
    if (hasOwedRewards()) GameStateController::removePlayerKey(owedKey);
    PlaytimeOverseer* overseer = PlaytimeOverseer::instance();
    std::vector<Paid> paid;
    for (const QuestReward& reward : owed)
        paid.push_back(grant(reward, overseer));

    AwardQueue* queue = AwardQueue::instance();
    // With nothing to announce or no queue, the closing steps run immediately, so the logging and
    // the caller's continuation still happen.
    if (paid.empty() || queue == nullptr) {
        if (!paid.empty())
            TDebug::LogError("[QuestRewardPayout] No AwardQueue in the scene to announce the rewards");
        for (Paid& p : paid)
            if (p.afterClose) p.afterClose();
        if (done) done();
        return;
    }
    for (size_t i = 0; i < paid.size(); ++i) {
        // The caller's continuation rides on the last announcement: with three rewards, only the
        // third callback carries it, after its own logging.
        const bool last = i + 1 == paid.size();
        queue->announce(std::move(paid[i].announcement),
                        [after = std::move(paid[i].afterClose), done = last ? done : nullptr] {
                            if (after) after();
                            if (done) done();
                        });
    }
}

} // namespace QuestRewardPayout
