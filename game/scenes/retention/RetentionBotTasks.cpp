// What the autotest bot does on these screens: collect what waits, answer the questions, and
// never rate (that would open the browser).
#include "game/scenes/retention/RetentionScreens.h"

#include "devtools/autotest/AutotestController.h"
#include "devtools/autotest/AutotestTask.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "engine/core/ui/Button.h"

#include <initializer_list>
#include <string_view>
#include <utility>

namespace {

// Drawing by weight would leave now and then with the reward still there, and a draw made while
// the screen slides out presses nothing: this one looks at what the screen shows.
class AutotestCollectThenClose : public AutotestTask {
public:
    void queueTasks() override {
        AutotestController* bot = AutotestController::instance();
        if (bot == nullptr) return;
        bot->queueWait();
        bot->queueTask([self = engine::Handle<AutotestCollectThenClose>(this)] {
            if (AutotestCollectThenClose* me = self.get()) me->pressNext();
        });
        bot->queueWait();
    }

private:
    engine::Button* shown(std::string_view name) const {
        for (engine::Button* button : getComponentsInChildren<engine::Button>())
            if (button->gameObject()->name() == name && button->isInteractable()) return button;
        return nullptr;
    }
    void pressNext() {
        engine::Button* next = shown("CollectButton");
        if (next == nullptr) next = shown("CloseButton");
        if (next != nullptr) pressButton(next);
    }
};

} // namespace

void addRetentionBotTask(engine::GameObject* screen, int priority,
                         std::initializer_list<std::pair<const char*, int>> buttons) {
    auto* task = screen->addComponent<AutotestLootButton>();
    task->priority = priority;
    for (const auto& [name, weight] : buttons)
        task->lootTableEntries.push_back({name, weight, 0});
}

void addCollectingBotTask(engine::GameObject* screen, int priority) {
    screen->addComponent<AutotestCollectThenClose>()->priority = priority;
}
