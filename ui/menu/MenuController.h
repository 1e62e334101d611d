/*
 * Holds the navigation state of a scene: which helpers to ask, which group counts as main, the
 * stack of pushed groups and one pending return. The static calls work on the controller found by
 * instance(), the others on the object they are called on. pushGroup, changeTopGroup and popGroup
 * maintain the stack, clearToMain empties it, and callUIWithReturn is paired with
 * returnToCallingPanel.
 */
#pragma once
// The one front through which the game navigates its UI by name: UI groups (screens) and single
// panels (popups, overlays) of the scene's panel helpers, a stack of groups, the main group, and
// a remembered return group for the shared close button.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "ui/panels/PanelHelper.h"

#include <any>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class CanvasScaler;
class RectTransform;
} // namespace engine
class PanelMover;

class MenuController : public engine::Component {
public:
    // Order matters, because group lookups stop at the first helper that matches. Handles may be
    // empty, so loops over the list check each one.
    std::vector<engine::Handle<PanelHelper>> panelHelpers;
    std::string mainUIGroup = "mainmenu";
    engine::Handle<engine::RectTransform> myRect;
    engine::Handle<engine::CanvasScaler> myScaler;
    // The screen-fitting controller; read by the fitting components.
    engine::Handle<engine::Component> screenSafeController;
    engine::Handle<engine::RectTransform> rootRect;
    // Groups pushed above the main one, top at the back, in the spelling they were pushed with.
    // Popping the last entry leads to mainUIGroup, which need not be on the stack itself.
    std::vector<std::string> menuGroupStack;
    std::any callingPanelReturnContext;
    // Unset means no return is pending, which is different from a set but empty name;
    // hasCallingPanel() tests just that. It is set and reset together with the context above.
    std::optional<std::string> callingPanelReturnUI;

    static MenuController* instance();

    void bootstrapAllPanels();
    static bool showUI(std::string_view groupName, const std::any& context = {});
    static bool hideUI(std::string_view groupName);
    static void prepareUI(std::string_view groupName);
    static bool goBackToUI(std::string_view groupName, const std::any& context = {});
    void showPanel(std::string_view panelName, const std::any& context = {});
    void hidePanel(std::string_view panelName);
    static bool panelIsShowing(std::string_view panelName);
    PanelMover* panelWithName(std::string_view theName) const;
    template <class T> PanelMover* panelWithType() const;
    static std::string currentUI();
    static std::vector<std::string> allUIGroupIDs();
    static std::string mainGroup();
    static std::string switchMainGroup(std::string newGroup);
    static void clearToMain();
    void clearStackToUI(std::string_view groupName);
    void pushGroup(std::string_view groupName, const std::any& context = {});
    void changeTopGroup(std::string_view groupName, const std::any& context = {});
    void popGroup(const std::any& context = {});
    std::optional<std::string> topOfGroupStack() const;
    void showGroup(std::string_view groupName);
    static void callUIWithReturn(std::string_view uiToShow, const std::any& showContext,
                                 std::string_view returnUI, const std::any& returnContext = {});
    static void forceReturnUI(std::string_view returnUI, const std::any& returnContext = {});
    bool hasCallingPanel() const { return callingPanelReturnUI.has_value(); }
    static void returnToCallingPanel();
    static void notEnoughCoins(std::string_view returnUI, const std::any& returnContext = {});
    static void goBack() {}
    float verticalScaleFactor();
    engine::RectTransform* rootCanvasRect();

private:
    // One handle for the whole program, filled by instance() on first use.
    static inline engine::Handle<MenuController> sharedInstance;
    PanelHelper* helperWithGroup(std::string_view groupName) const;
    bool show(std::string_view groupName, const std::any& context);
};

// Defined in the header because callers instantiate it with their own panel types. Gives the first
// match in helper order, or null.
template <class T> PanelMover* MenuController::panelWithType() const {
    for (const auto& h : panelHelpers)
        if (PanelHelper* helper = h.get())
            if (PanelMover* panel = helper->panelWithType<T>()) return panel;
    return nullptr;
}
