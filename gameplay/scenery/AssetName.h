#pragma once
// The name a picture is known by in the game: its file name without folders and extension,
// lower-cased ("art/enemies/Enemy_Bat_1.svg" is "enemy_bat_1").

#include <string>
#include <string_view>

namespace engine {
class Picture;
}

std::string assetName(std::string_view pictureName);
std::string assetName(const engine::Picture* picture);
