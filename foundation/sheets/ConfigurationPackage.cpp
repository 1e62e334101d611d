#include "foundation/sheets/ConfigurationPackage.h"

#include "foundation/log/TDebug.h"

#include <nlohmann/json.hpp>

#include <exception>

std::optional<ConfigurationPackage> ConfigurationPackage::fromText(std::string_view body) {
    if (body.size() > maxBytes) {
        TDebug::LogWarning("[ConfigurationPackage] Refused a package of " + std::to_string(body.size()) +
                           " bytes (the limit is " + std::to_string(maxBytes) + ").");
        return std::nullopt;
    }
    try {
        const nlohmann::json root = nlohmann::json::parse(body);
        const auto assets = root.is_object() ? root.find("assets") : root.end();
        if (assets == root.end() || !assets->is_object()) {
            TDebug::LogWarning("[ConfigurationPackage] The reply has no \"assets\" object.");
            return std::nullopt;
        }
        ConfigurationPackage package;
        for (const auto& [name, text] : assets->items()) {
            if (!text.is_string()) {
                TDebug::LogWarning("[ConfigurationPackage] The asset \"" + name + "\" is not a text.");
                return std::nullopt;
            }
            package.assets_.emplace(name, text.get<std::string>());
        }
        return package;
    } catch (const std::exception& e) {
        TDebug::LogWarning(std::string("[ConfigurationPackage] The reply is not a package: ") + e.what());
        return std::nullopt;
    }
}

std::string ConfigurationPackage::pack(const Assets& assets) {
    nlohmann::json root;
    root["assets"] = nlohmann::json::object();
    for (const auto& [name, text] : assets)
        root["assets"][name] = text;
    // Ill-formed UTF-8 is replaced rather than thrown on: a tool never stops half-way.
    return root.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

const std::string* ConfigurationPackage::textAsset(std::string_view name) const {
    const auto found = assets_.find(name);
    return found == assets_.end() ? nullptr : &found->second;
}
