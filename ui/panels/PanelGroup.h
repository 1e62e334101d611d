#pragma once
// A named set of panels shown together as one screen. A panel may sit in several groups of the
// same helper; that is how it stays on screen across a switch between them.

#include "engine/core/EditorEvent.h"
#include "engine/core/Handle.h"

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PanelMover;
class PanelProxy;

class PanelGroup : public std::enable_shared_from_this<PanelGroup> {
public:
    std::string name;
    std::vector<engine::Handle<PanelMover>> panels;
    std::vector<engine::Handle<PanelProxy>> proxies;
    engine::EditorEvent willMoveInEvent;
    engine::EditorEvent didMoveInEvent;
    engine::EditorEvent willMoveOutEvent;
    engine::EditorEvent didMoveOutEvent;
    int32_t moveCounter = 0;

    static std::shared_ptr<PanelGroup> make(std::string name);

    bool containsPanel(std::string_view panelName) const;
    void loadFromProxies();
    void moveIn(const std::any& context, const std::string& goBackGroup, std::string_view currentGroup);
    void moveOut(const PanelGroup* groupThatIsMovingIn);
    void panelDidFinishMovingIn();
    void panelDidFinishMovingOut();
    void groupWillEnter() { willMoveInEvent.invoke(); }
    void groupDidEnter() { didMoveInEvent.invoke(); }
    void groupWillExit() { willMoveOutEvent.invoke(); }
    void groupDidExit() { didMoveOutEvent.invoke(); }
    void replacePanelWithProxy(PanelMover* panel, PanelProxy* proxy);

private:
    // Each move restarts the count; callbacks of an earlier, unfinished move no longer count.
    uint64_t moveId_ = 0;
    void countIn(uint64_t moveId);
    void countOut(uint64_t moveId);
};
