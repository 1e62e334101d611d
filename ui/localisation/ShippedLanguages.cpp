/*
 * Reads languages.json and fonts.json from the localisation folder and fills a controller's
 * languages, text resources and fonts. The two lists are read and applied independently, so a
 * broken one does not hold back the other. Unusable language, file, named-font and language-font
 * entries are logged, skipped and turn the result false, while the good ones still go in. Fonts
 * pass through one map keyed by name, which lets entries share them. The language texts themselves
 * are not read here; the controller gets resources that point at their files.
 */
#include "ui/localisation/ShippedLanguages.h"

#include "engine/core/Paths.h"
#include "foundation/log/TDebug.h"

#include <exception>
#include <map>
#include <nlohmann/json.hpp>

namespace {

// Gives a parsed object or none, so callers may use find() without checking the kind. A file that
// cannot be opened was already logged by TextResource::read(); a syntax error arrives as an
// exception and, like a top-level array or number, is logged here and becomes none.
std::optional<nlohmann::json> readJson(const std::string& path) {
    const std::optional<std::string> text = TextResource::fromFile(path).read();
    if (!text) return std::nullopt;
    try {
        nlohmann::json document = nlohmann::json::parse(*text);
        if (document.is_object()) return document;
        TDebug::LogError("[ShippedLanguages] " + path + " is not a JSON object");
    } catch (const std::exception& e) {
        TDebug::LogError("[ShippedLanguages] " + path + " is not valid JSON: " + e.what());
    }
    return std::nullopt;
}

// A missing member and one of another type both read as empty text: a number given as "name"
// counts as no name.
std::string textMember(const nlohmann::json& object, const char* name) {
    auto it = object.find(name);
    return it != object.end() && it->is_string() ? it->get<std::string>() : std::string();
}

using FontsByName = std::map<std::string, std::shared_ptr<engine::Font>, std::less<>>;

// Languages that share a font name share one font.
std::shared_ptr<engine::Font> fontFrom(const nlohmann::json& entry, FontsByName& made) {
    if (!entry.is_object()) return nullptr;
    // Looked up before the faces are read: an entry repeating a name gets the font already made,
    // and its own faces, if it has any, are ignored. A nameless entry never matches, since an
    // empty name is refused below before anything is stored.
    if (auto it = made.find(textMember(entry, "name")); it != made.end()) return it->second;
    std::vector<engine::FontFace> faces;
    if (auto list = entry.find("faces"); list != entry.end() && list->is_array()) {
        for (const nlohmann::json& f : *list) {
            if (!f.is_object()) continue;
            engine::FontFace face{textMember(f, "regular"),
                                  textMember(f, "bold"),
                                  textMember(f, "italic"),
                                  textMember(f, "boldItalic"),
                                  {}};
            if (auto scripts = f.find("scripts"); scripts != f.end() && scripts->is_array())
                for (const nlohmann::json& s : *scripts)
                    if (s.is_string()) face.scripts.push_back(s.get<std::string>());
            // A face needs its regular file; bold, italic and scripts may stay empty. If no face
            // is left, the entry yields no font.
            if (!face.regular.empty()) faces.push_back(std::move(face));
        }
    }
    const std::string name = textMember(entry, "name");
    if (faces.empty() || name.empty()) return nullptr;
    auto font = engine::Font::create(name, std::move(faces));
    engine::Font::registerFont(font);
    made.emplace(name, font);
    return font;
}

} // namespace

std::string ShippedLanguages::folder() {
    return engine::Paths::join(engine::Paths::dataDir(), "localisation");
}

bool ShippedLanguages::applyTo(LocalizationController& controller) {
    return applyTo(controller, folder());
}

bool ShippedLanguages::applyTo(LocalizationController& controller, std::string_view dir) {
    const std::string base(dir);
    bool complete = true;
    if (std::optional<nlohmann::json> list = readJson(engine::Paths::join(base, "languages.json"))) {
        // Cleared only after the list has parsed, so an unreadable languages.json leaves the
        // controller's earlier languages in place. englishJSON is not cleared: it changes only
        // when a usable English entry is found.
        controller.supportedLanguages.clear();
        controller.jsonFiles.clear();
        if (auto supported = list->find("supported"); supported != list->end() && supported->is_array()) {
            for (const nlohmann::json& name : *supported) {
                const Language language =
                    name.is_string() ? languageFromName(name.get<std::string>()) : Language::Unknown;
                if (language == Language::Unknown) {
                    TDebug::LogError("[ShippedLanguages] Unknown language in languages.json: " + name.dump());
                    complete = false;
                    continue;
                }
                controller.supportedLanguages.push_back(language);
            }
        }
        if (auto files = list->find("files"); files != list->end() && files->is_object()) {
            for (const auto& [name, file] : files->items()) {
                const Language language = languageFromName(name);
                if (language == Language::Unknown || !file.is_string()) {
                    TDebug::LogError("[ShippedLanguages] Unusable file entry in languages.json: " + name);
                    complete = false;
                    continue;
                }
                // Only records the path. A text file that does not exist therefore goes unnoticed
                // here and leaves the result true.
                TextResource resource =
                    TextResource::fromFile(engine::Paths::join(base, file.get<std::string>()));
                // English has a slot of its own and does not appear in jsonFiles.
                if (language == Language::English)
                    controller.englishJSON = std::move(resource);
                else
                    controller.jsonFiles.push_back({language, std::move(resource)});
            }
        }
    } else {
        complete = false;
    }
    if (std::optional<nlohmann::json> fonts = readJson(engine::Paths::join(base, "fonts.json"))) {
        // Shared by the three sections below, so a language entry can give just the name of a font
        // already made for "interface" or "named".
        FontsByName made;
        if (auto interface = fonts->find("interface"); interface != fonts->end())
            if (auto font = fontFrom(*interface, made)) controller.interfaceFont = font;
        // Fonts that screens ask for by name (engine::Font::named), such as the display face.
        if (auto named = fonts->find("named"); named != fonts->end() && named->is_object())
            for (const auto& [role, entry] : named->items())
                if (!fontFrom(entry, made)) {
                    TDebug::LogError("[ShippedLanguages] Unusable named font in fonts.json: " + role);
                    complete = false;
                }
        controller.fontsForLanguages.clear();
        if (auto languages = fonts->find("languages"); languages != fonts->end() && languages->is_object()) {
            for (const auto& [name, entry] : languages->items()) {
                const Language language = languageFromName(name);
                auto font = fontFrom(entry, made);
                if (language == Language::Unknown || !font) {
                    TDebug::LogError("[ShippedLanguages] Unusable font entry in fonts.json: " + name);
                    complete = false;
                    continue;
                }
                controller.fontsForLanguages.push_back({language, font});
            }
        }
    } else {
        complete = false;
    }
    return complete;
}
