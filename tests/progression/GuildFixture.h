/*
 * Gives tests a quest controller whose hooks read straight from the fixture's own members, so a
 * test changes the guild's world by assigning to a list before it calls into the controller. The
 * constructor boots the store first, then builds the overseer, the clock and the quests, and fills
 * the hooks last. The award panels and their queue exist only after addAwardPanels, which
 * closeAward depends on. Tuning values, command lines and loot entries go through static helpers
 * into shared controllers, not into the fixture.
 */
#pragma once
// A booted state store with a session driver, a game clock whose real minutes the test sets, and
// a quest guild whose roster, scenery and wardrobe are plain lists.
#include "engine/core/GameObject.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/loot/LootDropTableController.h"
#include "foundation/script/CommandDispatch.h"
#include "gameplay/config/GameplayTuningKeys.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "progression/awards/AwardPanels.h"
#include "progression/awards/AwardQueue.h"
#include "progression/quests/QuestController.h"
#include "state/clock/TimeController.h"
#include "tests/state/StateFixture.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelBuilder.h"
#include "ui/panels/PanelMover.h"

#include <map>
#include <string>
#include <vector>

namespace guildtest {

class GuildTest : public statetest::StateTest {
protected:
    GuildTest() {
        bootController();
        overseer = engine::GameObject::create("Overseer")->addComponent<PlaytimeOverseer>();
        overseer->loadState();
        clock = engine::GameObject::create("Clock")->addComponent<TimeController>();
        quests = engine::GameObject::create("Quests")->addComponent<QuestController>();
        quests->BootstrapStage1();
        LootDropTableController::instance().registerConfigsMethods();
        QuestGuildHooks& h = quests->hooks;
        // Takes names from the front of the roster instead of drawing them, so a test knows which
        // enemies it gets. A count above the roster size is cut down: asking for 6 of the 4
        // default names returns 4.
        h.randomUniqueEnemies = [this](int count) {
            std::vector<std::string> out(roster.begin(),
                                         roster.begin() + std::min<size_t>(roster.size(), count));
            return out;
        };
        h.allBackgrounds = [this] { return backgrounds; };
        // The map's operator[] creates an empty list for a kind the test never filled, so such a
        // kind reads as no parts at all instead of failing. The exclusive part works the same way
        // with an empty id.
        h.unlockedPartIds = [this](AvatarUnlockType kind) { return owned[kind]; };
        h.lockedPartIds = [this](AvatarUnlockType kind) { return locked[kind]; };
        h.exclusivePartId = [this](AvatarUnlockType kind) { return exclusive[kind]; };
        h.maxLevelTotal = [this] { return bestLevels; };
    }

    // The three award panels and the queue that shows them.
    void addAwardPanels() {
        // The panels have to hang under the menu root before bootstrapAllPanels runs, and the
        // queue is created after it.
        MenuRoot root = panelbuilder::makeMenuRoot();
        auto add = [&](const char* name) {
            return panelbuilder::makePanel(root.helper->gameObject(), PanelLook{.name = name})->gameObject();
        };
        coinsPanel = add("AwardPanelCoins")->addComponent<AwardPanelCoins>();
        potionPanel = add("AwardPanelSpecialAbility")->addComponent<AwardPanelSpecialAbility>();
        picturePanel = add("AwardPanelGenericSVG")->addComponent<AwardPanelGenericSVG>();
        root.menu->bootstrapAllPanels();
        queue = engine::GameObject::create("AwardQueue")->addComponent<AwardQueue>();
        step(2);
    }
    // Taps away whichever award panel is up, and lets the next one arrive.
    void closeAward() {
        // The loop stops at the first panel that is up, so one call closes one award. With no
        // panel up it only lets the frames pass.
        for (AwardPanelBase* panel :
             {static_cast<AwardPanelBase*>(coinsPanel), static_cast<AwardPanelBase*>(potionPanel),
              static_cast<AwardPanelBase*>(picturePanel)})
            if (MenuController::panelIsShowing(panel->panelName())) {
                panel->panelDidTap();
                break;
            }
        step(60);
    }

    static void setTuning(std::string_view key, std::string_view value) {
        // The environment takes the value first and the key second, the reverse of this helper's
        // order.
        EnvironmentController::addEnvironmentValueForKey(value, key);
    }
    static void run(const std::string& line) {
        Command command(line);
        CommandDispatch::shared().executeCommand(command);
    }
    static void loot(const std::string& table, const std::string& key, int weight = 1) {
        LootDropTableController::instance().addLootEntry(table, key, weight);
    }
    // The clock holds seconds, so 1.5 minutes is stored as 90.
    void setRealMinutes(float minutes) { clock->totalElapsedRealTime = static_cast<double>(minutes) * 60.0; }
    void setFurthestWildsLevel(int level) { overseer->updateHighScoreFromExternal(level); }

    // A small working guild: one band, one stage count, no flavours, one reward.
    void simpleGuild(int stages = 3) {
        run("defineQuestLevel\tmid\t0.5\t0.5\t1");
        run("defineQuestReward\tcoins\t50\t1\t1");
        // One entry in a table leaves the draw a single outcome, so the stage count is the
        // argument as long as the test adds nothing else to these tables.
        loot("quest_guild_quest_targets", std::to_string(stages));
        loot("quest_guild_quest_flavour", "NoMod");
        setTuning("min base level", "10");
        setTuning(kLevelsPerCampInTheWildsKey, "5");
        setTuning("level modifier calculation value a", "1");
        setTuning("level modifier calculation value b", "1");
        setTuning("level modifier calculation value c", "10");
        setTuning("level modifier calculation value d", "1");
    }

    // Builds a quest by hand with one stage, without asking the controller. The caller places it,
    // and can keep the shared pointer to look at the same object later.
    std::shared_ptr<QuestDefinition> boardQuest(std::string name, float stamp = 0, float cooldown = 0) {
        auto quest = std::make_shared<QuestDefinition>();
        quest->QuestName = std::move(name);
        quest->Stages = {{10, "enemy_bat_1"}};
        quest->RegeneratedRealTimeMintues = stamp;
        quest->RegenerationCooldown = cooldown;
        return quest;
    }

    // These three and the queue stay null until addAwardPanels has run. The components belong to
    // their game objects, so nothing here deletes them.
    AwardPanelCoins* coinsPanel = nullptr;
    AwardPanelSpecialAbility* potionPanel = nullptr;
    AwardPanelGenericSVG* picturePanel = nullptr;
    AwardQueue* queue = nullptr;
    PlaytimeOverseer* overseer = nullptr;
    TimeController* clock = nullptr;
    QuestController* quests = nullptr;
    std::vector<std::string> roster{"enemy_bat_1", "enemy_slime_1", "enemy_thief_1", "enemy_wolf_1"};
    std::vector<std::string> backgrounds{"background_forest"};
    std::map<AvatarUnlockType, std::vector<std::string>> owned, locked;
    std::map<AvatarUnlockType, std::string> exclusive;
    int bestLevels = 3;
};

} // namespace guildtest
