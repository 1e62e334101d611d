// The two forms of the worn avatar: the hero in play and the flat UI group of the menu screens.
#include "engine/core/GameObject.h"
#include "engine/core/render/ParticleSystem.h"
#include "engine/core/render/Picture.h"
#include "engine/core/render/VectorRenderer.h"
#include "engine/core/ui/Image.h"
#include "engine/core/ui/RectTransform.h"
#include "foundation/log/TDebug.h"
#include "fx/factory/ObjectFactory.h"
#include "fx/particles/ParticleController.h"
#include "gameplay/avatar/AvatarController.h"
#include "gameplay/avatar/Hero.h"

using engine::GameObject;
using engine::Vector3;

namespace {

// The parts' drawing order inside the hero: the weapon behind the body, the hat above it.
constexpr int kWeaponOrder = 19;
constexpr int kBodyOrder = 20;
constexpr int kHatOrder = 21;

// Draws the picture at 10 pixels a unit, so one 50 pixels wide spans 5 units. Because the part's
// pivot lies on the object's origin, a part is put in place by moving that origin alone; no caller
// has to know the picture's size.
GameObject* partObject(const AvatarPartTemplate& part, GameObject* parent, int sortingOrder) {
    GameObject* object = GameObject::create(part.name, parent);
    auto* renderer = object->addComponent<engine::VectorRenderer>();
    renderer->picture = part.picture;
    renderer->pixelsPerUnit = AvatarPartTemplate::kPixelsPerUnit;
    renderer->pivot = part.pivot;
    renderer->sortingOrder = sortingOrder;
    return object;
}

// Parents the child and then clears its whole local transform, so the child's origin lands exactly
// on the parent's and takes over its turn. Pooled effects need this too, as they may still hold
// the placement of an earlier use.
void hangUnder(GameObject* child, GameObject* parent) {
    child->setParent(parent, false);
    child->transform()->setLocalPosition({0, 0, 0});
    child->transform()->setLocalEulerAngles({0, 0, 0});
    child->transform()->setLocalScale({1, 1, 1});
}

// The point becomes a child of the body, so whatever hangs from it follows the body's movement.
// Its rotation turns only about the depth axis, which keeps the part flat to the view.
GameObject* attachPoint(GameObject* body, const char* name, const AvatarAttachPoint& point) {
    GameObject* object = GameObject::create(name, body);
    object->transform()->setLocalPosition(point.localPosition);
    object->transform()->setLocalEulerAngles({0, 0, point.localRotation});
    return object;
}

// The strength potion's fire, from the shared pool, emitting along the weapon's picture.
GameObject* weaponEffect(GameObject* weapon) {
    ParticleController* particles = ParticleController::instanceIfPresent();
    ObjectFactory* factory = ObjectFactory::instance();
    // The fire is optional: if the controller, the factory, the particle system or the pooled copy
    // is missing, the result is null and the weapon is still usable without it.
    if (!particles || !factory) return nullptr;
    engine::ParticleSystem* system = particles->GetParticleSystemWithKey("Special_StrengthWeaponEffect");
    if (!system) return nullptr;
    GameObject* effect = factory->pooledObject(system->gameObject());
    if (!effect) return nullptr;
    hangUnder(effect, weapon);
    if (auto* renderer = weapon->getComponentInChildren<engine::VectorRenderer>(true)) {
        const engine::Rect bounds = renderer->localBounds();
        // The blade rises from the hand: centre the fire on the picture, not on its pivot.
        const engine::Vector2 centre = bounds.center();
        // The centre is known in the renderer's space, but the effect is a child of the weapon.
        // Going through world space gives the right local position even when the renderer sits on
        // a child of the weapon with its own offset.
        const engine::Vector3 world = renderer->transform()->transformPoint({centre.x, centre.y, 0});
        effect->transform()->setLocalPosition(weapon->transform()->inverseTransformPoint(world));
        for (engine::ParticleSystem* s : effect->getComponentsInChildren<engine::ParticleSystem>(true)) {
            s->shape.type = engine::ParticleShape::Box;
            // The box is half the picture's width and its full height: bounds of 4 by 12 units
            // give a box of 2 by 12. It is set on each particle system below the effect, since a
            // pooled copy may have been shaped for another weapon.
            s->shape.boxSize = {bounds.width * 0.5f, bounds.height};
        }
    }
    // The effect is handed over switched off; the hero keeps a handle to it, through which it can
    // be reached and switched on.
    effect->setActive(false);
    return effect;
}

} // namespace

// The body is built first because the attach points are its children, and the weapon, its fire and
// the hat hang from those. The finished body has no parent, so the caller must place it in the
// scene, as HeroHolder does. A null record gives null quietly, while a missing body or weapon
// template is also logged.
GameObject* AvatarController::instantiateAvatar2D(const AvatarMeta* theAvatar) {
    ensureMaps();
    if (!theAvatar) return nullptr;
    AvatarPartTemplatePtr body = bodyTemplate(theAvatar->BodyId);
    if (!body) {
        TDebug::LogError("[AvatarConroller] instantiateAvatar2D: Tried to instantiate body template '" +
                         theAvatar->BodyId + "', which doesn't exist in the avatarBodyTemplates list");
        return nullptr;
    }
    AvatarPartTemplatePtr weapon = weaponTemplate(theAvatar->WeaponId);
    if (!weapon) {
        TDebug::LogError("[AvatarConroller] instantiateAvatar2D: Tried to instantiate weapon template '" +
                         theAvatar->WeaponId + "', which doesn't exist in the avatarWeaponTemplates list");
        return nullptr;
    }
    // A hat is optional. An empty id skips the lookup, and a null result from the lookup leaves
    // the hero bareheaded without an error, unlike a missing body or weapon.
    AvatarPartTemplatePtr hat = theAvatar->HatId.empty() ? nullptr : hatTemplate(theAvatar->HatId);

    GameObject* bodyObject = partObject(*body, nullptr, kBodyOrder);
    if (!body->hasHero) {
        TDebug::LogError("[AvatarConroller] instantiateAvatar2D: The '" + theAvatar->BodyId +
                         "' template doesn't have a Hero script attached to it");
        return nullptr;
    }
    auto* hero = bodyObject->addComponent<Hero>();
    hero->WeaponAttachPoint = attachPoint(bodyObject, "WeaponAttachPoint", body->weaponAttach);
    hero->HatAttachPoint = attachPoint(bodyObject, "HatAttachPoint", body->hatAttach);

    GameObject* weaponObject = partObject(*weapon, nullptr, kWeaponOrder);
    hangUnder(weaponObject, hero->WeaponAttachPoint.get());
    hero->setWeaponEffect(weaponEffect(weaponObject));

    if (hat) {
        GameObject* hatObject = partObject(*hat, nullptr, kHatOrder);
        hangUnder(hatObject, hero->HatAttachPoint.get());
    }
    return bodyObject;
}

// Builds the same outfit as a flat group under one root. Every refusal comes before the root is
// created, so a null result leaves no object behind.
GameObject* AvatarController::instantiateAvatarUI(const AvatarMeta* theAvatar, float scaleFactor) {
    ensureMaps();
    if (!theAvatar) return nullptr;
    AvatarPartTemplatePtr body = bodyTemplate(theAvatar->BodyId);
    if (!body) {
        TDebug::LogError("[AvatarConroller] instantiateAvatarUI: Tried to instantiate body template '" +
                         theAvatar->BodyId + "', which doesn't exist in the avatarBodyTemplates list");
        return nullptr;
    }
    AvatarPartTemplatePtr weapon = weaponTemplate(theAvatar->WeaponId);
    if (!weapon) {
        TDebug::LogError("[AvatarConroller] instantiateAvatarUI: Tried to instantiate weapon template '" +
                         theAvatar->WeaponId + "', which doesn't exist in the avatarWeaponTemplates list");
        return nullptr;
    }
    // No Hero component is added to the UI form, but the attach points used below are filled in
    // only for bodies that have one.
    if (!body->hasHero) {
        TDebug::LogError("[AvatarConroller] instantiateAvatarUI: The '" + theAvatar->BodyId +
                         "' template doesn't have a Hero script attached to it");
        return nullptr;
    }
    AvatarPartTemplatePtr hat = theAvatar->HatId.empty() ? nullptr : hatTemplate(theAvatar->HatId);

    GameObject* root = GameObject::create("CurrentAvatar");
    auto* rect = root->addComponent<engine::RectTransform>();
    rect->setSizeDelta({0, 0});
    // The root has no size and serves as the point the avatar stands on. The body's bottom centre
    // is put there, and the hung parts are offset from it.
    rect->setPivot({0.5f, 0});

    auto hung = [&](const AvatarPartTemplate& part, const AvatarAttachPoint& at) {
        GameObject* image = instantiateNewAvatarObjectUI(root, part.picture, scaleFactor);
        auto* r = image->getComponent<engine::RectTransform>();
        // The picture's grip point, measured from its top-left corner, flipped into the UI's
        // bottom-left pivot.
        const engine::Vector2 fromTop{part.pivot.x, 1.0f - part.pivot.y};
        // A grip 0.2 up from the bottom is 0.8 down from the top and comes back as a pivot of 0.2,
        // so the image is placed and turned about its grip.
        r->setPivot({fromTop.x, 1.0f - fromTop.y});
        // Attach points are in units of 10 picture pixels. Multiplying by 10 returns them to
        // pixels, and the scale factor then shrinks them along with the images: a point at (3, 8)
        // with a factor of 0.5 lands at (15, 40).
        r->setAnchoredPosition(
            {at.localPosition.x * scaleFactor * 10.0f, at.localPosition.y * scaleFactor * 10.0f});
        image->transform()->setLocalEulerAngles({0, 0, at.localRotation});
    };
    // The images get no sorting order here, so keep the sequence weapon, body, hat; it matches the
    // back-to-front order of the hero's sorting numbers.
    hung(*weapon, body->weaponAttach);
    GameObject* bodyImage = instantiateNewAvatarObjectUI(root, body->picture, scaleFactor);
    auto* bodyRect = bodyImage->getComponent<engine::RectTransform>();
    bodyRect->setPivot({0.5f, 0});
    bodyRect->setAnchoredPosition({0, 0});
    if (hat) hung(*hat, body->hatAttach);
    return root;
}

GameObject* AvatarController::instantiateNewAvatarObjectUI(GameObject* parent,
                                                           const std::shared_ptr<engine::Picture>& svg,
                                                           float scaleFactor) {
    GameObject* object = GameObject::create(svg ? svg->name() : std::string("AvatarPart"), parent);
    auto* rect = object->addComponent<engine::RectTransform>();
    object->transform()->setLocalPosition({0, 0, 0});
    object->transform()->setLocalEulerAngles({0, 0, 0});
    object->transform()->setLocalScale({1, 1, 1});
    auto* image = object->addComponent<engine::Image>();
    image->picture = svg;
    image->preserveAspect = true;
    image->raycastTarget = false;
    image->setNativeSize();
    // This scales the size that setNativeSize has just set, so it has to come after it: a native
    // 200 by 300 with a factor of 0.5 becomes 100 by 150. The local scale stays at 1.
    rect->setSizeDelta(rect->sizeDelta() * scaleFactor);
    return object;
}
