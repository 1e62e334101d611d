// The banner of passing notes ("PopupNotifier") in the game's look: it slides down over the
// fight's HUD and the screens (an achievement completed, with its medal), gold title, light text.
#include "game/scenes/retention/RetentionScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Text.h"
#include "game/scenes/widgets/Palette.h"
#include "game/scenes/widgets/Widgets.h"
#include "ui/notifier/NotifierBuilder.h"
#include "ui/notifier/PopupNotifierPanel.h"
#include "ui/panels/PanelBuilder.h"
#include "ui/panels/PanelHelper.h"
#include "ui/panels/PanelMover.h"
#include "ui/text/LocalizedUIFont.h"

void buildNotesBanner(const MenuRoot& root) {
    notifierbuilder::NotifierLook look;
    look.height = 250;
    look.backdrop = palette::hex(0x1b1030, 0.94f);
    look.textColor = palette::textLight;
    look.titleFontSize = widgets::kHeadingSize - 4;
    look.bodyFontSize = widgets::kBodySize;
    PanelMover* mover = notifierbuilder::makePopupNotifierPanel(root.helper->gameObject(), look);
    auto* panel = mover->gameObject()->getComponent<PopupNotifierPanel>();
    for (engine::Text* text : {panel->sign.get(), panel->speechBubble.get()}) {
        if (text == nullptr) continue;
        text->gameObject()->addComponent<LocalizedUIFont>()->myText = text;
        text->resizeTextForBestFit = true;
        text->resizeTextMaxSize = text->fontSize;
        text->resizeTextMinSize = text->fontSize * 6 / 10;
    }
    if (engine::Text* title = panel->sign.get()) {
        title->fontStyle = engine::FontStyle::Bold;
        title->setColor(palette::gold);
    }
}
