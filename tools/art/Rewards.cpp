// Achievement badges, the daily reward's chest and day markers.

#include "Svg.h"

#include <string>
#include <utility>

namespace art {
namespace {

// A medal: ribbon tails, a rim and a symbol. Locked medals are grey with a lock.
Svg medal(const std::string& c, int symbol, bool locked) {
    Svg s(120, 120);
    // Locked overrides both the colour and the symbol that were passed in.
    const std::string face = locked ? mix(pal::stone, pal::cream, 0.3) : c;
    const std::string ribbon = locked ? pal::stone : pal::danger;
    // The tails go first so that the disc, which reaches down to y 100, hides their upper ends.
    s.path(P().M(38, 70).L(24, 116).L(40, 106).L(52, 118).L(60, 80).Z(), ink(ribbon, 3.5));
    s.path(P().M(82, 70).L(96, 116).L(80, 106).L(68, 118).L(60, 80).Z(), ink(darken(ribbon, 0.15), 3.5));
    // Unlocked medals share this gold rim; c colours only the inner face.
    s.circle(60, 54, 46,
             ink(s.linear(lighten(locked ? face : std::string(pal::gold), 0.35),
                          darken(locked ? face : std::string(pal::gold), 0.2))));
    s.circle(60, 54, 34, ink(s.linear(lighten(face, 0.3), darken(face, 0.1)), 3));
    const std::string glyph = locked ? mix(pal::stone, pal::ink, 0.3) : pal::cream;
    if (locked) {
        // The shackle ends at y 54, just inside the lock's body, which starts at 52 and is painted
        // over it.
        s.path(P().M(50, 54).L(50, 46).Q(50, 36, 60, 36).Q(70, 36, 70, 46).L(70, 54), line(6, glyph));
        s.rect(44, 52, 32, 22, 5, flat(glyph));
    } else if (symbol == 0) {
        s.path(Svg::starPath(60, 56, 22, 10, 5), ink(pal::cream, 3));
    } else if (symbol == 1) {
        // An arrow drawn twice, wide and then narrow: 10 under 5 leaves an edge of 2.5 on either
        // side of the cream stroke. Both paths must stay the same.
        s.path(P().M(46, 70).L(74, 38).M(56, 36).L(76, 36).L(76, 56), line(10));
        s.path(P().M(46, 70).L(74, 38).M(56, 36).L(76, 36).L(76, 56), line(5, pal::cream));
    } else if (symbol == 2) {
        s.path(Svg::heartPath(60, 54, 20), ink(pal::cream, 3));
    } else {
        // Symbol 3, and whatever else is not 0 to 2, gets this five-pointed star with a dot in the
        // medal's colour.
        s.path(P().M(60, 30)
                   .L(66, 46)
                   .L(82, 48)
                   .L(70, 58)
                   .L(74, 76)
                   .L(60, 66)
                   .L(46, 76)
                   .L(50, 58)
                   .L(38, 48)
                   .L(54, 46)
                   .Z(),
               ink(pal::cream, 3));
        s.circle(60, 54, 6, flat(c));
    }
    s.gloss(P().M(30, 40).Q(36, 22, 54, 16), 5, locked ? 0.3 : 0.6);
    return s;
}

// The box, the straps and the lock are common to both states. What differs is painted between
// them: the lid has to follow the box, and the gold fittings have to come last to lie over its
// edge.
Svg chest(bool open) {
    Svg s(200, 180);
    s.shadow(100, 170, 84, 12);
    // Comes before the box so that the light appears behind the chest, fading out at its rim.
    if (open) s.circle(100, 80, 80, flat(s.radial({{0, pal::lightning, 0.7}, {1, pal::gold, 0}})));
    s.rect(24, 80, 152, 84, 12, ink(s.linear(lighten(pal::wood, 0.2), darken(pal::wood, 0.2))));
    s.path(P().M(24, 110).H(176), line(4, darken(pal::wood, 0.4)));
    if (open) {
        s.path(P().M(24, 80).L(40, 20).Q(100, 4, 160, 20).L(176, 80).Z(),
               ink(s.linear(lighten(pal::wood, 0.35), pal::wood)));
        // The dark opening covers the lid's lower edge, and the coins come after it so that they
        // seem to rise out of it.
        s.ellipse(100, 84, 70, 12, flat(mix(pal::night, pal::wood, 0.4)));
        // The first element spells out std::pair because the bare braces after it give the
        // compiler no type to deduce.
        for (auto [x, y] : {std::pair{70.0, 76.0}, {100.0, 70.0}, {130.0, 78.0}}) {
            s.circle(x, y, 16, ink(s.linear(lighten(pal::gold, 0.45), darken(pal::gold, 0.1)), 3));
            s.path(Svg::starPath(x, y, 7, 3, 5), flat(lighten(pal::gold, 0.6)));
        }
    } else {
        s.path(P().M(24, 84).Q(24, 30, 100, 28).Q(176, 30, 176, 84).Z(),
               ink(s.linear(lighten(pal::wood, 0.35), pal::wood)));
        s.path(P().M(24, 84).H(176), line(4));
    }
    // The straps match the box in top and height, 80 and 84, and stick out 6 past each side.
    s.rect(18, 80, 16, 84, 4, ink(pal::gold, 3.5)).rect(166, 80, 16, 84, 4, ink(pal::gold, 3.5));
    s.rect(86, 72, 28, 30, 6, ink(s.linear(lighten(pal::gold, 0.3), darken(pal::gold, 0.1)), 3.5));
    s.circle(100, 84, 4, flat(pal::ink));
    return s;
}

// One day of the daily reward strip: today (gold), collected (with a tick) or to come.
Svg dayMarker(int state) {
    // State 0 is a day to come, 1 is today and 2 is collected. Other values would get the green
    // card without the tick.
    Svg s(96, 112);
    const std::string c = state == 0   ? mix(pal::cream, pal::stone, 0.25)
                          : state == 1 ? pal::gold
                                       : pal::grass;
    // The same card 8 lower and darker, seen as a thick bottom edge.
    s.rect(2, 10, 92, 98, 20, ink(darken(c, 0.3)));
    s.rect(2, 2, 92, 98, 20, ink(s.linear(lighten(c, 0.35), c)));
    s.path(P().M(20, 10).H(76), {"none", "#ffffff", 3, 0.6});
    if (state == 2) {
        s.circle(74, 22, 16, ink(pal::cream, 3));
        s.path(P().M(66, 22).L(72, 28).L(82, 16), line(4.5, pal::forest));
    }
    return s;
}

} // namespace

// The symbol repeats after four while the colour goes on, so badges 1 and 5 are both stars, one in
// sky and one in grass. The loop's 6 must match the length of colours.
void addRewards(ArtList& out) {
    const std::string colours[] = {pal::sky, pal::strength, pal::danger, pal::shield, pal::grass, pal::ice};
    for (int i = 0; i < 6; ++i)
        out.push_back(
            {"achievements/badge_" + std::to_string(i + 1) + ".svg", medal(colours[i], i % 4, false)});
    // The colour and the symbol given here have no effect, since the medal is locked.
    out.push_back({"achievements/badge_locked.svg", medal(pal::stone, 0, true)});
    out.push_back({"daily/chest_closed.svg", chest(false)});
    out.push_back({"daily/chest_open.svg", chest(true)});
    out.push_back({"daily/day_marker.svg", dayMarker(0)});
    out.push_back({"daily/day_marker_today.svg", dayMarker(1)});
    out.push_back({"daily/day_marker_done.svg", dayMarker(2)});
}

} // namespace art
