// The prize machine ("PrizeMachinePanel"): the capsule machine over its price. A pull wobbles
// the machine, drops a capsule from its hatch that bursts open on the prize, then shows whether
// the part is new or a duplicate, its level bar (filling for a duplicate, with a level-up when
// it fills), and the buttons to wear it or pull again.
#include "game/scenes/wardrobe/WardrobeScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Slider.h"
#include "engine/core/ui/Text.h"
#include "fx/animation/SimpleAnimator.h"
#include "game/scenes/Timeline.h"
#include "game/scenes/fight/Curves.h"
#include "game/scenes/wardrobe/WardrobePieces.h"
#include "game/scenes/widgets/Widgets.h"
#include "gameplay/wardrobe/PrizeMachinePanel.h"
#include "ui/panels/PanelMover.h"

using engine::GameObject;
using fightcurves::eased;
using fightcurves::lines;
using widgets::Place;

namespace {

// Where the machine's hatch is, from the body's centre: the picture's hatch is 148 px below its
// middle, drawn at two units a pixel.
constexpr float kMachineY = 190;
// Comes to 190 - 296 = -106. The closed capsule rests here, and the open one is placed from it
// too, so moving the machine moves all three together.
constexpr float kHatchY = kMachineY - 296;
constexpr float kPrizeY = 150;
// Length of the Dispense timeline and also the time of the last keys in several of its curves.
// Other keys are fixed, the latest at 1.5, so a shorter value than that would put keys out of
// order and cut off the machine's fade.
constexpr float kDispense = 1.7f;

// Hidden at the start, shown from `from` on.
engine::AnimationCurve shownFrom(float from) {
    // The 0.001 gap turns a straight line into a step: shownFrom(1.15f) is 0 up to 1.15 and 1 from
    // 1.151. `from` has to be above 0, or the first two keys fall on the same time; that is why
    // immediate changes use 0.01. The last key holds the value long after the timeline's end.
    return lines({{0, 0}, {from, 0}, {from + 0.001f, 1}, {from + 100, 1}});
}
// Shown at the start, hidden from `until` on.
engine::AnimationCurve shownUntil(float until) {
    // The mirror of shownFrom. With 0.01 the object is still visible in the pose at time 0 and
    // goes as soon as the timeline really plays.
    return lines({{0, 1}, {until, 1}, {until + 0.001f, 0}, {until + 100, 0}});
}
engine::AnimationCurve always() {
    return lines({{0, 1}, {1, 1}});
}

// Carries the objects from the three builders to buildTimelines, which animates them. It owns
// nothing and lives only while the screen is being built.
struct Parts {
    GameObject* machineHolder = nullptr;
    GameObject* machine = nullptr;
    engine::Image* machineArt = nullptr;
    engine::Image* hintText = nullptr;
    GameObject* hint = nullptr;
    GameObject* capsule = nullptr;
    GameObject* capsuleOpen = nullptr;
    engine::Image* capsuleOpenArt = nullptr;
    GameObject* prize = nullptr;
    GameObject* glow = nullptr;
    GameObject* bob = nullptr;
    GameObject* sparkles = nullptr;
    GameObject* labels = nullptr;
    GameObject* newText = nullptr;
    GameObject* duplicateText = nullptr;
    GameObject* bar = nullptr;
    GameObject* levelUp = nullptr;
    GameObject* banner = nullptr;
    GameObject* buy = nullptr;
};

// The text sits in a holder so that a timeline can show, scale or turn the holder and leave the
// text's own layout alone. The child's name "Text" matters: buildPrize looks it up.
GameObject* label(GameObject* parent, const char* name, std::string_view key, float y, engine::Color colour) {
    GameObject* holder = widgets::box(parent, name, Place::at({0, y}, {860, 110}));
    widgets::titleText(holder, "Text", key, Place::fill(), widgets::kTitleSize, colour);
    return holder;
}

void buildMachine(GameObject* body, Parts& p) {
    p.machineHolder = widgets::box(body, "Machine", Place::at({0, kMachineY}, {640, 840}));
    // Two nested objects, because two timelines move the machine: MoveIn shifts and scales the
    // holder, while Dispense turns and squashes this inner one. Neither overwrites the other's
    // transform.
    p.machine = widgets::box(p.machineHolder, "Wobble", Place::fill());
    p.machineArt = widgets::picture(p.machine, "MachineArt", "prize/machine_body", Place::fill());
    p.hint = widgets::box(body, "Hint", Place::at({0, -420}, {860, 150}));
    widgets::bodyText(p.hint, "Text", "prize_machine_hint", Place::fill(), widgets::kBodySize,
                      palette::textSecondary);

    // Neither capsule is hidden here; the keys at time 0 in Dispense do that.
    p.capsule = widgets::box(body, "Capsule", Place::at({0, kHatchY}, {280, 280}));
    widgets::picture(p.capsule, "Art", "prize/capsule", Place::fill());
    // 150 below the hatch, at -256, which is where Dispense leaves the closed capsule (its last
    // moveY key is -150). The two swap in place at the burst, so change both numbers together.
    p.capsuleOpen = widgets::box(body, "CapsuleOpen", Place::at({0, kHatchY - 150}, {340, 340}));
    p.capsuleOpenArt = widgets::picture(p.capsuleOpen, "Art", "prize/capsule_open", Place::fill());
}

void buildPrize(GameObject* body, PrizeMachinePanel* panel, Parts& p) {
    p.prize = widgets::box(body, "Prize", Place::at({0, kPrizeY}, {560, 560}));
    widgets::picture(p.prize, "Glow", "ui/part_slot_selected", Place::fill(10));
    // Glow turns and Twinkle, inside it, scales, so each motion has its own transform. Both are
    // beside Bob, not in it, so the glints don't float up and down with the prize.
    p.glow = widgets::box(p.prize, "Sparkles", Place::fill());
    p.sparkles = widgets::box(p.glow, "Twinkle", Place::fill());
    // One glint in each quadrant: after the quarter turn that DisplayPrize gives them, every
    // corner has a glint again when the loop starts over.
    const engine::Vector2 glints[] = {{-230, 190}, {240, 120}, {-190, -200}, {210, -210}};
    for (const engine::Vector2& at : glints)
        widgets::picture(p.sparkles, "Sparkle", "fx/sparkle", Place::at(at, {96, 96}));
    p.bob = widgets::box(p.prize, "Bob", Place::fill(90));
    engine::Image* prize = widgets::picture(p.bob, "ThePrize", {}, Place::fill());
    panel->ThePrize = prize;

    // ShowProgressBar reveals this holder, so a label inside it stays unseen until then, whatever
    // its own state. Both labels lie at the same spot, 150 + 380 = 530 above the body's centre.
    p.labels = widgets::box(body, "Labels", Place::at({0, kPrizeY + 380}, {860, 120}));
    p.newText = label(p.labels, "NewText", "prize_machine_new", 0, palette::forest);
    panel->DuplicateCoinsText = p.newText->findChild("Text")->getComponent<engine::Text>();
    p.duplicateText = label(p.labels, "DuplicateText", "prize_machine_duplicate", 0, palette::shield);

    wardrobepieces::LevelBar bar = wardrobepieces::levelBar(body, "LevelBar", {-40, -250}, {560, 60}, 54);
    p.bar = bar.object;
    panel->ProgressBarSlider = bar.slider;
    panel->ProgressBarText = bar.level;
    p.levelUp = label(body, "LevelUp", "prize_machine_level_up", -370, palette::strength);
    // The sparkles are children of the label's holder, so they appear, grow and shake with it and
    // need no curves of their own.
    for (float x : {-300.0f, 300.0f})
        widgets::picture(p.levelUp, "Sparkle", "fx/sparkle", Place::at({x, 0}, {90, 90}));
}

void buildButtons(GameObject* body, PrizeMachinePanel* panel, Parts& p) {
    widgets::ButtonParts buy =
        widgets::button(body, "BuyButton", {}, widgets::ButtonColour::Gold, Place::bottom(0, {560, 220}),
                        widgets::call(panel, &PrizeMachinePanel::BuyButtonWasPressed, "BuyButtonWasPressed"),
                        "icons/icon_coin");
    p.buy = buy.object;
    panel->BuyButton = buy.object;
    panel->BuyButtonText = buy.label;
    buy.label->fontSize = widgets::kTitleSize;

    // Shares the bottom edge with the buy button, so the two must take turns: Dispense hides the
    // buy button, EquipBanner shows this row, and HidePrize changes them back. The two buttons and
    // the gap fill the row exactly: 430 + 40 + 430 = 900.
    p.banner = widgets::row(body, "EquipBanner", Place::bottom(0, {900, widgets::kButtonHeight}), 40);
    widgets::button(p.banner, "EquipButton", "prize_machine_equip", widgets::ButtonColour::Green,
                    Place::inLayout({430, widgets::kButtonHeight}),
                    widgets::call(panel, &PrizeMachinePanel::EquipButtonWasPressed, "EquipButtonWasPressed"),
                    "icons/icon_check");
    widgets::ButtonParts again = widgets::button(
        p.banner, "UnlockMoreButton", "prize_machine_again", widgets::ButtonColour::Gold,
        Place::inLayout({430, widgets::kButtonHeight}),
        widgets::call(panel, &PrizeMachinePanel::UnlockMoreButtonWasPressed, "UnlockMoreButtonWasPressed"),
        "icons/icon_coin");
    panel->UnlockMoreButton = again.object;
}

// Every timeline's first pose is the machine at rest; ResetAnimations puts them all there.
void buildTimelines(GameObject* panelObject, PrizeMachinePanel* panel, const Parts& p) {
    GameObject* root = GameObject::create("Timelines", panelObject);
    {
        Timeline t(root, "MoveIn", 0.55f);
        // Offsets from the resting place: the machine drops from 260 above, sinks 24 too low,
        // springs 8 too high and settles at 0.
        t.moveY(p.machineHolder, eased({{0, 260}, {0.32f, -24}, {0.44f, 8}, {0.55f, 0}}))
            .scale(p.machineHolder, eased({{0, 0.9f}, {0.32f, 1.02f}, {0.55f, 1}}));
        panel->MoveInAnimation = t.animator();
    }
    {
        // The machine shakes, the capsule drops out of the hatch towards the player, rattles and
        // bursts, and the prize rises out of it as the machine fades behind.
        Timeline t(root, "Dispense", kDispense);
        // The curves meet at shared times, so shift them together. At 0.5 the shaking is over and
        // the capsule appears, small, at the hatch. At 1.0 it has landed and starts to rattle. At
        // 1.15 it is swapped for the open one, the prize starts to rise and the machine starts to
        // fade.
        t.sound("EVENT_Prize_Machine_Dispense", 0.01f)
            .rotate(p.machine,
                    lines({{0, 0}, {0.08f, -5}, {0.18f, 5}, {0.28f, -4}, {0.38f, 4}, {0.48f, 0}, {1, 0}}))
            .squash(p.machine, eased({{0, 1}, {0.48f, 1}, {0.56f, 1.05f}, {0.7f, 1}}),
                    eased({{0, 1}, {0.48f, 1}, {0.56f, 0.95f}, {0.7f, 1}}))
            .show(p.buy, shownUntil(0.01f))
            .show(p.hint, shownUntil(0.01f))
            .show(p.capsule, lines({{0, 0}, {0.499f, 0}, {0.5f, 1}, {1.149f, 1}, {1.15f, 0}, {2, 0}}))
            .moveY(p.capsule, eased({{0, 0}, {0.5f, 0}, {0.8f, -170}, {0.9f, -135}, {1.0f, -150}}))
            .scale(p.capsule, eased({{0, 0.35f}, {0.5f, 0.35f}, {0.8f, 1.1f}, {1.0f, 1}}))
            .rotate(p.capsule, lines({{0, 0}, {1.0f, 0}, {1.04f, -12}, {1.08f, 12}, {1.12f, -8}, {1.15f, 0}}))
            .show(p.capsuleOpen,
                  lines({{0, 0}, {1.149f, 0}, {1.15f, 1}, {kDispense - 0.01f, 1}, {kDispense, 0}}))
            .fade(p.capsuleOpenArt, lines({{0, 1}, {1.35f, 1}, {kDispense, 0}}))
            .show(p.prize, shownFrom(1.15f))
            .moveY(p.prize, eased({{0, -560}, {1.15f, -560}, {1.45f, 20}, {kDispense, 0}}))
            .scale(p.prize, eased({{0, 0.25f}, {1.15f, 0.25f}, {1.45f, 1.1f}, {kDispense, 1}}))
            .fade(p.machineArt, lines({{0, 1}, {1.15f, 1}, {1.5f, 0.1f}}))
            .show(p.newText, always());
        panel->DispenseAnimation = t.animator();
    }
    {
        // While the prize shows: its glints turn round it and twinkle, and it floats, over the loop.
        Timeline t(root, "DisplayPrize", 4.0f);
        // Each curve spans the full 4 seconds, and the float and the twinkle end on the value they
        // began with, so the loop has no jump in them.
        t.sound(PrizeMachinePanel::kPrizeLoop, 0.01f, true)
            .rotate(p.glow, lines({{0, 0}, {4, -90}}))
            .moveY(p.bob, eased({{0, 0}, {2, 22}, {4, 0}}))
            .scale(p.sparkles, eased({{0, 0.85f}, {1, 1.1f}, {2, 0.85f}, {3, 1.1f}, {4, 0.85f}}));
        t.animator()->loops = true;
        panel->DisplayPrizeAnimation = t.animator();
    }
    {
        Timeline t(root, "Duplicate", 0.5f);
        // Plays inside the labels holder, so it scales only its own label and doesn't disturb the
        // holder's scale, which ShowProgressBar drives.
        t.show(p.duplicateText, shownFrom(0.01f))
            .scale(p.duplicateText, eased({{0, 0.3f}, {0.3f, 1.15f}, {0.5f, 1}}));
        panel->DuplicateAnimation = t.animator();
    }
    {
        Timeline t(root, "ShowProgressBar", 0.4f);
        t.show(p.labels, shownFrom(0.01f))
            .show(p.bar, shownFrom(0.01f))
            .scale(p.bar, eased({{0, 0}, {0.26f, 1.08f}, {0.4f, 1}}))
            .scale(p.labels, eased({{0, 0.4f}, {0.26f, 1.08f}, {0.4f, 1}}));
        panel->ShowProgressBarAnimation = t.animator();
    }
    {
        Timeline t(root, "LevelUp", 0.9f);
        // Scales Bob, whose height DisplayPrize drives. As they write different properties, the
        // prize can swell while it goes on floating.
        t.sound("UI_Level_Up", 0.01f)
            .show(p.levelUp, shownFrom(0.01f))
            .scale(p.levelUp, eased({{0, 0.2f}, {0.3f, 1.25f}, {0.55f, 1}}))
            .scale(p.bob, eased({{0, 1}, {0.2f, 1.15f}, {0.5f, 1}}))
            .rotate(p.levelUp, lines({{0, 0}, {0.3f, 0}, {0.4f, -4}, {0.5f, 4}, {0.6f, 0}}));
        panel->LevelUpAnimation = t.animator();
    }
    {
        Timeline t(root, "EquipBanner", 0.45f);
        t.show(p.banner, shownFrom(0.01f)).scale(p.banner, eased({{0, 0.3f}, {0.3f, 1.06f}, {0.45f, 1}}));
        panel->EquipBannerAnimation = t.animator();
    }
    {
        // Back to the machine: the prize and the buttons shrink away, the machine brightens.
        Timeline t(root, "HidePrize", 0.5f);
        // Starts from the pose the other timelines leave: prize and banner at full size, the
        // machine at the 0.1 Dispense faded it to. The banner is gone at 0.25 and the buy button
        // comes at 0.45, so they never overlap. The zero scales left behind do no harm, as
        // Dispense and EquipBanner set their own starting scales, 0.25 and 0.3.
        t.scale(p.prize, eased({{0, 1}, {0.35f, 0}}))
            .show(p.prize, shownUntil(0.35f))
            .scale(p.banner, eased({{0, 1}, {0.25f, 0}}))
            .show(p.banner, shownUntil(0.25f))
            .show(p.levelUp, shownUntil(0.2f))
            .fade(p.machineArt, lines({{0, 0.1f}, {0.5f, 1}}))
            .show(p.buy, shownFrom(0.45f))
            .show(p.hint, shownFrom(0.45f));
        panel->HidePrizeAnimation = t.animator();
    }
}

} // namespace

// The order matters: the panel component comes first because the builders fill its fields and bind
// buttons to it, and buildTimelines comes last because it needs every object in Parts.
void buildPrizeMachineScreen(const MenuRoot& root) {
    wardrobepieces::Screen screen =
        wardrobepieces::titledScreen(root, PrizeMachinePanel::panelName, "prize_machine_title");
    auto* panel = screen.mover->gameObject()->addComponent<PrizeMachinePanel>();
    widgets::coinCounter(screen.body, Place::top(0, {300, 100}));
    Parts parts;
    buildMachine(screen.body, parts);
    buildPrize(screen.body, panel, parts);
    buildButtons(screen.body, panel, parts);
    buildTimelines(screen.mover->gameObject(), panel, parts);
}
