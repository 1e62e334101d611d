#pragma once
// The ad panels of the interface, each in a UI group of its own name: the two error panels
// ("AdUnavailableError", "AdSkippedError") and the desktop's placeholder ads ("FakeEditorAd",
// "FakeEditorInterstitial"). Build them after the stock popups: a placeholder ad then covers
// everything, the please-wait overlay included.

struct MenuRoot;

namespace adpanels {

void build(const MenuRoot& root);

} // namespace adpanels
