#pragma once
// The configuration store: tuning values as texts under case-insensitive keys, filled at boot by
// the build-time flags, the configuration scripts and the remote settings, read everywhere through
// typed getters. A missing value reads as 0, false or none, so nothing fails for lack of a tuning
// value.
//
// Values live in a stack of layers (position 0 innermost, the last one global) so that values can
// be scoped with push()/pop(). Parsed scalars and curves are cached until the next write; parsed
// lists are cached for the rest of the run (the first read of a list key wins), and are handed out
// read-only so that no caller can change what the next caller sees.
//
// A key read in more than one place is declared once, in the config/ header of the lowest layer
// that reads it (kMarketplaceForLinkingKey in foundation/config/FoundationTuningKeys.h).
//
// One store per process, created on first use. Main thread only.

#include "engine/core/AnimationCurve.h"
#include "engine/core/Color.h"
#include "foundation/config/CaseInsensitive.h"
#include "foundation/config/EnvironmentMarketplace.h"
#include "foundation/config/KeyCache.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

class LogicEvaluator;

class EnvironmentController {
public:
    // One layer: lower-cased key -> value (a value may be none).
    using Layer = std::unordered_map<std::string, std::optional<std::string>, CaseInsensitiveHash,
                                     CaseInsensitiveEqual>;
    using Entries = std::map<std::string, std::optional<std::string>, std::less<>>;

    static EnvironmentController& instance();

    // Writes go to the global layer unless `global` is false (then to the innermost layer).
    static void addEnvironmentValueForKey(std::optional<std::string_view> configValue, std::string_view key,
                                          bool global = true);
    static void addEnvironmentVariables(const Entries& newEntries, bool global = true);

    Layer& globalEnvironment();
    Layer& environment();
    static void push();
    // The global layer is never removed.
    static void pop();
    // Empties the scalar and curve caches (the list caches stay).
    void clearCache();
    // Forgets every layer and every cache: a store as on first use (tests, full restarts).
    static void reset();
    static size_t layerCount();

    static std::optional<std::string> objectForKey(std::string_view key);
    static std::optional<std::string> objectForLowercaseKey(std::string_view lowerKey);
    static std::optional<std::string> objectForUnchangedCaseKey(std::string_view key);

    static std::optional<std::string> stringForKey(std::string_view key);
    // The value, or `fallback` when the key has none.
    static std::string stringForKey(std::string_view key, std::string_view fallback);
    static int intForKey(std::string_view key);
    static float floatForKey(std::string_view key);
    static double doubleForKey(std::string_view key);
    static bool boolForKey(std::string_view key);

    // '|'-separated lists, each piece trimmed (empty pieces stay). A key without a value gives an
    // empty list, which is not cached, so the list is read once the value arrives. The reference
    // stays valid until reset().
    static const std::vector<std::string>& stringListForKey(std::string_view key);
    static const std::vector<int>& intListForKey(std::string_view key);
    static const std::vector<float>& floatListForKey(std::string_view key);
    static const std::vector<double>& doubleListForKey(std::string_view key);

    static std::vector<std::string> parseConfigStringArray(std::string_view raw);
    static std::vector<int> parseConfigIntArray(std::string_view raw);
    static std::vector<float> parseConfigFloatArray(std::string_view raw);
    static std::vector<double> parseConfigDoubleArray(std::string_view raw);

    // Not cached. None gives white; see colorWithString.
    static engine::Color colorForKey(std::string_view key);
    // "#rrggbb", a colour name ("clear", "black", "white", "purple", "orange", "green", "blue",
    // "red", "yellow", "grey"/"gray"), an alias under "color name " + text, or "r,g,b[,a]".
    // Anything that does not read gives white.
    static engine::Color colorWithString(std::optional<std::string_view> colorString);
    static engine::Color hexColor(std::string_view colorString);
    static std::string stringWithColor(const engine::Color& theColor);

    // "time,value,inTangent,outTangent|..."; none for a missing, empty or malformed value.
    static std::optional<engine::AnimationCurve> animationCurveForKey(std::string_view key);

    static EnvironmentMarketplace marketplace();

    // The integer expression with every variable read as max(0, intForKey(name)).
    static int evaluateString(std::string_view raw);

private:
    EnvironmentController();
    ~EnvironmentController();
    EnvironmentController(const EnvironmentController&) = delete;
    EnvironmentController& operator=(const EnvironmentController&) = delete;

    template <class T>
    using Cache = std::unordered_map<std::string, T, CaseInsensitiveHash, CaseInsensitiveEqual>;

    template <class T, class Parse> T cachedScalar(KeyCache<T>& cache, std::string_view key, Parse parse);
    template <class T, class Parse>
    const std::vector<T>& cachedList(Cache<std::vector<T>>& cache, std::string_view key, Parse parse);
    const std::optional<std::string>* find(std::string_view key) const;
    void ensureLayer();

    std::vector<Layer> envStack;
    KeyCache<bool> cachedBools;
    KeyCache<int> cachedInts;
    KeyCache<float> cachedFloats;
    KeyCache<double> cachedDoubles;
    KeyCache<std::optional<engine::AnimationCurve>> cachedAnimationCurves;
    // Lists stay node-based: the references handed out must survive later inserts.
    Cache<std::vector<std::string>> cachedStringList;
    Cache<std::vector<int>> cachedIntList;
    Cache<std::vector<float>> cachedFloatList;
    Cache<std::vector<double>> cachedDoubleList;
};
