/*
 * Switching by name looks the picture up in a map filled on first use and hands it to the overload
 * that takes a picture. That one replaces the tiles under this object, then lets the ambient loop
 * follow the new picture. The loop also ends on kGameOver, which is observed from start until
 * onDestroy.
 */
#include "gameplay/scenery/BackgroundManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/render/Picture.h"
#include "engine/core/render/VectorRenderer.h"
#include "foundation/bus/NotificationServer.h"
#include "foundation/helpers/StringExtensions.h"
#include "foundation/log/TDebug.h"
#include "fx/audio/SoundController.h"
#include "gameplay/avatar/AvatarText.h"
#include "gameplay/bus/GameplayMessages.h"
#include "gameplay/scenery/AssetName.h"

void BackgroundManager::start() {
    NotificationServer::instance().addObserver(this, kGameOver,
                                               Notification::SimpleAction([this] { stopAmbient(); }));
    observing_ = true;
}

void BackgroundManager::onDestroy() {
    if (observing_) NotificationServer::instance().removeObserver(this, kGameOver);
    observing_ = false;
}

std::vector<std::string> BackgroundManager::backgroundNames() const {
    std::vector<std::string> names;
    for (const Asset& background : AllBackgrounds)
        if (background) names.push_back(assetName(background.get()));
    return names;
}

void BackgroundManager::SwitchToBackground(std::string_view backgroundName) {
    // Filled once, so pictures added to AllBackgrounds afterwards are not found by name; of two
    // with the same name the later one wins.
    if (backgroundNameMapping_.empty())
        for (const Asset& background : AllBackgrounds)
            if (background) backgroundNameMapping_[assetName(background.get())] = background;
    auto found = backgroundNameMapping_.find(StringExtensions::LowerCased(backgroundName));
    if (found == backgroundNameMapping_.end()) {
        TDebug::LogError("[BackgroundManager] Failed to find the background asset named: " +
                         std::string(backgroundName));
        return;
    }
    SwitchToBackground(found->second);
}

void BackgroundManager::SwitchToBackground(const Asset& backgroundAsset) {
    currentBackground_ = backgroundAsset;
    engine::GameObject* self = gameObject();
    // Counting down keeps the remaining indexes valid if destroying a child takes it out of the
    // list at once.
    for (size_t i = self->childCount(); i-- > 0;)
        engine::destroy(self->child(i));

    // Half the picture's width in world units: 1080 wide at 100 pixels per unit gives 5.4, so the
    // tiles sit 10.8 apart, from -21.6 to 21.6.
    const float halfWidth = backgroundAsset ? backgroundAsset->nativeSize().x / PixelsPerUnit * 0.5f : 0.0f;
    for (int i = -2; i <= 2; ++i) {
        engine::GameObject* tile = engine::GameObject::create("Background_" + std::to_string(i + 3), self);
        tile->transform()->setLocalPosition({2.0f * halfWidth * static_cast<float>(i), HeightOffset, 0});
        auto* renderer = tile->addComponent<engine::VectorRenderer>();
        renderer->picture = backgroundAsset;
        renderer->pixelsPerUnit = PixelsPerUnit;
        renderer->sortingOrder = kSortingOrder;
    }
    playAmbient();
}

// "Background_Forest_1" becomes "AMBIENT_forest", so numbered variants of one scenery share a
// sound.
std::string BackgroundManager::ambientKeyFor(std::string_view backgroundName) {
    std::string name = StringExtensions::LowerCased(backgroundName);
    for (std::string_view part : {"background_", "_1", "_2"})
        name = avatartext::withoutAll(name, part);
    return "AMBIENT_" + name;
}

void BackgroundManager::playAmbient() {
    if (!currentBackground_) return;
    const std::string key = ambientKeyFor(assetName(currentBackground_.get()));
    // Moving between variants with the same key lets the loop run on without a restart.
    if (!currentAmbientKey_.empty() && currentAmbientKey_ == key) return;
    stopAmbient();
    if (!engine::findObjectOfType<SoundController>()) return;
    // The key is kept only when the loop did start, so a failed start is tried again at the next
    // switch.
    if (SoundController::playLoopingEvent(key, key)) currentAmbientKey_ = key;
}

void BackgroundManager::stopAmbient() {
    if (currentAmbientKey_.empty()) return;
    if (engine::findObjectOfType<SoundController>()) SoundController::stopLoopingEvent(currentAmbientKey_);
    currentAmbientKey_.clear();
}
