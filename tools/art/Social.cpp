// Pictures of the friends screens and the share card: the stand-in profile faces of friends
// without a photo, the friends icon and the frame of the square share card.

#include "Svg.h"

#include <string>
#include <utility>

namespace art {
namespace {

// addSocial fills these rows by position, so the field order matters: a row that ends at style
// gets no glasses and no beard, and one that wants only a beard must still spell out false for
// glasses. Colours have to be "#rrggbb", because lighten and darken take them apart digit by
// digit.
struct FriendLook {
    std::string backdrop;
    std::string skin;
    std::string hair;
    std::string shirt;
    enum Hair { Short, Long, Bun, Bald, Curly, Spiky } style;
    bool glasses = false;
    bool beard = false;
    std::string beardColour = "#e9e4f0";
};

// Hair that shows behind the head. It has to be drawn before the neck and head, which then cover
// its middle; Short, Spiky and Bald add nothing here.
void backHair(Svg& s, const FriendLook& f) {
    if (f.style == FriendLook::Long)
        s.path(P().M(24, 44).C(20, 10, 76, 10, 72, 44).L(76, 76).Q(48, 82, 20, 76).Z(),
               ink(s.linear(lighten(f.hair, 0.15), darken(f.hair, 0.1))));
    // The bun spans y 6 to 26 and the head starts at y 20, so its lower part disappears behind the
    // head and the fringe.
    if (f.style == FriendLook::Bun) s.circle(48, 16, 10, ink(f.hair));
    if (f.style == FriendLook::Curly)
        for (auto [x, y] :
             {std::pair{26.0, 36.0}, {30.0, 24.0}, {40.0, 17.0}, {56.0, 17.0}, {66.0, 24.0}, {70.0, 36.0}})
            s.circle(x, y, 9, ink(f.hair));
}

void frontHair(Svg& s, const FriendLook& f) {
    const std::string fill = s.linear(lighten(f.hair, 0.2), f.hair);
    // The head is a circle of radius 22 round x = 48, from 26 to 70, and the fringes below start
    // and end at or within 1 px of those edges. Moving or resizing the head means moving these
    // paths too.
    switch (f.style) {
    case FriendLook::Short:
        s.path(P().M(26, 42).C(22, 14, 74, 14, 70, 42).Q(64, 30, 50, 30).Q(40, 34, 26, 42).Z(), ink(fill));
        break;
    case FriendLook::Long:
    case FriendLook::Bun:
        s.path(P().M(26, 44).C(22, 14, 74, 14, 70, 44).Q(60, 28, 48, 28).Q(36, 28, 26, 44).Z(), ink(fill));
        break;
    case FriendLook::Curly:
        s.path(P().M(27, 40).C(26, 20, 70, 20, 69, 40).Q(58, 30, 48, 34).Q(38, 30, 27, 40).Z(), ink(fill));
        break;
    case FriendLook::Spiky:
        s.path(P().M(26, 42)
                   .L(24, 22)
                   .L(34, 28)
                   .L(36, 12)
                   .L(46, 24)
                   .L(54, 10)
                   .L(58, 24)
                   .L(70, 16)
                   .L(70, 42)
                   .Q(58, 30, 48, 32)
                   .Q(38, 30, 26, 42)
                   .Z(),
               ink(fill));
        break;
    case FriendLook::Bald:
        s.gloss(P().M(34, 28).Q(40, 22, 48, 22), 3.5, 0.6);
        break;
    }
    // A bald head already got its own highlight above, placed on the skin, so the one for hair is
    // left out.
    if (f.style != FriendLook::Bald) s.gloss(P().M(34, 26).Q(40, 21, 48, 21), 3, 0.35);
}

// A friend without a photo: head and shoulders on a coloured backdrop, in a rounded square.
Svg friendFace(const FriendLook& f) {
    // SVG paints in document order, so the calls below run from back to front. Moving one changes
    // what covers what.
    Svg s(96, 96);
    s.rect(2, 2, 92, 92, 16, flat(s.linear(lighten(f.backdrop, 0.3), f.backdrop)));
    s.circle(48, 40, 34, flat(lighten(f.backdrop, 0.45), 0.45));
    backHair(s, f);
    // The neck runs from y 56 to 72. The head, drawn later, hides its top and the shoulders, which
    // start at 68, hide its end.
    s.rect(41, 56, 14, 16, 4, ink(darken(f.skin, 0.08), 3.5));
    // The shoulders run off the bottom, under the frame's outline.
    s.path(P().M(13, 96).Q(12, 72, 36, 68).L(60, 68).Q(84, 72, 83, 96).Z(),
           ink(s.linear(lighten(f.shirt, 0.2), darken(f.shirt, 0.1))));
    // The neckline is left open: the fill still closes it along the top, but the outline follows
    // just the two slanted sides.
    s.path(P().M(40, 68).L(48, 78).L(56, 68), ink(darken(f.skin, 0.08), 3));
    // The ears are centred on the head's left and right edges, so the head drawn next hides their
    // inner halves.
    s.ellipse(26, 45, 4.5, 6, ink(f.skin, 3)).ellipse(70, 45, 4.5, 6, ink(f.skin, 3));
    s.circle(48, 42, 22,
             ink(s.radial({{0, lighten(f.skin, 0.25)}, {1, darken(f.skin, 0.06)}}, 0.45, 0.4, 0.7)));
    // A beard round the chin, leaving the smile clear.
    if (f.beard)
        s.path(P().M(28, 46)
                   .Q(30, 70, 48, 70)
                   .Q(66, 70, 68, 46)
                   .Q(64, 58, 56, 58)
                   .Q(48, 52, 40, 58)
                   .Q(32, 58, 28, 46)
                   .Z(),
               ink(s.linear(f.beardColour, darken(f.beardColour, 0.15)), 3.5));
    // The fringe goes over the head and beard, but before the eyes and glasses, so it can't cover
    // them.
    frontHair(s, f);
    s.eye(40, 45, 4.5).eye(56, 45, 4.5);
    if (f.glasses) {
        // The lenses share the eyes' centres. With radius 8 they meet at x = 48, where the short
        // bridge crosses.
        s.circle(40, 45, 8, line(3)).circle(56, 45, 8, line(3));
        s.path(P().M(47, 44).L(49, 44), line(3));
    }
    s.blush(33, 53, 4).blush(63, 53, 4);
    s.path(P().M(43, 55).Q(48, 60, 53, 55), line(3));
    // Repeats the backdrop's rectangle as a bare stroke. At width 4, centred on an edge 2 px in,
    // it reaches exactly to the picture's border.
    s.rect(2, 2, 92, 92, 16, line(4));
    return s;
}

// Two friends side by side, the one behind a little smaller.
Svg friendsIcon() {
    Svg s(64, 64);
    // Draws one bust round (x, y), with every measure but the outline scaled by k, so both friends
    // keep the same 3.5 line. For (22, 32) at k = 1 the head sits at y 26 with radius 13 and the
    // shoulders end at y 58.
    auto person = [&s](double x, double y, double k, const std::string& skin, const std::string& hair,
                       const std::string& shirt) {
        s.path(P().M(x - 17 * k, y + 26 * k)
                   .Q(x - 17 * k, y + 8 * k, x, y + 8 * k)
                   .Q(x + 17 * k, y + 8 * k, x + 17 * k, y + 26 * k)
                   .Z(),
               ink(s.linear(lighten(shirt, 0.2), darken(shirt, 0.1)), 3.5));
        s.circle(x, y - 6 * k, 13 * k, ink(skin, 3.5));
        s.path(P().M(x - 13 * k, y - 6 * k)
                   .C(x - 14 * k, y - 24 * k, x + 14 * k, y - 24 * k, x + 13 * k, y - 6 * k)
                   .Q(x + 4 * k, y - 14 * k, x - 13 * k, y - 6 * k)
                   .Z(),
               ink(hair, 3.5));
        s.circle(x - 4.5 * k, y - 3 * k, 2 * k, flat(pal::ink))
            .circle(x + 4.5 * k, y - 3 * k, 2 * k, flat(pal::ink));
    };
    person(43, 26, 0.9, "#d9a074", "#2f2540", pal::grass);
    person(22, 32, 1.0, "#f6c9a0", "#c0612b", pal::gold);
    return s;
}

// The border of the square share card: a cream frame, transparent inside so the card's scenery
// shows, with a gold ribbon across the bottom for the level line.
Svg shareCardFrame() {
    Svg s(512, 512);
    // Gives in = 30 and inSize = 452. The outer edge at 2 leaves room for half of the 4 px
    // outline.
    const double outer = 2, band = 28, size = 508;
    // The inner edge runs the other way round, so the non-zero fill leaves the middle open.
    const double in = outer + band, inSize = size - 2 * band, r = 10;
    // Goes down the left side, along the bottom and up the right; Z draws the top edge. The sweep
    // flags are false to suit this direction, otherwise the corners would curve inwards.
    const std::string hole = P().M(in + r, in)
                                 .A(r, r, 0, false, false, in, in + r)
                                 .V(in + inSize - r)
                                 .A(r, r, 0, false, false, in + r, in + inSize)
                                 .H(in + inSize - r)
                                 .A(r, r, 0, false, false, in + inSize, in + inSize - r)
                                 .V(in + r)
                                 .A(r, r, 0, false, false, in + inSize - r, in)
                                 .Z();
    // Both outlines must sit in one path element, since the fill rule can cut a hole only within a
    // single path.
    s.path(Svg::roundRectPath(outer, outer, size, size, 32) + hole,
           ink(s.linear(lighten(pal::cream, 0.4), darken(pal::cream, 0.04))));
    // Runs along the middle of the band, halfway between 2 and 30.
    s.rect(16, 16, 480, 480, 20, line(2, mix(pal::cream, pal::gold, 0.6)));
    s.rect(in - 2, in - 2, inSize + 4, inSize + 4, r + 2, line(3, mix(pal::cream, pal::ink, 0.2)));

    // The ribbon: folded tails over the frame's sides, then the band, bowed up a little.
    const std::string tail = darken(pal::gold, 0.25);
    // The tails mirror each other about x = 256 and reach under the band, which is drawn after
    // them and hides their inner ends.
    s.path(P().M(66, 416).L(8, 416).L(30, 452).L(8, 488).L(66, 488).Z(), ink(tail));
    s.path(P().M(446, 416).L(504, 416).L(482, 452).L(504, 488).L(446, 488).Z(), ink(tail));
    s.path(P().M(44, 474).L(66, 488).L(66, 468).Z(), ink(darken(pal::gold, 0.45), 3));
    s.path(P().M(468, 474).L(446, 488).L(446, 468).Z(), ink(darken(pal::gold, 0.45), 3));
    // The control points lie 16 px above the ends, which lifts the middle of the curve by half
    // that, 8 px.
    s.path(P().M(44, 398).Q(256, 382, 468, 398).L(468, 474).Q(256, 458, 44, 474).Z(),
           ink(s.linear(lighten(pal::gold, 0.35), darken(pal::gold, 0.06))));
    s.path(P().M(60, 408).Q(256, 393, 452, 408), {"none", "#ffffff", 4, 0.6});
    s.path(P().M(60, 464).Q(256, 449, 452, 464), line(3, darken(pal::gold, 0.2)));
    return s;
}

} // namespace

void addSocial(ArtList& out) {
    const FriendLook friends[] = {
        {pal::sky, "#f6c9a0", "#7a4a2a", pal::danger, FriendLook::Short},
        {pal::grass, "#d9a074", "#2f2540", pal::shield, FriendLook::Long},
        {pal::wood, "#f1c39a", "#e8923a", pal::sky, FriendLook::Bun, true},
        {pal::stone, "#a8724e", "#2b1d3a", pal::gold, FriendLook::Bald, false, true},
        {pal::shield, "#8a5a3c", "#2f2540", pal::strength, FriendLook::Curly},
        {pal::strength, "#e3b08a", "#f4f1ff", pal::forest, FriendLook::Spiky, true},
    };
    // The file number is the row's place plus one, so reordering the table moves a face to another
    // file. The bound repeats the table's length by hand and must change with it.
    for (int i = 0; i < 6; ++i)
        out.push_back({"social/friend_" + std::to_string(i + 1) + ".svg", friendFace(friends[i])});
    out.push_back({"icons/icon_friends.svg", friendsIcon()});
    out.push_back({"social/share_card_frame.svg", shareCardFrame()});
}

} // namespace art
