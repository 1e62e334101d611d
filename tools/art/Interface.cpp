// Interface pictures: nine-slice panels and buttons (their insets are in the art contract and
// in kSlices below), round icon buttons and bar frames. Corners stay within the insets, so a
// sliced panel never stretches a corner.

#include "Svg.h"

#include <string>

namespace art {
namespace {

struct ButtonColour {
    const char* name;
    std::string face;
};

// A rounded panel with a darker lip under it.
Svg panel(double w, double h, double r, double lip, const std::string& top, const std::string& bottom,
          const std::string& lipColour, double opacity = 1) {
    Svg s(w, h);
    const double x = 2, y = 2, pw = w - 4, ph = h - 4 - lip;
    if (lip > 0) s.rect(x, y + lip, pw, ph, r, ink(lipColour));
    Paint face = ink(s.linear(top, bottom));
    face.opacity = opacity;
    s.rect(x, y, pw, ph, r, face);
    // A soft inner highlight along the top edge.
    if (opacity >= 1) s.path(P().M(x + r, y + 6).H(x + pw - r), {"none", "#ffffff", 3, 0.7});
    return s;
}

Svg button(const ButtonColour& c, bool pressed) {
    Svg s(160, 100);
    const double lipTop = 12, faceTop = pressed ? 8 : 4, faceH = 84;
    s.rect(2, lipTop, 156, faceH, 22, ink(darken(c.face, 0.35)));
    s.rect(2, faceTop, 156, faceH, 22, ink(s.linear(lighten(c.face, 0.25), darken(c.face, 0.05))));
    s.path(P().M(24, faceTop + 10).H(136), {"none", "#ffffff", 4, 0.55});
    return s;
}

Svg roundButton(const ButtonColour& c, bool pressed) {
    Svg s(96, 100);
    const double faceY = pressed ? 52 : 48;
    s.circle(48, 56, 42, ink(darken(c.face, 0.35)));
    s.circle(48, faceY, 42, ink(s.linear(lighten(c.face, 0.25), darken(c.face, 0.05))));
    s.path(P().M(24, faceY - 22).Q(34, faceY - 34, 52, faceY - 35), {"none", "#ffffff", 5, 0.55});
    return s;
}

Svg barFrame() {
    Svg s(160, 44);
    s.rect(2, 2, 156, 40, 20, ink(mix(pal::night, pal::ink, 0.5)));
    s.path(P().M(14, 34).H(146), {"none", "#ffffff", 2, 0.15});
    return s;
}

// The groove of a bar on a light card: pale, shaded under its top edge, so an empty bar reads
// as empty rather than as a dark blob.
Svg barTrack() {
    Svg s(160, 44);
    s.rect(2, 2, 156, 40, 20, ink(mix(pal::cream, pal::stone, 0.3)));
    s.path(P().M(16, 11).H(144), {"none", pal::ink, 5, 0.14});
    s.path(P().M(16, 34).H(144), {"none", "#ffffff", 3, 0.6});
    return s;
}

Svg barFill(const std::string& c) {
    Svg s(160, 28);
    s.rect(0, 0, 160, 28, 14, flat(s.linear(lighten(c, 0.3), darken(c, 0.1))));
    s.path(P().M(12, 8).H(148), {"none", "#ffffff", 4, 0.5});
    return s;
}

Svg header() {
    Svg s(300, 96);
    const std::string red = pal::danger;
    // Tails behind, folded under the banner.
    s.path(P().M(44, 28).L(4, 28).L(22, 58).L(4, 88).L(60, 88).Z(), ink(darken(red, 0.3)));
    s.path(P().M(256, 28).L(296, 28).L(278, 58).L(296, 88).L(240, 88).Z(), ink(darken(red, 0.3)));
    s.path(P().M(44, 72).L(60, 88).L(60, 72).Z(), ink(darken(red, 0.5), 3));
    s.path(P().M(256, 72).L(240, 88).L(240, 72).Z(), ink(darken(red, 0.5), 3));
    s.rect(40, 10, 220, 64, 12, ink(s.linear(lighten(red, 0.2), darken(red, 0.1))));
    s.path(P().M(56, 18).H(244), {"none", "#ffffff", 3, 0.5});
    s.path(P().M(52, 66).H(248), {"none", darken(red, 0.3), 3, 0.8});
    return s;
}

// The fight HUD's ground: a shade that deepens towards the bottom of the screen, so the prompt
// and the potion bar sit on a floor of their own. 540 x 330: the screen below the ground line.
Svg hudGround() {
    const double w = 540, h = 330;
    Svg s(w, h);
    s.rect(
        0, 0, w, h, 0,
        flat(s.linearUser({{0, pal::night, 0}, {0.4, pal::night, 0.1}, {1, pal::night, 0.38}}, 0, 0, 0, h)));
    return s;
}

} // namespace

void addInterface(ArtList& out) {
    out.push_back({"ui/hud_ground.svg", hudGround()});
    out.push_back(
        {"ui/panel_main.svg", panel(160, 160, 24, 8, "#fffdf5", pal::cream, darken(pal::cream, 0.3))});
    out.push_back({"ui/panel_card.svg", panel(120, 120, 20, 6, "#ffffff", mix(pal::cream, "#ffffff", 0.4),
                                              darken(pal::cream, 0.22))});
    out.push_back({"ui/panel_dark.svg",
                   panel(120, 120, 24, 0, pal::night, mix(pal::night, pal::ink, 0.5), pal::night, 0.8)});
    out.push_back({"ui/panel_header.svg", header()});
    const ButtonColour colours[] = {{"green", pal::grass},
                                    {"gold", pal::gold},
                                    {"blue", pal::sky},
                                    {"red", pal::danger},
                                    {"purple", pal::shield}};
    for (const ButtonColour& c : colours) {
        out.push_back({std::string("ui/button_") + c.name + ".svg", button(c, false)});
        out.push_back({std::string("ui/button_") + c.name + "_pressed.svg", button(c, true)});
        out.push_back({std::string("ui/button_round_") + c.name + ".svg", roundButton(c, false)});
        out.push_back({std::string("ui/button_round_") + c.name + "_pressed.svg", roundButton(c, true)});
    }
    out.push_back({"ui/bar_frame.svg", barFrame()});
    out.push_back({"ui/bar_track.svg", barTrack()});
    out.push_back({"ui/bar_fill_red.svg", barFill(pal::danger)});
    out.push_back({"ui/bar_fill_gold.svg", barFill(pal::gold)});
    out.push_back({"ui/bar_fill_green.svg", barFill(pal::grass)});
    out.push_back({"ui/bar_fill_blue.svg", barFill(pal::sky)});
}

} // namespace art
