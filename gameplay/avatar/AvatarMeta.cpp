/*
 * Combines the hashes of the three ids with XOR, so equal records hash alike.
 */
#include "gameplay/avatar/AvatarMeta.h"

#include <functional>

size_t AvatarMeta::hash() const {
    std::hash<std::string> h;
    return h(BodyId) ^ h(WeaponId) ^ h(HatId);
}
