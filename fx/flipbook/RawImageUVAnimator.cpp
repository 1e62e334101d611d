/*
 * start() works out how much of the texture the element shows, and update() moves that window by
 * speed times frame time. uvOffset is the working copy of the image's uvRect: it is advanced,
 * written to the image and then wrapped for the next frame.
 */
#include "fx/flipbook/RawImageUVAnimator.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/ui/RawImage.h"
#include "engine/core/ui/RectTransform.h"
#include "foundation/log/TDebug.h"

namespace {

// Takes off one whole unit, which is invisible on a repeating texture: 1.25 becomes 0.25. This
// keeps the offset small, so it does not lose float precision over a long run.
float wrapped(float v) {
    if (v > 1) v -= 1;
    if (v < -1) v += 1;
    return v;
}

} // namespace

void RawImageUVAnimator::start() {
    engine::RawImage* image = getComponent<engine::RawImage>();
    theImage = image;
    if (image == nullptr) {
        TDebug::LogError("[RawImageUVAnimator] " + name() + " has no RawImage to scroll.", this);
        return;
    }
    // Keeps the image's own x and y as the starting point; only the size is replaced below.
    uvOffset = image->uvRect;
    float aspect = 1;
    if (engine::RectTransform* rt = image->rectTransform()) {
        const engine::Rect r = rt->rect();
        // A flat element has no aspect to keep; square tiles are the neutral choice.
        if (r.height != 0)
            aspect = r.width / r.height;
        else
            TDebug::LogWarning("[RawImageUVAnimator] " + name() + " has no height; tiling it square.", this);
    }
    // For 3 tiles on a 200 by 100 element the aspect is 2, giving 6 tiles across and 3 down.
    uvOffset.width = tiles * aspect;
    uvOffset.height = tiles;
}

void RawImageUVAnimator::update() {
    engine::RawImage* image = theImage.get();
    if (image == nullptr) return;
    const float dt = engine::Time::deltaTime();
    uvOffset.x += xSpeed * dt;
    uvOffset.y += ySpeed * dt;
    image->uvRect = uvOffset;
    uvOffset.y = wrapped(uvOffset.y);
    uvOffset.x = wrapped(uvOffset.x);
}
