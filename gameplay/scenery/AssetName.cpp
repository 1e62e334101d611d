/*
 * Reduces a picture's path to the lower-cased key used for lookups, cutting at the last slash of
 * either kind.
 */
#include "gameplay/scenery/AssetName.h"

#include "engine/core/render/Picture.h"
#include "foundation/helpers/StringExtensions.h"

std::string assetName(std::string_view pictureName) {
    if (size_t slash = pictureName.find_last_of("/\\"); slash != std::string_view::npos)
        pictureName.remove_prefix(slash + 1);
    // A leading dot is no extension: ".bat" stays ".bat" instead of becoming empty.
    if (size_t dot = pictureName.rfind('.'); dot != std::string_view::npos && dot > 0)
        pictureName = pictureName.substr(0, dot);
    return StringExtensions::LowerCased(pictureName);
}

std::string assetName(const engine::Picture* picture) {
    return picture ? assetName(picture->name()) : std::string();
}
