#include "game/scenes/SceneBuilders.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/EventSystem.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "fx/animation/SimpleAnimator.h"
#include "ui/close/BackButton.h"
#include "ui/close/CloseButton.h"
#include "ui/menu/MenuController.h"
#include "ui/notifier/NotifierBuilder.h"
#include "ui/panels/PanelBuilder.h"
#include "ui/panels/PanelHelper.h"
#include "ui/popups/StockPopupsBuilder.h"
#include "ui/screen/ScreenSafeController.h"
#include "ui/tooltips/ToolTipBuilder.h"

using engine::GameObject;

namespace {

// The shared close button in the top right corner.
void makeCloseButton(GameObject* canvas) {
    auto* holder = GameObject::create("CloseButton", canvas);
    auto* close = holder->addComponent<CloseButton>();
    auto* buttonObject = GameObject::create("CloseButtonGraphic", holder);
    auto* rect = buttonObject->addComponent<engine::RectTransform>();
    rect->setAnchors({1, 1}, {1, 1});
    rect->setPivot({1, 1});
    rect->setSizeDelta({140, 140});
    rect->setAnchoredPosition({-24, -24});
    buttonObject->addComponent<engine::Image>()->setColor({0.85f, 0.25f, 0.25f, 1});
    auto* button = buttonObject->addComponent<engine::Button>();
    engine::Handle<CloseButton> target(close);
    button->onClick().addPersistentListener(close, "closeButtonWasPressed", [target] {
        if (CloseButton* c = target.get()) c->closeButtonWasPressed();
    });
    close->closeButton = buttonObject;
}

} // namespace

void buildUIScene(engine::Scene& /*scene*/, const GameSceneOptions& /*options*/) {
    GameObject::create("EventSystem")->addComponent<engine::EventSystem>();

    MenuRoot root = panelbuilder::makeMenuRoot();
    // Fits the whole interface to notches, overscan and tall screens.
    root.menu->screenSafeController = root.canvas->addComponent<ScreenSafeController>();
    GameObject* panels = root.helper->gameObject();
    // Tooltip bubbles pop in and out with a short timeline of their own.
    tooltipbuilder::registerToolTipTemplate([](GameObject* layout, ToolTipDirection) -> engine::Component* {
        auto* animator = layout->addComponent<SimpleAnimator>();
        animator->duration = 0.25f;
        return animator;
    });
    notifierbuilder::makePopupNotifierPanel(panels);
    notifierbuilder::makePopupNotifierController(root.canvas);

    // The stock popups (are-you-sure, message, error, please-wait) draw above the screens.
    stockpopups::build(root);

    makeCloseButton(root.canvas);
    root.canvas->addComponent<BackButtonHandler>();
    // Last child of the canvas, so the tutorial finger draws above every panel.
    tooltipbuilder::makeFingerPointer(root.canvas, {0, -5000, 0});
}
