/*
 * Counts draw requests into stats instead of drawing them; geometry, quads and sliced quads also
 * add to a shared picture count when their source has one.
 */
#include "engine/core/render/NullRenderer.h"

#include "engine/core/render/Texture.h"

namespace engine {

void NullRenderer::setTarget(RenderTexture* target) {
    ++stats.targetSwitches;
    // A null target means the screen, whose size is taken at the moment of the call.
    target_ = target ? PixelSize{target->width(), target->height()} : screen_;
}

void NullRenderer::drawGeometry(const DrawSource& source, std::span<const Vertex>,
                                std::span<const int> indices, const DrawStyle&) {
    ++stats.geometries;
    // Seven indices count as two triangles.
    stats.triangles += static_cast<int>(indices.size() / 3);
    stats.pictures += source.picture != nullptr;
}

void NullRenderer::drawQuad(const DrawSource& source, const Quad&, const DrawStyle&) {
    ++stats.quads;
    stats.pictures += source.picture != nullptr;
}

void NullRenderer::drawSliced(const DrawSource& source, const SlicedQuad&, const DrawStyle&) {
    ++stats.sliced;
    stats.pictures += source.picture != nullptr;
}

void NullRenderer::drawText(const TextDraw& text) {
    ++stats.texts;
    stats.textLines += static_cast<int>(text.lines.size());
}

} // namespace engine
