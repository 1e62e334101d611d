/*
 * Turns an effect id into a running pooled copy. A play looks the id up in a lower-cased map built
 * from the catalogue, refuses it when the device quality culls its prefix, and otherwise has the
 * catalogue entry start a copy; a looping copy is then filed under a fresh GUID that later stops
 * it. UI plays wrap the same path: a camera is taken from a queue, its centre serves as the
 * source, and the completion puts the camera back. Boot switches the shared camera off, fills the
 * map and then pools the first copies.
 */
#include "fx/particles/ParticleController.h"

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/core/render/Camera.h"
#include "engine/core/render/ParticleSystem.h"
#include "engine/core/render/Texture.h"
#include "engine/core/ui/RawImage.h"
#include "foundation/config/CaseInsensitive.h"
#include "foundation/log/TDebug.h"
#include "fx/factory/ObjectFactory.h"
#include "fx/particles/PoolableParticleSystem.h"
#include "fx/particles/UIParticleCamera.h"
#include "state/device/DeviceInfo.h"

#include <algorithm>
#include <cstdio>
#include <random>

using engine::GameObject;

namespace {

bool beginsWithAny(std::string_view id, const std::vector<std::string>& prefixes) {
    // An empty entry is a slip in the list, not a wish to cull every effect.
    return std::any_of(prefixes.begin(), prefixes.end(),
                       [id](const std::string& prefix) { return !prefix.empty() && id.starts_with(prefix); });
}

// A random (version 4) GUID in its 36-character form.
std::string newGuid() {
    // Seeded once, on the first call; later calls continue the same sequence. The cast to 64 bits
    // comes before the shift because random_device yields 32-bit values, which cannot be shifted
    // by 32.
    static std::mt19937_64 generator{(static_cast<uint64_t>(std::random_device{}()) << 32) ^
                                     std::random_device{}()};
    uint64_t high = generator();
    uint64_t low = generator();
    // Puts the version digit 4 at the head of the third group: low bits 0xABCD become 0x4BCD.
    high = (high & 0xFFFFFFFFFFFF0FFFULL) | 0x0000000000004000ULL;
    // Sets the two top bits to binary 10, so the fourth group begins with 8, 9, a or b: 0xFFFF
    // becomes 0xBFFF.
    low = (low & 0x3FFFFFFFFFFFFFFFULL) | 0x8000000000000000ULL;
    // 32 hex digits, 4 hyphens and the closing zero.
    char text[37];
    std::snprintf(text, sizeof text, "%08x-%04x-%04x-%04x-%012llx", static_cast<unsigned>(high >> 32),
                  static_cast<unsigned>((high >> 16) & 0xFFFF), static_cast<unsigned>(high & 0xFFFF),
                  static_cast<unsigned>(low >> 48), static_cast<unsigned long long>(low & 0xFFFFFFFFFFFFULL));
    return text;
}

} // namespace

void ParticleController::bootstrap() {
    // A camera set in the scene wins over the tagged one. When neither is found, boot ends early:
    // nothing is prepooled, and the map is left for the first lookup to fill.
    if (particleCam.get() == nullptr) {
        GameObject* tagged = GameObject::findWithTag(kParticleCameraTag);
        if (tagged == nullptr) return;
        particleCam = tagged->getComponent<engine::Camera>();
        if (particleCam.get() == nullptr) return;
    }
    particleCam->setEnabled(false);
    fillMap();
    if (prepoolCount > 0) prepool();
}

void ParticleController::prepool() {
    ObjectFactory* factory = ObjectFactory::instance();
    if (factory == nullptr) return;
    for (const ParticleEvent& event : events) {
        engine::ParticleSystem* theTemplate = event.system.get();
        if (theTemplate == nullptr) continue;
        // Copies are held here and given back in a second loop. One returned at once could be
        // handed out again by the next request, leaving a single pooled copy instead of
        // prepoolCount of them.
        std::vector<engine::Handle<PoolableComponent>> taken;
        for (int i = 0; i < prepoolCount; ++i) {
            GameObject* copy = factory->objectPool.nextObjectThatMatches(theTemplate->gameObject());
            // Gives up on this effect alone: copies already taken still go back, and the next
            // effect is tried.
            if (copy == nullptr) break;
            taken.emplace_back(copy->getComponent<PoolableComponent>());
        }
        for (auto& item : taken)
            if (PoolableComponent* poolable = item.get()) poolable->returnSelfToPool();
    }
}

void ParticleController::fillMap() {
    // Ids that differ just in case share a key, and the later entry wins. The map holds copies, so
    // a change to the catalogue shows up in lookups after the next fillMap.
    for (const ParticleEvent& event : events)
        eventMap[asciiLowercase(event.eventID)] = event;
}

const ParticleEvent* ParticleController::eventWithKey(std::string_view eventKey) {
    // Fills on demand, so plays work before boot. Events added once the map has entries are not
    // found until fillMap runs again.
    if (eventMap.empty()) fillMap();
    auto found = eventMap.find(asciiLowercase(eventKey));
    return found != eventMap.end() ? &found->second : nullptr;
}

engine::ParticleSystem* ParticleController::GetParticleSystemWithKey(std::string_view eventKey) {
    const ParticleEvent* event = eventWithKey(eventKey);
    return event ? event->system.get() : nullptr;
}

bool ParticleController::isCulled(std::string_view eventID) const {
    switch (DeviceInfo::deviceQuality()) {
    case DeviceInfo::QualityLevel::Low:
        return beginsWithAny(eventID, particlesToCullOnLow);
    case DeviceInfo::QualityLevel::Medium:
        return beginsWithAny(eventID, particlesToCullOnMedium);
    case DeviceInfo::QualityLevel::High:
        break;
    }
    return false;
}

// Each refusal (not playing, unknown key, lost template, culled id, no copy) comes back as a
// Played with a null system. On those before the start the completion is dropped uncalled, so a
// caller that relies on it for cleanup must test the system, as playEventInUI does.
ParticleController::Played ParticleController::play(std::string_view eventKey, engine::Transform* source,
                                                    engine::RawImage* particleDestinationImage,
                                                    float rotation, Completion systemCompletion) {
    if (!engine::Application::isPlaying()) return {};
    const ParticleEvent* event = eventWithKey(eventKey);
    if (event == nullptr) {
        TDebug::LogError("[ParticleController] CANNOT FIND PARTICLE EVENT WITH KEY: [" +
                         std::string(eventKey) + "]");
        return {};
    }
    engine::ParticleSystem* theTemplate = event->system.get();
    if (theTemplate == nullptr) {
        TDebug::LogError("[ParticleController] PARTICLE EVENT WITH KEY HAS NULL SYSTEM: [" +
                         std::string(eventKey) + "]");
        return {};
    }
    // Tests the catalogue's spelling, not the caller's key: "aura_buff" as typed by a caller would
    // slip past the prefix "Aura_".
    if (isCulled(event->eventID)) return {};

    const bool looping = theTemplate->main.loop;
    // The completion goes on before the start: a one-shot with no lifetime is back in the pool
    // before the play returns, and must still call it then (not at some later copy's return).
    PoolableParticleSystem* system = event->playEventAtSource(source, looping, particleDestinationImage,
                                                              rotation, std::move(systemCompletion));
    if (system == nullptr) return {};
    // A one-shot may already be back in the pool here, so its pointer tells callers that the play
    // started and is no claim on the copy.
    if (!looping) return {system, std::nullopt};

    std::string loopID = newGuid();
    loopingParticles[loopID] = LoopingParticle{system, system->reuseIndex()};
    return {system, loopID};
}

std::optional<std::string>
ParticleController::playParticleEventAtSource(std::string_view eventKey, engine::Transform* source,
                                              engine::RawImage* particleDestinationImage, float rotation,
                                              Completion systemCompletion) {
    return play(eventKey, source, particleDestinationImage, rotation, std::move(systemCompletion)).loopID;
}

std::optional<std::string> ParticleController::playEventInUI(std::string_view particleKey,
                                                             engine::RawImage* particleDestinationImage) {
    ParticleController* controller = instance();
    if (controller == nullptr) return std::nullopt;
    UIParticleCamera* cam = controller->nextUIParticleCamera();
    if (cam == nullptr) return std::nullopt;
    cam->prepareForParticles(particleDestinationImage);

    // The completion may run long after this call, when the controller or camera is gone. Handles
    // then read as null: without a controller nothing happens, and a lost camera is reported and
    // not queued.
    engine::Handle<ParticleController> owner(controller);
    engine::Handle<UIParticleCamera> camHandle(cam);
    Played played = controller->play(particleKey, cam->centerSource.get(), particleDestinationImage, 0,
                                     [owner, camHandle] {
                                         if (ParticleController* c = owner.get())
                                             c->returnUICameraToPool(camHandle.get());
                                     });
    if (played.system == nullptr) {
        // Nothing started, so no completion will free the camera: free it here, and leave the
        // image hidden rather than showing an empty texture.
        if (particleDestinationImage != nullptr) particleDestinationImage->gameObject()->setActive(false);
        // The check keeps a camera that died during the play from being logged as a null return.
        if (camHandle.get() != nullptr) controller->returnUICameraToPool(camHandle.get());
    }
    return played.loopID;
}

void ParticleController::stopLoopingParticles(std::string_view poolID, engine::RawImage* renderImage) {
    // Comes before the id checks, so a panel's image is hidden even when the id is empty, unknown
    // or already stopped.
    if (renderImage != nullptr) renderImage->gameObject()->setActive(false);
    if (poolID.empty()) return;
    auto found = loopingParticles.find(poolID);
    if (found == loopingParticles.end()) return;
    // Copied out because the erase invalidates the iterator. The entry goes before the copy is
    // returned, so code run by that return no longer finds this id.
    LoopingParticle running = found->second;
    loopingParticles.erase(found);
    PoolableParticleSystem* system = running.system.get();
    // Stops the copy just when it still serves the filed play. Filed at reuse index 3 and now
    // reading 4, it belongs to someone else and is left running; the stale id is gone either way.
    if (system == nullptr || system->isIdle() || system->reuseIndex() != running.reuseIndex) return;
    system->returnSelfToPool();
}

UIParticleCamera* ParticleController::nextUIParticleCamera() {
    // Handles of destroyed cameras are dropped on the way to the first live one. When the queue
    // runs dry a new camera is made, so the number of cameras follows the number of UI plays
    // running at once.
    while (!uiParticlePool.empty()) {
        engine::Handle<UIParticleCamera> head = uiParticlePool.front();
        uiParticlePool.pop_front();
        if (UIParticleCamera* cam = head.get()) return cam;
    }
    UIParticleCamera* theTemplate = uiParticleCamTemplate.get();
    if (theTemplate == nullptr) {
        TDebug::LogError("[ParticleController] No UI particle camera template to make a UI camera from.");
        return nullptr;
    }
    GameObject* copy = engine::Templates::instantiateCopy(theTemplate->gameObject());
    UIParticleCamera* cam = copy ? copy->getComponent<UIParticleCamera>() : nullptr;
    if (cam == nullptr) {
        // A copy without the component could not be pooled or returned, so it is destroyed rather
        // than left in the scene.
        if (copy != nullptr) engine::destroy(copy);
        TDebug::LogError("[ParticleController] Cannot make a UI particle camera from [" +
                         theTemplate->gameObject()->name() + "]");
        return nullptr;
    }
    copy->setActive(true);
    // Stepped before use: from x 1000 the first camera stands at 1050 and the second at 1100. A
    // camera from the queue keeps the place it got here.
    uiParticleCamPosition.x += kUICameraSpacing;
    copy->transform()->setPosition(uiParticleCamPosition);
    return cam;
}

void ParticleController::returnUICameraToPool(UIParticleCamera* theCam) {
    if (theCam == nullptr) {
        TDebug::LogError(
            "[ParticleController] Tried to return a null UIParticleCamera to the pool. Aborting");
        return;
    }
    theCam->prepareForPool();
    // Queued once only: two plays must never share a camera.
    engine::Handle<UIParticleCamera> handle(theCam);
    if (std::find(uiParticlePool.begin(), uiParticlePool.end(), handle) == uiParticlePool.end())
        uiParticlePool.push_back(handle);
}

void ParticleController::showParticles(engine::RawImage* image) {
    ParticleController* controller = instance();
    if (controller == nullptr) return;
    engine::Camera* camera = controller->particleCam.get();
    if (image == nullptr) {
        if (camera != nullptr) camera->setEnabled(false);
        return;
    }
    if (camera == nullptr) {
        TDebug::LogError("[ParticleController] No particle camera to show particles with.");
        return;
    }
    // The texture is made on the first show and tied to the camera then. Later calls switch the
    // camera on and hand out the same texture, so several images show one picture.
    if (controller->particleTexture == nullptr) {
        controller->particleTexture =
            std::make_shared<engine::RenderTexture>(kParticleTextureSize, kParticleTextureSize);
        controller->particleTexture->name = "ParticleCamera";
        controller->particleTexture->create();
        camera->targetTexture = controller->particleTexture;
    }
    camera->setEnabled(true);
    image->texture = controller->particleTexture;
}

void ParticleController::testParticleEvent(std::string_view eventKey) {
    engine::Transform* source = testSource.get();
    if (source == nullptr) {
        TDebug::LogError("[ParticleController] NO TEST SOURCE!");
        return;
    }
    playParticleEventAtSource(eventKey, source);
}
