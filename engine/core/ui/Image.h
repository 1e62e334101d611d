#pragma once
// A UI picture: an SVG picture, a sprite, or (with neither) a plain rectangle of its colour.
// Filled images show part of the picture: a horizontal or vertical bar, or a radial 360 sweep
// from an edge (the top unless fillOrigin says otherwise), clockwise unless told otherwise.
// Sliced images are nine-slice pictures: the border insets (in the picture's own units) mark
// corners that are drawn at the canvas scale and never stretched, edges that stretch along
// their length and a centre that stretches both ways, so one rounded panel fits every size.

#include "engine/core/Rect.h"
#include "engine/core/ui/Graphic.h"

#include <memory>

namespace engine {

class Picture;
struct Sprite;

enum class ImageType { Simple, Filled, Sliced };

// Insets from the picture's edges, in the picture's units.
struct SliceBorder {
    float left = 0, top = 0, right = 0, bottom = 0;
    static constexpr SliceBorder all(float inset) { return {inset, inset, inset, inset}; }
};
enum class FillMethod { Horizontal, Vertical, Radial360 };

class Image : public Graphic {
public:
    // fillOrigin values: Horizontal 0 left, 1 right; Vertical 0 bottom, 1 top;
    // Radial360 0 bottom, 1 right, 2 top, 3 left. kNaturalOrigin: left, bottom and top.
    static constexpr int kNaturalOrigin = -1;
    static constexpr int kOriginBottom = 0, kOriginRight = 1, kOriginTop = 2, kOriginLeft = 3;

    std::shared_ptr<Picture> picture;
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = kNaturalOrigin;
    bool fillClockwise = true;
    bool preserveAspect = false; // simple and filled images
    SliceBorder sliceBorder;
    // Sliced borders are drawn this many times their size (a smaller corner from one picture).
    float sliceScale = 1;

    void setSliced(SliceBorder border) {
        type = ImageType::Sliced;
        sliceBorder = border;
    }

    float fillAmount() const { return fillAmount_; }
    void setFillAmount(float amount);

    // The picture's or sprite's size in pixels (zero without either).
    Vector2 nativeSize() const;
    void setNativeSize();
    // The rectangle drawn into: the element's rect, shrunk to the picture's aspect if asked.
    Rect drawnRect() const;

    float preferredSize(int axis) const override;
    // Sliced images cannot shrink below their two borders.
    float minSize(int axis) const override;
    bool providesLayout() const override { return true; }

    void drawGraphic(DrawContext& context) override;

    // The filled shape as a fan or strip of local points with their UVs (exposed for tests).
    struct FillShape {
        std::vector<Vector2> points; // local units
        std::vector<Vector2> uvs;    // 0..1 across the drawn rect, v downwards
        std::vector<int> indices;
    };
    FillShape fillShape() const;

private:
    // The picture or sprite to draw, with the region of its source it shows.
    DrawSource source(PixelSize raster, Vector2& uvMin, Vector2& uvMax) const;
    void drawSliced(DrawContext& context, const RectTransform& rt, const DrawStyle& style);

    float fillAmount_ = 1;
};

} // namespace engine
