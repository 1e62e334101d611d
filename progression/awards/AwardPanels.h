#pragma once
// The modal panels that announce a gift after it has been granted. The static entry points grant
// first, then hand the announcement to the award queue, which shows one panel at a time. A tap
// moves the panel out; its completion runs once the reverse animation is over.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "gameplay/session/SpecialAbilityType.h"
#include "progression/awards/AwardQueue.h"

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Image;
class Picture;
class Text;
} // namespace engine
class SimpleAnimator;

using AwardPanelContext = std::map<std::string, std::any>;

class AwardPanelBase : public engine::Component {
public:
    using Completion = std::function<void()>;
    static constexpr float closeButtonRecheckDelay = 0.35f;

    engine::Handle<SimpleAnimator> moveInAnimation;
    engine::Handle<engine::Text> rewardAmount; // optional
    Completion completion;
    bool debounce = false;
    int amount = 0;
    bool closeButtonWasActive = false;

    AwardPanelBase();

    virtual void setPanelContext(const std::any& context);
    virtual void panelWillMoveIn();
    virtual void panelDidMoveIn();
    virtual void panelWillMoveOut();
    virtual void panelDidMoveOut();
    virtual void panelDidTap();
    virtual std::string panelName() const { return {}; }

protected:
    Completion pendingOutCompletion;
    bool hasMovedOut = false;
    bool reverseDone = false;
    void finishMoveOut();
    void runAfterMoveOut(Completion done);
    // Through the scene's award queue, after the awards already waiting.
    static void showAwardPanel(AwardAnnouncement announcement, Completion completion);
};

class AwardPanelCoins : public AwardPanelBase {
public:
    static void awardCoins(int amount, Completion completion);
    std::string panelName() const override { return "AwardPanelCoins"; }
};

class AwardPanelGenericSVG : public AwardPanelBase {
public:
    engine::Handle<engine::Image> GenericSVG;

    static void awardGenericSVG(std::shared_ptr<engine::Picture> svg, Completion completion);
    // The picture of an avatar part; named by its id, it is shown again after a restart.
    static void awardPartSVG(std::string partId, std::shared_ptr<engine::Picture> svg, Completion completion);
    void setPanelContext(const std::any& context) override;
    std::string panelName() const override { return "AwardPanelGenericSVG"; }
};

class AwardPanelSpecialAbility : public AwardPanelBase {
public:
    engine::Handle<engine::Image> SpecialAbilityImage;
    // Each potion's bottle, in the order of kPotions.
    PerPotion<std::shared_ptr<engine::Picture>> SpecialSVGs;
    Completion tutorialCompletion;

    static void awardSpecialAbility(SpecialAbilityType specialAbility, int amount, Completion completion);
    static void awardRandomSpecialAbility(int amount, Completion completion);
    static SpecialAbilityType getRandomSpecialAbility();
    // The kind of a name without regard to case; none for a name that is not a kind.
    static std::optional<SpecialAbilityType> specialAbilityFromName(std::string_view name);

    void setPanelContext(const std::any& context) override;
    std::string panelName() const override { return "AwardPanelSpecialAbility"; }
};

// A label showing the coin balance wherever it is placed.
class CoinCount : public engine::Component {
public:
    engine::Handle<engine::Text> coinCountText;

    void start() override;
    void onEnable() override;
    void onDestroy() override;
    void refresh();
};
