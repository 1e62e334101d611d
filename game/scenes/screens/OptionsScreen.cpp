// The options ("OptionsMenu"): sound, music and camera shake switches, the language, and the way
// to the achievements, the credits and the maker's other games.
#include "game/scenes/screens/Screens.h"

#include "game/scenes/retention/RetentionScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/LayoutGroup.h"
#include "engine/core/ui/Text.h"
#include "fx/audio/MusicButton.h"
#include "fx/audio/SoundButton.h"
#include "fx/audio/SwitchDisplay.h"
#include "game/scenes/widgets/Widgets.h"
#include "gameplay/camera/CameraShake.h"
#include "progression/screens/OptionsPanel.h"
#include "ui/localisation/Language.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelBuilder.h"
#include "ui/panels/PanelHelper.h"
#include "ui/panels/PanelMover.h"
#include "ui/text/ChangeLanguageTrigger.h"

using engine::GameObject;
using widgets::Place;

namespace {

// The camera shake switch, shaped like the sound and music switches.
class ShakeButton : public engine::Component {
public:
    engine::Handle<GameObject> shakeIsOn, shakeIsOff;
    void onEnable() override { updateDisplay(); }
    void buttonWasPressed() {
        CameraShake::toggleShake();
        updateDisplay();
    }
    void updateDisplay() { showSwitchState(CameraShake::isShakeOn(), shakeIsOn, shakeIsOff); }
};

constexpr float kRowHeight = 200;

// A card with an icon and a label; the switch's two looks sit at its right end.
struct SwitchRow {
    GameObject* row;
    GameObject* on;
    GameObject* off;
};

SwitchRow switchRow(GameObject* list, const char* name, const char* labelKey, const char* iconOn,
                    const char* iconOff) {
    SwitchRow parts;
    parts.row = widgets::panel(list, name, Place::inLayout({0, kRowHeight}), widgets::PanelStyle::Card);
    engine::Text* label =
        widgets::titleText(parts.row, "Label", labelKey, Place::corner({0, 0.5f}, {180, 0}, {520, 100}),
                           widgets::kHeadingSize - 6);
    label->alignment = engine::TextAnchor::MiddleLeft;
    // Each state is the switch's icon on the left and its mark on the right: a tick while on.
    auto state = [&](const char* stateName, const char* icon, const char* mark) {
        GameObject* look = widgets::box(parts.row, stateName, Place::fill());
        widgets::picture(look, "Icon", icon, Place::corner({0, 0.5f}, {40, 0}, {116, 116}));
        widgets::picture(look, "Mark", mark, Place::corner({1, 0.5f}, {44, 0}, {100, 100}));
        return look;
    };
    parts.on = state("On", iconOn, "icons/icon_check");
    parts.off = state("Off", iconOff, "icons/icon_close");
    return parts;
}

// A switch row whose component shows the look of its state and flips it when the row is pressed.
// Components that ask a service booted after the panels were built wait for the panel's arrival.
enum class SwitchStart { Now, OnArrival };

template <class Switch>
void switchRowWith(GameObject* list, const char* name, const char* labelKey, const char* iconOn,
                   const char* iconOff, engine::Handle<GameObject> Switch::*onLook,
                   engine::Handle<GameObject> Switch::*offLook, SwitchStart start) {
    const SwitchRow parts = switchRow(list, name, labelKey, iconOn, iconOff);
    auto* target = parts.row->addComponent<Switch>();
    target->*onLook = parts.on;
    target->*offLook = parts.off;
    auto* button = parts.row->addComponent<engine::Button>();
    button->transition = engine::SelectableTransition::None;
    widgets::Click click = widgets::call(target, &Switch::buttonWasPressed, "buttonWasPressed");
    button->onClick().addPersistentListener(click.target, click.name, click.action);
    if (start == SwitchStart::OnArrival) widgets::enableOnArrival(target);
}

void languageRow(GameObject* list) {
    GameObject* row =
        widgets::panel(list, "Language", Place::inLayout({0, kRowHeight + 60}), widgets::PanelStyle::Card);
    widgets::picture(row, "Icon", "icons/icon_language", Place::corner({0, 1}, {30, 30}, {90, 90}));
    engine::Text* label =
        widgets::titleText(row, "Label", "options_language", Place::corner({0, 1}, {150, 30}, {500, 90}),
                           widgets::kHeadingSize - 6);
    label->alignment = engine::TextAnchor::MiddleLeft;
    GameObject* choices = widgets::row(row, "Choices", Place::bottom(24, {800, 130}), 20);
    // Each language is named in its own words.
    const std::pair<Language, const char*> languages[] = {
        {Language::English, "English"},
        {Language::French, "Fran\u00e7ais"},
        {Language::Arabic, "\u0627\u0644\u0639\u0631\u0628\u064a\u0629"}};
    for (const auto& [language, name] : languages) {
        GameObject* holder = widgets::box(choices, name, Place::inLayout({250, 130}));
        auto* trigger = holder->addComponent<ChangeLanguageTrigger>();
        trigger->language = language;
        widgets::ButtonParts b = widgets::button(
            holder, "Button", {}, widgets::ButtonColour::Blue, Place::fill(),
            widgets::call(trigger, &ChangeLanguageTrigger::changeMyLanguage, "changeMyLanguage"));
        b.label->setText(name);
        b.label->fontSize = widgets::kBodySize;
        b.label->resizeTextMaxSize = widgets::kBodySize;
    }
}

} // namespace

void buildOptionsScreen(const MenuRoot& root) {
    widgets::TitledPanel screen =
        widgets::titledPanel(root, OptionsPanel::panelName, "options_title", {980, 1680},
                             {nullptr, "", [] { MenuController::returnToCallingPanel(); }});
    auto* options = screen.mover->gameObject()->addComponent<OptionsPanel>();
    // The bot looks in on the achievements, so those it reached get collected.
    addRetentionBotTask(screen.mover->gameObject(), 15, {{"AchievementsButton", 3}, {"CloseButton", 1}});
    // The guild's board and the game over screen open it as the group "options".
    root.helper->addGroup("options", {screen.mover});
    GameObject* list =
        widgets::column(screen.body, "Rows", Place::fill(), 22, engine::TextAnchor::UpperCenter);
    if (auto* group = list->getComponent<engine::VerticalLayoutGroup>()) {
        group->childForceExpandWidth = true;
        group->childControlWidth = true;
    }

    switchRowWith(list, "Sound", "options_sound", "icons/icon_sound_on", "icons/icon_sound_off",
                  &SoundButton::soundIsOn, &SoundButton::soundIsOff, SwitchStart::OnArrival);
    switchRowWith(list, "Music", "options_music", "icons/icon_music_on", "icons/icon_music_off",
                  &MusicButton::musicIsOn, &MusicButton::musicIsOff, SwitchStart::OnArrival);
    switchRowWith(list, "Shake", "options_shake", "icons/icon_camera_shake", "icons/icon_camera_shake",
                  &ShakeButton::shakeIsOn, &ShakeButton::shakeIsOff, SwitchStart::Now);

    languageRow(list);

    GameObject* buttons = widgets::column(screen.body, "Buttons", Place::bottom(0, {884, 440}), 20);
    // The achievements and, beside them, the maker's other games.
    GameObject* top = widgets::row(buttons, "TopButtons", Place::inLayout({884, widgets::kButtonHeight}), 24);
    widgets::ButtonParts achievements = widgets::button(
        top, "AchievementsButton", "options_achievements", widgets::ButtonColour::Gold,
        Place::inLayout({430, widgets::kButtonHeight}),
        widgets::call(options, &OptionsPanel::achievementButtonWasPressed, "achievementButtonWasPressed"),
        "icons/icon_trophy");
    GameObject* badge =
        widgets::box(achievements.object, "Badge", Place::corner({1, 1}, {-20, -20}, {80, 80}));
    widgets::picture(badge, "Icon", "icons/icon_star", Place::fill());
    options->achievementBadge = badge;
    widgets::button(top, "OtherGamesButton", "options_other_games", widgets::ButtonColour::Green,
                    Place::inLayout({430, widgets::kButtonHeight}),
                    widgets::call(options, &OptionsPanel::otherGamesWasPressed, "otherGamesWasPressed"),
                    "icons/icon_quest_wilds");
    // The credits and, beside them, the entry for a code from customer support.
    GameObject* pair =
        widgets::row(buttons, "MoreButtons", Place::inLayout({884, widgets::kButtonHeight}), 24);
    widgets::button(pair, "CreditsButton", "options_credits", widgets::ButtonColour::Purple,
                    Place::inLayout({430, widgets::kButtonHeight}),
                    widgets::call(options, &OptionsPanel::creditsButtonWasPressed, "creditsButtonWasPressed"),
                    "icons/icon_info");
    widgets::button(
        pair, "SupportCodeButton", "support_code_title", widgets::ButtonColour::Blue,
        Place::inLayout({430, widgets::kButtonHeight}),
        {options, "supportCodeWasPressed",
         [] { MenuController::callUIWithReturn("SupportCodePanel", {}, OptionsPanel::panelName); }},
        "icons/icon_gift");
}
