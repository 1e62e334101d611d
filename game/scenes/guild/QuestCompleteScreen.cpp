// Quest complete ("QuestCompletePanel") over the fight's scenery: the green banner, the quest's
// name, the defeated boss and the number of rewards, Collect and Share; and the fight's stage
// strip (ProgressDisplay) under the health bar.
#include "game/scenes/guild/GuildScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "fx/animation/SimpleAnimator.h"
#include "game/scenes/fight/Curves.h"
#include "game/scenes/guild/GuildPieces.h"
#include "progression/quests/ProgressDisplay.h"
#include "progression/quests/QuestCompletePanel.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelBuilder.h"
#include "ui/panels/PanelMover.h"

using engine::GameObject;
using fightcurves::eased;
using fightcurves::lines;
using widgets::Place;

namespace {

// Both the template's key and the name of each marker object.
constexpr const char* kStageMarker = "ProgressStageMarker";
// Canvas units between two stage markers, and from the last one to the camp or the boss.
constexpr float kMarkerSpacing = 116;
// With three stages, the camp or the boss sits 2 * 116 + 112 = 344 units from the first marker.
constexpr float kEndPieceDistance = 112;

// Makes one stop on the strip. The tick must stay the first child, so put any new picture after
// it.
GameObject* stageMarker(GameObject* parent) {
    GameObject* marker = widgets::box(parent, kStageMarker, Place::at({0, 0}, {84, 84}));
    auto* pip = marker->addComponent<engine::Image>();
    pip->picture = widgets::art("ui/pip_stage");
    pip->preserveAspect = true;
    pip->raycastTarget = false;
    // The first child is the tick of a stage already won, drawn over the plain pip.
    widgets::picture(marker, "Tick", "ui/pip_stage_done", Place::fill());
    return marker;
}

} // namespace

// Builds the panel in two layers: a dim that stays still, and a content box holding everything
// else and carrying the timeline. The panel component keeps the quest's name, the boss picture and
// the reward count, the parts that differ from quest to quest.
void buildQuestCompleteScreen(const MenuRoot& root) {
    PanelMover* mover = widgets::screenPanel(root, "QuestCompletePanel");
    GameObject* screen = mover->gameObject();
    auto* panel = screen->addComponent<QuestCompletePanel>();
    // Takes taps, so touches beside the buttons don't reach the fight underneath. It lies outside
    // the content box, and behind it.
    guildpieces::colourFill(screen, "Dim", Place::fill(), palette::hex(0x1b1030, 0.55f), true);

    GameObject* content = widgets::box(screen, "Content", Place::fill());
    // A few glints around the banner and the boss.
    struct Glint {
        // Offsets from the screen's centre; the one size serves as both width and height.
        float x, y, size;
    };
    for (const Glint& g : {Glint{-420, 640, 90}, Glint{430, 560, 70}, Glint{-380, 200, 60},
                           Glint{400, 120, 100}, Glint{-300, 820, 50}, Glint{320, 800, 56}})
        widgets::picture(content, "Glint", "fx/sparkle", Place::at({g.x, g.y}, {g.size, g.size}))
            ->setColor(palette::hex(0xffd34d, 0.8f));
    GameObject* banner = widgets::box(content, "Banner", Place::top(120, {920, 340}));
    widgets::picture(banner, "Ribbon", "ui/banner_quest_complete", Place::fill());
    widgets::titleText(banner, "Title", "quest_complete_title", Place::at({0, -14}, {660, 130}),
                       widgets::kTitleSize, palette::textLight);
    // Created without a text key because the name comes from the finished quest.
    panel->QuestName = widgets::titleText(content, "QuestName", {}, Place::top(480, {920, 100}),
                                          widgets::kHeadingSize, palette::gold);

    // The holder keeps the card's resting place, so the card can fill it and its slide can end at
    // 0.
    GameObject* cardHolder = guildpieces::holder(content, "CardHolder", Place::at({0, -10}, {820, 700}));
    GameObject* card = widgets::panel(cardHolder, "Card", Place::fill());
    card->getComponent<engine::Image>()->raycastTarget = false;
    GameObject* boss = widgets::box(card, "Boss", Place::top(40, {460, 460}));
    // A negative inset grows the picture: 40 units past each side makes the glow 540 wide behind
    // the 460-unit boss. It is added before the boss so that it draws behind.
    engine::Image* glow = widgets::picture(boss, "Glow", "fx/star_burst", Place::fill(-40));
    glow->setColor(palette::hex(0xffd34d, 0.55f));
    panel->FinalEnemy = widgets::picture(boss, "FinalEnemy", "enemies/enemy_dragon_1", Place::fill());
    // Beaten: the boss leans over.
    panel->FinalEnemy->transform()->setLocalEulerAngles({0, 0, 14});
    widgets::picture(boss, "Defeated", "icons/icon_check", Place::corner({1, 0}, {0, 0}, {130, 130}));
    // The label, chest and number take 300 + 120 + 150, and two gaps of 24 bring that to 618 of
    // the row's 640 units.
    GameObject* rewards = widgets::row(card, "Rewards", Place::bottom(50, {640, 150}), 24);
    widgets::titleText(rewards, "Label", "quest_complete_rewards", Place::inLayout({300, 120}),
                       widgets::kHeadingSize);
    widgets::picture(rewards, "Chest", "icons/icon_reward_item", Place::inLayout({120, 120}));
    panel->RewardCount =
        widgets::numberText(rewards, "RewardCount", Place::inLayout({150, 120}), widgets::kTitleSize);

    // Collect spans 330 to 550 units from the bottom and Share 100 to 300, which leaves 30 between
    // them.
    widgets::button(
        content, "CollectButton", "quest_complete_collect", widgets::ButtonColour::Green,
        Place::bottom(330, {640, 220}),
        widgets::call(panel, &QuestCompletePanel::CollectButtonWasPressed, "CollectButtonWasPressed"),
        "icons/icon_gift");
    widgets::button(content, "ShareButton", "share_button", widgets::ButtonColour::Blue,
                    Place::bottom(100, {440, 200}),
                    widgets::call(panel, &QuestCompletePanel::ShareButtonWasPressed, "ShareButtonWasPressed"),
                    "icons/icon_share");

    // The banner drops in with a bounce; the card and buttons rise after it.
    panel->Mover = guildpieces::timeline(content, 0.7f);
    // The banner swells from 0.3 of its size to 1.08 at 0.3 seconds and is back to 1 at 0.45.
    guildpieces::scale(content, eased({{0, 0.3f}, {0.3f, 1.08f}, {0.45f, 1}, {0.7f, 1}}), banner);
    // The card waits 1400 units below until 0.25 seconds, while the banner grows, then rises 20
    // too far at 0.6 and settles. The banner and the card are the only targets on this timeline.
    guildpieces::slide(content, lines({{0, 0}, {0.7f, 0}}),
                       eased({{0, -1400}, {0.25f, -1400}, {0.6f, 20}, {0.7f, 0}}), card);
}

// Builds the strip and gives the display its pieces and spacings, leaving it to place them along
// the row.
void buildProgressStrip(const MenuRoot& root) {
    // Must be registered before the first marker is instantiated below.
    engine::Templates::registerTemplate(kStageMarker, [](GameObject* parent) { return stageMarker(parent); });
    // Beneath every panel, so a dimmed screen also dims the strip.
    GameObject* strip = widgets::box(root.canvas, "StageStrip", Place::top(196, {1000, 150}));
    // Index 0 puts the strip behind its siblings whatever was built before it.
    strip->setSiblingIndex(0);
    auto* display = strip->addComponent<ProgressDisplay>();
    display->DistanceBetweenStageDisplays = kMarkerSpacing;
    display->DistanceToEndPiece = kEndPieceDistance;
    // A plain box, not a layout row: its children are placed by their offsets from its centre, so
    // its small size doesn't matter.
    GameObject* row = widgets::box(strip, "Markers", Place::at({0, -20}, {10, 10}));
    display->StageDisplay = engine::instantiate(kStageMarker, row);
    // The camp and the boss start on the same spot as the first marker.
    display->CampDisplay =
        widgets::picture(row, "CampDisplay", "ui/pip_camp", Place::at({0, 0}, {104, 104}))->gameObject();
    display->BossDisplay =
        widgets::picture(row, "BossDisplay", "ui/pip_boss", Place::at({0, 0}, {104, 104}))->gameObject();
    GameObject* player = widgets::box(row, "PlayerDisplay", Place::at({0, 74}, {72, 72}));
    // The timeline moves this inner box rather than the player object, so the hop never disturbs
    // the player's place along the strip.
    GameObject* hop = widgets::box(player, "Hop", Place::fill());
    widgets::picture(hop, "Marker", "ui/pip_player", Place::fill());
    display->PlayerDisplay = player;
    display->PlayerDisplayAnimator = guildpieces::timeline(player, 0.45f);
    // The marker drops from 40 units up, dips 6 below its place at 0.2 seconds, then settles.
    guildpieces::slide(player, lines({{0, 0}, {0.45f, 0}}), eased({{0, 40}, {0.2f, -6}, {0.45f, 0}}), hop);
}
