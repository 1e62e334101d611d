#pragma once
// The wardrobe: three carousels of bodies, weapons and hats (the first hat option is no hat), a
// live preview of the chosen set, the level and progress of the part under each carousel, and
// the sum of the three levels drawn as a growing arc with its number. Locked parts show in their
// carousel but are never worn; the choice is worn and saved when the panel moves out.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"

#include <any>
#include <functional>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class Camera;
class GameObject;
class Picture;
class Slider;
class Text;
} // namespace engine
class AvatarMeta;
class BezierSplineMesh;
class HorizontalScrollSnap;
class Pulsate;

class AvatarCustomisationPanel : public engine::Component {
public:
    static constexpr const char* panelName = "AvatarCustomisationPanel";

    engine::Handle<engine::GameObject> CurrentAvatarParent;
    engine::Handle<engine::GameObject> BodySelectionItem, WeaponSelectionItem, HatSelectionItem;
    engine::Handle<engine::Slider> BodyProgressSlider, WeaponProgressSlider, HatProgressSlider;
    engine::Handle<engine::Text> BodyProgressText, WeaponProgressText, HatProgressText;
    std::shared_ptr<engine::Picture> NoHatSVG;
    engine::Handle<Pulsate> PrizeMachineButton, PlayButton;
    engine::Handle<engine::Camera> TotalLevelCamera;
    engine::Handle<engine::Text> TotalLevelText;
    engine::Handle<BezierSplineMesh> TotalLevelSpline;
    // Scene data that draws the arc another way gets its two ends here (0..1 of the arc).
    std::function<void(float start, float end)> onTotalLevelArc;
    float previewScale = 3;

    bool bootstrapped = false;
    std::optional<std::string> snapToItem;
    bool dontUpdate = false;
    bool buttonWasPressed = false;
    engine::Handle<HorizontalScrollSnap> bodyScrollSnap, weaponScrollSnap, hatScrollSnap;
    std::shared_ptr<AvatarMeta> currentSelectedAvatar, previousSelectedAvatar;
    int maxEquipmentLevel = 10;

    // The arc's ends for a total level: a centred band of 0.3 at 0 growing to the whole arc at
    // three times the cap.
    static std::pair<float, float> arcFor(int totalLevel, int maxEquipmentLevel);

    AvatarCustomisationPanel();
    void awake() override;
    void onDestroy() override;

    void setPanelContext(const std::any& context);
    void bootstrap();
    void panelWillMoveIn();
    void panelWillMoveOut();
    std::shared_ptr<AvatarMeta> GetCurrentMetaFromScrollSnaps();
    void HorizontalScrollSnapOptionChanged();
    void AdjustTotalLevelCamera();

    void PlayButtonWasPressed();
    void PrizeMachineButtonWasPressed();
    void TotalLevelButtonWasPressed();
    void RandomAvatarButtonWasPressed();

private:
    void buildCarousel(engine::GameObject* item, int kind, bool withNoHat);
    void selectWorn(const AvatarMeta& meta);
    void showProgress(int kind);
    bool observing_ = false;
};
