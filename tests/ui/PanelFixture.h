#pragma once
// A UI scene on a 540 x 960 screen whose canvas scales to 1080 x 1920, with the scene's menu
// controller and one panel helper, the log recorded, the notification bus and the sound and
// confirmation hooks emptied, and a journal of the panel messages every panel receives.

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ui/Canvas.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/log/TDebug.h"
#include "tests/engine/LogRecorder.h"
#include "tests/engine/UiTestFixture.h"
#include "ui/close/ConfirmationPrompt.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelBuilder.h"
#include "ui/panels/PanelHelper.h"
#include "ui/panels/PanelMover.h"
#include "ui/sound/UISound.h"

#include <any>
#include <string>
#include <vector>

namespace uitest {

// Writes "<panel>.<message>" for every lifecycle message its object receives; the context of
// "setPanelContext" is kept as the last one seen.
class PanelJournal : public engine::Component {
public:
    PanelJournal(std::vector<std::string>* journal) : journal_(journal) {
        handle("setPanelContext", [this](const std::any& c) {
            lastContext = c;
            note("setPanelContext");
        });
        for (const char* m :
             {"panelWillMoveIn", "panelDidMoveIn", "panelAlreadyIn", "panelWillMoveOut", "panelDidMoveOut"})
            handle(m, [this, m](const std::any&) { note(m); });
    }
    std::any lastContext;

private:
    void note(const std::string& m) { journal_->push_back(gameObject()->name() + "." + m); }
    std::vector<std::string>* journal_;
};

class PanelTest : public enginetest::UiTest {
protected:
    PanelTest() {
        NotificationServer::instance().clearAllNotifications();
        UISoundHooks::current().play = [this](std::string_view key) { sounds.emplace_back(key); };
        ConfirmationPrompt::clearHandlers();
        TDebug::SetLogFormat(TDebug::LogFormat::Standard);
        TDebug::SetLogLevel(TDebug::LogLevel::All);
    }
    ~PanelTest() override {
        UISoundHooks::current().play = nullptr;
        ConfirmationPrompt::clearHandlers();
        NotificationServer::instance().clearAllNotifications();
        TDebug::SetLogLevel(TDebug::LogLevel::None);
    }
    void SetUp() override {
        UiTest::SetUp();
        root = panelbuilder::makeMenuRoot();
        step(); // the engine is playing from here on, and the canvas has its size
        engine::Canvas::forceUpdateCanvases();
    }

    PanelMover* panel(const std::string& name, engine::GameObject* parent = nullptr, PanelLook look = {}) {
        look.name = name;
        PanelMover* p = panelbuilder::makePanel(parent ? parent : root.helper->gameObject(), look);
        p->gameObject()->addComponent<PanelJournal>(&journal);
        return p;
    }
    void boot() {
        root.menu->bootstrapAllPanels();
        journal.clear();
    }
    // Steps until the condition holds; gives the number of frames it took, or -1.
    template <class F> int stepUntil(F&& done, int maxFrames = 200) {
        for (int i = 1; i <= maxFrames; ++i) {
            step();
            if (done()) return i;
        }
        return -1;
    }
    int logged(engine::LogType type, const std::string& part) const {
        int n = 0;
        for (const auto& line : log.lines)
            n += line.type == type && line.message.find(part) != std::string::npos;
        return n;
    }
    static std::vector<std::string> only(const std::vector<std::string>& entries, const std::string& prefix) {
        std::vector<std::string> out;
        for (const auto& e : entries)
            if (e.rfind(prefix, 0) == 0) out.push_back(e);
        return out;
    }

    enginetest::LogRecorder log;
    MenuRoot root;
    std::vector<std::string> journal;
    std::vector<std::string> sounds;
};

} // namespace uitest
