// The hero's parts: the "avac" record, unlocks and duplicates, random prizes, the worn avatar and
// its voices, and the two display forms.

#include "engine/core/render/Picture.h"
#include "engine/core/ui/RectTransform.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/EnvironmentController.h"
#include "gameplay/avatar/AvatarController.h"
#include "gameplay/avatar/Hero.h"
#include "gameplay/avatar/HeroHolder.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/config/GameplayTuningKeys.h"
#include "state/containers/GameStateList.h"
#include "tests/state/StateFixture.h"

#include <set>

namespace {

// Bodies pivot at the middle of their bottom edge and carry a hero; other parts pivot at a grip
// point inside the picture. The attach points are filled in for every part, and the position
// checks of the display test are worked out from them.
AvatarPartTemplatePtr part(const std::string& name, bool body = false) {
    auto t = std::make_shared<AvatarPartTemplate>();
    t->name = name;
    t->picture = engine::Picture::fromSvg(
        name, "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"100\" height=\"150\"/>");
    t->pivot = body ? engine::Vector2{0.5f, 0} : engine::Vector2{0.3f, 0.24f};
    t->hasHero = body;
    t->weaponAttach = {{0.3f, 1.2f, 0}, 0};
    t->hatAttach = {{0, 16.4f, 0}, 0};
    return t;
}

// Reads the saved record itself, not the controller's fields, so a change that never reached the
// save shows up.
std::vector<std::string> items(const char* key) {
    return GameStateList(key).items();
}

class AvatarTest : public statetest::StateTest {
protected:
    AvatarController* avatars = nullptr;
    engine::GameObject* observer = engine::GameObject::create("Observer");
    int changes = 0, unlocks = 0;

    AvatarTest() {
        bootController();
        // Two starting weapons, separated by a bar. The value is set before any test calls
        // bootAvatars(), which hands them out.
        EnvironmentController::addEnvironmentValueForKey("weapon_sword_standard|weapon_club",
                                                         "starting avatar weapons");
        avatars = engine::GameObject::create("Avatars")->addComponent<AvatarController>();
        avatars->avatarBodyTemplates = {part("hero_knight_1", true), part("hero_mage_1", true)};
        avatars->avatarWeaponTemplates = {part("weapon_sword_standard"), part("weapon_club"),
                                          part("weapon_axe"), part("weapon_special_facebook")};
        avatars->avatarHatTemplates = {part("hat_cap"), part("hat_crown")};
        // The exclusive weapon and hat are the last entries of their lists, shared by pointer.
        // That leaves hat_cap as the only hat a random prize can give.
        avatars->facebookExclusiveWeaponTemplate = avatars->avatarWeaponTemplates.back();
        avatars->exclusiveHatTemplate = avatars->avatarHatTemplates.back();
        NotificationServer& bus = NotificationServer::instance();
        bus.addObserver(observer, kAvatarDidChangeNotification,
                        Notification::SimpleAction([this] { ++changes; }));
        bus.addObserver(observer, kAvatarPartUnlocked, Notification::SimpleAction([this] { ++unlocks; }));
        step();
    }

    // Boot has two phases, and their order matters: the first reads the record, the second
    // announces the hero.
    void bootAvatars() {
        avatars->bootstrap();
        avatars->bootstrapDidComplete();
    }
};

} // namespace

TEST_F(AvatarTest, AFreshInstallOwnsTheStartingWeaponsAndWearsTheFirst) {
    bootAvatars();
    ASSERT_EQ(avatars->unlockedAvatarWeapons().size(), 2u);
    EXPECT_EQ(avatars->unlockedAvatarWeapons()[0]->Id, "weapon_sword_standard");
    EXPECT_EQ(avatars->unlockedAvatarWeapons()[1]->Level, 1);
    EXPECT_TRUE(avatars->unlockedAvatarBodies().empty());
    auto worn = AvatarController::getCurrentAvatar();
    EXPECT_EQ(worn->ToString(), "[, weapon_sword_standard, ]");
    // The record starts with the worn body, weapon and hat. Three owned lists follow, each led by
    // its count: an empty one, two weapons as id, level and progress, and another empty one.
    EXPECT_EQ(items("avac"),
              (std::vector<std::string>{"", "weapon_sword_standard", "", "0", "2", "weapon_sword_standard",
                                        "1", "0", "weapon_club", "1", "0", "0"}));
}

TEST_F(AvatarTest, ChoosingABodySavesAWholeRecordThatLoadsBack) {
    bootAvatars();
    // The odd capitals are deliberate: ids match whatever their case, as the look-up in capitals
    // below confirms.
    avatars->unlockAvatarBody("Hero_Knight_1", 1);
    AvatarController::setCurrentAvatarBody("hero_knight_1", true);
    // The voice key is made from the body's id without its closing number, so hero_knight_1 gives
    // Hero_knight.
    EXPECT_EQ(avatars->currentAvatarAttackVOKey(), "VO_Hero_knight_Attack");
    EXPECT_EQ(avatars->currentAvatarDeathVOKey(), "VO_Hero_knight_Death");

    avatars->loadState();
    EXPECT_FALSE(avatars->recordIsNew());
    EXPECT_TRUE(avatars->avatarBodyIsUnlocked("HERO_KNIGHT_1"));
    EXPECT_EQ(AvatarController::getCurrentAvatar()->BodyId, "hero_knight_1");
    // Only worn parts count: body 1 plus sword 1. The club is owned but not worn, and there is no
    // hat.
    EXPECT_EQ(AvatarController::getCurrentAvatarTotalPartLevel(), 2);
}

TEST_F(AvatarTest, DuplicatesLevelAPartUpAndReachTheSave) {
    bootAvatars();
    avatars->unlockAvatarBody("hero_knight_1", 1);
    AvatarController::setCurrentAvatarBody("hero_knight_1", true);
    auto club = avatars->getAvatarUnlockDetails(AvatarUnlockType::Weapon, "weapon_club");
    const int unlocksBefore = unlocks;
    // Level 1 needs two duplicates, level 2 three: progress is saved after each.
    for (float expected : {0.5f, 0.0f, 1.0f / 3, 2.0f / 3, 0.0f}) {
        // Traced: the first duplicate gives 1/2, the second fills the bar and makes level 2 at 0,
        // the next two give 1/3 and 2/3, and the fifth makes level 3 at 0.
        auto d = avatars->unlockAvatarWeapon("weapon_club", 1);
        EXPECT_TRUE(d->WasDupicateThisUnlock);
        EXPECT_NEAR(d->ProgressToNextLevel, expected, 1e-6f);
        avatars->loadState(); // what a restart would read
        // Looked up again after the load, so the check reads the loaded entry and not one held
        // from before.
        club = avatars->getAvatarUnlockDetails(AvatarUnlockType::Weapon, "weapon_club");
        EXPECT_NEAR(club->ProgressToNextLevel, expected, 1e-6f);
    }
    EXPECT_EQ(club->Level, 3);
    EXPECT_EQ(unlocks, unlocksBefore) << "a duplicate is no new part";
}

TEST_F(AvatarTest, ThePartAtTheCapStaysThere) {
    // Set before the boot. The second duplicate brings the club to level 2, and the remaining four
    // must change neither its level nor its empty bar.
    EnvironmentController::addEnvironmentValueForKey("2", kMaxEquipmentLevelKey);
    bootAvatars();
    for (int i = 0; i < 6; ++i)
        avatars->unlockAvatarWeapon("weapon_club", 1);
    auto club = avatars->getAvatarUnlockDetails(AvatarUnlockType::Weapon, "weapon_club");
    EXPECT_EQ(club->Level, 2);
    EXPECT_EQ(club->ProgressToNextLevel, 0.0f);
}

TEST_F(AvatarTest, RandomPrizesSkipTheExclusivesAndGiveUpWhenNothingCanBeWon) {
    bootAvatars();
    avatars->unlockAvatarBody("hero_knight_1", 1);
    // With only the first run's parts owned, the first prize is a hat.
    auto first = avatars->unlockRandomPart(1);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->Type, AvatarUnlockType::Hat);
    // The draw is random, yet the id is certain, because the only other hat is exclusive.
    EXPECT_EQ(first->Id, "hat_cap");
    // The pool is small, so most of these draws are duplicates; they must still return the part.
    // The many rounds give an exclusive ample chance to turn up if it were not skipped.
    for (int i = 0; i < 200; ++i) {
        auto won = avatars->unlockRandomPart(1);
        ASSERT_TRUE(won);
        EXPECT_NE(won->Id, "weapon_special_facebook");
        EXPECT_NE(won->Id, "hat_crown");
    }
    // Lists that hold nothing that may be won end the draw instead of looping for ever.
    avatars->avatarBodyTemplates = {nullptr};
    // Each list is barren in its own way: a null entry, nothing but an exclusive, and no entries
    // at all.
    avatars->avatarWeaponTemplates = {avatars->facebookExclusiveWeaponTemplate};
    avatars->avatarHatTemplates = {};
    EXPECT_EQ(avatars->unlockRandomPart(1), nullptr);
}

TEST_F(AvatarTest, BadKindsAndEmptyIdsAreRefused) {
    bootAvatars();
    // A value outside the three kinds. Queries must answer false or null instead of reaching into
    // some list.
    const auto kind = static_cast<AvatarUnlockType>(7);
    EXPECT_FALSE(avatars->avatarPartIsUnlocked(kind, "x"));
    EXPECT_EQ(avatars->unlockAvatarPart(kind, "x", 1), nullptr);
    EXPECT_EQ(avatars->getPartSVG(kind, "x"), nullptr);
    const std::string before = AvatarController::getCurrentAvatar()->ToString();
    // An empty body or weapon id is ignored and the outfit stays as it was. An empty hat id is
    // valid and means a bare head, so a hat is put on first to give it something to remove.
    AvatarController::setCurrentAvatarBody("", true);
    AvatarController::setCurrentAvatarWeapon("", true);
    EXPECT_EQ(AvatarController::getCurrentAvatar()->ToString(), before);
    AvatarController::setCurrentAvatarHat("hat_cap", false);
    AvatarController::setCurrentAvatarHat("", true);
    EXPECT_EQ(AvatarController::getCurrentAvatar()->HatId, "");
}

TEST_F(AvatarTest, TheEarlyReadAtBootAnnouncesTheHeroOnlyInTheSecondPhase) {
    bootAvatars();
    avatars->unlockAvatarBody("hero_knight_1", 1);
    AvatarController::setCurrentAvatarBody("hero_knight_1", true);
    // Choosing the body has already posted changes, so the counts are compared with this one and
    // not with zero.
    const int before = changes;
    avatars->loadState(false);
    EXPECT_EQ(changes, before);
    EXPECT_EQ(AvatarController::getCurrentAvatar()->BodyId, "hero_knight_1");
    avatars->bootstrapDidComplete();
    // Exactly one more: the silent read left the announcement to this phase, which must not post
    // it twice.
    EXPECT_EQ(changes, before + 1);
}

TEST_F(AvatarTest, TheHeroIsBuiltOnceABodyIsChosenAndRebuiltOnEveryChange) {
    // The holder exists before the boot, so it is there for the announcements that follow.
    auto* holder = engine::GameObject::create("Holder")->addComponent<HeroHolder>();
    step();
    bootAvatars();
    EXPECT_EQ(holder->CurrentHeroObject(), nullptr) << "no hero before the character pick";
    TutorialProgress::CompleteTutorialStep(TutorialStep::CharacterSelect);
    avatars->unlockAvatarBody("hero_knight_1", 1);
    AvatarController::setCurrentAvatarBody("hero_knight_1", true);
    engine::GameObject* first = holder->CurrentHeroObject();
    ASSERT_NE(first, nullptr);
    Hero* hero = first->getComponent<Hero>();
    ASSERT_NE(hero, nullptr);
    ASSERT_NE(hero->WeaponAttachPoint.get(), nullptr);
    EXPECT_EQ(hero->WeaponAttachPoint->child(0)->name(), "weapon_sword_standard");
    EXPECT_EQ(hero->HatAttachPoint->childCount(), 0u) << "no hat worn";

    AvatarController::setCurrentAvatarHat("hat_cap", true);
    step();
    // The old pointer is only compared, never followed, since the rebuild may have destroyed that
    // hero.
    EXPECT_NE(holder->CurrentHeroObject(), first);
    EXPECT_EQ(holder->CurrentHeroObject()->getComponent<Hero>()->HatAttachPoint->child(0)->name(), "hat_cap");
}

TEST_F(AvatarTest, TheUIFormHangsTheWeaponBehindAndTheHatAboveTheBody) {
    bootAvatars();
    // The body and the hat are not owned here: the display is built from the templates the ids
    // name, not from what the player has unlocked.
    AvatarMeta meta("hero_knight_1", "weapon_club", "hat_cap");
    engine::GameObject* ui = avatars->instantiateAvatarUI(&meta, 3);
    ASSERT_NE(ui, nullptr);
    EXPECT_EQ(ui->name(), "CurrentAvatar");
    ASSERT_EQ(ui->childCount(), 3u);
    // Later children are drawn over earlier ones, so this order puts the weapon at the back and
    // the hat on top.
    EXPECT_EQ(ui->child(0)->name(), "weapon_club");
    EXPECT_EQ(ui->child(1)->name(), "hero_knight_1");
    EXPECT_EQ(ui->child(2)->name(), "hat_cap");
    auto* weapon = ui->child(0)->getComponent<engine::RectTransform>();
    // The weapon's attach point (0.3, 1.2) comes out 30 times larger, ten for each unit of the
    // scale 3 passed in: 9 and 36.
    EXPECT_NEAR(weapon->anchoredPosition().x, 9, 1e-4f);
    EXPECT_NEAR(weapon->anchoredPosition().y, 36, 1e-4f);
    EXPECT_NEAR(weapon->pivot().y, 0.24f, 1e-6f) << "held at its grip";

    // With no template for the body there is nothing to hang the club on, so the whole avatar is
    // refused.
    AvatarMeta missing("hero_nobody_1", "weapon_club", "");
    EXPECT_EQ(avatars->instantiateAvatar2D(&missing), nullptr);
}
