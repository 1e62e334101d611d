#pragma once
// The scenery behind the fight: five copies of the current background laid edge to edge under
// this object, and the background's ambient sound loop ("AMBIENT_" + its short name).
#include "foundation/singletons/SingletonComponent.h"

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace engine {
class Picture;
}

class BackgroundManager : public SingletonComponent<BackgroundManager> {
public:
    using Asset = std::shared_ptr<engine::Picture>;
    static constexpr int kSortingOrder = -10;

    // Scene data.
    float HeightOffset = 0;
    float PixelsPerUnit = 100;
    std::vector<Asset> AllBackgrounds;

    // Unknown names are logged and change nothing.
    void SwitchToBackground(std::string_view backgroundName);
    void SwitchToBackground(const Asset& backgroundAsset);
    const Asset& CurrentBackground() const { return currentBackground_; }
    const std::string& currentAmbientKey() const { return currentAmbientKey_; }
    std::vector<std::string> backgroundNames() const;

    static std::string ambientKeyFor(std::string_view backgroundName);
    void stopAmbient();

    void start() override;
    void onDestroy() override;

private:
    void playAmbient();

    std::unordered_map<std::string, Asset> backgroundNameMapping_;
    std::string currentAmbientKey_;
    Asset currentBackground_;
    bool observing_ = false;
};
