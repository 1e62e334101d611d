// The autotest bot finds its screens and buttons by name: a screen or button renamed in the
// builders would silently drop out of the bot's runs. Every name in its tables is checked against
// the game's real scenes, matched as the bot matches them (a button's name in any case): a button
// of its screen's panel, or one the whole interface shares.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ui/Button.h"
#include "foundation/config/CaseInsensitive.h"
#include "game/scenes/AutotestBot.h"
#include "tests/support/RealScenes.h"
#include "ui/panels/PanelMover.h"

#include <string>
#include <string_view>

using testsupport::RealSceneTest;

namespace {

engine::GameObject* panelNamed(engine::Engine& engine, std::string_view name) {
    for (PanelMover* mover : engine.findObjectsOfType<PanelMover>(true))
        if (mover->gameObject()->name() == name) return mover->gameObject();
    return nullptr;
}

bool holds(engine::GameObject* object, std::string_view name, bool buttonOnly) {
    if (asciiLowercase(object->name()) == asciiLowercase(name) &&
        (!buttonOnly || object->getComponent<engine::Button>() != nullptr))
        return true;
    for (size_t i = 0; i < object->childCount(); ++i)
        if (holds(object->child(i), name, buttonOnly)) return true;
    return false;
}

// A button of the whole interface, outside every panel (the shared close button).
bool sharedButton(engine::GameObject* object, std::string_view name) {
    if (object->getComponent<PanelMover>() != nullptr) return false;
    if (asciiLowercase(object->name()) == asciiLowercase(name) &&
        object->getComponent<engine::Button>() != nullptr)
        return true;
    for (size_t i = 0; i < object->childCount(); ++i)
        if (sharedButton(object->child(i), name)) return true;
    return false;
}

engine::GameObject* topOf(engine::GameObject* object) {
    while (object->parent() != nullptr)
        object = object->parent();
    return object;
}

} // namespace

TEST_F(RealSceneTest, EveryScreenAndButtonTheBotPlaysIsInTheScenes) {
    boot();
    // The wardrobe's task also swipes its carousels, so its names may be any object of the panel.
    const autotestbot::ScreenTask& wardrobe = autotestbot::wardrobeTask();
    engine::GameObject* wardrobePanel = panelNamed(game().engine(), wardrobe.panel);
    ASSERT_NE(wardrobePanel, nullptr) << "no panel " << wardrobe.panel;
    for (const autotestbot::ButtonWeight& entry : wardrobe.buttons)
        EXPECT_TRUE(holds(wardrobePanel, entry.button, false))
            << wardrobe.panel << " has no " << entry.button;

    for (const autotestbot::ScreenTask& screen : autotestbot::screenTasks()) {
        engine::GameObject* panel = panelNamed(game().engine(), screen.panel);
        if (panel == nullptr) {
            ADD_FAILURE() << "no panel " << screen.panel;
            continue;
        }
        EXPECT_FALSE(screen.buttons.empty()) << screen.panel << " names no button";
        for (const autotestbot::ButtonWeight& entry : screen.buttons)
            EXPECT_TRUE(holds(panel, entry.button, true) || sharedButton(topOf(panel), entry.button))
                << screen.panel << " has no button " << entry.button;
    }

    // The screens the bot only closes: each must be there, with a close button it can press (its
    // own or the shared one), as the bot presses "Close" or "CloseButton".
    for (const autotestbot::CloseTask& close : autotestbot::closeTasks()) {
        engine::GameObject* panel = panelNamed(game().engine(), close.panel);
        if (panel == nullptr) {
            ADD_FAILURE() << "no panel " << close.panel;
            continue;
        }
        const bool closable = holds(panel, "Close", true) || holds(panel, "CloseButton", true) ||
                              sharedButton(topOf(panel), "Close") ||
                              sharedButton(topOf(panel), "CloseButton");
        EXPECT_TRUE(closable) << close.panel << " has no close button";
    }
}
