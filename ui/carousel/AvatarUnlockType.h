#pragma once
// The kinds of avatar part a carousel page can show. The numbers are stored in scene data.

#include <string_view>

enum class AvatarUnlockType { Body = 0, Weapon = 1, Hat = 2 };

// "Body", "Weapon", "Hat"; "Unknown" for a value outside the list (a damaged scene field).
constexpr std::string_view avatarUnlockTypeName(AvatarUnlockType type) {
    switch (type) {
    case AvatarUnlockType::Body:
        return "Body";
    case AvatarUnlockType::Weapon:
        return "Weapon";
    case AvatarUnlockType::Hat:
        return "Hat";
    }
    return "Unknown";
}
