/*
 * Finds the panel helper that owns a named group or panel and lets it do the showing or hiding.
 * Most group requests end in show(), which picks the first helper containing the group and tells
 * it which group to go back to. Static calls first fetch the scene's controller through instance()
 * and fall back to an empty, false or do-nothing result without one. The group stack and the
 * remembered return group are separate records: showUI, hideUI and the panel calls change neither.
 */
#include "ui/menu/MenuController.h"

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/ui/CanvasScaler.h"
#include "engine/core/ui/RectTransform.h"
#include "foundation/config/CaseInsensitive.h"
#include "foundation/log/TDebug.h"
#include "ui/panels/PanelHelper.h"
#include "ui/panels/PanelMover.h"

namespace {

void cannotFindGroup(std::string_view groupName) {
    TDebug::LogError("[MenuController] Cannot find group with name: " + std::string(groupName) +
                     ". Perhaps you have not set this group up yet?");
}

} // namespace

MenuController* MenuController::instance() {
    // The search runs only while the handle is empty. A failed search leaves it empty, so each
    // later call searches and logs again until a controller exists.
    if (MenuController* cached = sharedInstance.get()) return cached;
    MenuController* found = engine::findObjectOfType<MenuController>();
    sharedInstance = found;
    if (found == nullptr)
        TDebug::LogError(
            "[MenuController] Could not locate a MenuController object. You have to have exactly one "
            "MenuController in the scene.");
    return found;
}

void MenuController::bootstrapAllPanels() {
    // Iterates over a copy, because a helper's bootstrap may change panelHelpers and that would
    // invalidate the loop. prepareUI, showPanel and hidePanel copy the list for the same reason.
    const auto helpers = panelHelpers;
    for (const auto& h : helpers)
        if (PanelHelper* helper = h.get()) helper->bootstrap();
}

// List order decides: if two helpers contain the group, the earlier one is used.
PanelHelper* MenuController::helperWithGroup(std::string_view groupName) const {
    for (const auto& h : panelHelpers)
        if (PanelHelper* helper = h.get(); helper && helper->containsGroup(groupName)) return helper;
    return nullptr;
}

bool MenuController::show(std::string_view groupName, const std::any& context) {
    PanelHelper* helper = helperWithGroup(groupName);
    if (helper == nullptr) {
        cannotFindGroup(groupName);
        return false;
    }
    // Read before the switch, since afterwards the helper's current group may be the new one. It
    // is this helper's own group, not one shown by another helper; with nothing showing, the name
    // is empty.
    const std::string goBack =
        helper->currentShowingGroup ? helper->currentShowingGroup->name : std::string{};
    helper->showUIGroupWithContext(std::string(groupName), goBack, context);
    return true;
}

bool MenuController::showUI(std::string_view groupName, const std::any& context) {
    MenuController* mc = instance();
    return mc != nullptr && mc->show(groupName, context);
}

bool MenuController::hideUI(std::string_view groupName) {
    MenuController* mc = instance();
    if (mc == nullptr) return false;
    PanelHelper* helper = mc->helperWithGroup(groupName);
    if (helper == nullptr) {
        cannotFindGroup(groupName);
        return false;
    }
    helper->hideUIGroup(groupName);
    return true;
}

void MenuController::prepareUI(std::string_view groupName) {
    MenuController* mc = instance();
    if (mc == nullptr) return;
    // Unlike show(), this reaches each helper that contains the group, and an unknown name passes
    // without a log.
    const auto helpers = mc->panelHelpers;
    for (const auto& h : helpers)
        if (PanelHelper* helper = h.get(); helper && helper->containsGroup(groupName))
            helper->prepareGroup(groupName);
}

bool MenuController::goBackToUI(std::string_view groupName, const std::any& context) {
    MenuController* mc = instance();
    if (mc == nullptr) return false;
    PanelHelper* helper = mc->helperWithGroup(groupName);
    if (helper == nullptr) return false;
    // The empty go-back name sets this apart from show(): the group being left is not offered as
    // the place to return to. An unknown group gives false without a log.
    helper->showUIGroupWithContext(std::string(groupName), std::string{}, context);
    return true;
}

// Moves in the panel of this name in each helper that has one, not just the first.
void MenuController::showPanel(std::string_view panelName, const std::any& context) {
    const auto helpers = panelHelpers;
    for (const auto& h : helpers) {
        PanelHelper* helper = h.get();
        if (helper == nullptr) continue;
        PanelMover* panel = helper->panelWithName(panelName);
        TDebug::LogBlue("the panel: " +
                        (panel ? panel->gameObject()->name() + " (PanelMover)" : std::string{}));
        if (panel == nullptr) continue;
        // Set before the panel moves in, so it is there once the move starts. An empty context
        // does not erase the panel's earlier one.
        if (context.has_value()) panel->panelContext = context;
        panel->movePanelIn();
    }
}

void MenuController::hidePanel(std::string_view panelName) {
    const auto helpers = panelHelpers;
    for (const auto& h : helpers)
        if (PanelHelper* helper = h.get())
            if (PanelMover* panel = helper->panelWithName(panelName)) panel->movePanelOut();
}

bool MenuController::panelIsShowing(std::string_view panelName) {
    MenuController* mc = instance();
    if (mc == nullptr) return false;
    for (const auto& h : mc->panelHelpers)
        if (PanelHelper* helper = h.get(); helper && helper->panelIsShowing(panelName)) return true;
    return false;
}

PanelMover* MenuController::panelWithName(std::string_view theName) const {
    for (const auto& h : panelHelpers)
        if (PanelHelper* helper = h.get())
            if (PanelMover* panel = helper->panelWithName(theName)) return panel;
    return nullptr;
}

// The first helper, in list order, with a non-empty group name answers; an empty result is logged
// as an error.
std::string MenuController::currentUI() {
    if (MenuController* mc = instance())
        for (const auto& h : mc->panelHelpers)
            if (PanelHelper* helper = h.get())
                if (std::string name = helper->currentGroupName(); !name.empty()) return name;
    TDebug::LogError("[MenuController] Cannot find current group name");
    return {};
}

std::vector<std::string> MenuController::allUIGroupIDs() {
    std::vector<std::string> ids;
    MenuController* mc = instance();
    if (mc == nullptr) return ids;
    for (const auto& h : mc->panelHelpers)
        if (PanelHelper* helper = h.get()) {
            auto part = helper->allGroupIDs();
            ids.insert(ids.end(), part.begin(), part.end());
        }
    return ids;
}

std::string MenuController::mainGroup() {
    MenuController* mc = instance();
    return mc ? mc->mainUIGroup : std::string{};
}

// Changes only the name that later returns to main will use; nothing on screen moves. The name is
// handed back even when there is no controller to store it.
std::string MenuController::switchMainGroup(std::string newGroup) {
    if (MenuController* mc = instance()) mc->mainUIGroup = newGroup;
    return newGroup;
}

void MenuController::clearToMain() {
    if (MenuController* mc = instance()) mc->clearStackToUI(mc->mainUIGroup);
}

void MenuController::clearStackToUI(std::string_view groupName) {
    // Emptied before showing and not restored if the group is unknown. groupName must not refer to
    // a string inside the stack, as clear() destroys those.
    menuGroupStack.clear();
    show(groupName, {});
}

void MenuController::pushGroup(std::string_view groupName, const std::any& context) {
    // Pushing the group already on top is ignored, whatever its ASCII case: with "Shop" on top,
    // "SHOP" adds no entry, shows nothing and drops its context. An empty stack has no top, so the
    // first push goes through.
    if (topOfGroupStack() == asciiLowercase(groupName)) return;
    menuGroupStack.emplace_back(groupName);
    show(groupName, context);
}

void MenuController::changeTopGroup(std::string_view groupName, const std::any& context) {
    // An empty stack is allowed and makes this a plain push. As with clearStackToUI, groupName
    // must not refer to the popped entry.
    if (!menuGroupStack.empty()) menuGroupStack.pop_back();
    pushGroup(groupName, context);
}

// Drops the top and shows what lies beneath: from "shop", "detail" the first call shows "shop"
// with the context, the second shows the main group without it. A further call does nothing, as
// the stack is already empty.
void MenuController::popGroup(const std::any& context) {
    if (menuGroupStack.empty()) return;
    menuGroupStack.pop_back();
    if (std::optional<std::string> top = topOfGroupStack())
        show(*top, context);
    else
        show(mainUIGroup, {});
}

std::optional<std::string> MenuController::topOfGroupStack() const {
    if (menuGroupStack.empty()) return std::nullopt;
    // A lower-cased copy, so the result stays valid when the stack changes and differs from the
    // spelling that was pushed.
    return asciiLowercase(menuGroupStack.back());
}

void MenuController::showGroup(std::string_view groupName) {
    show(groupName, {});
}

void MenuController::callUIWithReturn(std::string_view uiToShow, const std::any& showContext,
                                      std::string_view returnUI, const std::any& returnContext) {
    MenuController* mc = instance();
    if (mc == nullptr) return;
    // The return is stored before the screen is shown, so hasCallingPanel() is already true while
    // it opens. A return remembered earlier is overwritten, as only one is kept.
    mc->callingPanelReturnUI = std::string(returnUI);
    mc->callingPanelReturnContext = returnContext;
    mc->show(uiToShow, showContext);
}

void MenuController::forceReturnUI(std::string_view returnUI, const std::any& returnContext) {
    MenuController* mc = instance();
    if (mc == nullptr) return;
    mc->callingPanelReturnUI = std::string(returnUI);
    mc->callingPanelReturnContext = returnContext;
}

void MenuController::returnToCallingPanel() {
    MenuController* mc = instance();
    if (mc == nullptr) return;
    // A remembered return serves once: after a call with return group "garage", the first return
    // shows "garage" and the next goes to the main group.
    if (!mc->callingPanelReturnUI) {
        clearToMain();
        return;
    }
    // Forgotten before showing, so a screen that calls another one while it comes back keeps
    // its own return.
    const std::string returnUI = *mc->callingPanelReturnUI;
    const std::any returnContext = mc->callingPanelReturnContext;
    mc->callingPanelReturnUI.reset();
    mc->callingPanelReturnContext.reset();
    mc->show(returnUI, returnContext);
}

void MenuController::notEnoughCoins(std::string_view returnUI, const std::any& returnContext) {
    callUIWithReturn("coinShop", {}, returnUI, returnContext);
}

engine::RectTransform* MenuController::rootCanvasRect() {
    // A rootRect set beforehand wins; otherwise the controller's own transform is used and cached.
    // The result is null if that transform is not a RectTransform.
    if (!rootRect) {
        if (!myRect) myRect = dynamic_cast<engine::RectTransform*>(transform());
        rootRect = myRect;
    }
    return rootRect.get();
}

float MenuController::verticalScaleFactor() {
    if (!myScaler) myScaler = getComponent<engine::CanvasScaler>();
    if (!myRect) myRect = dynamic_cast<engine::RectTransform*>(transform());
    engine::CanvasScaler* scaler = myScaler.get();
    engine::RectTransform* rect = myRect.get();
    // 1 means no scaling and also keeps a rect of zero height out of the division. Otherwise a
    // reference height of 1920 over a rect height of 2400 gives 0.8.
    if (scaler == nullptr || rect == nullptr || rect->rect().height == 0) return 1;
    return scaler->referenceResolution.y / rect->rect().height;
}
