#include "ui/panels/PanelGroup.h"

#include "engine/core/GameObject.h"
#include "foundation/config/CaseInsensitive.h"
#include "foundation/log/TDebug.h"
#include "ui/panels/PanelMover.h"
#include "ui/panels/PanelProxy.h"

namespace {

// Whether an entry's object is named panelName (ignoring case); a dead entry is logged and skipped.
template <typename T>
bool holdsNamed(const std::vector<engine::Handle<T>>& entries, std::string_view panelName,
                const char* badEntry, const std::string& groupName) {
    for (const auto& entry : entries) {
        T* item = entry.get();
        if (item == nullptr) {
            TDebug::LogError(badEntry + groupName);
            continue;
        }
        if (equalsIgnoringCase(item->gameObject()->name(), panelName)) return true;
    }
    return false;
}

// Runs f on each live panel of a copy of entries, so f may change the group's list; each handle
// is read only when its turn comes, as an earlier panel's move may have destroyed a later one.
template <typename F>
void forEachPanel(const std::vector<engine::Handle<PanelMover>>& panels, const std::string& groupName,
                  F&& f) {
    const auto entries = panels;
    for (const auto& entry : entries) {
        PanelMover* panel = entry.get();
        if (panel == nullptr) {
            TDebug::LogError("[PanelGroup] Null panel in group: " + groupName);
            continue;
        }
        f(panel);
    }
}

} // namespace

std::shared_ptr<PanelGroup> PanelGroup::make(std::string name) {
    auto group = std::make_shared<PanelGroup>();
    group->name = std::move(name);
    return group;
}

bool PanelGroup::containsPanel(std::string_view panelName) const {
    return holdsNamed(panels, panelName, "[PanelGroup] PANEL GROUP HAS BAD ENTRY! ", name) ||
           holdsNamed(proxies, panelName, "[PanelGroup] PANEL GROUP proxies HAS BAD ENTRY! ", name);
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
    forEachPanel(panels, name, [&](PanelMover* panel) {
        if (groupThatIsMovingIn != nullptr && groupThatIsMovingIn->containsPanel(panel->gameObject()->name()))
            return;
        panel->movePanelOut([self, id] {
            if (auto group = self.lock()) group->countOut(id);
        });
    });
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
    forEachPanel(panels, name, [&](PanelMover* panel) {
        ++moveCounter;
        panel->panelContext = context;
        if (!goBackGroup.empty()) panel->goBackToUI = goBackGroup;
        panel->movePanelIn([self, id] {
            if (auto group = self.lock()) group->countIn(id);
        });
    });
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
