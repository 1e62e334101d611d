/*
 * Keeps tuning values as texts in a stack of layers and turns them into numbers, flags, lists,
 * colours and curves on request. A read walks the layers from the innermost outwards and stops at
 * the first one that holds the key; scalar and curve getters then parse the text and remember the
 * result. Writes, push() and pop() drop those remembered results, since they can change what a key
 * resolves to. Parsed lists outlive such changes because callers hold references into them.
 */
#include "foundation/config/EnvironmentController.h"

#include "foundation/config/FoundationTuningKeys.h"
#include "foundation/config/MathfExtensions.h"
#include "foundation/helpers/StringExtensions.h"
#include "foundation/log/TDebug.h"
#include "foundation/script/LogicEvaluator.h"

#include <algorithm>

namespace {

// N bars give N+1 elements, so positions in the list match positions in the text: "1||3" gives
// three pieces, and an empty text gives one empty piece rather than an empty list.
template <class T, class Parse> std::vector<T> splitList(std::string_view raw, Parse parse) {
    std::vector<T> out;
    size_t start = 0;
    while (true) {
        size_t bar = raw.find('|', start);
        std::string_view piece =
            raw.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start);
        out.push_back(parse(StringExtensions::Trimmed(piece)));
        if (bar == std::string_view::npos) break;
        start = bar + 1;
    }
    return out;
}

// The parts are views into `text`, which must outlive them. Empty parts are kept, and the result
// has at least one part.
std::vector<std::string_view> splitAt(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    while (true) {
        size_t at = text.find(separator, start);
        parts.push_back(
            text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) break;
        start = at + 1;
    }
    return parts;
}

const engine::Color kWhite{1, 1, 1, 1};

// "r,g,b[,a]" with decimal numbers; white when fewer than three parts or a part does not read.
engine::Color colorFromComponents(std::string_view text) {
    std::vector<std::string_view> parts = splitAt(text, ',');
    if (parts.size() < 3) return kWhite;
    // Alpha starts at 1, so "1,0.5,0" is opaque. Parts after the fourth are ignored, and values
    // are not clamped to 0..1.
    float c[4] = {0, 0, 0, 1};
    for (size_t i = 0; i < 4 && i < parts.size(); ++i) {
        std::optional<float> value = MathfExtensions::tryParseFloat(parts[i]);
        // The comparison with itself is true for NaN alone, which the float reader accepts as a
        // number but a colour must not contain.
        if (!value || *value != *value) return kWhite;
        c[i] = *value;
    }
    return {c[0], c[1], c[2], c[3]};
}

// Gives -1 for a character that is not a hex digit; callers must test for it before combining two
// digits.
int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

LogicEvaluator& storeEvaluator() {
    static LogicEvaluator evaluator;
    return evaluator;
}

} // namespace

EnvironmentController::EnvironmentController() = default;
EnvironmentController::~EnvironmentController() = default;

EnvironmentController& EnvironmentController::instance() {
    static EnvironmentController store;
    return store;
}

// front() and back() on an empty vector are undefined, so both layer accessors call this first.
// Reads do without it: a search over no layers simply finds nothing.
void EnvironmentController::ensureLayer() {
    if (envStack.empty()) envStack.emplace_back();
}

EnvironmentController::Layer& EnvironmentController::globalEnvironment() {
    ensureLayer();
    return envStack.back();
}

// With a single layer this is the same one as globalEnvironment(). A reference from either
// accessor must not be kept across push(), pop() or reset(), which move or destroy the layers.
EnvironmentController::Layer& EnvironmentController::environment() {
    ensureLayer();
    return envStack.front();
}

void EnvironmentController::addEnvironmentValueForKey(std::optional<std::string_view> configValue,
                                                      std::string_view key, bool global) {
    EnvironmentController& store = instance();
    Layer& layer = global ? store.globalEnvironment() : store.environment();
    std::optional<std::string> value;
    // Copied before the entry is touched, so a view into the value being replaced can still be
    // read. A none is stored as an entry of its own, and in an inner layer it hides the value of
    // an outer one.
    if (configValue) value.emplace(*configValue);
    auto it = layer.find(key);
    if (it != layer.end())
        it->second = std::move(value);
    else
        layer.emplace(asciiLowercase(key), std::move(value));
    store.clearCache();
}

void EnvironmentController::addEnvironmentVariables(const Entries& newEntries, bool global) {
    EnvironmentController& store = instance();
    Layer& layer = global ? store.globalEnvironment() : store.environment();
    // Keys that differ only in case share one entry, and the last in map order wins: with "Lives"
    // and "lives", capitals sort first, so the value of "lives" stays.
    for (const auto& [key, value] : newEntries) {
        auto it = layer.find(key);
        if (it != layer.end())
            it->second = value;
        else
            layer.emplace(asciiLowercase(key), value);
    }
    // Once for the whole batch, after the last write.
    store.clearCache();
}

void EnvironmentController::push() {
    EnvironmentController& store = instance();
    // On an empty store the new layer is the only one, and so the global layer as well.
    store.envStack.insert(store.envStack.begin(), Layer{});
    store.clearCache();
}

// Drops the innermost layer, so values it was hiding can be read again. A pop() without a matching
// push() changes nothing.
void EnvironmentController::pop() {
    EnvironmentController& store = instance();
    if (store.envStack.size() > 1) {
        store.envStack.erase(store.envStack.begin());
        store.clearCache();
    }
}

// A cached result may come from any layer, so a change to one layer empties these caches as a
// whole. Code that writes through the references of globalEnvironment() or environment() must call
// this itself, or the getters go on returning the old results.
void EnvironmentController::clearCache() {
    // Boot scripts write thousands of values in a row: an empty cache costs nothing to keep empty.
    cachedBools.clear();
    cachedInts.clear();
    cachedFloats.clear();
    cachedDoubles.clear();
    cachedAnimationCurves.clear();
}

void EnvironmentController::reset() {
    EnvironmentController& store = instance();
    store.envStack.clear();
    store.clearCache();
    // Destroys the lists that earlier list getters handed out by reference; no such reference may
    // be used after this.
    store.cachedStringList.clear();
    store.cachedIntList.clear();
    store.cachedFloatList.clear();
    store.cachedDoubleList.clear();
}

size_t EnvironmentController::layerCount() {
    return instance().envStack.size();
}

// Null means that no layer has the key; a pointer to a none means that the nearest layer with the
// key holds no value, and the search does not go on past it. Use the pointer before the store
// changes again.
const std::optional<std::string>* EnvironmentController::find(std::string_view key) const {
    for (const Layer& layer : envStack) {
        auto it = layer.find(key);
        if (it != layer.end()) return &it->second;
    }
    return nullptr;
}

// Gives a copy, and folds "no such key" and "key without a value" into the same none.
std::optional<std::string> EnvironmentController::objectForKey(std::string_view key) {
    const std::optional<std::string>* value = instance().find(key);
    return value ? *value : std::nullopt;
}

std::optional<std::string> EnvironmentController::objectForLowercaseKey(std::string_view lowerKey) {
    return objectForKey(lowerKey);
}

std::optional<std::string> EnvironmentController::objectForUnchangedCaseKey(std::string_view key) {
    // Stored keys are lower-case, so a key with capitals finds nothing.
    for (const Layer& layer : instance().envStack) {
        auto it = layer.find(key);
        // The lookup ignores case, so this exact comparison is what turns "Lives" away when
        // "lives" is stored.
        if (it != layer.end() && it->first == key) return it->second;
    }
    return std::nullopt;
}

std::optional<std::string> EnvironmentController::stringForKey(std::string_view key) {
    return objectForKey(key);
}

// The fallback also covers a key stored without a value. An empty text counts as a value and is
// returned as it is.
std::string EnvironmentController::stringForKey(std::string_view key, std::string_view fallback) {
    const std::optional<std::string>* value = instance().find(key);
    return value && *value ? **value : std::string(fallback);
}

template <class T, class Parse>
T EnvironmentController::cachedScalar(KeyCache<T>& cache, std::string_view key, Parse parse) {
    // A hit skips the layers and the parsing. The result is returned by value because entries move
    // when the cache grows.
    if (const T* hit = cache.find(key)) return *hit;
    const std::optional<std::string>* raw = find(key);
    T value = parse(raw && *raw ? MathfExtensions::Text(**raw) : MathfExtensions::Text());
    // The result for a missing key is cached too, so repeated reads of an unset key stay cheap;
    // the write that sets it later clears the cache. One cache must be used with one parser, as
    // the key alone identifies the result.
    cache.insert(key, value);
    return value;
}

// Whole numbers only: "12.0" gives 12 and "1,000" gives 1000, while "12.5" and text that is not a
// number give 0.
int EnvironmentController::intForKey(std::string_view key) {
    EnvironmentController& s = instance();
    return s.cachedScalar(s.cachedInts, key,
                          [](MathfExtensions::Text t) { return MathfExtensions::parseInt(t, 0); });
}

float EnvironmentController::floatForKey(std::string_view key) {
    EnvironmentController& s = instance();
    return s.cachedScalar(s.cachedFloats, key,
                          [](MathfExtensions::Text t) { return MathfExtensions::parseFloat(t, 0.0f); });
}

double EnvironmentController::doubleForKey(std::string_view key) {
    EnvironmentController& s = instance();
    return s.cachedScalar(s.cachedDoubles, key,
                          [](MathfExtensions::Text t) { return MathfExtensions::parseDouble(t, 0.0); });
}

bool EnvironmentController::boolForKey(std::string_view key) {
    EnvironmentController& s = instance();
    return s.cachedScalar(s.cachedBools, key,
                          [](MathfExtensions::Text t) { return MathfExtensions::parseBool(t, false); });
}

template <class T, class Parse>
const std::vector<T>& EnvironmentController::cachedList(Cache<std::vector<T>>& cache, std::string_view key,
                                                        Parse parse) {
    // Shared by all missing keys of one element type, so a reference can be returned without
    // storing anything under the key.
    static const std::vector<T> empty;
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    const std::optional<std::string>* raw = find(key);
    if (!raw || !*raw) return empty;
    // Later writes do not reach this entry: after a first read of "1|2", setting the key to "3"
    // still gives 1 and 2 until reset().
    return cache.emplace(asciiLowercase(key), parse(**raw)).first->second;
}

const std::vector<std::string>& EnvironmentController::stringListForKey(std::string_view key) {
    EnvironmentController& s = instance();
    return s.cachedList(s.cachedStringList, key, parseConfigStringArray);
}

const std::vector<int>& EnvironmentController::intListForKey(std::string_view key) {
    EnvironmentController& s = instance();
    return s.cachedList(s.cachedIntList, key, parseConfigIntArray);
}

const std::vector<float>& EnvironmentController::floatListForKey(std::string_view key) {
    EnvironmentController& s = instance();
    return s.cachedList(s.cachedFloatList, key, parseConfigFloatArray);
}

const std::vector<double>& EnvironmentController::doubleListForKey(std::string_view key) {
    EnvironmentController& s = instance();
    return s.cachedList(s.cachedDoubleList, key, parseConfigDoubleArray);
}

std::vector<std::string> EnvironmentController::parseConfigStringArray(std::string_view raw) {
    return splitList<std::string>(raw, [](std::string_view piece) { return std::string(piece); });
}

// An element that does not read becomes 0 instead of being dropped: "1|x|3" gives 1, 0, 3.
std::vector<int> EnvironmentController::parseConfigIntArray(std::string_view raw) {
    return splitList<int>(raw, [](std::string_view piece) { return MathfExtensions::parseInt(piece, 0); });
}

std::vector<float> EnvironmentController::parseConfigFloatArray(std::string_view raw) {
    return splitList<float>(raw,
                            [](std::string_view piece) { return MathfExtensions::parseFloat(piece, 0.0f); });
}

std::vector<double> EnvironmentController::parseConfigDoubleArray(std::string_view raw) {
    return splitList<double>(raw,
                             [](std::string_view piece) { return MathfExtensions::parseDouble(piece, 0.0); });
}

engine::Color EnvironmentController::colorForKey(std::string_view key) {
    return colorWithString(stringForKey(key));
}

// Tries the forms in a fixed order: '#', built-in name, alias, components. Built-in names are
// compared exactly, so "Red" is not one of them, and an alias cannot override a built-in name.
engine::Color EnvironmentController::colorWithString(std::optional<std::string_view> colorString) {
    if (!colorString) return kWhite;
    std::string_view text = *colorString;
    if (!text.empty() && text[0] == '#') return hexColor(text);

    struct Named {
        std::string_view name;
        engine::Color color;
    };
    static const Named kNamed[] = {
        {"clear", {0, 0, 0, 0}},
        {"black", {0, 0, 0, 1}},
        {"white", {1, 1, 1, 1}},
        {"purple", {1, 0, 1, 1}},
        {"orange", {1, 0.5f, 0, 1}},
        {"green", {0, 1, 0, 1}},
        {"blue", {0, 0, 1, 1}},
        {"red", {1, 0, 0, 1}},
        {"yellow", {1, 235.0f / 255.0f, 4.0f / 255.0f, 1}},
        {"grey", {0.5f, 0.5f, 0.5f, 1}},
        {"gray", {0.5f, 0.5f, 0.5f, 1}},
    };
    for (const Named& named : kNamed)
        if (named.name == text) return named.color;

    std::optional<std::string> alias = stringForKey("color name " + std::string(text));
    // The alias is read as components and not looked up again: an alias holding "1,0.5,0" gives
    // that colour, one holding "red" gives white.
    return colorFromComponents(alias ? std::string_view(*alias) : text);
}

engine::Color EnvironmentController::hexColor(std::string_view colorString) {
    // This and colorWithString call each other, but on opposite conditions of the leading '#', so
    // the calls cannot go round in a circle.
    if (colorString.empty() || colorString[0] != '#') return colorWithString(colorString);
    if (colorString.size() != 7) return kWhite;
    float c[3];
    for (int i = 0; i < 3; ++i) {
        // Digit pairs start at positions 1, 3 and 5. For "#ff8000" they give 255, 128 and 0, which
        // become 1, about 0.502 and 0.
        int hi = hexValue(colorString[1 + i * 2]);
        int lo = hexValue(colorString[2 + i * 2]);
        if (hi < 0 || lo < 0) return kWhite;
        c[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return {c[0], c[1], c[2], 1};
}

// The result has the "r,g,b,a" form that colorWithString reads back, to the precision of
// formatFloat.
std::string EnvironmentController::stringWithColor(const engine::Color& theColor) {
    return MathfExtensions::formatFloat(theColor.r) + "," + MathfExtensions::formatFloat(theColor.g) + "," +
           MathfExtensions::formatFloat(theColor.b) + "," + MathfExtensions::formatFloat(theColor.a);
}

std::optional<engine::AnimationCurve> EnvironmentController::animationCurveForKey(std::string_view key) {
    EnvironmentController& s = instance();
    // A hit may hold a none, which is an answer too: a malformed curve is parsed and logged once,
    // then again only after the cache has been cleared.
    if (const auto* hit = s.cachedAnimationCurves.find(key)) return *hit;

    std::optional<engine::AnimationCurve> result;
    const std::optional<std::string>* raw = s.find(key);
    if (raw && *raw && !(*raw)->empty()) {
        engine::AnimationCurve curve;
        std::vector<std::string_view> frames = splitAt(**raw, '|');
        bool ok = true;
        for (size_t i = 0; i < frames.size(); ++i) {
            std::vector<std::string_view> parts = splitAt(frames[i], ',');
            // Fields after the fourth are ignored. A field that is present but not a number counts
            // as 0 and does not fail the curve.
            if (parts.size() < 4) {
                TDebug::LogError(
                    "[EnviromentController] Could not parse AnimationCurve for key '" + std::string(key) +
                    "' because the Keyframe at index '" + std::to_string(i) +
                    "' does not have at least 4 values (actual: " + std::to_string(parts.size()) + ")");
                ok = false;
                break;
            }
            curve.addKey(engine::Keyframe{
                MathfExtensions::parseFloat(parts[0], 0), MathfExtensions::parseFloat(parts[1], 0),
                MathfExtensions::parseFloat(parts[2], 0), MathfExtensions::parseFloat(parts[3], 0)});
        }
        // One short keyframe discards the whole curve, including the keys already added, so
        // callers do not get a partial one.
        if (ok) result = std::move(curve);
    }
    s.cachedAnimationCurves.insert(key, result);
    return result;
}

// Read from the store at each call. A name outside the four below, such as "steam", gives Unknown,
// just as a missing value does.
EnvironmentMarketplace EnvironmentController::marketplace() {
    std::optional<std::string> value = stringForKey(kMarketplaceForLinkingKey);
    if (!value) return EnvironmentMarketplace::Unknown;
    // A flag or a setting may give the name in any case ("Google").
    const std::string name = asciiLowercase(*value);
    if (name == "ios") return EnvironmentMarketplace::iOS;
    if (name == "tvos") return EnvironmentMarketplace::tvOS;
    if (name == "google") return EnvironmentMarketplace::GooglePlay;
    if (name == "amazon") return EnvironmentMarketplace::Amazon;
    return EnvironmentMarketplace::Unknown;
}

int EnvironmentController::evaluateString(std::string_view raw) {
    // A variable set to "-3" counts as 0, and so does one that is unset or holds a fraction such
    // as "2.5", because intForKey gives 0 for these.
    return storeEvaluator().evaluateString(raw, [](std::string_view name) {
        return std::max(0, intForKey(name)); // the store lower-cases the name
    });
}
