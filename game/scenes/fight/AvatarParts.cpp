#include "game/scenes/fight/AvatarParts.h"

#include "engine/core/render/Picture.h"
#include "gameplay/avatar/AvatarController.h"

namespace {

// Every body shares one anchor layout (picture pixels / 10 from the body's bottom centre): the
// front hand holds the weapon, the crown of the head wears the hat.
constexpr AvatarAttachPoint kFrontHand{{4.2f, 6.2f, 0}, 0};
constexpr AvatarAttachPoint kCrown{{0, 16.4f, 0}, 0};

AvatarPartTemplatePtr part(const char* folder, const char* id, engine::Vector2 pivot, bool body) {
    auto t = std::make_shared<AvatarPartTemplate>();
    t->name = id;
    t->picture = engine::Picture::load(std::string("art/") + folder + "/" + id + ".svg");
    t->pivot = pivot;
    t->hasHero = body;
    if (body) {
        t->weaponAttach = kFrontHand;
        t->hatAttach = kCrown;
    }
    return t;
}

} // namespace

void fillAvatarTemplates(AvatarController& avatars) {
    for (const char* id :
         {"hero_knight_1", "hero_ranger_1", "hero_mage_1", "hero_rogue_1", "hero_viking_1", "hero_monk_1"})
        avatars.avatarBodyTemplates.push_back(part("bodies", id, {0.5f, 0}, true));
    // Weapons are held at their grip, hats sit on their brim.
    for (const char* id : {"weapon_sword_standard", "weapon_sword_big", "weapon_axe", "weapon_hammer", "weapon_staff",
                           "weapon_spear", "weapon_club", "weapon_special_facebook"})
        avatars.avatarWeaponTemplates.push_back(part("weapons", id, {0.30f, 0.24f}, false));
    for (const char* id :
         {"hat_helmet", "hat_wizard", "hat_viking", "hat_cap", "hat_party", "hat_flower", "hat_pirate", "hat_crown"})
        avatars.avatarHatTemplates.push_back(part("hats", id, {0.5f, 0.20f}, false));
    avatars.facebookExclusiveWeaponTemplate = avatars.avatarWeaponTemplates.back();
    avatars.exclusiveHatTemplate = avatars.avatarHatTemplates.back();
}
