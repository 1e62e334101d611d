// Carousel pages: locked and unlocked avatar parts, the override, the bare-headed hat, the
// Facebook-exclusive weapon's button, and what happens while the hooks above the UI are unwired.

#include "CarouselFixture.h"

#include "engine/core/render/Picture.h"
#include "ui/config/UiTuningKeys.h"

#include <stdexcept>

using uitest::CarouselTest;
using uitest::PageDef;

namespace {

// Drives carousel pages through ownership, exclusivity and selection, then reads back their lock
// object, main material, Facebook button and active flag. Tests fill the fixture's owned set,
// replace the CarouselHooks callbacks or set the login environment key, and then call build, which
// bootstraps the pages. That order matters because a page asks about ownership while it is being
// built. A later change to owned takes effect once the page refreshes, through bootstrap,
// reactivation or updateGraphics. The two tables cover fixed starting conditions; the single tests
// follow a page through changes of state.
struct LockCase {
    const char* name;
    PageDef def;
    bool owned;
    // Not a copy of owned: the NoHat row owns nothing and still expects unlocked.
    bool unlocked;
    bool materialTouched; // the main image took the locked or unlocked material
};

class PageLockState : public CarouselTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(PageLockState, FollowsOwnershipAndShowsTheLockOnlyWhenLocked) {
    const LockCase& c = GetParam();
    // Ownership is keyed by kind and id together. It goes in before build because the page settles
    // its lock state while bootstrapping, and nothing below refreshes it.
    if (c.owned) owned.insert({c.def.type, c.def.id});
    build({c.def});
    const uitest::CarouselPage& page = pages[0];
    EXPECT_TRUE(page.option->bootstrapped());
    EXPECT_EQ(page.option->PartType(), c.def.type);
    EXPECT_EQ(page.option->Unlocked(), c.unlocked);
    EXPECT_EQ(page.lock->gameObject()->activeSelf(), !c.unlocked);
    // A null material shows that the page left the image alone, which tells NoHat apart from an
    // ordinary unlock.
    if (c.materialTouched)
        EXPECT_EQ(page.main->material, c.unlocked ? unlockedMaterial : lockedMaterial);
    else
        EXPECT_EQ(page.main->material, nullptr);
}

// The trailing function names each instance after its row. GoogleTest accepts only letters, digits
// and underscores there, and the names must be unique within the suite.
INSTANTIATE_TEST_SUITE_P(
    Table, PageLockState,
    ::testing::Values(LockCase{"OwnedBody", {"body_knight", AvatarUnlockType::Body}, true, true, true},
                      LockCase{"MissingBody", {"body_knight", AvatarUnlockType::Body}, false, false, true},
                      LockCase{"OwnedWeapon", {"weapon_axe", AvatarUnlockType::Weapon}, true, true, true},
                      LockCase{"MissingHat", {"hat_crown", AvatarUnlockType::Hat}, false, false, true},
                      LockCase{"OwnedHat", {"hat_crown", AvatarUnlockType::Hat}, true, true, true},
                      // The bare head is always there and keeps its own material.
                      LockCase{"NoHat", {"", AvatarUnlockType::Hat}, false, true, false},
                      // Ownership is kept by kind: a body id owned as a hat does not count.
                      LockCase{"EmptyBodyId", {"", AvatarUnlockType::Body}, false, false, true}),
    [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

TEST_F(CarouselTest, AskedOwnershipWithTheLowerCasedIdAndKind) {
    std::vector<std::pair<AvatarUnlockType, std::string>> asked;
    // Replaces the fixture's own query, so owned plays no part here. The id arrives as a view and
    // is copied, since its characters may be gone by the time the test compares them.
    CarouselHooks::setPartUnlockedQuery([&](AvatarUnlockType type, std::string_view id) {
        asked.push_back({type, std::string(id)});
        return true;
    });
    build({{"Hat_Crown", AvatarUnlockType::Hat}});
    ASSERT_FALSE(asked.empty());
    // The last question is the one compared, so the page may ask more than once.
    EXPECT_EQ(asked.back().first, AvatarUnlockType::Hat);
    EXPECT_EQ(asked.back().second, "hat_crown");
}

TEST_F(CarouselTest, AnOverrideWinsUntilTheNextBootstrap) {
    build({{"body_knight", AvatarUnlockType::Body}});
    HorizontalScrollSnapOption* option = pages[0].option;
    ASSERT_FALSE(option->Unlocked());

    option->overrideUnlockedState(true);
    EXPECT_TRUE(option->Unlocked());
    EXPECT_FALSE(pages[0].lock->gameObject()->activeSelf());
    EXPECT_EQ(pages[0].main->material, unlockedMaterial);

    // Now ownership and override disagree: the part is owned, yet the page must stay locked
    // because the override says false.
    owned.insert({AvatarUnlockType::Body, "body_knight"});
    option->overrideUnlockedState(false);
    EXPECT_FALSE(option->Unlocked());
    EXPECT_TRUE(pages[0].lock->gameObject()->activeSelf());

    auto picture = engine::Picture::fromSvg("knight", "<svg width='10' height='10'/>");
    // Bootstrapping with the same id drops the override and asks again, so the entry added above
    // finally counts.
    option->bootstrap("body_knight", AvatarUnlockType::Body, picture);
    EXPECT_TRUE(option->Unlocked());
    EXPECT_EQ(pages[0].main->picture, picture);
}

TEST_F(CarouselTest, APageRefreshesWhenItIsShownAgain) {
    build({{"body_knight", AvatarUnlockType::Body}});
    step();
    ASSERT_FALSE(pages[0].option->Unlocked());
    owned.insert({AvatarUnlockType::Body, "body_knight"});
    EXPECT_FALSE(pages[0].option->Unlocked()); // nothing asks until the page is shown
    // The page is already active, so it goes off first in order to be shown again. The refresh
    // runs inside setActive(true): the checks below follow without a step.
    pages[0].option->gameObject()->setActive(false);
    pages[0].option->gameObject()->setActive(true);
    EXPECT_TRUE(pages[0].option->Unlocked());
    EXPECT_FALSE(pages[0].lock->gameObject()->activeSelf());
}

TEST_F(CarouselTest, UnwiredOwnershipShowsEveryPartLockedAndSaysSo) {
    // Drops the hooks the fixture wired, before build so that the pages bootstrap with none.
    CarouselHooks::reset();
    build({{"weapon_facebook", AvatarUnlockType::Weapon, true}, {"body_knight", AvatarUnlockType::Body}});
    EXPECT_FALSE(pages[1].option->Unlocked());
    EXPECT_TRUE(pages[1].lock->gameObject()->activeSelf());
    EXPECT_TRUE(
        log.contains(engine::LogType::Warning,
                     "[HorizontalScrollSnapOption] No avatar ownership is wired; Body \"body_knight\""));
    // Without a known exclusive weapon no page offers Facebook, so none hides itself either.
    EXPECT_TRUE(log.contains(engine::LogType::Warning, "No Facebook-exclusive weapon is wired"));
    EXPECT_TRUE(pages[0].option->gameObject()->activeSelf());
    // Being selected and locked is not enough for the button; the page must also match a known
    // exclusive weapon.
    pages[0].option->updateCurrentlySelected(true);
    EXPECT_FALSE(pages[0].facebook->gameObject()->activeSelf());
    // A press with no Facebook front is logged, nothing more.
    pages[0].option->facebookButtonWasPressed();
    EXPECT_TRUE(log.contains(engine::LogType::Warning, "No Facebook screens are wired"));
}

TEST_F(CarouselTest, HooksThatThrowAreLoggedAndReadAsLocked) {
    // Each hook throws its own text, so the log checks below can tell which call failed. An
    // exception that escaped build or the press would fail the test.
    CarouselHooks::setPartUnlockedQuery(
        [](AvatarUnlockType, std::string_view) -> bool { throw std::runtime_error("save not loaded"); });
    CarouselHooks::setFacebookExclusiveWeaponQuery(
        []() -> std::optional<std::string> { throw std::runtime_error("no template"); });
    CarouselHooks::setFacebookUIPresenter([](std::string_view) { throw std::runtime_error("no menu"); });
    build({{"weapon_facebook", AvatarUnlockType::Weapon, true}});
    EXPECT_FALSE(pages[0].option->Unlocked());
    pages[0].option->facebookButtonWasPressed();
    EXPECT_TRUE(log.contains(engine::LogType::Error,
                             "Avatar ownership query failed for \"weapon_facebook\": save not loaded"));
    EXPECT_TRUE(log.contains(engine::LogType::Error, "Facebook-exclusive weapon query failed: no template"));
    EXPECT_TRUE(log.contains(engine::LogType::Error, "Showing the Facebook screens failed: no menu"));
}

// The Facebook-exclusive weapon ("weapon_facebook" here) with and without Facebook login.
struct FacebookCase {
    const char* name;
    PageDef def;
    bool owned;
    // When false, the environment key is left unset rather than set to a false value.
    bool loginEnabled;
    bool pageShown;
    // The button's own flag, which ignores its parents: LockedWithoutLogin expects true although
    // the page itself is hidden.
    bool buttonWhenSelected;
};

class FacebookPage : public CarouselTest, public ::testing::WithParamInterface<FacebookCase> {};

TEST_P(FacebookPage, OffersTheLoginOnlyOnTheLockedExclusiveWeapon) {
    const FacebookCase& c = GetParam();
    // Must precede build: without login, a locked exclusive weapon deactivates its page while it
    // is being built.
    if (c.loginEnabled) EnvironmentController::addEnvironmentValueForKey("true", kEnableFacebookLoginKey);
    if (c.owned) owned.insert({c.def.type, c.def.id});
    build({c.def});
    HorizontalScrollSnapOption* option = pages[0].option;
    EXPECT_EQ(option->gameObject()->activeSelf(), c.pageShown);
    option->updateCurrentlySelected(false);
    EXPECT_FALSE(pages[0].facebook->gameObject()->activeSelf());
    option->updateCurrentlySelected(true);
    EXPECT_EQ(pages[0].facebook->gameObject()->activeSelf(), c.buttonWhenSelected);
}

// Two questions decide a row: is this the exclusive weapon and still locked, and is login on?
// LockedWithoutLogin passes the first, so its button flag follows the selection, but with login
// off the page hides. OwnedWithoutLogin fails the first, so the page stays and the button goes.
// MixedCaseId becomes weapon_facebook before the comparison and behaves like LockedWithLogin.
INSTANTIATE_TEST_SUITE_P(
    Table, FacebookPage,
    ::testing::Values(
        FacebookCase{
            "LockedWithLogin", {"weapon_facebook", AvatarUnlockType::Weapon, true}, false, true, true, true},
        FacebookCase{"LockedWithoutLogin",
                     {"weapon_facebook", AvatarUnlockType::Weapon, true},
                     false,
                     false,
                     false,
                     true},
        FacebookCase{"OwnedWithoutLogin",
                     {"weapon_facebook", AvatarUnlockType::Weapon, true},
                     true,
                     false,
                     true,
                     false},
        FacebookCase{
            "OtherWeapon", {"weapon_sword", AvatarUnlockType::Weapon, true}, false, false, true, false},
        // Only a weapon can be the exclusive one, whatever its id.
        FacebookCase{
            "HatWithThatId", {"weapon_facebook", AvatarUnlockType::Hat, true}, false, false, true, false},
        // Ids are stored lower-cased; the template's name is compared as it is.
        FacebookCase{
            "MixedCaseId", {"Weapon_Facebook", AvatarUnlockType::Weapon, true}, false, true, true, true}),
    [](const ::testing::TestParamInfo<FacebookCase>& info) { return std::string(info.param.name); });

TEST_F(CarouselTest, AHiddenExclusiveWeaponHidesItselfAgainUntilItIsOwned) {
    // Login is not enabled here, so the locked weapon's page is already hidden when build returns.
    build({{"weapon_facebook", AvatarUnlockType::Weapon, true}});
    engine::GameObject* page = pages[0].option->gameObject();
    ASSERT_FALSE(page->activeSelf());
    step();
    page->setActive(true); // the page refreshes as it is shown, and takes itself away again
    EXPECT_FALSE(page->activeSelf());
    step();
    owned.insert({AvatarUnlockType::Weapon, "weapon_facebook"});
    page->setActive(true);
    EXPECT_TRUE(page->activeSelf());
    EXPECT_TRUE(pages[0].option->Unlocked());
    step();
}

TEST_F(CarouselTest, TheFacebookButtonOpensTheFacebookScreensOverTheWardrobe) {
    EnvironmentController::addEnvironmentValueForKey("true", kEnableFacebookLoginKey);
    std::vector<std::string> shown;
    CarouselHooks::setFacebookUIPresenter([&](std::string_view returnUI) { shown.emplace_back(returnUI); });
    // Settling lets the first page be announced as selected, which is what turns its button on.
    buildAndSettle(
        {{"weapon_facebook", AvatarUnlockType::Weapon, true}, {"weapon_sword", AvatarUnlockType::Weapon}});
    ASSERT_TRUE(pages[0].facebook->gameObject()->activeInHierarchy());
    // Goes through the event system, so the button's wiring is tested too, unlike the direct
    // facebookButtonWasPressed calls above.
    events->tapOn(uikit::rectOf(pages[0].facebook->gameObject()));
    EXPECT_EQ(shown, std::vector<std::string>{"AvatarCustomisationPanel"});
}

TEST_F(CarouselTest, UnlockingTheSelectedExclusiveWeaponTakesItsButtonAway) {
    EnvironmentController::addEnvironmentValueForKey("true", kEnableFacebookLoginKey);
    buildAndSettle({{"weapon_facebook", AvatarUnlockType::Weapon, true}});
    ASSERT_TRUE(pages[0].facebook->gameObject()->activeSelf());
    // The player logs in and earns the weapon; the wardrobe refreshes the page.
    owned.insert({AvatarUnlockType::Weapon, "weapon_facebook"});
    // No page is announced between the change and this call, so the refresh itself has to recheck
    // the button while the page stays selected.
    pages[0].option->updateGraphics();
    EXPECT_TRUE(pages[0].option->Unlocked());
    EXPECT_FALSE(pages[0].facebook->gameObject()->activeSelf());
}

} // namespace
