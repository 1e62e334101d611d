// Weapons and hats. Every weapon is drawn leaning forward with its grip at (30, 114) of a
// 100 x 150 picture; every hat sits with its seat at (60, 72) of a 120 x 90 picture. Those two
// points meet the body's front hand and crown (Characters.cpp), so any part fits any body.

#include "Svg.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>

namespace art {
namespace {

// Draws eight weapons and eight hats as separate vector pictures and places finished parts on a
// body picture. Each weapon passes its drawing code to a wrapper that sets up a tilted frame
// around the grip, while each hat draws straight in picture coordinates. Shapes are layered in
// call order, so later ones cover the joints and raw ends of earlier ones. One entry point runs
// every drawing and appends the results under relative file names; the composing function then
// aligns parts by subtracting their own anchor from the body's matching one.
constexpr double kGripX = anchor::gripX, kGripY = anchor::gripY, kLean = 16;

// The gradient is created through the picture passed in, and the returned string is the paint for
// a shape in that same picture, so don't reuse it in another one.
std::string shade(Svg& s, const std::string& c, double light = 0.3, double dark = 0.15) {
    return s.linear(lighten(c, light), darken(c, dark), 0, 0, 1, 0);
}

// Draws a weapon in a frame where the grip is the origin and "up" is the blade's direction.
Svg weapon(const std::function<void(Svg&)>& draw) {
    // SVG applies the rotation first and the translation second, so the tilt pivots on the grip.
    // Up is negative y: a blade tip at (0, -110) turns to about (30, -106), then lands near (60,
    // 8) in the picture. The drawing must stay between begin and end to get this frame.
    Svg s(100, 150);
    s.begin("translate(" + num(kGripX) + " " + num(kGripY) + ") rotate(" + num(kLean) + ")");
    draw(s);
    s.end();
    return s;
}

void handle(Svg& s, double top, double bottom, const std::string& c = pal::wood) {
    s.rect(-5, top, 10, bottom - top, 4, ink(shade(s, c)));
    // Slanted wraps every 8 units. Stopping short of bottom - 4 keeps the 3-unit slant inside the
    // grip: from -16 to 14 the wraps start at -10, -2 and 6, and the last ends at 9.
    for (double y = top + 6; y < bottom - 4; y += 8)
        s.line(-5, y, 5, y + 3, line(2, darken(c, 0.4)));
}

// A std::string built during static initialisation, so the drawings that use it must run after
// this file's statics exist.
const std::string kSteel = "#dfe6f2";

Svg swordStandard() {
    return weapon([](Svg& s) {
        s.path(P().M(-8, -20).L(-8, -96).L(0, -110).L(8, -96).L(8, -20).Z(), ink(shade(s, kSteel)));
        s.line(0, -26, 0, -98, line(2.5, lighten(pal::stone, 0.2)));
        // The guard spans -24 to -15, hiding the blade's flat end at -20. The handle then starts
        // at -16, so no gap shows between them.
        s.rect(-20, -24, 40, 9, 4, ink(shade(s, pal::gold, 0.3, 0.15)));
        handle(s, -16, 14);
        s.circle(0, 18, 7, ink(pal::gold, 3.5));
    });
}

Svg swordBig() {
    return weapon([](Svg& s) {
        s.path(P().M(-13, -22).L(-15, -92).L(0, -116).L(15, -92).L(13, -22).Z(), ink(shade(s, "#c9d4e8")));
        s.path(P().M(0, -28).L(0, -104), line(3, lighten(pal::stone, 0.1)));
        s.path(P().M(-26, -30).Q(0, -18, 26, -30).L(24, -20).Q(0, -10, -24, -20).Z(),
               ink(shade(s, pal::danger)));
        handle(s, -16, 16, "#5a3f9a");
        s.path(Svg::starPath(0, 22, 9, 4, 4), ink(pal::gold, 3));
    });
}

Svg axe() {
    return weapon([](Svg& s) {
        handle(s, -96, 20);
        s.path(P().M(2, -90).Q(36, -104, 38, -72).Q(36, -46, 2, -58).Z(), ink(shade(s, kSteel)));
        s.path(P().M(34, -96).Q(42, -72, 34, -50), line(4, lighten(kSteel, 0.5)));
        s.path(P().M(-2, -84).Q(-22, -80, -20, -70).Q(-14, -64, -2, -66).Z(), ink(kSteel, 3));
        // Drawn last as a collar over the shaft, where the blade and the back spike both begin
        // inside the shaft's width.
        s.rect(-7, -92, 14, 10, 3, ink(pal::stone, 3));
    });
}

Svg hammer() {
    return weapon([](Svg& s) {
        handle(s, -84, 22);
        // The head reaches down to -78 and the shaft up to -84, so the shaft's top end disappears
        // under it.
        s.rect(-26, -112, 52, 34, 8, ink(shade(s, pal::stone, 0.35, 0.2)));
        s.rect(-30, -108, 8, 26, 3, ink(lighten(pal::stone, 0.3), 3))
            .rect(22, -108, 8, 26, 3, ink(lighten(pal::stone, 0.3), 3));
        s.path(Svg::starPath(0, -95, 8, 3.5, 4), flat(pal::gold));
    });
}

Svg staff() {
    return weapon([](Svg& s) {
        // Layers run from back to front: shaft, forked prongs, faint glow, orb, highlight. The orb
        // comes after the prongs so that it appears held in front of them.
        s.path(P().M(-4, 26).L(-5, -86).Q(0, -92, 5, -86).L(4, 26).Z(), ink(shade(s, pal::wood)));
        s.path(P().M(-5, -86).Q(-22, -96, -16, -114).Q(-4, -124, 6, -116).M(5, -86).Q(20, -96, 14, -112),
               line(5, pal::ink));
        // Repeats the path above with a thinner stroke, leaving 1.5 units of ink on each side as
        // an outline. Change both paths together or the outline separates from the wood. The
        // second M starts the other prong without joining the two.
        s.path(P().M(-5, -86).Q(-22, -96, -16, -114).Q(-4, -124, 6, -116).M(5, -86).Q(20, -96, 14, -112),
               line(2, pal::wood));
        s.circle(0, -104, 17, flat(pal::shield, 0.3));
        s.circle(0, -104, 11,
                 ink(s.radial({{0, "#ffffff"}, {0.5, lighten(pal::shield, 0.4)}, {1, pal::shield}}), 3.5));
        s.circle(-4, -108, 3, flat("#ffffff"));
    });
}

Svg spear() {
    return weapon([](Svg& s) {
        handle(s, -90, 28);
        s.path(P().M(-9, -88).Q(-10, -104, 0, -124).Q(10, -104, 9, -88).Z(), ink(shade(s, kSteel)));
        s.path(P().M(-9, -88).L(9, -88), line(3));
        s.path(P().M(-4, -84).L(-10, -70).L(-2, -76).L(0, -66).L(2, -76).L(10, -70).L(4, -84).Z(),
               ink(pal::danger, 3));
    });
}

Svg club() {
    return weapon([](Svg& s) {
        s.path(P().M(-5, 22).L(-14, -74).Q(0, -110, 14, -74).L(5, 22).Z(),
               ink(shade(s, lighten(pal::wood, 0.15))));
        // Each pass adds one spike per side, the right one 8 units lower so the pairs are
        // staggered. At y = -84 the left tip is at -90 and the right tip at -82.
        for (double y : {-84.0, -64.0, -44.0}) {
            s.path(P().M(-12, y).L(-20, y - 6).L(-11, y - 10).Z(), ink(pal::cream, 2.5));
            s.path(P().M(12, y + 8).L(20, y + 2).L(11, y - 2).Z(), ink(pal::cream, 2.5));
        }
        s.rect(-7, 0, 14, 18, 3, ink(darken(pal::wood, 0.3), 3));
    });
}

// The friends' weapon: a star wand with a heart.
Svg specialFacebook() {
    return weapon([](Svg& s) {
        s.path(P().M(-4, 24).L(-4, -76).L(4, -76).L(4, 24).Z(), ink(shade(s, pal::sky)));
        // Stripes run from -68 to 16 in steps of 14; the last one ends at 22, just inside the
        // shaft's end at 24.
        for (double y = -68; y < 20; y += 14)
            s.line(-4, y, 4, y + 6, line(2.5, pal::cream));
        s.path(Svg::starPath(0, -98, 28, 13, 5),
               ink(s.radial({{0, "#ffffff"}, {0.5, lighten(pal::gold, 0.3)}, {1, pal::gold}})));
        s.path(Svg::heartPath(0, -98, 9), ink(pal::danger, 2.5));
        s.circle(24, -118, 3, flat(pal::cream)).circle(-26, -80, 2.5, flat(pal::cream));
    });
}

// ---- Hats ----------------------------------------------------------------------------------

Svg hat(const std::function<void(Svg&)>& draw) {
    // Unlike the weapon frame, no transform is applied here. Each hat must place itself around the
    // seat point by its own coordinates.
    Svg s(120, 90);
    draw(s);
    return s;
}

Svg helmet() {
    return hat([](Svg& s) {
        s.path(P().M(18, 78).Q(14, 22, 60, 18).Q(106, 22, 102, 78).Q(60, 70, 18, 78).Z(),
               ink(s.linear(lighten(pal::stone, 0.5), pal::stone)));
        s.path(P().M(56, 18).Q(60, 14, 64, 18).L(64, 74).L(56, 74).Z(), ink(lighten(pal::stone, 0.3), 3));
        s.path(P().M(60, 18).Q(66, 0, 90, 2).Q(76, 10, 72, 22), ink(pal::danger, 3));
        // The rim's upper curve passes through y = 72 at x = 60, which is the seat height. It goes
        // on after the ridge to cover the ridge's lower end at 74.
        s.path(P().M(16, 78).Q(60, 66, 104, 78).L(104, 86).Q(60, 76, 16, 86).Z(),
               ink(darken(pal::stone, 0.15), 3));
        s.gloss(P().M(30, 56).Q(30, 36, 44, 28), 5, 0.55);
    });
}

Svg wizard() {
    return hat([](Svg& s) {
        s.path(P().M(34, 68).Q(50, 30, 58, 6).Q(70, 4, 96, 16).Q(76, 18, 78, 40).L(88, 68).Z(),
               ink(s.linear(lighten(pal::shield, 0.2), darken(pal::shield, 0.2))));
        // The brim is centred on the seat and spans y 61 to 83, so it has to follow the cone to
        // hide its cut edge at 68.
        s.ellipse(60, 72, 52, 11, ink(darken(pal::shield, 0.1)));
        s.path(P().M(38, 60).Q(62, 66, 86, 60), line(6, pal::gold));
        s.path(Svg::starPath(62, 40, 8, 3.5, 5), flat(pal::lightning));
        s.circle(96, 16, 5, ink(pal::lightning, 2.5));
    });
}

Svg viking() {
    return hat([](Svg& s) {
        // Both horns come before the dome, which covers their roots.
        s.path(P().M(24, 44).Q(2, 40, 4, 8).Q(14, 28, 30, 30).Z(), ink(pal::cream));
        s.path(P().M(96, 44).Q(118, 40, 116, 8).Q(106, 28, 90, 30).Z(), ink(pal::cream));
        s.path(P().M(20, 78).Q(18, 24, 60, 22).Q(102, 24, 100, 78).Q(60, 70, 20, 78).Z(),
               ink(s.linear(lighten(pal::stone, 0.45), pal::stone)));
        s.path(P().M(18, 72).Q(60, 62, 102, 72).L(102, 82).Q(60, 72, 18, 82).Z(), ink(pal::wood, 3));
        // Heights mirror around x = 60: rivets at 32 and 88 sit at y = 73.6, those at 48 and 72 at
        // 74.4. All four stay within the curved band.
        for (double x : {32.0, 48.0, 72.0, 88.0})
            s.circle(x, x < 60 ? 75 - (60 - x) * 0.05 : 75 - (x - 60) * 0.05, 2.5, flat(pal::gold));
        s.gloss(P().M(32, 56).Q(34, 38, 46, 32), 5, 0.5);
    });
}

Svg cap() {
    return hat([](Svg& s) {
        s.path(P().M(22, 76).Q(20, 30, 60, 28).Q(98, 30, 96, 76).Z(),
               ink(s.linear(lighten(pal::danger, 0.2), pal::danger)));
        s.path(P().M(86, 72).Q(118, 70, 118, 80).Q(100, 86, 84, 80).Z(), ink(darken(pal::danger, 0.15)));
        s.path(P().M(60, 28).L(60, 74), line(2.5, darken(pal::danger, 0.35)));
        // The button covers the top end of the seam, which starts at the same point.
        s.circle(60, 28, 5, ink(pal::cream, 2.5));
        s.path(P().M(22, 74).Q(60, 66, 96, 74), line(4));
        s.gloss(P().M(34, 56).Q(34, 42, 46, 36), 4, 0.5);
    });
}

Svg party() {
    return hat([](Svg& s) {
        s.path(P().M(30, 76).L(60, 6).L(90, 76).Q(60, 84, 30, 76).Z(),
               ink(s.linear(lighten(pal::sky, 0.2), pal::sky)));
        s.path(P().M(46, 42).L(70, 30).M(38, 60).L(82, 44).M(44, 74).L(88, 62), line(6, pal::gold));
        s.circle(60, 8, 9, ink(pal::danger, 3));
        // The middle dot is 2 units lower, at y = 80, because the hem curves down to exactly that
        // height at x = 60.
        for (double a : {0.0, 1.0, 2.0})
            s.circle(48 + a * 12, 78 + (a == 1 ? 2 : 0), 3, flat(pal::cream));
    });
}

Svg flower() {
    return hat([](Svg& s) {
        // A flower crown resting on the head.
        s.path(P().M(16, 74).Q(60, 58, 104, 74), line(10));
        // Same curve as the wider ink stroke before it, so 2.5 units of ink remain visible on each
        // side of the vine.
        s.path(P().M(16, 74).Q(60, 58, 104, 74), line(5, pal::forest));
        // Positions and colours are paired by index, and the loop expects five of each.
        const double xs[] = {22, 42, 60, 78, 98};
        const char* colours[] = {pal::danger, pal::lightning, "#ff9fb0", pal::ice, pal::strength};
        for (int i = 0; i < 5; ++i) {
            // Raises the flowers towards the middle to follow the vine: y is 71, 65, 62, 65, 71
            // from left to right.
            double x = xs[i], y = 72 - (i == 2 ? 10 : (i == 1 || i == 3) ? 7 : 1);
            for (int k = 0; k < 5; ++k) {
                // Petals are 72 degrees apart. Using sine for x and minus cosine for y puts the
                // first one straight above the centre, at (x, y - 7), and the rest follow
                // clockwise.
                double a = k * 72 * 3.14159265 / 180;
                s.circle(x + 7 * std::sin(a), y - 7 * std::cos(a), 6, ink(colours[i], 2.5));
            }
            // Added after the petals so the centre covers their inner edges.
            s.circle(x, y, 5, ink(pal::gold, 2.5));
        }
        s.path(P().M(52, 58).Q(44, 44, 52, 38).Q(58, 48, 52, 58).Z(), ink(pal::grass, 2.5));
    });
}

Svg pirate() {
    return hat([](Svg& s) {
        s.path(P().M(4, 66)
                   .Q(20, 52, 34, 60)
                   .Q(40, 20, 60, 20)
                   .Q(80, 20, 86, 60)
                   .Q(100, 52, 116, 66)
                   .Q(60, 90, 4, 66)
                   .Z(),
               ink(s.linear("#4a3b63", "#2f2540")));
        // The trim dips to y = 75 at the middle while the hat's lower edge dips to 78, so it runs
        // just inside that edge.
        s.path(P().M(8, 66).Q(60, 84, 112, 66), line(4, pal::gold));
        s.circle(60, 44, 10, ink(pal::cream, 3));
        s.circle(56, 43, 2.5, flat(pal::ink)).circle(64, 43, 2.5, flat(pal::ink));
        s.path(P().M(48, 58).L(72, 64).M(72, 58).L(48, 64), line(4, pal::cream));
    });
}

Svg crown() {
    return hat([](Svg& s) {
        s.path(
            P().M(22, 76).L(16, 26).L(40, 50).L(60, 14).L(80, 50).L(104, 26).L(98, 76).Q(60, 68, 22, 76).Z(),
            ink(s.linear(lighten(pal::gold, 0.4), darken(pal::gold, 0.15))));
        s.path(P().M(22, 76).Q(60, 66, 98, 76).L(98, 84).Q(60, 74, 22, 84).Z(),
               ink(darken(pal::gold, 0.1), 3));
        s.circle(60, 60, 7, ink(pal::danger, 3))
            .circle(36, 64, 5, ink(pal::ice, 2.5))
            .circle(84, 64, 5, ink(pal::shield, 2.5));
        // These points repeat the three spike tips in the outline above, so move them together.
        // The first entry names std::pair because the list's element type is deduced from it; the
        // later braces alone could not supply one.
        for (auto [x, y] : {std::pair{16.0, 26.0}, {60.0, 14.0}, {104.0, 26.0}})
            s.circle(x, y, 5, ink(pal::cream, 2.5));
        s.gloss(P().M(30, 62).L(26, 40), 4, 0.6);
    });
}

} // namespace

// Appends sixteen pictures without clearing the list, so a second call on the same list adds every
// entry again.
void addEquipment(ArtList& out) {
    out.push_back({"weapons/weapon_sword_standard.svg", swordStandard()});
    out.push_back({"weapons/weapon_sword_big.svg", swordBig()});
    out.push_back({"weapons/weapon_axe.svg", axe()});
    out.push_back({"weapons/weapon_hammer.svg", hammer()});
    out.push_back({"weapons/weapon_staff.svg", staff()});
    out.push_back({"weapons/weapon_spear.svg", spear()});
    out.push_back({"weapons/weapon_club.svg", club()});
    out.push_back({"weapons/weapon_special_facebook.svg", specialFacebook()});
    out.push_back({"hats/hat_helmet.svg", helmet()});
    out.push_back({"hats/hat_wizard.svg", wizard()});
    out.push_back({"hats/hat_viking.svg", viking()});
    out.push_back({"hats/hat_cap.svg", cap()});
    out.push_back({"hats/hat_party.svg", party()});
    out.push_back({"hats/hat_flower.svg", flower()});
    out.push_back({"hats/hat_pirate.svg", pirate()});
    out.push_back({"hats/hat_crown.svg", crown()});
}

// Builds a new picture with a 20-unit margin on both sides of the body and 60 above it, room for a
// raised weapon and a hat. The weapon goes in first, so the body overlaps it, and the hat goes in
// last. Inside this function the parameter named weapon hides the helper of the same name.
Svg dressedHero(const Svg& body, const Svg& weapon, const Svg* hat) {
    const double top = 60, left = 20;
    Svg s(anchor::bodyWidth + 2 * left, anchor::bodyHeight + top);
    // Subtracting the grip from the hand gives the weapon picture's corner, so its grip lands at
    // (left + handX, top + handY), exactly where the shifted body has its hand.
    s.include(weapon, left + anchor::handX - anchor::gripX, top + anchor::handY - anchor::gripY);
    s.include(body, left, top);
    // A null hat means a bare head. Otherwise the seat is matched to the crown in the same way as
    // the grip to the hand.
    if (hat) s.include(*hat, left + anchor::crownX - anchor::seatX, top + anchor::crownY - anchor::seatY);
    return s;
}

} // namespace art
