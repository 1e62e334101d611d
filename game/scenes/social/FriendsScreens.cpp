// The friends screens: the log-in prompt ("FacebookNotLoggedInPanel"), the friends list with the
// player's best level and the friend rewards ("FacebookPanel"), and the log-in error popup
// ("FacebookError").

#include "game/scenes/social/SocialScreens.h"

#include "engine/core/AnimationCurve.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/ui/Button.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RawImage.h"
#include "engine/core/ui/RectTransform.h"
#include "engine/core/ui/Text.h"
#include "fx/motion/Pulsate.h"
#include "game/scenes/widgets/Widgets.h"
#include "services/social/FacebookErrorPanel.h"
#include "services/social/FacebookFriendReward.h"
#include "services/social/FacebookFriendRewardAvatarPart.h"
#include "services/social/FacebookNotLoggedInPanel.h"
#include "services/social/FacebookPanel.h"
#include "services/social/FacebookScoreFrame.h"
#include "ui/menu/MenuController.h"
#include "ui/panels/PanelBuilder.h"
#include "ui/panels/PanelMover.h"

#include <string>

using engine::GameObject;
using widgets::Place;

namespace {

// The key shared by the registration in buildFriendsScreens and the instantiate call in
// buildFriendsList. The row object itself is named "ScoreRow".
constexpr const char* kScoreRowTemplate = "FacebookScoreFrame";
constexpr float kRowHeight = 150;

std::string friendsIcon() {
    return "icons/icon_friends";
}

// One row of the list: a face, the name, the best level and (on the player's own row) a post
// button. Made from a template so the list can copy it for every row.
GameObject* buildScoreRow(GameObject* parent) {
    GameObject* row =
        widgets::panel(parent, "ScoreRow", Place::inLayout({0, kRowHeight}), widgets::PanelStyle::Card);
    auto* frame = row->addComponent<FacebookScoreFrame>();
    // The art ids count from 1, so this adds friend_1 to friend_6. A further face needs both its
    // picture and a higher bound here.
    for (int i = 1; i <= 6; ++i)
        frame->randomProfileSVGs.push_back(widgets::art("social/friend_" + std::to_string(i)));
    // The drawn face and the photo share one place, so either of them fills the same spot in the
    // row without moving the name beside it.
    const Place facePlace = Place::corner({0, 0.5f}, {24, 0}, {108, 108});
    frame->fakeProfileSVG = widgets::picture(row, "Face", "", facePlace);
    GameObject* photo = widgets::box(row, "Photo", facePlace);
    auto* raw = photo->addComponent<engine::RawImage>();
    // The photo is there to be looked at, so it must not catch touches meant for what lies behind
    // it.
    raw->raycastTarget = false;
    frame->rawProfileDisplay = raw;
    engine::Text* name =
        widgets::bodyText(row, "Name", "", Place::corner({0, 0.5f}, {156, 0}, {400, 80}), widgets::kBodySize,
                          palette::textDark, engine::TextAnchor::MiddleLeft);
    // Names vary in length, so the text shrinks from kBodySize down to kSmallSize to fit its box
    // of 400 by 80.
    name->resizeTextForBestFit = true;
    name->resizeTextMinSize = widgets::kSmallSize;
    name->resizeTextMaxSize = widgets::kBodySize;
    frame->nameLabel = name;
    widgets::picture(row, "LevelIcon", "icons/icon_level", Place::corner({1, 0.5f}, {210, 0}, {56, 56}));
    frame->scoreLabel =
        widgets::numberText(row, "Score", Place::corner({1, 0.5f}, {36, 0}, {170, 80}), widgets::kNumberSize,
                            palette::textDark, engine::TextAnchor::MiddleRight);
    // The right-hand parts are placed by their distance from the right edge. The score covers 36
    // to 206, the level icon 210 to 266, and this button starts at 290, so widening one of them
    // means moving those further left.
    widgets::ButtonParts post = widgets::button(
        row, "PostButton", "facebook_post_score", widgets::ButtonColour::Green,
        Place::corner({1, 0.5f}, {290, 0}, {200, 110}),
        widgets::call(frame, &FacebookScoreFrame::postScoreWasPressed, "postScoreWasPressed"));
    // Both sizes are lowered together, because a best-fitted label is capped by its maximum and
    // not by fontSize.
    post.label->fontSize = widgets::kSmallSize;
    post.label->resizeTextMaxSize = widgets::kSmallSize;
    frame->postButton = post.object;
    return row;
}

// A reward: a gold button showing what it gives and how many friends it needs, with a lock while
// too few friends play and a tick once collected.
template <class Reward>
Reward* rewardButton(GameObject* parent, const char* name, std::string_view iconId, const char* rewardID,
                     int friends, int potions) {
    // The holder is 300 high. The button takes the lower 120 and so begins 180 from the top, while
    // the prize ends at 170, which leaves a gap of 10.
    GameObject* holder = widgets::box(parent, name, Place::inLayout({270, 300}));
    auto* reward = holder->addComponent<Reward>();
    reward->rewardID = rewardID;
    reward->friendCount = friends;
    reward->rewardCount = potions;
    // The press is bound through the base class, so one handler serves each reward type. Reward
    // therefore has to derive from FacebookFriendReward, or the cast won't compile.
    widgets::ButtonParts face =
        widgets::button(holder, "Button", {}, widgets::ButtonColour::Gold, Place::bottom(0, {270, 120}),
                        widgets::call(static_cast<FacebookFriendReward*>(reward),
                                      &FacebookFriendReward::buttonWasPressed, "buttonWasPressed"));
    face.label->fontSize = widgets::kSmallSize;
    face.label->resizeTextMaxSize = widgets::kSmallSize;
    reward->buttonBackground = face.face;
    reward->friendCountLabel = face.label;
    // Prize, lock and tick are separate boxes, so the reward component can switch each one as a
    // whole. They overlap nearly centred: the prize's middle is 85 from the top, and those of the
    // lock and the tick are both at 90. The latter two are made later and so are drawn over the
    // prize.
    GameObject* prize = widgets::box(holder, "Reward", Place::top(0, {170, 170}));
    widgets::picture(prize, "Icon", iconId, Place::fill());
    reward->rewardIcon = prize;
    GameObject* lock = widgets::box(holder, "Lock", Place::top(30, {120, 120}));
    widgets::picture(lock, "Icon", "icons/icon_lock", Place::fill());
    reward->lockIcon = lock;
    GameObject* tick = widgets::box(holder, "Tick", Place::top(20, {140, 140}));
    widgets::picture(tick, "Icon", "icons/icon_check", Place::fill());
    reward->tickIcon = tick;
    // A gentle beat while the reward waits to be collected.
    auto* pulse = holder->addComponent<Pulsate>();
    // The beat doesn't begin by itself. The reward gets the pulser below and decides when it runs.
    pulse->pulsateOnStart = false;
    pulse->relativeScale = true;
    pulse->speed = 1.2f;
    // The curve climbs from 1 to 1.07 at time 0.5, and the added key brings it back to 1 at time
    // 1. Since it loops, the end has to equal the start; without that key the scale would snap
    // from 1.07 back to 1 on each round.
    pulse->scaleMagnitude = engine::AnimationCurve::easeInOut(0, 1, 0.5f, 1.07f);
    pulse->scaleMagnitude.addKey(1, 1);
    pulse->scaleMagnitude.postWrapMode = engine::WrapMode::Loop;
    reward->pulser = pulse;
    return reward;
}

void buildLogInPrompt(const MenuRoot& root) {
    widgets::TitledPanel prompt =
        widgets::titledPanel(root, "FacebookNotLoggedInPanel", "facebook_login_title", {940, 1080},
                             {nullptr, "", [] { MenuController::returnToCallingPanel(); }});
    auto* panel = prompt.mover->gameObject()->addComponent<FacebookNotLoggedInPanel>();
    widgets::picture(prompt.body, "Friends", friendsIcon(), Place::top(30, {260, 260}));
    // The two texts take the same band of the body, so they are meant to be shown one at a time.
    // Each has its own box, and the panel is given both so that it can switch between them.
    GameObject* first = widgets::box(prompt.body, "FirstTime", Place::band(320, 300, 20));
    widgets::bodyText(first, "Text", "facebook_login_first_time", Place::fill());
    GameObject* again = widgets::box(prompt.body, "Again", Place::band(320, 300, 20));
    widgets::bodyText(again, "Text", "facebook_login_again", Place::fill());
    panel->notLoggedInStuffFirstTime = first;
    panel->notLoggedInStuff = again;
    widgets::button(
        prompt.body, "LoginButton", "facebook_login", widgets::ButtonColour::Blue,
        Place::bottom(20, {600, widgets::kButtonHeight}),
        widgets::call(panel, &FacebookNotLoggedInPanel::loginButtonWasPressed, "loginButtonWasPressed"),
        friendsIcon());
}

// Builds the list screen from top to bottom and hands the panel the labels, rewards and row it
// works with. The score row template must already be registered when this runs.
void buildFriendsList(const MenuRoot& root) {
    widgets::TitledPanel screen =
        widgets::titledPanel(root, "FacebookPanel", "facebook_title", {980, 1720},
                             {nullptr, "", [] { MenuController::returnToCallingPanel(); }});
    auto* panel = screen.mover->gameObject()->addComponent<FacebookPanel>();

    // The player's best and how many friends play.
    GameObject* header = widgets::row(screen.body, "Header", Place::top(0, {880, 150}), 24);
    // Two cards of 420 and the gap of 24 come to 864, which fits the header's width of 880.
    GameObject* best = widgets::panel(header, "Best", Place::inLayout({420, 150}), widgets::PanelStyle::Card);
    widgets::bodyText(best, "Label", "facebook_best_level", Place::top(14, {380, 56}), widgets::kSmallSize,
                      palette::textSecondary);
    panel->highScoreLabel = widgets::numberText(best, "Level", Place::bottom(12, {380, 70}));
    GameObject* friends =
        widgets::panel(header, "Friends", Place::inLayout({420, 150}), widgets::PanelStyle::Card);
    widgets::bodyText(friends, "Label", "facebook_friends_playing", Place::top(14, {380, 56}),
                      widgets::kSmallSize, palette::textSecondary);
    panel->friendCountRatio = widgets::numberText(friends, "Count", Place::bottom(12, {380, 70}));

    // The rewards.
    widgets::titleText(screen.body, "RewardsTitle", "facebook_rewards", Place::top(170, {880, 70}),
                       widgets::kHeadingSize - 10);
    GameObject* rewards = widgets::row(screen.body, "Rewards", Place::top(250, {880, 300}), 30);
    // The last two arguments are the friends needed and the amount given. Logging in needs 0
    // friends and gives 1, one friend gives 2, and the weapon part needs 3 friends and counts as
    // 1. Three holders of 270 with two gaps of 30 take 870 of the row's 880, so a fourth would not
    // fit at this size.
    panel->rewardButtons.emplace_back(rewardButton<FacebookFriendRewardLogin>(
        rewards, "LoginReward", "icons/icon_gift", "FBRWLOGIN", 0, 1));
    panel->rewardButtons.emplace_back(
        rewardButton<FacebookFriendReward>(rewards, "OneFriendReward", "icons/icon_gift", "FBRW1F", 1, 2));
    panel->rewardButtons.emplace_back(rewardButton<FacebookFriendRewardAvatarPart>(
        rewards, "WeaponReward", "weapons/weapon_special_facebook", "FBRW3F", 3, 1));

    // The scores, highest first.
    widgets::ListParts list = widgets::scrollList(screen.body, "Scores", Place::band(570, 720), 14);
    panel->scrollContainer = list.content->getComponent<engine::RectTransform>();
    // One row is made here and the panel keeps its frame. The result is used without a test, so
    // the template has to exist and its root has to carry the FacebookScoreFrame, as buildScoreRow
    // arranges.
    panel->firstFrame =
        engine::instantiate(kScoreRowTemplate, list.content)->getComponent<FacebookScoreFrame>();
    // The label hangs on the view and not on the content, so it is not laid out or scrolled as one
    // of the rows.
    panel->loadingLabel = widgets::bodyText(list.view, "Loading", "", Place::top(60, {800, 200}),
                                            widgets::kBodySize, palette::textSecondary);

    // Two buttons of 420 and the gap of 40 fill the width of 880 exactly.
    GameObject* buttons =
        widgets::row(screen.body, "Buttons", Place::bottom(0, {880, widgets::kButtonHeight}), 40);
    widgets::button(buttons, "InviteButton", "facebook_invite", widgets::ButtonColour::Green,
                    Place::inLayout({420, widgets::kButtonHeight}),
                    widgets::call(panel, &FacebookPanel::inviteFriendsWasPressed, "inviteFriendsWasPressed"),
                    "icons/icon_plus");
    widgets::button(buttons, "LogoutButton", "facebook_logout", widgets::ButtonColour::Red,
                    Place::inLayout({420, widgets::kButtonHeight}),
                    widgets::call(panel, &FacebookPanel::logoutButtonWasPressed, "logoutButtonWasPressed"));
}

// This popup has no title or close button, so it is put together from a bare panel instead of
// titledPanel and adds its own group at the end, under the same name as the panel.
void buildErrorPopup(const MenuRoot& root) {
    PanelLook look;
    look.name = FacebookErrorPanel::panelName;
    PanelMover* mover = panelbuilder::makePanel(root.helper->gameObject(), look);
    GameObject* object = mover->gameObject();
    auto* popup = object->addComponent<FacebookErrorPanel>();
    // The whole screen takes the tap that closes it.
    engine::Image* dim = widgets::modalDim(object);
    auto* tap = dim->gameObject()->addComponent<engine::Button>();
    // The button covers the whole screen, so a colour change on press would make the entire
    // backdrop flicker.
    tap->transition = engine::SelectableTransition::None;
    // The listener holds a handle and not the raw pointer, so a tap that comes after the component
    // is gone finds null and does nothing.
    engine::Handle<FacebookErrorPanel> target(popup);
    tap->onClick().addPersistentListener(object, "panelDidTap", [target] {
        if (FacebookErrorPanel* p = target.get()) p->panelDidTap();
    });
    GameObject* card = widgets::panel(object, "Card", Place::at({0, 0}, {860, 520}));
    // The card lies over the dimmed backdrop. With its own raycast off, a tap on the card's
    // surface reaches the button behind it and closes the popup too.
    card->getComponent<engine::Image>()->raycastTarget = false;
    widgets::picture(card, "Icon", friendsIcon(), Place::top(50, {160, 160}));
    widgets::bodyText(card, "Text", "facebook_error", Place::band(230, 240, 50));
    root.helper->addGroup(FacebookErrorPanel::panelName, {mover});
}

} // namespace

// The template is registered first because buildFriendsList instantiates a row from it at once.
// The log-in prompt and the error popup don't use it.
void buildFriendsScreens(const MenuRoot& root) {
    engine::Templates::registerTemplate(kScoreRowTemplate, buildScoreRow);
    buildLogInPrompt(root);
    buildFriendsList(root);
    buildErrorPopup(root);
}
