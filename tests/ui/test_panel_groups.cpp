/*
 * Checks how a helper shows, switches and hides groups of panels that may share members. Each test
 * makes panels and groups, boots, asks the helper or menu for a group by name, and then compares
 * panel states, group events, log lines and the journal of messages the panels received. The
 * journal is shared and ordered, so it is cleared before the action under test when the order or
 * absence of messages matters. Further cases cover proxies turned into panels, lookup by name,
 * destroyed entries and parking.
 */
#include "PanelFixture.h"

#include "ui/bus/UiMessages.h"
#include "ui/panels/PanelImageFader.h"
#include "ui/panels/PanelProxy.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace uitest {
namespace {

using Strings = std::vector<std::string>;

class PanelGroupTest : public PanelTest {
protected:
    // The reference points at the helper's own group, so a test can add listeners or proxies to it
    // after registering it.
    PanelGroup& group(const std::string& name, std::vector<PanelMover*> panels) {
        return root.helper->addGroup(name, std::move(panels));
    }
    // Index of the first match, or -1 when the entry is missing.
    static int position(const Strings& entries, const std::string& e) {
        auto it = std::find(entries.begin(), entries.end(), e);
        return it == entries.end() ? -1 : static_cast<int>(it - entries.begin());
    }
    static std::string contextOf(const PanelMover* p) {
        const auto* s = std::any_cast<std::string>(&p->panelContext);
        return s ? *s : "<none>";
    }
};

TEST_F(PanelGroupTest, SwitchMovesOutWhatTheNewGroupLacksFirstAndKeepsSharedPanels) {
    PanelMover* p = panel("P");
    PanelMover* q = panel("Q");
    PanelMover* r = panel("R");
    // This reference is used after group b has been added, so adding a group must not move the
    // ones already held.
    PanelGroup& a = group("a", {p, q});
    group("b", {q, r});
    int aDidMoveOut = 0;
    // A group has moved out once its panels are out. Q is in both groups and stays, so the count
    // must remain 0.
    a.didMoveOutEvent.addListener([&] { ++aDidMoveOut; });
    boot();
    root.helper->showUIGroupWithContext("a", std::string("first"));
    step(40);
    ASSERT_EQ(p->panelState, PanelMoverState::onscreen);
    journal.clear();

    root.helper->showUIGroupWithContext("B", std::string("second"));

    // All in the same call: P starts out before R starts in, Q only hears it is already in.
    EXPECT_EQ(journal,
              (Strings{"P.panelWillMoveOut", "Q.panelAlreadyIn", "R.setPanelContext", "R.panelWillMoveIn"}));
    EXPECT_EQ(p->panelState, PanelMoverState::movingOffscreen);
    EXPECT_EQ(q->panelState, PanelMoverState::onscreen);
    EXPECT_EQ(r->panelState, PanelMoverState::movingOnscreen);
    // Q's stored context is replaced although the journal shows no setPanelContext for it: a panel
    // that is already in keeps the new value without being sent it.
    EXPECT_EQ(contextOf(q), "second");
    EXPECT_EQ(contextOf(r), "second");
    // The go-back name is written to the shared panel as well as to the arriving one.
    EXPECT_EQ(q->goBackToUI, "a");
    EXPECT_EQ(r->goBackToUI, "a");
    EXPECT_EQ(root.helper->currentGroupName(), "b");

    step(40);
    EXPECT_EQ(p->panelState, PanelMoverState::offscreen);
    EXPECT_EQ(r->panelState, PanelMoverState::onscreen);
    EXPECT_EQ(q->panelState, PanelMoverState::onscreen);
    EXPECT_EQ(aDidMoveOut, 0); // Q never left
    EXPECT_EQ(position(journal, "Q.panelWillMoveOut"), -1);
}

TEST_F(PanelGroupTest, ShowingTheCurrentGroupOnlyLogs) {
    PanelMover* p = panel("P");
    group("Shop", {p});
    boot();
    root.helper->showUIGroupWithContext("Shop", std::string("first"));
    step(40);
    journal.clear();
    // The odd spelling still matches the current group, so neither the context nor the panel is
    // touched.
    root.helper->showUIGroupWithContext("sHOP", std::string("second"));
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(contextOf(p), "first");
    EXPECT_EQ(logged(engine::LogType::Info, "[PanelHelper] SHOW UI GROUP ALREADY SHOWING: sHOP"), 1);
}

TEST_F(PanelGroupTest, GroupEntersOnceAfterItsLastPanelArrived) {
    // At 60 frames a second the three slides take about 6, 12 and 30 frames. After 20 frames P and
    // Q are in and R is not, after 40 all are in, and the last 20 would reveal a second event.
    PanelMover* p = panel("P", nullptr, {.easeIn = 0.1f});
    PanelMover* q = panel("Q", nullptr, {.easeIn = 0.2f});
    PanelMover* r = panel("R", nullptr, {.easeIn = 0.5f});
    PanelGroup& g = group("three", {p, q, r});
    int willIn = 0, didIn = 0;
    g.willMoveInEvent.addListener([&] { ++willIn; });
    g.didMoveInEvent.addListener([&] {
        ++didIn;
        // The event has to come after the last panel's state has changed, or a listener would see
        // the group half arrived.
        EXPECT_EQ(r->panelState, PanelMoverState::onscreen);
    });
    boot();
    root.helper->showUIGroup("three");
    EXPECT_EQ(willIn, 1);
    step(20);
    EXPECT_EQ(q->panelState, PanelMoverState::onscreen);
    EXPECT_EQ(didIn, 0);
    step(20);
    EXPECT_EQ(didIn, 1);
    step(20);
    EXPECT_EQ(didIn, 1);
}

// With no panel to report its arrival, the group has to raise its own second event. Both listeners
// add to one counter and no frame is stepped, so 2 means both fired within the call.
TEST_F(PanelGroupTest, EmptyGroupEntersAtOnce) {
    PanelGroup& empty = group("empty", {});
    int events = 0;
    empty.willMoveInEvent.addListener([&] { ++events; });
    empty.didMoveInEvent.addListener([&] { ++events; });
    boot();
    root.helper->showUIGroup("empty");
    EXPECT_EQ(events, 2);
}

TEST_F(PanelGroupTest, ProxiesBecomePanelsInReverseOrderAndEveryHelperAdoptsThem) {
    PanelMover* p = panel("P");
    engine::GameObject* other = uikit::stretched(root.canvas, "Popups");
    auto* second = other->addComponent<PanelHelper>();
    // The menu has to know the second helper; otherwise the later check that it too finds the new
    // panels would mean nothing.
    root.menu->panelHelpers.emplace_back(second);
    PanelProxy* x =
        panelbuilder::makePanelProxy(root.helper->gameObject(), panelbuilder::panelTemplate({.name = "X"}));
    PanelProxy* y =
        panelbuilder::makePanelProxy(root.helper->gameObject(), panelbuilder::panelTemplate({.name = "Y"}));
    // Read now, because the proxy's object is gone once the panel has taken its place.
    const int xIndex = x->gameObject()->siblingIndex();
    PanelGroup& g = group("lazy", {p});
    g.proxies = {x, y};
    // Proxies count as members by name even before their panels exist.
    EXPECT_TRUE(g.containsPanel("x"));
    boot();
    std::vector<std::string> announced;
    engine::GameObject* listener = engine::GameObject::create("Listener");
    NotificationServer::instance().addObserver(
        listener, kPanelProxyDidCreatePanel, [&](const std::any& note) {
            // The note carries a handle to the new mover. This form of any_cast throws if the note
            // holds another type.
            announced.push_back(std::any_cast<engine::Handle<PanelMover>>(note)->gameObject()->name());
        });

    MenuController::prepareUI("LAZY");

    // The list {x, y} is worked from the back, so Y is made first. New panels are appended after
    // those already there, giving P, Y, X.
    EXPECT_EQ(announced, (Strings{"Y", "X"}));
    ASSERT_EQ(g.panels.size(), 3u);
    EXPECT_EQ(g.panels[1]->gameObject()->name(), "Y");
    EXPECT_EQ(g.panels[2]->gameObject()->name(), "X");
    // An emptied list leaves nothing for a second prepareUI to create again.
    EXPECT_TRUE(g.proxies.empty());
    EXPECT_EQ(g.panels[2]->gameObject()->siblingIndex(), xIndex); // in the proxy's place
    EXPECT_EQ(g.panels[2]->panelState, PanelMoverState::offscreen);
    // The panels were made under the first helper, yet the second has to find them by name as
    // well, in either case.
    for (PanelHelper* h : {root.helper, second}) {
        EXPECT_NE(h->panelWithName("x"), nullptr);
        EXPECT_NE(h->panelWithName("Y"), nullptr);
    }
    step(); // the proxies' objects go at the end of the frame
    // P and the panels X and Y. Until the frame ends the two proxy objects are children too.
    EXPECT_EQ(root.helper->gameObject()->childCount(), 3u);
}

TEST_F(PanelGroupTest, HidingTheCurrentGroupKeepsItCurrent) {
    PanelMover* p = panel("P");
    group("Shop", {p});
    boot();
    root.helper->showUIGroup("Shop");
    step(40);
    root.helper->hideUIGroup("shop");
    step(40);
    EXPECT_EQ(p->panelState, PanelMoverState::offscreen);
    journal.clear();
    // Hiding did not clear the current group, so this request counts as already showing: it is
    // logged, and the panel stays out.
    root.helper->showUIGroup("Shop");
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(logged(engine::LogType::Info, "SHOW UI GROUP ALREADY SHOWING: Shop"), 1);
}

TEST_F(PanelGroupTest, PanelIsShowingWhileArrivingNotWhileLeaving) {
    PanelMover* p = panel("P");
    boot();
    EXPECT_FALSE(root.helper->panelIsShowing("p"));
    // Moved directly, without a group, since showing is judged from the panel's own state.
    p->movePanelIn();
    EXPECT_TRUE(root.helper->panelIsShowing("p"));
    step(40);
    p->movePanelOut();
    // False from the first moment of the move out, while the panel can still be seen. An unknown
    // name also gives false.
    EXPECT_FALSE(root.helper->panelIsShowing("P"));
    EXPECT_FALSE(root.helper->panelIsShowing("nobody"));
}

TEST_F(PanelGroupTest, PanelsAreFoundDepthFirstAlsoInsideOtherPanels) {
    PanelMover* outer = panel("Outer");
    PanelMover* inner = panel("Inner", outer->gameObject());
    PanelMover* after = panel("After");
    // A parent comes before its children and those before its next sibling. A search level by
    // level would give Outer, After, Inner.
    EXPECT_EQ(PanelHelper::allPanels(root.helper->gameObject()),
              (std::vector<PanelMover*>{outer, inner, after}));
}

TEST_F(PanelGroupTest, MissingEntriesAreReportedAndSkipped) {
    PanelMover* p = panel("P");
    PanelMover* gone = panel("Gone");
    // The panel to be destroyed stands first, so P moving in proves that the loop goes on past the
    // bad entry.
    PanelGroup& g = group("g", {gone, p});
    boot();
    // Destroyed at once rather than at the end of the frame, so the group holds a dead entry when
    // it is shown.
    engine::destroyImmediate(gone->gameObject());
    root.helper->showUIGroup("g");
    EXPECT_EQ(p->panelState, PanelMoverState::movingOnscreen);
    EXPECT_EQ(logged(engine::LogType::Error, "[PanelGroup] Null panel in group: g"), 1);
    // The lookup reports the dead entry with a message of its own, so each of the two messages is
    // counted once.
    EXPECT_FALSE(g.containsPanel("Gone"));
    EXPECT_EQ(logged(engine::LogType::Error, "[PanelGroup] PANEL GROUP HAS BAD ENTRY! g"), 1);
    root.helper->moveInPanelWithName("Nobody", 0);
    EXPECT_EQ(logged(engine::LogType::Error, "[PanelHelper] CANNOT FIND PANEL: >Nobody<"), 1);
}

TEST_F(PanelGroupTest, ParkAllHidesEverythingAndForgetsTheCurrentGroup) {
    PanelMover* p = panel("P");
    group("Shop", {p});
    boot();
    root.helper->showUIGroup("Shop");
    step(40);
    root.helper->parkAll();
    // No frame is stepped: parking skips the slide.
    EXPECT_EQ(p->panelState, PanelMoverState::offscreen);
    // Unlike hiding, parking forgets the current group. The group itself stays registered.
    EXPECT_EQ(root.helper->currentShowingGroup, nullptr);
    EXPECT_EQ(root.helper->allGroupIDs(), Strings{"shop"});
}

} // namespace
} // namespace uitest
