// The campfire ("CheckpointPanel") after each camp of the wilds: the camp's level on a ribbon
// over the fire, and a card below the ground with first the ways to set up camp (free, flint,
// coins, a video, not now), then where to go next (onwards or back to the guild).
#include "game/scenes/guild/GuildScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "fx/animation/SimpleAnimator.h"
#include "game/scenes/fight/Curves.h"
#include "game/scenes/guild/GuildPieces.h"
#include "progression/screens/CheckpointPanel.h"
#include "ui/panels/PanelMover.h"

using engine::GameObject;
using fightcurves::eased;
using fightcurves::lines;
using widgets::Place;

namespace {

// Up to three of these share the card's width: each label keeps to one line and shrinks to fit
// a long translation instead of breaking into a second.
widgets::ButtonParts optionButton(GameObject* row, const char* name, std::string_view key,
                                  widgets::ButtonColour colour, widgets::Click click, std::string_view icon,
                                  float width) {
    // The width is given per button because the row places them side by side; the height is the
    // same for each.
    widgets::ButtonParts parts = widgets::button(
        row, name, key, colour, Place::inLayout({width, widgets::kButtonHeight}), std::move(click), icon);
    parts.label->horizontalOverflow = engine::HorizontalWrapMode::Overflow;
    return parts;
}

// Builds the five ways to answer the camp question and gives the panel a handle to each button, so
// it can show the ones that apply. They cannot all show together: their widths add up to 2040 in a
// row of 960. Coins, video and not now fit with 260 + 300 + 360 and two gaps of 16, 952 in all;
// the free or the flint button beside not now takes 936. Check these sums before widening a
// button.
void buildSetUpCamp(GameObject* card, CheckpointPanel* panel) {
    GameObject* group = widgets::box(card, "SetUpCampOptions", Place::fill());
    widgets::bodyText(group, "Hint", "checkpoint_hint", Place::top(50, {880, 170}), widgets::kBodySize);
    GameObject* buttons =
        widgets::row(group, "Buttons", Place::bottom(60, {960, widgets::kButtonHeight}), 16);
    panel->FreeButton =
        optionButton(buttons, "FreeButton", "checkpoint_set_up_camp", widgets::ButtonColour::Green,
                     widgets::call(panel, &CheckpointPanel::FreeButtonWasPressed, "FreeButtonWasPressed"),
                     "icons/icon_campfire", 560)
            .object;
    panel->UseFlintButton =
        optionButton(
            buttons, "UseFlintButton", "checkpoint_use_flint", widgets::ButtonColour::Gold,
            widgets::call(panel, &CheckpointPanel::UseFlintButtonWasPressed, "UseFlintButtonWasPressed"),
            "icons/icon_campfire", 560)
            .object;
    // Kept whole because the panel needs two of its pieces: the object to show or hide, and the
    // label, which gets no text key here and is reached through CoinsText.
    widgets::ButtonParts coins =
        optionButton(buttons, "CoinsButton", {}, widgets::ButtonColour::Gold,
                     widgets::call(panel, &CheckpointPanel::CoinButtonWasPressed, "CoinButtonWasPressed"),
                     "icons/icon_coin", 260);
    panel->CoinsButton = coins.object;
    panel->CoinsText = coins.label;
    panel->AdButton =
        optionButton(buttons, "AdButton", "checkpoint_video", widgets::ButtonColour::Purple,
                     widgets::call(panel, &CheckpointPanel::AdButtonWasPressed, "AdButtonWasPressed"),
                     "icons/icon_video", 300)
            .object;
    panel->SkipButton =
        optionButton(buttons, "SkipButton", "checkpoint_not_now", widgets::ButtonColour::Red,
                     widgets::call(panel, &CheckpointPanel::SkipButtonWasPressed, "SkipButtonWasPressed"), {},
                     360)
            .object;
    // The panel holds the group through its animator, not as a plain object. The animation covers
    // the hint and the buttons together.
    panel->SetUpCampOptions = guildpieces::timeline(group, 0.4f);
    // Grows past full size to 1.04 at 0.25 s and settles at 1. The last key must stay at 1, or the
    // group would rest at the wrong size.
    guildpieces::scale(group, eased({{0, 0.8f}, {0.25f, 1.04f}, {0.4f, 1}}));
}

// Builds the second step on the same card. Its two buttons take 440 + 440 and a gap of 28, 908 of
// the row's 960. The panel gets no handles to them, since they come and go with the group.
void buildNavigation(GameObject* card, CheckpointPanel* panel) {
    GameObject* group = widgets::box(card, "NavigationOptions", Place::fill());
    widgets::bodyText(group, "Hint", "checkpoint_camp_ready", Place::top(50, {880, 170}), widgets::kBodySize);
    GameObject* buttons =
        widgets::row(group, "Buttons", Place::bottom(60, {960, widgets::kButtonHeight}), 28);
    optionButton(
        buttons, "QuestGuildButton", "checkpoint_guild", widgets::ButtonColour::Blue,
        widgets::call(panel, &CheckpointPanel::QuestGuildButtonWasPressed, "QuestGuildButtonWasPressed"),
        "icons/icon_quest_guild", 440);
    optionButton(buttons, "ContinueButton", "checkpoint_onwards", widgets::ButtonColour::Green,
                 widgets::call(panel, &CheckpointPanel::ContinueButtonWasPressed, "ContinueButtonWasPressed"),
                 "icons/icon_play", 440);
    panel->NavigationOptions = guildpieces::timeline(group, 0.4f);
    // Rises from 500 below its place, almost the card's height of 520, overshoots by 14 and comes
    // to rest at 0; the sideways curve stays flat.
    guildpieces::slide(group, lines({{0, 0}, {0.4f, 0}}), eased({{0, -500}, {0.32f, 14}, {0.4f, 0}}));
    // Both groups fill the same card and would lie over each other, so this one starts hidden and
    // the set-up options come first.
    group->setActive(false);
}

} // namespace

void buildCheckpointScreen(const MenuRoot& root) {
    PanelMover* mover = widgets::screenPanel(root, "CheckpointPanel");
    GameObject* screen = mover->gameObject();
    // Added before any button is built, because the click handlers are bound to this very
    // component.
    auto* panel = screen->addComponent<CheckpointPanel>();
    // Evening falls over the camp; the fire stays bright.
    guildpieces::colourFill(screen, "Dusk", Place::fill(), palette::hex(0x1b1030, 0.3f), true);

    guildpieces::ribbonTitle(screen, Place::top(70, {760, 192}), "checkpoint_title");
    // Starts 18 below the ribbon, which ends at 70 + 192 = 262. It has no text key, so the panel
    // supplies the level through LevelText.
    panel->LevelText = widgets::titleText(screen, "LevelText", {}, Place::top(280, {800, 100}),
                                          widgets::kHeadingSize, palette::gold);

    // The card fills its holder, so the holder alone sets its place and size. Its width of 1010
    // leaves 50 to spare around the 960 button rows.
    GameObject* card = widgets::panel(
        guildpieces::holder(screen, "CardHolder", Place::bottom(60, {1010, 520})), "Card", Place::fill());
    // The card's background takes no taps of its own; the buttons on it still do.
    card->getComponent<engine::Image>()->raycastTarget = false;
    buildSetUpCamp(card, panel);
    buildNavigation(card, panel);
}
