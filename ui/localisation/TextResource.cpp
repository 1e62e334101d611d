/*
 * Describes a text by path or by content and hands it over on read(); making a resource opens
 * nothing, so a bad path shows up only when it is read.
 */
#include "ui/localisation/TextResource.h"

#include "foundation/log/TDebug.h"

#include <fstream>
#include <sstream>

TextResource TextResource::fromFile(std::string path) {
    TextResource resource;
    resource.name = path;
    resource.path = std::move(path);
    return resource;
}

TextResource TextResource::fromText(std::string name, std::string text) {
    TextResource resource;
    resource.name = std::move(name);
    resource.text = std::move(text);
    return resource;
}

std::optional<std::string> TextResource::read() const {
    // Held text wins even when it is an empty string, because only its presence is tested.
    if (text) return text;
    if (path.empty()) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        TDebug::LogError("[TextResource] Cannot read " + path);
        return std::nullopt;
    }
    std::ostringstream content;
    content << in.rdbuf();
    return content.str();
}
