#pragma once
// The lightning potion's look: the enemy flashes in two colour steps under the lightning
// overlay and settles back to its own colour, or to the ice tint when it is frozen (keeping the
// ice overlay then).

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "engine/core/Handle.h"
#include "fx/animation/SimpleAnimation.h"

#include <memory>

namespace engine {
class Material;
class VectorRenderer;
} // namespace engine

class SimpleAnimationSpecialLightning : public SimpleAnimation {
public:
    engine::Handle<engine::VectorRenderer> targetImage;
    engine::AnimationCurve firstColorLerpCurve, secondColorLerpCurve, activationCurve;
    std::shared_ptr<engine::Material> EnemyLightningMaterial;
    engine::Color color01{1, 1, 1, 0}, color02{1, 0.94f, 0.42f, 0.9f}, color03{1, 1, 1, 0};

    engine::Color firstLerpColor, finalLerpColor, icedEnemyColor, resetColor;

    void moveToTime(float time) override;

private:
    // The ice tint while the session driver's frozen-enemy effect shows.
    bool enemyIsIced(engine::Color& iceColour) const;
};
