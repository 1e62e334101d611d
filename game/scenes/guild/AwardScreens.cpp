// The award panels that announce every gift (coins, a potion, an avatar part), one at a time
// through the scene's award queue: a card that pops up over the dim with the gift, its amount or
// name, and a tap anywhere to go on.
#include "game/scenes/guild/GuildScreens.h"

#include "engine/core/GameObject.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/Text.h"
#include "fx/animation/SimpleAnimator.h"
#include "game/scenes/fight/Curves.h"
#include "game/scenes/guild/GuildPieces.h"
#include "gameplay/session/SpecialAbilityType.h"
#include "progression/awards/AwardPanels.h"
#include "progression/awards/AwardQueue.h"
#include "ui/panels/PanelBuilder.h"
#include "ui/panels/PanelHelper.h"
#include "ui/panels/PanelMover.h"

using engine::GameObject;
using fightcurves::eased;
using widgets::Place;

namespace {

struct AwardCard {
    GameObject* panel = nullptr;
    GameObject* card = nullptr;
    GameObject* body = nullptr;
};

template <class Panel>
AwardCard awardCard(const MenuRoot& root, const std::string& name, std::string_view titleKey,
                    Panel*& component) {
    AwardCard parts;
    parts.panel = widgets::screenPanel(root, name)->gameObject();
    component = parts.panel->addComponent<Panel>();
    widgets::modalDim(parts.panel);
    guildpieces::tapCatcher(parts.panel, widgets::call(static_cast<AwardPanelBase*>(component),
                                                       &AwardPanelBase::panelDidTap, "panelDidTap"));

    parts.card = widgets::panel(parts.panel, "Card", Place::at({0, 30}, {820, 960}));
    parts.card->getComponent<engine::Image>()->raycastTarget = false;
    guildpieces::ribbonTitle(parts.card, Place::top(-70, {740, 192}), titleKey);
    Place body = Place::fill(60);
    body.size.y -= 60;
    body.position.y = 30;
    parts.body = widgets::box(parts.card, "Body", body);
    // On the card's foot, so it reads as the card's own way on and not as part of the screen
    // under the dim.
    widgets::bodyText(parts.card, "TapToContinue", "tap_to_continue", Place::bottom(36, {700, 70}),
                      widgets::kSmallSize, palette::textSecondary);

    // The card pops in and shrinks away.
    SimpleAnimator* pop = guildpieces::timeline(parts.card, 0.35f);
    guildpieces::scale(parts.card, eased({{0, 0.4f}, {0.22f, 1.06f}, {0.35f, 1}}));
    component->moveInAnimation = pop;
    return parts;
}

// The gift's picture in the upper part of the card, on a soft glow.
engine::Image* giftPicture(GameObject* body, std::string_view artId) {
    GameObject* glow = widgets::box(body, "Glow", Place::top(90, {520, 520}));
    auto* halo = glow->addComponent<engine::Image>();
    halo->setColor(palette::hex(0xffd34d, 0.35f));
    halo->picture = widgets::art("fx/star_burst");
    halo->preserveAspect = true;
    halo->raycastTarget = false;
    return widgets::picture(body, "Gift", artId, Place::top(150, {400, 400}));
}

void buildCoinsPanel(const MenuRoot& root) {
    AwardPanelCoins* panel = nullptr;
    AwardCard card = awardCard(root, "AwardPanelCoins", "award_coins_title", panel);
    giftPicture(card.body, "coins/coin_pile");
    GameObject* amount = widgets::row(card.body, "Amount", Place::bottom(60, {600, 140}), 20);
    widgets::picture(amount, "Coin", "icons/icon_coin", Place::inLayout({110, 110}));
    panel->rewardAmount =
        widgets::numberText(amount, "RewardAmount", Place::inLayout({360, 140}), widgets::kTitleSize);
}

void buildPotionPanel(const MenuRoot& root) {
    AwardPanelSpecialAbility* panel = nullptr;
    AwardCard card = awardCard(root, "AwardPanelSpecialAbility", "award_potion_title", panel);
    panel->SpecialAbilityImage = giftPicture(card.body, "potions/potion_strength");
    for (std::size_t i = 0; i < kPotions.size(); ++i)
        panel->SpecialSVGs[i] = widgets::art(kPotions[i].bottle);
    // The potion's name, where the other panels show an amount.
    panel->rewardAmount = widgets::titleText(card.body, "RewardAmount", {}, Place::bottom(60, {700, 140}),
                                             widgets::kHeadingSize);
}

void buildPicturePanel(const MenuRoot& root) {
    AwardPanelGenericSVG* panel = nullptr;
    AwardCard card = awardCard(root, "AwardPanelGenericSVG", "award_item_title", panel);
    panel->GenericSVG = giftPicture(card.body, "icons/icon_reward_item");
    widgets::bodyText(card.body, "Hint", "award_item_hint", Place::bottom(50, {700, 150}), widgets::kBodySize,
                      palette::textSecondary);
}

} // namespace

void buildAwardPanels(const MenuRoot& root) {
    buildCoinsPanel(root);
    buildPotionPanel(root);
    buildPicturePanel(root);
    // One queue shows them all, one after another.
    root.helper->gameObject()->addComponent<AwardQueue>();
}
