#pragma once
// What a struck target pays.
enum class TargetType {
    Normal = 0,
    Coin = 1,
    MegaCoin = 2,
    Quest = 3,
};
