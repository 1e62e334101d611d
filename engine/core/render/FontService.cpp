#include "engine/core/render/FontService.h"

#include "engine/core/render/Unicode.h"

#include <cmath>

namespace engine {
namespace {
FontService* g_active = nullptr;
}

FontService& FontService::active() {
    static FixedMetricFontService fallback;
    return g_active ? *g_active : fallback;
}

void FontService::setActive(FontService* service) {
    g_active = service;
}

float FixedMetricFontService::measure(std::string_view text, const FontRequest& request) {
    float w = 0;
    const float px = static_cast<float>(request.pixelSize);
    for (size_t pos = 0; pos < text.size();) {
        char32_t cp = unicode::decode(text, pos);
        if (unicode::isCombining(cp) || cp == '\n' || cp == '\r') continue;
        w += unicode::isWide(cp) ? px : px * 0.5f;
    }
    return w;
}

FontMetrics FixedMetricFontService::metrics(const FontRequest& request) {
    const float px = static_cast<float>(request.pixelSize);
    // Rounded to whole pixels: size 14 gives 13, 4 and 17.
    return {std::round(px * 0.9f), std::round(px * 0.3f), std::round(px * 1.2f)};
}

} // namespace engine
