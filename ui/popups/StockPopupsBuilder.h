#pragma once
// Builds the four stock popups into a menu root: "AreYouSure", "FullScreenMessage",
// "FullScreenError" and "PleaseWait", each a panel in a UI group of its own name, and makes the
// confirmation answer the close button's and the back key's questions. Build it after the
// screens: the popups then draw above them, the please-wait overlay above everything.

struct MenuRoot;
class AreYouSurePopup;
class FullScreenMessage;
class FullScreenErrorPanel;
class PanelMover;

struct StockPopups {
    AreYouSurePopup* areYouSure = nullptr;
    FullScreenMessage* message = nullptr;
    FullScreenErrorPanel* error = nullptr;
    PanelMover* pleaseWait = nullptr;
};

namespace stockpopups {

StockPopups build(const MenuRoot& root);

} // namespace stockpopups
