/*
 * Plays one move at a time in the wardrobe, either a button press or a sideways swipe. queueTasks
 * puts a draw from the loot table between two waits, and the ending of the drawn name decides
 * which kind of move follows. A swipe outlasts the queued action that starts it: it goes on in
 * delayed steps while the bot's countdown holds the next action back.
 */
#include "devtools/autotest/AutotestAvatarCustomisation.h"

#include "devtools/autotest/AutotestController.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/ui/ScrollRect.h"
#include "foundation/config/CaseInsensitive.h"
#include "foundation/helpers/StringExtensions.h"
#include "foundation/log/TDebug.h"
#include "foundation/timing/AnimationHelper.h"
#include "ui/menu/MenuController.h"

void AutotestAvatarCustomisation::queueTasks() {
    AutotestController* bot = AutotestController::instance();
    if (!bot) return;
    TDebug::LogSalmon("AutotestAvatarCustomisation queueTasks");
    bot->queueWait();
    // The action runs some frames later, when this task may be gone, so it holds a handle and
    // looks the task up again.
    bot->queueTask([self = engine::Handle<AutotestAvatarCustomisation>(this)] {
        if (auto* me = self.get()) me->doAThing();
    });
    bot->queueWait();
}

void AutotestAvatarCustomisation::doAThing() {
    if (!MenuController::panelIsShowing("AvatarCustomisationPanel")) return;
    const std::string name = autotestTable(lootTable, lootTableEntries).dropLoot(true);
    const std::string lower = asciiLowercase(name);
    if (lower.ends_with("button")) {
        pressButtonWithName(name);
    } else if (lower.ends_with("scrollview")) {
        moveScrollView(name);
    } else {
        TDebug::LogError("[AutotestAvatarCustomisation] Invalid loot table entry '" + name +
                         "'. Every loot table entry needs to either end with 'Button' or 'ScrollView'");
    }
}

void AutotestAvatarCustomisation::moveScrollView(std::string_view scrollViewName) {
    engine::ScrollRect* view = nullptr;
    const std::string wanted = asciiLowercase(scrollViewName);
    for (engine::ScrollRect* candidate : engine::findObjectsOfType<engine::ScrollRect>())
        if (asciiLowercase(candidate->gameObject()->name()) == wanted) {
            view = candidate;
            break;
        }
    if (!view) {
        TDebug::LogError("[AutotestAvatarCustomisation] CANNOT FIND SCROLLRECT: " +
                         std::string(scrollViewName));
        return;
    }
    AutotestController* bot = AutotestController::instance();
    if (!bot) return;
    const engine::Vector3 p = view->transform()->position();
    // Sideways only, up to 500 units either way, so a draw near zero barely moves the view.
    const engine::Vector3 end = p + engine::Vector3{engine::Random::range(-500.0f, 500.0f), 0, 0};
    // Covers the whole gesture: the glide takes 0.15 s, the drag starts at 0.2 s and lasts 0.3 s,
    // so it ends near 0.5 s, before the next action at 0.75 s.
    AutotestController::resetActionInterval(0.75f);
    bot->upFinger();
    bot->moveFingerToPosition(p, 0.15f);
    engine::Handle<engine::GameObject> target(view->gameObject());
    AnimationHelper::playAfterDelay(this, 0.2f, [target, end] {
        if (AutotestController* b = AutotestController::instanceIfPresent())
            if (engine::GameObject* object = target.get()) b->dragFingerToPosition(object, end, 0.3f);
    });
}
