#include "ui/text/FontBooter.h"

#include "engine/core/render/Font.h"
#include "foundation/log/TDebug.h"
#include "foundation/timing/AnimationHelper.h"
#include "state/pause/ApplicationPauseController.h"

namespace {
// A size below one would be read as the font's default size and render that size instead.
constexpr int kSmallestSize = 1;
} // namespace

void FontBooter::bootstrap(Completion completion) {
    CacheFonts();
    // One registration however often the step runs: a second one would cache twice per return.
    if (!registered_) {
        ApplicationPauseController::registerForPauses(this);
        registered_ = true;
    }
    if (completion) completion();
}

void FontBooter::appDidReturnFromPause() {
    if (!isActiveAndEnabled()) return;
    engine::Handle<FontBooter> self(this);
    AnimationHelper::playOnNextFrame(this, [self] {
        if (FontBooter* booter = self.get()) booter->CacheFonts();
    });
}

void FontBooter::CacheFonts() {
    for (const CacheFont& entry : FontsToCache) {
        engine::Font* font = entry.TheFont.get();
        if (font == nullptr) {
            TDebug::LogWarning("[FontBooter] A font to cache is not set; skipping it");
            continue;
        }
        for (int size = entry.MaxSizeToCache; size >= entry.MinSizeToCache && size >= kSmallestSize; --size) {
            font->requestCharactersInTexture(entry.FontGlyphsToCache, size, engine::FontStyle::Normal);
            if (entry.AlsoCacheBoldStyle)
                font->requestCharactersInTexture(entry.FontGlyphsToCache, size, engine::FontStyle::Bold);
        }
    }
}
