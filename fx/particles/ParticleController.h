#pragma once
// The scene's particle effects by id. Plays an effect by key: a pooled copy of its template is
// placed at a source, started with its sound and given back to the pool when it ends; a looping
// effect gets an id by which it is stopped. Weaker devices skip whole families of effects by id
// prefix. For panels, effects are filmed by pooled off-screen cameras into textures that UI raw
// images show.
//
// Ids are matched without regard to case; the cull prefixes are compared with the id as the
// catalogue writes it.

#include "engine/core/Handle.h"
#include "engine/core/Vector.h"
#include "foundation/singletons/SingletonComponent.h"
#include "fx/particles/ParticleEvent.h"

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Camera;
class ParticleSystem;
class RawImage;
class RenderTexture;
class Transform;
} // namespace engine

class PoolableParticleSystem;
class UIParticleCamera;

class ParticleController : public SingletonComponent<ParticleController> {
public:
    using Completion = std::function<void()>;

    static constexpr const char* kParticleCameraTag = "ParticleCamera";
    static constexpr int kParticleTextureSize = 1024;
    static constexpr float kUICameraSpacing = 50;

    // A running looping copy, with the reuse count it had when it was filed: a copy that went
    // back to the pool some other way and now serves another play is not stopped by the old id.
    struct LoopingParticle {
        engine::Handle<PoolableParticleSystem> system;
        int reuseIndex = 0;
    };

    // Scene data: the catalogue.
    std::vector<ParticleEvent> events;
    int prepoolCount = 3;
    // Scene data: id prefixes not played at device quality Low, and at Medium.
    std::vector<std::string> particlesToCullOnLow;
    std::vector<std::string> particlesToCullOnMedium;
    engine::Handle<engine::Transform> testSource;
    std::shared_ptr<engine::RenderTexture> particleTexture;
    // Scene data, or the camera of the object tagged "ParticleCamera" at boot.
    engine::Handle<engine::Camera> particleCam;
    // By lower-cased id.
    std::map<std::string, ParticleEvent, std::less<>> eventMap;
    std::map<std::string, LoopingParticle, std::less<>> loopingParticles;
    std::deque<engine::Handle<UIParticleCamera>> uiParticlePool;
    // Scene data: kept inactive; copies are the UI cameras.
    engine::Handle<UIParticleCamera> uiParticleCamTemplate;
    // Where the last UI camera was put; each new one stands kUICameraSpacing further along x.
    engine::Vector3 uiParticleCamPosition;

    void bootstrap();

    // The id of a looping copy, by which it is stopped; none for a one-shot, and when nothing
    // was played.
    std::optional<std::string> playParticleEventAtSource(std::string_view eventKey, engine::Transform* source,
                                                         engine::RawImage* particleDestinationImage = nullptr,
                                                         float rotation = 0,
                                                         Completion systemCompletion = nullptr);
    // Plays the effect inside a UI image through a pooled UI camera; the camera comes back when
    // the effect ends. A refused play gives the camera back at once and leaves the image hidden.
    static std::optional<std::string> playEventInUI(std::string_view particleKey,
                                                    engine::RawImage* particleDestinationImage);
    void stopLoopingParticles(std::string_view poolID, engine::RawImage* renderImage = nullptr);

    const ParticleEvent* eventWithKey(std::string_view eventKey);
    engine::ParticleSystem* GetParticleSystemWithKey(std::string_view eventKey);
    void fillMap();
    // True when the device's quality level skips the id.
    bool isCulled(std::string_view eventID) const;

    UIParticleCamera* nextUIParticleCamera();
    void returnUICameraToPool(UIParticleCamera* theCam);
    // Shows what the shared particle camera sees in the image; none switches that camera off.
    static void showParticles(engine::RawImage* image);
    void testParticleEvent(std::string_view eventKey);

private:
    struct Played {
        PoolableParticleSystem* system = nullptr;
        std::optional<std::string> loopID;
    };
    Played play(std::string_view eventKey, engine::Transform* source,
                engine::RawImage* particleDestinationImage, float rotation, Completion systemCompletion);
    void prepool();
};
