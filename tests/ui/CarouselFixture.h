/*
 * Sets up one scroll-snap carousel per test and lets the test watch what it announces. SetUp
 * empties the shared stores, installs hooks that answer from the fixture, and adds an observer
 * whose callback fills the list that indices() reads. A test fills the set of owned parts, calls
 * buildAndSettle() with its page definitions, then moves the row and uses settle() to wait out the
 * easing. Calling build() alone leaves the carousel uninitialised, for tests that need to act
 * before Initialize().
 */
#pragma once
// A carousel on a 540 x 960 screen: a 300 x 300 scroll view in the middle of a canvas (screen
// x 120..420, y 330..630), its row laid out by a horizontal layout group (spacing 20) of pages
// 180 wide, so neighbouring pages stand 200 apart. Records every kHorizontalScrollSnapOptionChanged
// with its game time. The carousel hooks, the bus and the tuning store start empty.

#include "foundation/bus/NotificationServer.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/log/TDebug.h"
#include "tests/engine/LogRecorder.h"
#include "tests/engine/UiTestFixture.h"
#include "ui/bus/UiMessages.h"
#include "ui/carousel/CarouselHooks.h"
#include "ui/carousel/HorizontalScrollSnap.h"
#include "ui/carousel/HorizontalScrollSnapOption.h"

#include "engine/core/Time.h"
#include "engine/core/ui/LayoutElement.h"

#include <any>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace uitest {

struct PageDef {
    std::string id;
    AvatarUnlockType type = AvatarUnlockType::Body;
    bool facebookButton = false;
};

// Plain pointers to the parts of one page, in the order of the definitions given to build(), so
// pages[2] belongs to defs[2]. The objects are part of the scene; this struct does not own them.
struct CarouselPage {
    HorizontalScrollSnapOption* option = nullptr;
    engine::Image* main = nullptr;
    engine::Image* lock = nullptr;
    engine::Button* facebook = nullptr; // none unless asked for
};

class CarouselTest : public enginetest::UiTest {
protected:
    // The distance between neighbouring pages: the 180 page width plus the 20 layout spacing. It
    // must change along with either number in build().
    static constexpr float kStep = 200;
    // The middle of the 540 x 960 screen, which is also the middle of the scroll view.
    static constexpr engine::Vector2 kCentre{270, 480};

    struct Announcement {
        int index;
        float time;
    };

    void SetUp() override {
        UiTest::SetUp();
        // Comes before the hooks and the observer are installed, because the same call would wipe
        // them again. It also drops whatever an earlier test left in these process-wide stores.
        resetStores();
        TDebug::SetLogFormat(TDebug::LogFormat::Standard);
        TDebug::SetLogLevel(TDebug::LogLevel::All);
        // The set is looked up at each query, so a part added to it in the middle of a test counts
        // from the next query on. Type and id must both match: an id owned as Body is not owned
        // under another type.
        CarouselHooks::setPartUnlockedQuery([this](AvatarUnlockType type, std::string_view id) {
            return owned.count({type, std::string(id)}) > 0;
        });
        CarouselHooks::setFacebookExclusiveWeaponQuery(
            [] { return std::optional<std::string>("weapon_facebook"); });
        canvas = uikit::canvas();
        events = uikit::eventSystem();
        observer = engine::GameObject::create("Observer");
        NotificationServer::instance().addObserver(
            observer, kHorizontalScrollSnapOptionChanged, [this](const std::any& payload) {
                // The pointer form of any_cast gives null instead of throwing when the payload is
                // not an int. Such a message is recorded as -999, so it shows up in indices() as a
                // wrong value and is not lost.
                const int* index = std::any_cast<int>(&payload);
                announced.push_back({index != nullptr ? *index : -999, engine::Time::time()});
            });
    }
    // The hooks and the observer callback capture this fixture, so they are cleared here while its
    // members still exist, and before the base class takes its scene down.
    void TearDown() override {
        resetStores();
        TDebug::SetLogLevel(TDebug::LogLevel::None);
        UiTest::TearDown();
    }
    static void resetStores() {
        CarouselHooks::reset();
        NotificationServer::instance().clearAllNotifications();
        EnvironmentController::reset();
    }

    // Builds the scroll view and its pages; the carousel is not initialised yet.
    void build(const std::vector<PageDef>& defs) {
        engine::Image* background = uikit::image(canvas, "Carousel", {0, 0}, {300, 300});
        scroll = background->gameObject()->addComponent<engine::ScrollRect>();
        scroll->horizontal = true;
        scroll->vertical = false;
        scroll->movementType = engine::MovementType::Unrestricted;
        engine::GameObject* viewport = uikit::stretched(background->gameObject(), "Viewport");
        engine::GameObject* row = uikit::rect(viewport, "Row", {0, 0}, {0, 300});
        auto* layout = row->addComponent<engine::HorizontalLayoutGroup>();
        layout->spacing = 20;
        // With both control flags off, the group places the pages but leaves their 180 x 180 size
        // alone, which keeps the 200 step exact.
        layout->childControlWidth = false;
        layout->childControlHeight = false;
        content = uikit::rectOf(row);
        scroll->content = engine::Handle<engine::RectTransform>(content);
        scroll->viewport = engine::Handle<engine::RectTransform>(uikit::rectOf(viewport));
        snap = background->gameObject()->addComponent<HorizontalScrollSnap>();

        pages.clear();
        for (const PageDef& def : defs) {
            engine::GameObject* page = uikit::rect(row, "Page " + def.id, {0, 0}, {180, 180});
            // Gives the layout the same width as the page's rect; the two 180s belong together.
            page->addComponent<engine::LayoutElement>()->minWidth = 180;
            CarouselPage p;
            p.main = uikit::image(page, "Main", {0, 0}, {160, 160});
            p.lock = uikit::image(page, "Lock", {0, 0}, {40, 40});
            if (def.facebookButton) p.facebook = uikit::button(page, "Facebook", {0, -60}, {120, 40});
            p.option = page->addComponent<HorizontalScrollSnapOption>();
            p.option->MainImage = p.main;
            p.option->LockImage = p.lock;
            if (p.facebook != nullptr) {
                p.option->FacebookButton = p.facebook->gameObject()->getComponent<engine::Image>();
                // The listener copies the option pointer because p is a local of this loop pass
                // and is gone by the time a click arrives.
                HorizontalScrollSnapOption* option = p.option;
                p.facebook->onClick().addListener([option] { option->facebookButtonWasPressed(); });
            }
            p.option->LockedMaterial = lockedMaterial;
            p.option->UnlockedMaterial = unlockedMaterial;
            // Runs once the page's images, button and materials are assigned, and before the
            // carousel's own Initialize(), which build() leaves to its caller.
            p.option->bootstrap(def.id, def.type, nullptr);
            pages.push_back(p);
        }
    }

    // Builds, initialises, and lets the first page be announced.
    void buildAndSettle(const std::vector<PageDef>& defs) {
        build(defs);
        step(); // the bus delivers once the engine plays
        snap->Initialize();
        step();
    }

    // Moving on by one page changes this by kStep in size.
    float rowX() const { return content->anchoredPosition().x; }

    std::vector<int> indices() const {
        std::vector<int> out;
        for (const auto& a : announced)
            out.push_back(a.index);
        return out;
    }

    // Lets the game clock pass the click guard.
    void waitPastClickDelay() { step(15); }

    // Steps until the easing ends (at most `limit` frames); false if it never did.
    bool settle(int limit = 600) {
        // Checks before stepping, so a carousel already at rest uses no frames. The check after
        // the loop covers an easing that ends on the very last step: with limit 1 it is check,
        // step, check.
        for (int i = 0; i < limit; ++i) {
            if (!snap->isSnapping()) return true;
            step();
        }
        return !snap->isSnapping();
    }

    engine::GameObject* canvas = nullptr;
    engine::EventSystem* events = nullptr;
    engine::GameObject* observer = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::RectTransform* content = nullptr;
    HorizontalScrollSnap* snap = nullptr;
    std::vector<CarouselPage> pages;
    // Empty at the start, so every part counts as locked until a test inserts its type and id.
    std::set<std::pair<AvatarUnlockType, std::string>> owned;
    std::vector<Announcement> announced;
    std::shared_ptr<engine::Material> lockedMaterial = std::make_shared<engine::Material>("UI/Greyed");
    std::shared_ptr<engine::Material> unlockedMaterial = std::make_shared<engine::Material>("Default");
    enginetest::LogRecorder log;
};

} // namespace uitest
