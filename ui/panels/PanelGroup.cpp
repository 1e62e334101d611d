#include "ui/panels/PanelGroup.h"

#include "engine/core/GameObject.h"
#include "foundation/config/CaseInsensitive.h"
#include "foundation/log/TDebug.h"
#include "ui/panels/PanelMover.h"
#include "ui/panels/PanelProxy.h"

std::shared_ptr<PanelGroup> PanelGroup::make(std::string name) {
    auto group = std::make_shared<PanelGroup>();
    group->name = std::move(name);
    return group;
}

bool PanelGroup::containsPanel(std::string_view panelName) const {
    for (const auto& p : panels) {
        PanelMover* panel = p.get();
        if (panel == nullptr) {
            TDebug::LogError("[PanelGroup] PANEL GROUP HAS BAD ENTRY! " + name);
            continue;
        }
        if (equalsIgnoringCase(panel->gameObject()->name(), panelName)) return true;
    }
    for (const auto& p : proxies) {
        PanelProxy* proxy = p.get();
        if (proxy == nullptr) {
            TDebug::LogError("[PanelGroup] PANEL GROUP proxies HAS BAD ENTRY! " + name);
            continue;
        }
        if (equalsIgnoringCase(proxy->gameObject()->name(), panelName)) return true;
    }
    return false;
}

void PanelGroup::loadFromProxies() {
    while (!proxies.empty()) {
        engine::Handle<PanelProxy> last = proxies.back();
        proxies.pop_back();
        if (PanelProxy* proxy = last.get())
            if (PanelMover* panel = proxy->createPanel()) panels.emplace_back(panel);
    }
}

void PanelGroup::moveOut(const PanelGroup* groupThatIsMovingIn) {
    loadFromProxies();
    groupWillExit();
    // Counted over every entry: the group has left only when all its panels have.
    moveCounter = static_cast<int32_t>(panels.size());
    const uint64_t id = ++moveId_;
    std::weak_ptr<PanelGroup> self = weak_from_this();
    const auto entries = panels;
    for (const auto& entry : entries) {
        PanelMover* panel = entry.get();
        if (panel == nullptr) {
            TDebug::LogError("[PanelGroup] Null panel in group: " + name);
            continue;
        }
        if (groupThatIsMovingIn != nullptr && groupThatIsMovingIn->containsPanel(panel->gameObject()->name()))
            continue;
        panel->movePanelOut([self, id] {
            if (auto group = self.lock()) group->countOut(id);
        });
    }
}

void PanelGroup::moveIn(const std::any& context, const std::string& goBackGroup,
                        std::string_view /*currentGroup*/) {
    loadFromProxies();
    groupWillEnter();
    const uint64_t id = ++moveId_;
    // One extra count held by the loop itself, so the group has entered only after every panel
    // called back and the loop is over, and exactly once.
    moveCounter = 1;
    std::weak_ptr<PanelGroup> self = weak_from_this();
    const auto entries = panels;
    for (const auto& entry : entries) {
        PanelMover* panel = entry.get();
        if (panel == nullptr) {
            TDebug::LogError("[PanelGroup] Null panel in group: " + name);
            continue;
        }
        ++moveCounter;
        panel->panelContext = context;
        if (!goBackGroup.empty()) panel->goBackToUI = goBackGroup;
        panel->movePanelIn([self, id] {
            if (auto group = self.lock()) group->countIn(id);
        });
    }
    countIn(id);
}

void PanelGroup::countIn(uint64_t moveId) {
    if (moveId != moveId_) return;
    if (--moveCounter == 0) groupDidEnter();
}

void PanelGroup::countOut(uint64_t moveId) {
    if (moveId != moveId_) return;
    if (--moveCounter == 0) groupDidExit();
}

void PanelGroup::panelDidFinishMovingIn() {
    countIn(moveId_);
}

void PanelGroup::panelDidFinishMovingOut() {
    countOut(moveId_);
}

void PanelGroup::replacePanelWithProxy(PanelMover* panel, PanelProxy* proxy) {
    engine::Handle<PanelMover> h(panel);
    for (auto it = panels.begin(); it != panels.end(); ++it)
        if (*it == h) {
            panels.erase(it);
            proxies.emplace_back(proxy);
            return;
        }
}
