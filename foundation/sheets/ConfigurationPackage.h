#pragma once
// The package a configuration server delivers: named text assets in one JSON object,
//   {"assets": {"<asset name>": "<text>", ...}}
// The reply is untrusted: anything that is not exactly that shape (bad JSON, ill-formed UTF-8, a
// non-text asset, an oversized body) reads as no package, with a log line saying why.

#include <map>
#include <optional>
#include <string>
#include <string_view>

class ConfigurationPackage {
public:
    using Assets = std::map<std::string, std::string, std::less<>>;

    // Larger replies are refused before they are parsed.
    static constexpr size_t maxBytes = 8u << 20;

    static std::optional<ConfigurationPackage> fromText(std::string_view body);
    // The package text of the assets (for servers, tools and tests).
    static std::string pack(const Assets& assets);

    // None when the package holds no asset of that name.
    const std::string* textAsset(std::string_view name) const;
    const Assets& assets() const { return assets_; }

private:
    Assets assets_;
};
