#pragma once
// A configuration that ships with the game as a text and can be replaced by a newer copy from a
// server. Under the server's base URL, for the game's major version M (the first two parts of the
// bundle version):
//   <base>/M/manifest                          the newest configuration version, a decimal integer
//   <base>/M/<platform>/<configurationName>    a ConfigurationPackage holding a text asset named
//                                              like localConfigFile
// A version not older than the game's minor version (the third part) is downloaded, cached in the
// documents folder under configurationName (its version beside it, in configurationName +
// "_version") and loaded; the cache wins over the shipped text from then on.
//
// The base URL is configurationUrl, else the setting "remoteConfigurationUrl" (at boot, before the
// configuration step has run, that means a build-time flag: "-remoteConfigurationUrl https://...").
// With neither, nothing is downloaded and the local text is loaded. Replies are untrusted: a
// manifest that is not a decimal number is logged and reads as version 0; a body that is not a
// package or lacks the asset, and an empty text, are logged and fall back to the cached or shipped
// text; the cache is only ever replaced by a whole, valid configuration.
//
// A subclass names the configuration, gives the game's version and platform, and loads. Main
// thread only.

#include "engine/core/Component.h"
#include "engine/core/Routine.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

class GoogleDocConfig : public engine::Component {
public:
    // The text shipped with the game; its name is also the asset looked up in a package.
    struct TextAsset {
        std::string name;
        std::string text;
    };
    using Action = std::function<void()>;
    using FailureAction = std::function<void(const std::string& reason)>;

    static constexpr std::string_view configurationUrlKey = "remoteConfigurationUrl";
    static constexpr float manifestTimeout = 5.0f;
    static constexpr float configurationTimeout = 10.0f;
    // A manifest is a version number; the configuration is the game's whole text.
    static constexpr size_t manifestMaxBytes = 64u << 10;
    static constexpr size_t configurationMaxBytes = 1u << 20;

    // Scene data.
    TextAsset localConfigFile;
    std::string configID = "config";
    std::string configurationUrl;

    // The version the manifest named; -1 until one was read.
    int version = -1;

    // Loads whatever configFile() gives.
    virtual void loadConfiguration() = 0;
    // The file and asset name of the configuration: a plain file name.
    virtual std::string configurationName() const = 0;
    virtual bool shouldLoadFromCloud() = 0;
    // The game's version text, "major.minor.patch"-like ("1.4.2").
    virtual std::string bundleVersion() const = 0;
    // The platform part of the configuration URL.
    virtual std::string currentPlatform() const { return {}; }

    // The cached copy when there is a readable one, else the shipped text.
    std::string configFile();
    std::string localConfigCacheFilepath() const;
    std::string localConfigVersionFilepath() const;

    // The manifest check and download. onComplete runs once: when the configuration download
    // has started, or after a failure has loaded the local text. Calls after the first do nothing.
    void getLatestConfigFromCloud(Action onComplete);
    bool isBootstrapped() const { return _isBootstrapped; }

    void downloadManifest(Action onComplete, FailureAction onFailure);
    engine::Routine downloadCloudConfig(Action onComplete, FailureAction onFailure);
    void downloadConfiguration(Action onComplete, FailureAction onFailure);

    // The base URL in use; empty when none is set or it is not an http(s) address.
    std::string serverUrl() const;
    std::string manifestUrl() const;
    std::string configurationUri() const;
    std::string majorVersionNumber() const;
    int minorVersionNumber() const;
    // The parts joined with "/" (none added after a part that ends with one, nor after the last);
    // a missing part reads as "UNKNOWN_PARAMETER", with a warning.
    static std::string formatUrl(const std::vector<std::optional<std::string>>& list);

private:
    // Reads the manifest reply; the version, or none (logged) when it is not one.
    std::optional<int> versionFromManifest(std::string_view body) const;
    void receiveConfiguration(const std::string& body, const Action& onComplete,
                              const FailureAction& onFailure);
    void failure(const std::string& reason, const Action& onComplete);
    void loadSafely();
    bool hasUsableName() const;
    std::vector<std::string> versionParts() const;

    bool _isBootstrapped = false;
    // The manifest is on its way: a second call must not start another check.
    bool checking_ = false;
};
