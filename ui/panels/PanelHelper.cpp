/*
 * Keeps a list of panels and a list of named groups, and switches between groups. The shorter show
 * calls fill in defaults and end in the three-argument overload, which moves the old group out,
 * records the new one as current and moves it in. Lookups by name ignore case and skip entries
 * whose object is gone. bootstrap has to run first, as it fills the panel list and starts
 * listening for panels that proxies create later.
 */
#include "ui/panels/PanelHelper.h"

#include "engine/core/GameObject.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/CaseInsensitive.h"
#include "foundation/log/TDebug.h"
#include "ui/bus/UiMessages.h"
#include "ui/panels/PanelMover.h"
#include "ui/panels/PanelProxy.h"

#include <algorithm>
#include <locale>

// The group lives on the heap under a shared pointer, so the returned reference survives later
// growth or sorting of the list.
PanelGroup& PanelHelper::addGroup(std::string name, std::vector<PanelMover*> panels) {
    auto group = PanelGroup::make(std::move(name));
    for (PanelMover* p : panels)
        group->panels.emplace_back(p);
    groups.push_back(group);
    return *group;
}

void PanelHelper::bootstrap() {
    for (PanelMover* p : allPanels(gameObject()))
        myPanels.emplace_back(p);
    // Iterates over a copy, because a panel's bootstrap can broadcast messages, and a handler that
    // adds to myPanels would invalidate the loop.
    const auto panels = myPanels;
    for (const auto& p : panels)
        if (PanelMover* panel = p.get()) panel->bootstrap();
    engine::Handle<PanelHelper> self(this);
    NotificationServer::instance().addObserver(gameObject(), kPanelProxyDidCreatePanel,
                                               [self](const std::any& note) {
                                                   // The callback holds a handle instead of a raw
                                                   // pointer, so a note that arrives after the helper
                                                   // is gone does nothing.
                                                   if (PanelHelper* helper = self.get())
                                                       helper->panelWasAdded(note);
                                               });
    observing_ = true;
}

void PanelHelper::onDestroy() {
    if (observing_) NotificationServer::instance().removeObserver(gameObject(), kPanelProxyDidCreatePanel);
}

void PanelHelper::panelWasAdded(const std::any& note) {
    PanelMover* panel = nullptr;
    // The note may carry a handle or a raw pointer. The pointer form of any_cast yields null on a
    // type mismatch instead of throwing, which lets the two be tried in turn.
    if (const auto* h = std::any_cast<engine::Handle<PanelMover>>(&note))
        panel = h->get();
    else if (const auto* p = std::any_cast<PanelMover*>(&note))
        panel = *p;
    myPanels.emplace_back(panel);
}

void PanelHelper::showUIGroup(const std::string& groupName) {
    showUIGroupWithContext(groupName, std::any{});
}

void PanelHelper::showUIGroupWithContext(const std::string& groupName, const std::any& context) {
    // The group on screen becomes the go-back target: with "Home" showing, a request for "Shop"
    // passes "Home". With nothing showing the name is empty.
    showUIGroupWithContext(groupName, currentShowingGroup ? currentShowingGroup->name : std::string{},
                           context);
}

void PanelHelper::showUIGroupWithContext(const std::string& groupName, const std::string& goBackGroupName,
                                         const std::any& context) {
    const std::string& name = groupName.empty() ? rootGroupName : groupName;
    std::shared_ptr<PanelGroup> incoming = groupWithName(name);
    if (!incoming) {
        // The menu controller checks the name first; a caller that did not gets a clear line.
        TDebug::LogError("[PanelHelper] No UI group named: " + name);
        return;
    }
    // Without this check the group would be moved out and in against itself and its enter and exit
    // events would fire again.
    if (incoming == currentShowingGroup) {
        TDebug::LogGreen("[PanelHelper] SHOW UI GROUP ALREADY SHOWING: " + name);
        return;
    }
    // The local pointer keeps the old group alive through its move. The incoming group is passed
    // along so that panels present in both stay where they are.
    if (std::shared_ptr<PanelGroup> outgoing = currentShowingGroup) outgoing->moveOut(incoming.get());
    // Set before moveIn, so handlers that run during the move already see the new group as
    // current.
    currentShowingGroup = incoming;
    incoming->moveIn(context, goBackGroupName, name);
}

void PanelHelper::hideUIGroup(std::string_view groupName) {
    if (std::shared_ptr<PanelGroup> group = groupWithName(groupName)) group->moveOut(nullptr);
}

void PanelHelper::prepareGroup(std::string_view groupName) {
    // Builds the group's proxied panels ahead of time without showing them, so a later show finds
    // them ready.
    if (std::shared_ptr<PanelGroup> group = groupWithName(groupName)) group->loadFromProxies();
}

std::shared_ptr<PanelGroup> PanelHelper::groupWithName(std::string_view theName) const {
    // With duplicate names the first group in list order wins, so sortPanels can change which one
    // is found.
    for (const auto& g : groups)
        if (g && equalsIgnoringCase(g->name, theName)) return g;
    return nullptr;
}

PanelMover* PanelHelper::panelWithName(std::string_view theName) const {
    for (const auto& p : myPanels)
        if (PanelMover* panel = p.get(); panel && equalsIgnoringCase(panel->gameObject()->name(), theName))
            return panel;
    return nullptr;
}

PanelMover* PanelHelper::panelWithType(TypeCheck check) const {
    for (const auto& p : myPanels)
        if (PanelMover* panel = p.get(); panel && check(panel->gameObject())) return panel;
    return nullptr;
}

bool PanelHelper::panelIsShowing(std::string_view panelName) const {
    const PanelMover* panel = panelWithName(panelName);
    return panel != nullptr && (panel->panelState == PanelMoverState::onscreen ||
                                panel->panelState == PanelMoverState::movingOnscreen);
}

std::string PanelHelper::currentGroupName() const {
    return currentShowingGroup ? currentShowingGroup->name : rootGroupName;
}

std::vector<std::string> PanelHelper::allGroupIDs() const {
    std::vector<std::string> ids;
    for (const auto& g : groups)
        if (g) ids.push_back(asciiLowercase(g->name));
    return ids;
}

// Walks depth first, listing a panel before those nested inside it. A mover on the root object
// itself is not included.
std::vector<PanelMover*> PanelHelper::allPanels(const engine::GameObject* root) {
    std::vector<PanelMover*> found;
    if (root == nullptr) return found;
    for (size_t i = 0; i < root->childCount(); ++i) {
        const engine::GameObject* child = root->child(i);
        if (PanelMover* own = child->getComponent<PanelMover>()) found.push_back(own);
        auto below = allPanels(child);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

void PanelHelper::moveInPanelWithName(std::string_view theName, float delay) {
    PanelMover* panel = panelWithName(theName);
    if (panel == nullptr) {
        TDebug::LogError("[PanelHelper] CANNOT FIND PANEL: >" + std::string(theName) + "<");
        return;
    }
    // A delay of 0.001 or less, negative ones included, moves the panel at once without starting a
    // wait.
    if (delay > 0.001f)
        panel->movePanelInAfterDelay(delay, nullptr);
    else
        panel->movePanelIn();
}

void PanelHelper::moveOutPanelWithName(std::string_view theName) {
    PanelMover* panel = panelWithName(theName);
    if (panel == nullptr) {
        TDebug::LogError("[PanelHelper] CANNOT FIND PANEL: >" + std::string(theName) + "<");
        return;
    }
    panel->movePanelOut();
}

void PanelHelper::moveOutAll() {
    const auto panels = myPanels;
    for (const auto& p : panels)
        if (PanelMover* panel = p.get()) panel->movePanelOut();
}

void PanelHelper::parkAll() {
    for (PanelMover* panel : allPanels(gameObject()))
        panel->forcePark();
    // Forgetting the current group lets the same group be shown again; otherwise the next request
    // would stop at the already-showing check.
    currentShowingGroup.reset();
}

void PanelHelper::showAll() {
    for (PanelMover* panel : allPanels(gameObject()))
        panel->unpark();
}

// Despite the name this orders the groups, by the collation rules of the global locale. A null
// entry compares as an empty name, and the stable sort keeps equal names in their existing order.
void PanelHelper::sortPanels() {
    const auto& collate = std::use_facet<std::collate<char>>(std::locale());
    std::stable_sort(groups.begin(), groups.end(), [&](const auto& a, const auto& b) {
        const std::string& x = a ? a->name : std::string{};
        const std::string& y = b ? b->name : std::string{};
        return collate.compare(x.data(), x.data() + x.size(), y.data(), y.data() + y.size()) < 0;
    });
}

void PanelHelper::replacePanelWithProxy(PanelMover* panel, PanelProxy* proxy) {
    // Visits the whole list instead of stopping at the first hit, as one panel may belong to
    // several groups.
    for (const auto& g : groups)
        if (g) g->replacePanelWithProxy(panel, proxy);
}
