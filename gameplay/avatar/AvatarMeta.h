#pragma once
// The three parts the hero wears (or that a screen proposes): body, weapon and hat ids. An empty
// hat id is no hat. The record keeps ids as given; the avatar controller's setters lower-case them.

#include <memory>
#include <string>

class AvatarMeta {
public:
    std::string BodyId;
    std::string WeaponId;
    std::string HatId;

    AvatarMeta() = default;
    AvatarMeta(std::string bodyId, std::string weaponId, std::string hatId)
        : BodyId(std::move(bodyId)), WeaponId(std::move(weaponId)), HatId(std::move(hatId)) {}

    bool Equals(const AvatarMeta* other) const {
        return other != nullptr && BodyId == other->BodyId && WeaponId == other->WeaponId &&
               HatId == other->HatId;
    }
    bool operator==(const AvatarMeta& other) const { return Equals(&other); }

    size_t hash() const;
    std::shared_ptr<AvatarMeta> Clone() const { return std::make_shared<AvatarMeta>(*this); }
    // "[body, weapon, hat]".
    std::string ToString() const { return "[" + BodyId + ", " + WeaponId + ", " + HatId + "]"; }
};

// Null-aware equality of shared records, as callers compare the worn avatar with a proposal.
inline bool sameAvatar(const std::shared_ptr<AvatarMeta>& a, const std::shared_ptr<AvatarMeta>& b) {
    if (a == b) return true;
    if (!a || !b) return false;
    return a->Equals(b.get());
}
