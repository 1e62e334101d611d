#include "foundation/sheets/GoogleDocConfig.h"

#include "engine/core/GameObject.h"
#include "foundation/config/CaseInsensitive.h"
#include "foundation/config/EnvironmentController.h"
#include "foundation/config/MathfExtensions.h"
#include "foundation/downloads/DownloadHelper.h"
#include "foundation/files/SystemHelper.h"
#include "foundation/log/TDebug.h"
#include "foundation/sheets/ConfigurationPackage.h"

#include <exception>
#include <filesystem>
#include <memory>

namespace {

std::string_view trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(blanks) - first + 1);
}

// A decimal integer and nothing else: a reply or file that merely contains digits is not a version.
std::optional<int> strictVersion(std::string_view raw) {
    const std::string_view text = trimmed(raw);
    if (text.empty() || text.size() > 11) return std::nullopt;
    size_t digitsFrom = text[0] == '-' ? 1 : 0;
    if (digitsFrom == text.size()) return std::nullopt;
    for (size_t i = digitsFrom; i < text.size(); ++i)
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
    return MathfExtensions::tryParseInt(text);
}

bool isWebAddress(std::string_view url) {
    const std::string lower = asciiLowercase(url);
    return (lower.starts_with("http://") && lower.size() > 7) ||
           (lower.starts_with("https://") && lower.size() > 8);
}

} // namespace

std::string GoogleDocConfig::configFile() {
    const std::string name = configurationName();
    if (hasUsableName()) {
        const std::string path = localConfigCacheFilepath();
        std::error_code ec;
        if (std::filesystem::exists(path, ec)) {
            if (std::optional<std::string> cached = SystemHelper::stringWithContentsOfFile(path)) {
                const std::optional<std::string> versionText =
                    SystemHelper::stringWithContentsOfFile(localConfigVersionFilepath());
                const std::optional<int> cachedVersion =
                    versionText ? strictVersion(*versionText) : std::optional<int>{};
                std::string shown = "unknown";
                if (cachedVersion) {
                    shown = std::to_string(*cachedVersion);
                    EnvironmentController::addEnvironmentValueForKey(shown,
                                                                     "configurationFileLoaded_" + configID);
                } else {
                    TDebug::LogWarning("[S3 CONFIG] The cached " + name + " has no readable version.");
                }
                TDebug::LogRed("Loading locally saved configs for " + name + " version: " + shown);
                return std::move(*cached);
            }
            TDebug::LogWarning("[S3 CONFIG] The cached " + name +
                               " is empty or unreadable; using the shipped one.");
        }
    } else {
        TDebug::LogError("[S3 CONFIG] \"" + name +
                         "\" is not a plain file name; the configuration is never cached.");
    }
    TDebug::LogRed("Loading factory configs for " + name);
    return localConfigFile.text;
}

std::string GoogleDocConfig::localConfigCacheFilepath() const {
    return SystemHelper::documentFilePath(configurationName());
}

std::string GoogleDocConfig::localConfigVersionFilepath() const {
    return SystemHelper::documentFilePath(configurationName() + "_version");
}

void GoogleDocConfig::getLatestConfigFromCloud(Action onComplete) {
    if (_isBootstrapped || checking_) return;

    // Whatever happens later (a failure after the download has started included), the caller
    // hears of it once.
    auto called = std::make_shared<bool>(false);
    Action completeOnce = [called, onComplete = std::move(onComplete)] {
        if (*called) return;
        *called = true;
        if (!onComplete) return;
        try {
            onComplete();
        } catch (const std::exception& e) {
            TDebug::LogError(std::string("[S3 CONFIG] The completion failed: ") + e.what());
        } catch (...) {
            TDebug::LogError("[S3 CONFIG] The completion failed");
        }
    };

    if (serverUrl().empty()) {
        TDebug::Log("[S3 CONFIG] No configuration server is set for " + configurationName() +
                    "; using the local configuration.");
        loadSafely();
        _isBootstrapped = true;
        completeOnce();
        return;
    }

    if (versionParts().size() < 3)
        TDebug::LogWarning("[S3 CONFIG] The bundle version \"" + bundleVersion() +
                           "\" has fewer than three parts; the missing ones read as 0.");
    TDebug::LogGreen("[S3 CONFIG] " + gameObject()->name() + " bundle version to check: " + bundleVersion());
    checking_ = true;
    FailureAction onFailure = [this, completeOnce](const std::string& reason) {
        failure(reason, completeOnce);
    };
    downloadManifest(completeOnce, onFailure);
}

void GoogleDocConfig::downloadManifest(Action onComplete, FailureAction onFailure) {
    const std::string url = manifestUrl();
    TDebug::LogGreen("[S3 CONFIG] Downloading manifest: " + url);
    DownloadHelper::download(
        this, url,
        [this, onComplete, onFailure](const std::string&, const platform::HttpResponse& response) {
            version = versionFromManifest(response.body).value_or(0);
            startRoutine(downloadCloudConfig(onComplete, onFailure));
        },
        [onFailure](const std::string&, const std::string& message) { onFailure(message); },
        "downloadManifest", manifestTimeout, manifestMaxBytes);
}

engine::Routine GoogleDocConfig::downloadCloudConfig(Action onComplete, FailureAction onFailure) {
    if (version < 0) {
        TDebug::LogLtBlue("[ASSET BUNDLE] failed to get version");
        onFailure("Failed to get version number from manifest.");
        co_return;
    }
    const int minor = minorVersionNumber();
    if (version < minor) {
        TDebug::LogLtBlue("[ASSET BUNDLE] asset version:" + std::to_string(version) +
                          " is older than our minor version:" + std::to_string(minor));
        onFailure("Asset version is too old.");
        co_return;
    }
    downloadConfiguration(onComplete, onFailure);
    // The game goes on with what it has; the newer copy is loaded when it arrives.
    checking_ = false;
    _isBootstrapped = true;
    onComplete();
}

void GoogleDocConfig::downloadConfiguration(Action onComplete, FailureAction onFailure) {
    const std::string url = configurationUri();
    TDebug::LogGreen("[S3 CONFIG] Downloading manifest: " + url);
    DownloadHelper::download(
        this, url,
        [this, onComplete, onFailure](const std::string&, const platform::HttpResponse& response) {
            receiveConfiguration(response.body, onComplete, onFailure);
        },
        [onFailure](const std::string&, const std::string& message) {
            TDebug::LogLtBlue("[ASSET BUNDLE] www download error:" + message);
            onFailure("WWW download had an error:" + message);
        },
        "downloadConfiguration", configurationTimeout, configurationMaxBytes);
}

void GoogleDocConfig::receiveConfiguration(const std::string& body, const Action&,
                                           const FailureAction& onFailure) {
    TDebug::LogLtBlue("[ASSET BUNDLE] www download complete");
    const std::optional<ConfigurationPackage> package = ConfigurationPackage::fromText(body);
    TDebug::LogLtBlue("[ASSET BUNDLE] www download: " +
                      (package ? "a package of " + std::to_string(package->assets().size()) + " asset(s), " +
                                     std::to_string(body.size()) + " bytes"
                               : std::string("null")));
    if (!package) {
        TDebug::LogLtBlue("[ASSET BUNDLE] null bundle. getting out.");
        onFailure("Error loading bundle. Failing..");
        return;
    }
    const std::string name = configurationName();
    const std::string* text = package->textAsset(localConfigFile.name);
    if (text == nullptr || trimmed(*text).empty()) {
        TDebug::LogLtBlue("[ASSET BUNDLE] the package holds no text named \"" + localConfigFile.name + "\".");
        onFailure("The package holds no configuration text.");
        return;
    }
    if (!hasUsableName()) {
        onFailure("\"" + name + "\" is not a plain file name.");
        return;
    }
    if (!SystemHelper::saveStringToFile(*text, localConfigCacheFilepath())) {
        onFailure("The configuration could not be cached.");
        return;
    }
    if (!SystemHelper::saveStringToFile(std::to_string(version), localConfigVersionFilepath()))
        TDebug::LogError("[S3 CONFIG] The version of the cached " + name + " could not be saved.");
    TDebug::LogRed("Loading " + name + " version " + std::to_string(version) + " from cloud");
    loadSafely();
}

void GoogleDocConfig::failure(const std::string& reason, const Action& onComplete) {
    TDebug::LogWarning("[S3 CONFIG] " + reason);
    TDebug::LogRed("Cloud " + configurationName() + " failed to download.");
    loadSafely();
    checking_ = false;
    _isBootstrapped = true;
    onComplete();
}

void GoogleDocConfig::loadSafely() {
    try {
        loadConfiguration();
    } catch (const std::exception& e) {
        TDebug::LogError("[S3 CONFIG] Loading " + configurationName() + " failed: " + e.what());
    } catch (...) {
        TDebug::LogError("[S3 CONFIG] Loading " + configurationName() + " failed");
    }
}

std::optional<int> GoogleDocConfig::versionFromManifest(std::string_view body) const {
    std::optional<int> parsed = strictVersion(body);
    if (!parsed)
        TDebug::LogWarning("[S3 CONFIG] The manifest at " + manifestUrl() +
                           " does not hold a version number; it reads as version 0.");
    return parsed;
}

bool GoogleDocConfig::hasUsableName() const {
    const std::string name = configurationName();
    return !name.empty() && name != "." && name != ".." &&
           name.find_first_of(std::string_view("/\\\0", 3)) == std::string::npos;
}

std::string GoogleDocConfig::serverUrl() const {
    std::string url = configurationUrl;
    if (url.empty()) url = EnvironmentController::stringForKey(configurationUrlKey, "");
    if (url.empty()) return {};
    if (!isWebAddress(url)) {
        TDebug::LogWarning("[S3 CONFIG] The configuration server \"" + url +
                           "\" is not an http(s) address; ignoring it.");
        return {};
    }
    return url;
}

std::vector<std::string> GoogleDocConfig::versionParts() const {
    std::vector<std::string> parts;
    const std::string text = bundleVersion();
    size_t from = 0;
    while (true) {
        const size_t dot = text.find('.', from);
        parts.push_back(text.substr(from, dot == std::string::npos ? std::string::npos : dot - from));
        if (dot == std::string::npos) break;
        from = dot + 1;
    }
    return parts;
}

std::string GoogleDocConfig::majorVersionNumber() const {
    std::vector<std::string> parts = versionParts();
    parts.resize(std::max<size_t>(parts.size(), 2));
    for (size_t i = 0; i < 2; ++i)
        if (parts[i].empty()) parts[i] = "0";
    return parts[0] + "." + parts[1];
}

int GoogleDocConfig::minorVersionNumber() const {
    const std::vector<std::string> parts = versionParts();
    if (parts.size() < 3) return 0;
    return MathfExtensions::parseInt(std::optional<std::string_view>(parts[2]), 0);
}

std::string GoogleDocConfig::manifestUrl() const {
    return formatUrl({serverUrl(), majorVersionNumber(), std::string("manifest")});
}

std::string GoogleDocConfig::configurationUri() const {
    return formatUrl({serverUrl(), majorVersionNumber(), currentPlatform(), configurationName()});
}

std::string GoogleDocConfig::formatUrl(const std::vector<std::optional<std::string>>& list) {
    std::string url;
    for (size_t i = 0; i < list.size(); ++i) {
        std::string part;
        if (list[i]) {
            part = *list[i];
        } else {
            TDebug::LogWarning("URL parameter " + std::to_string(i) + "is null, this may break the URL");
            part = "UNKNOWN_PARAMETER";
        }
        url += part;
        if (i + 1 < list.size() && !part.ends_with('/')) url += '/';
    }
    return url;
}
