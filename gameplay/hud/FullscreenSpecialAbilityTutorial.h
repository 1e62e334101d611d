#pragma once
// The full-screen card that introduces a potion the first time one is awarded: its picture and
// what it does, closed by a tap anywhere.
#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "gameplay/session/SpecialAbilityType.h"

#include <any>
#include <functional>
#include <memory>
#include <string_view>

namespace engine {
class Image;
class Picture;
class Text;
} // namespace engine
class SimpleAnimator;

class FullscreenSpecialAbilityTutorial : public engine::Component {
public:
    using Completion = std::function<void()>;
    static constexpr std::string_view panelName = "FullscreenSpecialAbilityTutorial";

    engine::Handle<engine::Text> content;
    engine::Handle<SimpleAnimator> moveInAnimation;
    engine::Handle<engine::Image> specialAbilityIcon;
    // Each potion's bottle, in the order of kPotions.
    PerPotion<std::shared_ptr<engine::Picture>> specialSVGs;

    FullscreenSpecialAbilityTutorial();

    static void showTutorial(std::string_view contentKey, SpecialAbilityType special, Completion completion);

    void setPanelContext(const std::any& context);
    void panelWillMoveIn();
    void panelDidMoveIn();
    void panelWillMoveOut();
    void panelDidMoveOut();
    void panelDidTap();

    bool debounce() const { return debounce_; }

private:
    void runCompletion();

    Completion completion_;
    bool closeButtonWasShowing_ = false;
    bool debounce_ = false;
};
