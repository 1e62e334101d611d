/*
 * Boots the state first, then the session, the economy and the award queue, and last the menu, so
 * that a test starts with a scene where a reward can be given and its panel shown. Tests add
 * catalogue entries with defineItem(), let award panels appear and close with tapAwards(), and
 * read what the player was told through messageShown(). The raw pointers lead to components that
 * belong to their game objects, so the fixture deletes none of them.
 */
#pragma once
// A scene for the platform-service fronts: a booted state store, a session driver, the economy
// with a small catalogue, a menu with the stock popups and the coin and potion award panels, and
// the log recorded. Award panels close when the test taps them (tapAwards).

#include "engine/core/render/ImageCodec.h"
#include "engine/core/ui/Text.h"
#include "engine/desktop/render/SdlImageCodec.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/config/EnvironmentController.h"
#include "gameplay/session/PlaytimeOverseer.h"
#include "platform/http/HttpClient.h"
#include "progression/awards/AwardPanels.h"
#include "progression/awards/AwardQueue.h"
#include "progression/economy/EconomyController.h"
#include "progression/economy/EconomyItem.h"
#include "tests/state/StateFixture.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelBuilder.h"
#include "ui/panels/PanelMover.h"
#include "ui/popups/FullScreenMessage.h"
#include "ui/popups/StockPopupsBuilder.h"

#include <memory>
#include <string>

namespace servicestest {

class ServicesTest : public statetest::StateTest {
protected:
    ServicesTest() {
        engine::desktop::SdlImageCodec::installIfMissing();
        bootController();
        overseer = engine::GameObject::create("PlaytimeOverseer")->addComponent<PlaytimeOverseer>();
        economy = engine::GameObject::create("EconomyController")->addComponent<EconomyController>();
        engine::GameObject::create("AwardQueue")->addComponent<AwardQueue>();
        defineItem("snorvy_support_coins", "c:250");
        defineItem("snorvy_support_potions", "st:2 i:1");
        defineItem("snorvy_no_ads", "d:snorvy_no_ads");
        root = panelbuilder::makeMenuRoot();
        coinPanel = addAwardPanel<AwardPanelCoins>("AwardPanelCoins");
        potionPanel = addAwardPanel<AwardPanelSpecialAbility>("AwardPanelSpecialAbility");
        popups = stockpopups::build(root);
        // The award panels and popups must already be under the menu, because this call boots the
        // panels it has.
        root.menu->bootstrapAllPanels();
        step(2);
    }

    // Writes straight into the economy's definitions, so defining an id a second time replaces the
    // earlier item.
    void defineItem(const std::string& id, const std::string& rewards) {
        auto item = std::make_shared<EconomyItem>();
        item->itemID = id;
        item->rewardString = rewards;
        economy->economyItemDefinitions[id] = item;
    }

    template <class T> T* addAwardPanel(const std::string& name) {
        PanelMover* mover = panelbuilder::makePanel(root.helper->gameObject(), PanelLook{.name = name});
        return mover->gameObject()->addComponent<T>();
    }

    // Taps every award panel away as it comes, until none is left; the number tapped.
    int tapAwards(int frames = 600) {
        int tapped = 0;
        // There is no early end: all the frames are stepped even while no panel shows, so an award
        // that opens late is still met. Too small a number can leave later panels open.
        for (int i = 0; i < frames; ++i) {
            step();
            for (AwardPanelBase* panel :
                 {static_cast<AwardPanelBase*>(coinPanel), static_cast<AwardPanelBase*>(potionPanel)}) {
                PanelMover* mover = panel->getComponent<PanelMover>();
                // A panel that is still moving, or has debounce set, is left for a later frame and
                // is not counted yet.
                if (mover->panelState == PanelMoverState::onscreen && !panel->debounce) {
                    panel->panelDidTap();
                    ++tapped;
                }
            }
        }
        return tapped;
    }

    // Text counts as shown while the popup is on screen or moving in. Once it moves out the result
    // is empty, so an old message is not taken for a new one. A popup without a text component
    // gives empty too.
    std::string messageShown() const {
        PanelMover* mover = popups.message->getComponent<PanelMover>();
        if (mover->panelState != PanelMoverState::onscreen &&
            mover->panelState != PanelMoverState::movingOnscreen)
            return {};
        return popups.message->content ? popups.message->content->text() : std::string();
    }

    bool logged(const std::string& part) const { return linesContaining(part) > 0; }

    PlaytimeOverseer* overseer = nullptr;
    EconomyController* economy = nullptr;
    AwardPanelCoins* coinPanel = nullptr;
    AwardPanelSpecialAbility* potionPanel = nullptr;
    MenuRoot root;
    StockPopups popups;
};

} // namespace servicestest
