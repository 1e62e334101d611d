#pragma once
// Pre-renders chosen characters of chosen fonts at chosen sizes at start-up and again after every
// return from the background (when the platform may have dropped the glyph textures), so the
// first screens do not stall on glyphs.

#include "foundation/boot/BootableComponent.h"
#include "state/pause/IPauseable.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Font;
}

struct CacheFont {
    std::shared_ptr<engine::Font> TheFont;
    std::string FontGlyphsToCache = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789";
    int MinSizeToCache = 100;
    int MaxSizeToCache = 100;
    bool AlsoCacheBoldStyle = false;
};

class FontBooter : public BootableComponent, public IPauseable {
public:
    std::vector<CacheFont> FontsToCache;

    void bootstrap(Completion completion) override;
    void prepareForPause() override {}
    void appDidReturnFromPause() override;

    void CacheFonts();

private:
    bool registered_ = false;
};
