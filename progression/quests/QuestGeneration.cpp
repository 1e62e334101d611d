// Generating one guild quest: a level band sets the base level as a whole number of camps of the
// player's furthest wilds level, the stages spread around it with the last one the boss, flavours
// add a captain, a requirement or bonus points, and the points buy the rewards.
#include "engine/core/Mathf.h"
#include "engine/core/Random.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "foundation/loot/LootDropTableController.h"
#include "gameplay/config/GameplayTuningKeys.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "gameplay/session/WildsCamp.h"
#include "progression/economy/EconomyText.h"
#include "progression/quests/MedievalNameGenerator.h"
#include "progression/quests/QuestController.h"

#include <algorithm>
#include <cmath>

namespace {

using engine::Mathf;

float tuning(std::string_view key) {
    return EnvironmentController::floatForKey(key);
}

// The upper bound of the integer range is exclusive, so each index is valid. The list must not be
// empty; callers check that first.
template <class T> const T& pickUniform(const std::vector<T>& list) {
    return list[static_cast<size_t>(engine::Random::range(0, static_cast<int>(list.size())))];
}

// A missing or non-positive setting falls back to 10, which keeps the upper bound in
// GenerateRequiredLevel above its lower bound of 1.
int maxEquipmentLevel() {
    const int level = EnvironmentController::intForKey(kMaxEquipmentLevelKey);
    return level > 0 ? level : 10;
}

} // namespace

int QuestController::furthestWildsLevel() const {
    const PlaytimeOverseer* overseer = PlaytimeOverseer::instanceIfPresent();
    return overseer ? overseer->maxWildsLevel() : 0;
}

// Returns exactly count names, because GenerateMission indexes the result by stage. Names may be
// empty strings when there is no roster.
std::vector<std::string> QuestController::enemiesForStages(int count) {
    // Without the hook (reported as missing on its own) the stages are left without an enemy.
    if (!hooks.randomUniqueEnemies) return std::vector<std::string>(static_cast<size_t>(count));
    std::vector<std::string> enemies = hooks.randomUniqueEnemies(count);
    if (enemies.empty()) {
        TDebug::LogError(
            "[QuestController] GenerateMission - the enemy roster is empty; the stages have no enemy");
        enemies.assign(static_cast<size_t>(count), std::string());
        return enemies;
    }
    // A roster smaller than the quest meets its enemies again, in the same order.
    const size_t distinct = enemies.size();
    // Wraps around the distinct names: five stages from a roster of A and B become A, B, A, B, A.
    for (size_t i = distinct; i < static_cast<size_t>(count); ++i)
        enemies.push_back(enemies[i % distinct]);
    // Trims the list in case the hook returned more names than asked for.
    enemies.resize(static_cast<size_t>(count));
    return enemies;
}

// Builds a complete quest in an order that matters: the base level feeds the stages, flavours
// alter them, the levels are rebalanced, and only then are points counted and rewards drawn.
// Failed draws are logged and replaced by a fallback, so a quest is returned even from an
// incomplete configuration. The caller puts it on the board.
std::shared_ptr<QuestDefinition> QuestController::GenerateMission() {
    auto quest = std::make_shared<QuestDefinition>();
    quest->IsWildsQuest = false;
    quest->QuestName = MedievalNameGenerator::GenerateName();

    // Level band.
    QuestLevelMeta band;
    const std::string bandName = LootDropTableController::instance().dropLoot("quest_guild_quest_levels");
    // The loot table yields only a name, which must match a band's Identifier exactly, including
    // case.
    const auto found = std::find_if(questLevelMetas.begin(), questLevelMetas.end(),
                                    [&](const QuestLevelMeta& meta) { return meta.Identifier == bandName; });
    if (found != questLevelMetas.end()) {
        band = *found;
    } else {
        TDebug::LogError(
            "[QuestController] GenerateMission - Failed to find the QuestLevelMeta with Identifier " +
            bandName + " within: questLevelMetas");
        if (!questLevelMetas.empty()) {
            // A name without a band still gives a playable quest by picking one of the defined
            // bands at random.
            band = pickUniform(questLevelMetas);
        } else {
            TDebug::LogError(
                "[QuestController] GenerateMission - no level band is defined; the quest sits at the "
                "min base level");
        }
    }

    // Base level: a whole number of camps, never below the minimum.
    const int campSize = WildsCamp::levelsPerCamp();
    const float fraction =
        engine::Random::range(band.PercentOfFurthestCampfireMin, band.PercentOfFurthestCampfireMax);
    // With a furthest level of 47, a fraction of 0.8 and camps of 10 levels, 3.76 rounds to 4
    // camps and the base level is 40.
    const int camps =
        Mathf::roundToInt(static_cast<float>(furthestWildsLevel()) * fraction / static_cast<float>(campSize));
    // The minimum is applied after the rounding, so a base level raised by it need not be a
    // multiple of the camp size.
    const int base = std::max(campSize * camps, EnvironmentController::intForKey("min base level"));
    quest->BaseLevel = base;
    const float baseF = static_cast<float>(base);

    // Stages.
    const std::string drawnCount = LootDropTableController::instance().dropLoot("quest_guild_quest_targets");
    int stageCount = economyText::parsedInt(drawnCount);
    // Zero, negative and unparsable counts share the fallback of three stages. The count has to be
    // at least 1, as the mean below divides by it and the last stage is the boss.
    if (stageCount <= 0) {
        TDebug::LogError("[QuestController] GenerateMission - Failed to parse int value of " + drawnCount +
                         " from loot table: quest_guild_quest_targets");
        stageCount = 3;
    }
    const float variation = tuning("level percent variation from base level");
    const std::vector<std::string> enemies = enemiesForStages(stageCount);
    for (int i = 0; i < stageCount; ++i) {
        QuestStageDefinition stage;
        const bool boss = i == stageCount - 1;
        // The boss gets the full upward variation while the others are random on both sides. With
        // base 40 and variation 0.1, the boss is 44 and the others lie between 36 and 44.
        const float spread =
            boss ? baseF * variation : engine::Random::range(-baseF * variation, baseF * variation);
        stage.Level = Mathf::roundToInt(baseF + spread);
        stage.Enemy = economyText::lowered(enemies[static_cast<size_t>(i)]);
        quest->Stages.push_back(stage);
    }

    if (hooks.allBackgrounds) {
        const std::vector<std::string> backgrounds = hooks.allBackgrounds();
        if (!backgrounds.empty()) quest->BackgroundName = economyText::lowered(pickUniform(backgrounds));
    }

    // Flavours.
    int rolls = 1;
    bool rollTwiceSeen = false;
    float bonus = 0.0f;
    int requirementCount = 0;
    // Each pass spends one roll. RollTwice adds two and spends its own, leaving two more draws; a
    // second one adds nothing, so a quest has at most three draws.
    while (rolls > 0) {
        switch (GetQuestFlavour()) {
        case QuestFlavour::Captain: {
            // The exclusive upper bound keeps the boss, the last stage, from becoming captain
            // unless it is the only stage. Two Captain draws may hit the same stage, and the
            // second raise then builds on the first.
            const int index = stageCount == 1 ? 0 : engine::Random::range(0, stageCount - 1);
            IncreaseEnemyToCaptain(quest->Stages[static_cast<size_t>(index)]);
            break;
        }
        case QuestFlavour::Requirements:
            // The random term is -2, -1 or 0, so the chance grows with level. Below base 10 it
            // never passes, at 25 two of three outcomes pass (0, 1, 2), and from 30 on it always
            // does. A quest that already has a requirement keeps it.
            if (base / 10 + engine::Random::range(-2, 1) >= 1 && !quest->HasRequirements()) {
                // Half the time an item is tried first. GenerateRequiredLevel gives at least 1, so
                // one of the two fields is filled whenever the count below goes up.
                if (engine::Random::range(0, 2) == 0) quest->RequiredItem = GenerateRequiredItem();
                // With no wardrobe to ask, an item cannot be named; a level still can.
                if (quest->RequiredItem.empty()) quest->RequiredLevel = GenerateRequiredLevel();
                ++requirementCount;
            }
            break;
        case QuestFlavour::BonusLoot:
            bonus += tuning("quest flavour bonus loot snorvy points");
            break;
        case QuestFlavour::RollTwice:
            if (!rollTwiceSeen) {
                rolls += 2;
                rollTwiceSeen = true;
            }
            break;
        case QuestFlavour::NoMod:
            break;
        }
        --rolls;
    }

    // The captain's raise is paid back by the others, so the stages average the base level again.
    float sum = 0.0f;
    for (const auto& stage : quest->Stages)
        sum += static_cast<float>(stage.Level);
    // Levels 57, 40 and 44 at base 40 have a mean of 47, so each drops by 7 to 50, 33 and 37. The
    // random spread and the boss's extra levels are evened out here too, even without a captain.
    const int mean = Mathf::roundToInt(sum / static_cast<float>(stageCount));
    if (mean != base)
        for (auto& stage : quest->Stages)
            stage.Level += base - mean;
    // An enemy without hit points could never be beaten.
    for (auto& stage : quest->Stages)
        stage.Level = std::max(stage.Level, 1);

    // Snorvy points.
    const float a = tuning("level modifier calculation value a");
    const float b = tuning("level modifier calculation value b");
    const float c = tuning("level modifier calculation value c");
    const float d = tuning("level modifier calculation value d");
    // Both factors are powers of a ratio, so a quest with a stages and base level c earns exactly
    // 1 point before extras, whatever b and d are. More stages or a higher base earn more when the
    // exponents are positive.
    float points = bonus + std::pow(static_cast<float>(stageCount) / a, b) * std::pow(baseF / c, d);
    // The threshold comes from the base level, but it is compared with the rebalanced stage
    // levels, so this count has to follow the shift above. At base 40 and 0.1 above base, stages
    // of level 44 or more count.
    const int toughLevel =
        Mathf::roundToInt(baseF * (1.0f + tuning("level percent above base for tough enemy classification")));
    for (const auto& stage : quest->Stages)
        if (stage.Level >= toughLevel) points += tuning("snorvy points per tough enemy");
    if (requirementCount >= 1) points += static_cast<float>(2 * requirementCount - 1);
    // A zero divisor or an unsuitable exponent in the configuration can give infinity or NaN,
    // which would upset the comparisons in GenerateRewards.
    if (!std::isfinite(points)) {
        TDebug::LogError(
            "[QuestController] GenerateMission - the reward points are not a number; check the level "
            "modifier calculation values");
        points = 1.0f;
    }
    quest->Rewards = GenerateRewards(points);

    // Price.
    int step = EnvironmentController::intForKey("round quest cost to nearest");
    if (step <= 0) step = 5;
    const float price =
        tuning("quest cost calculation value a") + baseF * tuning("quest cost calculation value b");
    // Rounds the price to a multiple of the step: with a step of 5, a price of 37 is 7.4 steps,
    // which rounds to 7 and costs 35.
    quest->CoinCost = step * Mathf::roundToInt(price / static_cast<float>(step));
    return quest;
}

// Draws until a permitted flavour comes up. Requirements is returned only once the player has got
// far enough in the wilds and the board is below its limit of such quests; otherwise it is drawn
// again, so the other flavours share its odds. A name that cannot be parsed ends the search at
// once with NoMod.
QuestFlavour QuestController::GetQuestFlavour() {
    for (int draw = 0; draw < maxDraws; ++draw) {
        const std::string drawn = LootDropTableController::instance().dropLoot("quest_guild_quest_flavour");
        const std::optional<QuestFlavour> flavour = questFlavourFromName(drawn);
        if (!flavour) {
            TDebug::LogError("[QuestController] Failed to parse the QuestFlavour value: " + drawn);
            return QuestFlavour::NoMod;
        }
        if (*flavour != QuestFlavour::Requirements) return *flavour;
        if (furthestWildsLevel() >=
                EnvironmentController::intForKey("max wilds level before allow requirements") &&
            GetNumberOfQuestsWithRequirements() <
                EnvironmentController::intForKey("max quests with requirements at once"))
            return *flavour;
    }
    TDebug::LogError(
        "[QuestController] GetQuestFlavour - only Requirements could be drawn and it is not allowed yet; "
        "using NoMod");
    return QuestFlavour::NoMod;
}

// Raises the stage by a share of its own level: at 0.5, level 38 gains 19 and becomes 57. A single
// configured value is used as it is, two are the ends of a random range, and an empty list leaves
// the stage unchanged.
void QuestController::IncreaseEnemyToCaptain(QuestStageDefinition& stage) {
    const std::vector<float>& increase =
        EnvironmentController::floatListForKey("quest flavour captain level increase");
    if (increase.empty()) return;
    const float x = increase.size() == 1 ? increase[0] : engine::Random::range(increase[0], increase[1]);
    stage.Level += Mathf::roundToInt(static_cast<float>(stage.Level) * x);
}

// Picks a hat or a weapon with equal chance, then a locked or owned part according to the
// configured chance. If the preferred group is empty the other is used. An empty result means that
// no part could be named, and GenerateMission then requires a level instead.
std::string QuestController::GenerateRequiredItem() {
    auto ids = [&](AvatarUnlockType kind, bool owned) {
        const auto& source = owned ? hooks.unlockedPartIds : hooks.lockedPartIds;
        // A missing hook counts as an empty list, so it goes through the same fallbacks as a
        // player with no such parts.
        return source ? source(kind) : std::vector<std::string>{};
    };
    for (int attempt = 0; attempt < maxDraws; ++attempt) {
        const float u = engine::Random::value();
        const float lockedChance = tuning("chance required quest item is locked");
        const AvatarUnlockType kind =
            engine::Random::range(0, 2) != 0 ? AvatarUnlockType::Hat : AvatarUnlockType::Weapon;
        std::vector<std::string> list;
        if (u < lockedChance) {
            list = ids(kind, false);
            if (list.empty()) {
                const std::vector<std::string> owned = ids(kind, true);
                if (owned.empty()) continue;
                return economyText::lowered(pickUniform(owned));
            }
        } else {
            list = ids(kind, true);
            if (list.empty()) list = ids(kind, false);
        }
        // Trying again draws the kind anew, so a player with no hats at all can still be given a
        // weapon.
        if (list.empty()) continue;
        const std::string id = economyText::lowered(pickUniform(list));
        const std::string exclusive =
            hooks.exclusivePartId ? economyText::lowered(hooks.exclusivePartId(kind)) : "";
        // The exclusive part of this kind is turned down here and a new attempt begins.
        if (!exclusive.empty() && id == exclusive) continue;
        return id;
    }
    TDebug::LogError("[QuestController] GenerateRequiredItem - no weapon or hat could be named");
    return {};
}

// Starts from the highest total the hook reports and sometimes asks for one level more. The clamp
// keeps the result between 1 and three times the equipment maximum, for example 30 when that is
// 10. The lower bound matters because 0 means no level requirement.
int QuestController::GenerateRequiredLevel() {
    int level = hooks.maxLevelTotal ? hooks.maxLevelTotal() : 0;
    if (engine::Random::value() < tuning("chance required quest item level is more than current max"))
        ++level;
    return Mathf::clamp(level, 1, 3 * maxEquipmentLevel());
}

// Spends the points on drawn rewards until they no longer cover the cheapest one. With 6 points
// and a cheapest cost of 2, drawing costs of 3 and 2 leaves 1 point, which ends the loop and adds
// one SpecialAbility. The list returned is never empty.
std::vector<QuestReward> QuestController::GenerateRewards(float snorvyPoints) {
    float points = std::max(snorvyPoints, 1.0f);
    std::vector<QuestReward> rewards;
    // A cheapest cost of 0 or less (no rewards defined) could never end the loop.
    if (questRewardMinSnorvyPointCost > 0) {
        for (int draw = 0; draw < maxDraws && points >= static_cast<float>(questRewardMinSnorvyPointCost);
             ++draw) {
            const std::string key = LootDropTableController::instance().dropLoot("quest_guild_quest_rewards");
            const auto mapped = questRewardLootMapping.find(key);
            if (mapped == questRewardLootMapping.end()) {
                TDebug::LogError("[QuestController] Failed to find the key '" + key +
                                 "' in the questRewardLootMapping Dictionary");
                continue;
            }
            const QuestRewardMeta& meta = mapped->second;
            // A reward that costs too much is skipped without ending the loop, since a cheaper one
            // may still be drawn. Skipped draws count towards maxDraws, so the loop ends even if
            // nothing affordable comes up.
            if (static_cast<float>(meta.SnorvyPointCost) > points) continue;
            rewards.emplace_back(meta.Reward, meta.RewardCount);
            points -= static_cast<float>(meta.SnorvyPointCost);
        }
    }
    // Leftover points, however many, become a single SpecialAbility, which is also the reward when
    // nothing was bought.
    if (points >= 1.0f || rewards.empty()) rewards.emplace_back(QuestRewardType::SpecialAbility, 1);
    return rewards;
}
