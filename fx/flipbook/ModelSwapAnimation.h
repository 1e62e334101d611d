#pragma once
// A flip-book of 3D models: the frames are child objects shown one at a time at a fixed rate,
// with an optional sound at every frame change, and operations that restyle every frame's
// material at once.

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class GameObject;
class Material;
class MeshRenderer;
} // namespace engine

class ModelSwapAnimation : public engine::Component {
public:
    std::vector<engine::Handle<engine::GameObject>> modelsToSwap;
    std::vector<engine::Handle<engine::MeshRenderer>> renderersToSwap;
    float fps = 0.0f;
    bool loops = true;
    int frameIndex = 0;
    engine::Handle<engine::GameObject> currentFrame;
    bool playOnCreate = false;
    std::string frameChangeSoundEvent;

    // Where frame sounds go; unset, they go to the SoundController. Tests listen here.
    static inline std::function<void(std::string_view)> frameSoundPlayer;

    void startAnimation();
    void startFromInactive();
    void stopAnimation();
    void stepFrame();
    std::shared_ptr<engine::Material> getFirstMaterial() const;
    bool isAnimating() const;

    virtual void clearFrames();
    virtual void destroyFrames();
    virtual void setAlphaOnAllFrames(float alpha);
    virtual void checkMaterialArray();
    virtual void changeMaterialOnAllFrames(std::shared_ptr<engine::Material> theMaterial);
    virtual void prepModels();
    virtual void setFrame(int index);
    virtual void moveToFrame(int index);
    virtual void moveToNextFrame();

    void awake() override;

private:
    engine::Routine flipBook();
    int frameCount() const { return static_cast<int>(modelsToSwap.size()); }
    void hideCurrentFrame();
    void playFrameSound() const;

    engine::RoutineHandle routine_;
};
