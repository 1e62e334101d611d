/*
 * Swaps a placeholder object for the real panel: builds it, gives it the placeholder's parent and
 * sibling index, then retires the placeholder and boots the panel's mover.
 */
#include "ui/panels/PanelProxy.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/log/TDebug.h"
#include "ui/bus/UiMessages.h"
#include "ui/panels/PanelMover.h"

PanelMover* PanelProxy::createPanel() {
    engine::GameObject* place = gameObject();
    PanelMover* panel = panelTemplate ? panelTemplate.build(place->parent()) : nullptr;
    if (panel == nullptr) {
        TDebug::LogError("[PanelProxy] Cannot build the panel for proxy " + place->name());
        return nullptr;
    }
    engine::GameObject* built = panel->gameObject();
    // An empty template name leaves the built object's own name alone, though it is still recorded
    // as the template name below.
    if (!panelTemplate.name.empty()) built->setName(panelTemplate.name);
    built->setTemplateName(panelTemplate.name);
    if (built->parent() != place->parent()) built->setParent(place->parent(), false);
    built->setSiblingIndex(place->siblingIndex());
    // Switched off only once the panel has been built, so a failed build leaves the proxy as it
    // was.
    place->setActive(false);
    // Outside play mode the proxy is only deactivated and no message is posted.
    if (engine::Application::isPlaying()) {
        engine::destroy(place);
        NotificationServer::instance().postNotification(kPanelProxyDidCreatePanel,
                                                        engine::Handle<PanelMover>(panel));
    }
    // Runs in both modes, and after the message. From the destroy call on, only locals are used,
    // none of the proxy's own members.
    panel->bootstrap();
    return panel;
}
