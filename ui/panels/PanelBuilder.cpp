/*
 * Assembles UI objects in code by creating game objects, adding components and copying settings
 * onto them. The menu root comes first, since its "Panels" child is a full-size parent that panels
 * can be built under. A panel is built either at once or through a template, whose stored function
 * calls the same builder when a proxy asks for it.
 */
#include "ui/panels/PanelBuilder.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Canvas.h"
#include "engine/core/ui/CanvasGroup.h"
#include "engine/core/ui/CanvasScaler.h"
#include "engine/core/ui/GraphicRaycaster.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelHelper.h"
#include "ui/panels/PanelMover.h"

namespace panelbuilder {

namespace {
constexpr const char* kTitleName = "Title";
constexpr float kTitleHeight = 120;
constexpr int kTitleFontSize = 64;
} // namespace

MenuRoot makeMenuRoot(const std::string& name, engine::Vector2 referenceResolution) {
    MenuRoot root;
    root.canvas = engine::GameObject::create(name);
    root.canvas->addComponent<engine::RectTransform>();
    root.canvas->addComponent<engine::Canvas>();
    auto* scaler = root.canvas->addComponent<engine::CanvasScaler>();
    scaler->uiScaleMode = engine::ScaleMode::ScaleWithScreenSize;
    scaler->referenceResolution = referenceResolution;
    root.canvas->addComponent<engine::GraphicRaycaster>();
    root.menu = root.canvas->addComponent<MenuController>();
    engine::GameObject* panels = engine::GameObject::create("Panels", root.canvas);
    panels->addComponent<engine::RectTransform>()->stretchToParent();
    root.helper = panels->addComponent<PanelHelper>();
    // Links the new helper to the menu controller, which keeps its helpers in this list.
    root.menu->panelHelpers.emplace_back(root.helper);
    return root;
}

PanelMover* makePanel(engine::GameObject* parent, const PanelLook& look) {
    engine::GameObject* object = engine::GameObject::create(look.name, parent);
    object->addComponent<engine::RectTransform>()->stretchToParent();
    if (look.backdrop) object->addComponent<engine::Image>()->setColor(*look.backdrop);
    object->addComponent<engine::CanvasGroup>();
    auto* mover = object->addComponent<PanelMover>();
    mover->moveInTransitionType = look.moveIn;
    mover->moveOutTransitionType = look.moveOut;
    mover->easeIn = look.easeIn;
    mover->easeOut = look.easeOut;
    mover->moveInSound = look.moveInSound;
    mover->moveOutSound = look.moveOutSound;
    if (!look.title.empty()) {
        engine::GameObject* title = engine::GameObject::create(kTitleName, object);
        auto* rect = title->addComponent<engine::RectTransform>();
        // Both anchors lie on the parent's top edge, at its left and right ends, and the size
        // delta adds no width. Under a parent 1080 wide the title is thus a strip 1080 by 120,
        // hanging from the top by its pivot.
        rect->setAnchors({0, 1}, {1, 1});
        rect->setPivot({0.5f, 1});
        rect->setSizeDelta({0, kTitleHeight});
        rect->setAnchoredPosition({0, 0});
        auto* text = title->addComponent<engine::Text>();
        text->setText(look.title);
        text->fontSize = kTitleFontSize;
        text->alignment = engine::TextAnchor::MiddleCenter;
    }
    return mover;
}

// Finds the title by the child name that makePanel gave it, so renaming that child hides it from
// here.
engine::Text* titleOf(const PanelMover* panel) {
    if (panel == nullptr) return nullptr;
    engine::GameObject* title = panel->gameObject()->findChild(kTitleName);
    return title ? title->getComponent<engine::Text>() : nullptr;
}

PanelTemplate panelTemplate(PanelLook look) {
    PanelTemplate t;
    t.name = look.name;
    // The look is captured by value, so the template can outlive the argument and build several
    // panels from it.
    t.build = [look](engine::GameObject* parent) { return makePanel(parent, look); };
    return t;
}

PanelProxy* makePanelProxy(engine::GameObject* parent, PanelTemplate panelTemplate) {
    engine::GameObject* object = engine::GameObject::create(panelTemplate.name, parent);
    object->addComponent<engine::RectTransform>()->stretchToParent();
    auto* proxy = object->addComponent<PanelProxy>();
    // Moved last, because the object above still needed the template's name.
    proxy->panelTemplate = std::move(panelTemplate);
    return proxy;
}

} // namespace panelbuilder
