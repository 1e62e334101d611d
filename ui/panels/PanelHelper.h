#pragma once
// The root of a subtree of the UI: knows every panel below it and its named UI groups, exactly
// one of which is current. Showing another group moves out the current group's panels that the
// new one lacks, then moves in the new group's panels, in the same frame.

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Handle.h"
#include "ui/panels/PanelGroup.h"

#include <any>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class PanelMover;
class PanelProxy;

class PanelHelper : public engine::Component {
public:
    std::vector<std::shared_ptr<PanelGroup>> groups;
    std::vector<engine::Handle<PanelMover>> myPanels;
    std::shared_ptr<PanelGroup> currentShowingGroup;
    std::string rootGroupName;

    // Adds a group to the editor list and returns it, for scene builders.
    PanelGroup& addGroup(std::string name, std::vector<PanelMover*> panels = {});

    void bootstrap();
    void panelWasAdded(const std::any& note);
    // An empty name means rootGroupName; an empty go-back name leaves the panels' go-back alone.
    void showUIGroup(const std::string& groupName);
    void showUIGroupWithContext(const std::string& groupName, const std::any& context);
    void showUIGroupWithContext(const std::string& groupName, const std::string& goBackGroupName,
                                const std::any& context);
    void hideUIGroup(std::string_view groupName);
    void prepareGroup(std::string_view groupName);
    std::shared_ptr<PanelGroup> groupWithName(std::string_view theName) const;
    bool containsGroup(std::string_view theName) const { return groupWithName(theName) != nullptr; }
    PanelMover* panelWithName(std::string_view theName) const;
    template <class T> PanelMover* panelWithType() const { return panelWithType(&hasComponent<T>); }
    bool panelIsShowing(std::string_view panelName) const;
    std::string currentGroupName() const;
    std::vector<std::string> allGroupIDs() const;
    static std::vector<PanelMover*> allPanels(const engine::GameObject* root);
    void moveInPanelWithName(std::string_view theName, float delay);
    void moveOutPanelWithName(std::string_view theName);
    void moveOutAll();
    void parkAll();
    void showAll();
    void sortPanels();
    void replacePanelWithProxy(PanelMover* panel, PanelProxy* proxy);

    void onDestroy() override;

    using TypeCheck = bool (*)(const engine::GameObject*);
    PanelMover* panelWithType(TypeCheck check) const;
    template <class T> static bool hasComponent(const engine::GameObject* object);

private:
    bool observing_ = false;
};

template <class T> bool PanelHelper::hasComponent(const engine::GameObject* object) {
    return object != nullptr && object->getComponent<T>() != nullptr;
}
