// Text as outlines: glyphs of an installed font turned into SVG path data, so titles drawn as
// pictures (the logo) need no font at run time and take the house outline like any shape.

#include "Svg.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <cstdio>

namespace art {
namespace {

// Travels through FreeType's user pointer to the callbacks below, which append to one glyph's
// path. Font units have y pointing up and SVG has it pointing down, so py subtracts: with x 100, y
// 0 and scale 0.05, the point (400, 700) lands at (120, -35).
struct Pen {
    P* path;
    double x, y, scale;
    double px(const FT_Vector* v) const { return x + v->x * scale; }
    double py(const FT_Vector* v) const { return y - v->y * scale; }
};

// Returning 0 tells FreeType to go on; another value would stop the decomposition.
int moveTo(const FT_Vector* to, void* user) {
    auto* pen = static_cast<Pen*>(user);
    pen->path->M(pen->px(to), pen->py(to));
    return 0;
}
int lineTo(const FT_Vector* to, void* user) {
    auto* pen = static_cast<Pen*>(user);
    pen->path->L(pen->px(to), pen->py(to));
    return 0;
}
int conicTo(const FT_Vector* c, const FT_Vector* to, void* user) {
    auto* pen = static_cast<Pen*>(user);
    pen->path->Q(pen->px(c), pen->py(c), pen->px(to), pen->py(to));
    return 0;
}
int cubicTo(const FT_Vector* c1, const FT_Vector* c2, const FT_Vector* to, void* user) {
    auto* pen = static_cast<Pen*>(user);
    pen->path->C(pen->px(c1), pen->py(c1), pen->px(c2), pen->py(c2), pen->px(to), pen->py(to));
    return 0;
}

} // namespace

// If FreeType or the font fails to open, the result is an empty Lettering. The baseline is y 0.
Lettering letter(const std::string& fontFile, const std::string& text, double size, double tracking) {
    Lettering out;
    FT_Library lib = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&lib) != 0) return out;
    if (FT_New_Face(lib, fontFile.c_str(), 0, &face) != 0) {
        std::fprintf(stderr, "make_art: cannot open the font %s\n", fontFile.c_str());
        FT_Done_FreeType(lib);
        return out;
    }
    const double scale = size / face->units_per_EM;
    FT_Outline_Funcs funcs{moveTo, lineTo, conicTo, cubicTo, 0, 0};
    double x = 0;
    for (unsigned char ch : text) {
        // Unscaled loading keeps outline and advance in font units, so scale is applied once,
        // here.
        if (FT_Load_Char(face, ch, FT_LOAD_NO_SCALE | FT_LOAD_NO_HINTING) != 0) continue;
        P glyph;
        Pen pen{&glyph, x, 0, scale};
        FT_Outline_Decompose(&face->glyph->outline, &funcs, &pen);
        // A space has no outline: it adds no glyph but still moves x.
        if (!glyph.str().empty()) out.glyphs.push_back({glyph.str() + "Z", x});
        x += face->glyph->advance.x * scale + tracking;
    }
    // Drops the gap after the last letter.
    out.width = x - tracking;
    out.ascent = face->ascender * scale;
    // The face belongs to the library, so it goes first.
    FT_Done_Face(face);
    FT_Done_FreeType(lib);
    return out;
}

} // namespace art
