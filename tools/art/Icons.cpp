// Icons, 64 x 64: light glyphs with the house outline, so they read on the coloured round
// buttons and on panels alike; coins, hearts, stars and potions keep their own colours.

#include "Svg.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace art {
namespace {

// Draws the icons as vector shapes and appends them to the caller's list under "icons/" names.
// addIcons hands a lambda to icon, which makes the empty picture, runs the lambda on it and
// returns the result for add to store. Shapes painted later cover earlier ones, so the order
// inside a lambda matters: wide dark strokes go before narrow light ones, and handles before the
// bodies that hide their ends. The potion icons take their symbol from drawSymbol, which the
// potion bottles use as well.
constexpr double kPi = 3.14159265358979323846;
// The shared glyph colour and the default of stroke. Changing it recolours the shapes that pass
// kGlyph; the ones that name a palette colour keep theirs.
const std::string kGlyph = pal::cream;

// Runs draw at once, before returning, so the lambdas handed in need not outlive the call.
Svg icon(const std::function<void(Svg&)>& draw) {
    Svg s(64, 64);
    draw(s);
    return s;
}

// A thick light stroke with the outline around it.
void stroke(Svg& s, const std::string& d, double w = 8, const std::string& c = kGlyph) {
    // The wide stroke has to come first, or it would bury the light one. The extra 7 shows as 3.5
    // on either side: a width of 10 lies on a dark band of 17.
    s.path(d, line(w + 7));
    s.path(d, line(w, c));
}

// Fills x from 8 to 32, which leaves the right half free for the sound waves or the cross that the
// callers add.
void speaker(Svg& s) {
    s.path(P().M(8, 24).L(18, 24).L(32, 12).L(32, 52).L(18, 40).L(8, 40).Z(), ink(kGlyph));
}

// Stems and beam are one open path: up the left stem, along the beam, down the right stem. The
// heads come last so that they cover the stem ends at (24, 46) and (50, 40).
void note(Svg& s) {
    s.path(P().M(24, 46).L(24, 12).L(50, 6).L(50, 40), line(11));
    s.path(P().M(24, 46).L(24, 12).L(50, 6).L(50, 40), line(5, kGlyph));
    s.ellipse(18, 47, 9, 7, ink(kGlyph));
    s.ellipse(44, 41, 9, 7, ink(kGlyph));
}

// Runs from bottom left to top right and must be drawn after the picture it crosses out. Widths 12
// and 6 leave a dark rim of 3 on both sides.
void slash(Svg& s) {
    s.path(P().M(10, 54).L(54, 10), line(12));
    s.path(P().M(10, 54).L(54, 10), line(6, pal::danger));
}

// Builds four points per tooth, two on the outer radius and then two on the inner, so 8 teeth give
// 32 points.
std::string gearPath(double cx, double cy, double outer, double inner, int teeth) {
    std::vector<std::pair<double, double>> points;
    for (int i = 0; i < teeth * 4; ++i) {
        double r = (i % 4 == 0 || i % 4 == 1) ? outer : inner;
        // The offset is a fixed angle in radians and does not shrink as teeth are added. With 8
        // teeth a step is 0.196, so the first angles are 0, 0.516, 0.393 and 0.909: the tip
        // reaches past the start of the gap, which makes teeth wider at the tip than at the root.
        // Another tooth count needs another offset to keep that shape.
        double off = (i % 4 == 1 || i % 4 == 3) ? 0.32 : 0;
        points.emplace_back(r, (i / 4.0) * 2 * kPi / teeth + off);
    }
    return Svg::radialPath(cx, cy, points);
}

} // namespace

void addIcons(ArtList& out) {
    // Turns an id into its output path and moves the finished picture into the list. Ids are not
    // checked for duplicates, so a repeated one adds a second entry with the same path.
    auto add = [&](const std::string& id, Svg s) { out.push_back({"icons/" + id + ".svg", std::move(s)}); };
    add("icon_coin", icon([](Svg& s) {
            // The dark disc sits 4 lower than the bright one of equal radius, so a crescent of it
            // shows below as the coin's thickness.
            s.circle(32, 35, 26, ink(darken(pal::gold, 0.3)));
            s.circle(32, 31, 26, ink(s.linear(lighten(pal::gold, 0.45), darken(pal::gold, 0.1))));
            s.circle(32, 31, 17, flat(darken(pal::gold, 0.12), 0.55));
            s.path(Svg::starPath(32, 31, 12, 5, 5), flat(lighten(pal::gold, 0.55)));
        }));
    // These words choose the colour here and the symbol in drawSymbol, and they end the icon's id,
    // so a new kind has to be added in all those places. drawSymbol draws nothing for a word it
    // does not know.
    for (const char* kind : {"strength", "shield", "lightning", "ice"}) {
        std::string k = kind;
        add("icon_potion_" + k, icon([k](Svg& s) {
                // The last branch catches whatever is not matched above, so an unknown kind would
                // look like ice. Lightning has its own yellow instead of the palette's;
                // potionColour repeats the same choice for the large bottles, and the two should
                // change together.
                const char* c = k == "strength"    ? pal::strength
                                : k == "shield"    ? pal::shield
                                : k == "lightning" ? "#ffd84d"
                                                   : pal::ice;
                // The outline mirrors around x = 32. Its neck is closed at y = 8, and the cork,
                // drawn later from y = 4 to 12, hides that edge.
                std::string flask = P().M(25, 8)
                                        .L(25, 20)
                                        .C(8, 26, 6, 44, 12, 52)
                                        .C(18, 62, 46, 62, 52, 52)
                                        .C(58, 44, 56, 26, 39, 20)
                                        .L(39, 8)
                                        .Z();
                s.path(flask, ink(s.radial({{0, lighten(c, 0.45)}, {1, darken(c, 0.1)}}, 0.45, 0.55, 0.7)));
                s.rect(22, 4, 20, 8, 3, ink(pal::wood, 3));
                drawSymbol(s, k, 32, 42, 10);
                s.gloss(P().M(14, 38).Q(14, 48, 20, 54), 3.5, 0.7);
            }));
    }
    // Both bars are in one path, so the dark band of the whole cross is laid down before any
    // light. Two separate calls would let the second bar's outline cut through the first bar. The
    // plus and the muted speaker rely on the same thing.
    add("icon_close", icon([](Svg& s) { stroke(s, P().M(16, 16).L(48, 48).M(48, 16).L(16, 48), 10); }));
    add("icon_back", icon([](Svg& s) {
            s.path(P().M(8, 32).L(30, 10).L(30, 22).L(54, 22).L(54, 42).L(30, 42).L(30, 54).Z(), ink(kGlyph));
        }));
    add("icon_settings", icon([](Svg& s) {
            // The outer radius of 28 around (32, 32) leaves 4 units to the border for the outline.
            // The hub is a stone disc painted on top, not a hole.
            s.path(gearPath(32, 32, 28, 20, 8), ink(kGlyph));
            s.circle(32, 32, 9, ink(pal::stone));
        }));
    add("icon_sound_on", icon([](Svg& s) {
            speaker(s);
            // At y = 32 the arcs reach x = 43 and x = 52. The dark strokes are 9 wide, so they
            // just touch at 47.5 and the light ones stay apart; a wider stroke would merge the
            // waves.
            s.path(P().M(40, 22).Q(46, 32, 40, 42).M(46, 14).Q(58, 32, 46, 50), line(9));
            s.path(P().M(40, 22).Q(46, 32, 40, 42).M(46, 14).Q(58, 32, 46, 50), line(4, kGlyph));
        }));
    add("icon_sound_off", icon([](Svg& s) {
            speaker(s);
            stroke(s, P().M(40, 24).L(54, 40).M(54, 24).L(40, 40), 5);
        }));
    add("icon_music_on", icon([](Svg& s) { note(s); }));
    add("icon_music_off", icon([](Svg& s) {
            note(s);
            slash(s);
        }));
    add("icon_camera_shake", icon([](Svg& s) {
            s.rect(10, 20, 44, 32, 7, ink(kGlyph));
            s.rect(22, 13, 18, 10, 3, ink(kGlyph));
            s.circle(32, 36, 10, ink(pal::sky, 3.5));
            // Two short marks beside the body, high on the left and low on the right, suggest the
            // shaking. They use the outline colour alone, with no light stroke on top.
            s.path(P().M(4, 16).L(4, 30).M(60, 38).L(60, 52), line(4));
        }));
    add("icon_language", icon([](Svg& s) {
            s.circle(32, 32, 26, ink(pal::sky));
            s.path(P().M(14, 18).Q(26, 20, 24, 30).Q(18, 40, 24, 50).Q(12, 44, 10, 32).Z(), flat(pal::grass));
            s.path(P().M(38, 10).Q(36, 22, 46, 24).Q(54, 30, 50, 44).Q(58, 38, 58, 28).Q(54, 14, 38, 10).Z(),
                   flat(pal::grass));
            // The ring is drawn again over the land. The right-hand patch reaches (58, 28), which
            // is 26.3 from the centre, so it would otherwise cover part of the rim of radius 26.
            s.circle(32, 32, 26, line(4));
            s.ellipse(32, 32, 11, 26, line(3));
            s.line(6, 32, 58, 32, line(3));
        }));
    add("icon_lock", icon([](Svg& s) {
            // The shackle's legs run down to y = 30 while the body starts at 28, so the body has
            // to be painted after them to hide their open ends.
            s.path(P().M(20, 30).L(20, 22).Q(20, 8, 32, 8).Q(44, 8, 44, 22).L(44, 30), line(13));
            s.path(P().M(20, 30).L(20, 22).Q(20, 8, 32, 8).Q(44, 8, 44, 22).L(44, 30), line(6, pal::stone));
            s.rect(12, 28, 40, 30, 7, ink(s.linear(lighten(pal::gold, 0.3), darken(pal::gold, 0.1))));
            s.circle(32, 40, 5, flat(pal::ink));
            s.rect(30, 42, 4, 9, 2, flat(pal::ink));
        }));
    add("icon_star", icon([](Svg& s) {
            // Shares its centre, radii and point count with icon_star_empty, so the full and the
            // empty star can replace one another without a jump. Change both together.
            s.path(Svg::starPath(32, 34, 28, 13, 5),
                   ink(s.linear(lighten(pal::gold, 0.4), darken(pal::gold, 0.1))));
            s.gloss(P().M(22, 26).L(28, 20), 3, 0.7);
        }));
    add("icon_star_empty", icon([](Svg& s) {
            s.path(Svg::starPath(32, 34, 28, 13, 5), ink(mix(pal::stone, pal::cream, 0.4)));
        }));
    add("icon_heart", icon([](Svg& s) {
            s.path(Svg::heartPath(32, 32, 26),
                   ink(s.linear(lighten(pal::danger, 0.3), darken(pal::danger, 0.1))));
            s.gloss(P().M(16, 26).Q(16, 16, 24, 14), 4, 0.7);
        }));
    add("icon_sword", icon([](Svg& s) {
            // The sword is drawn upright around its own origin, then turned and moved to the
            // middle; the rotation applies first because it stands last. The tip at (0, -30) lands
            // near (53, 11), in the upper right. The group must be closed with end.
            s.begin("translate(32 32) rotate(45)");
            s.path(P().M(-6, 10).L(-6, -24).L(0, -30).L(6, -24).L(6, 10).Z(), ink("#dfe6f2"));
            s.rect(-14, 8, 28, 7, 3, ink(pal::gold, 3.5));
            s.rect(-4, 14, 8, 12, 3, ink(pal::wood, 3.5));
            s.end();
        }));
    add("icon_play", icon([](Svg& s) { s.path(P().M(18, 10).L(54, 32).L(18, 54).Z(), ink(kGlyph)); }));
    add("icon_quest", icon([](Svg& s) {
            s.rect(12, 10, 40, 44, 4, ink(s.linear("#fffdf5", darken(pal::cream, 0.12))));
            // The rollers follow the page so that they cover its top and bottom edges. The seal
            // comes last, over the end of the lowest text line.
            s.rect(6, 6, 52, 10, 5, ink(darken(pal::cream, 0.2), 3.5));
            s.rect(6, 48, 52, 10, 5, ink(darken(pal::cream, 0.2), 3.5));
            for (double y : {24.0, 32.0, 40.0})
                s.line(20, y, 44, y, line(3, mix(pal::ink, pal::cream, 0.4)));
            s.circle(46, 44, 7, ink(pal::danger, 3));
        }));
    add("icon_trophy", icon([](Svg& s) {
            std::string gold = s.linear(lighten(pal::gold, 0.4), darken(pal::gold, 0.15));
            // The handles are drawn before the cup, which covers the places where they join it.
            // Both passes repeat the same path, so an edit to one belongs in the other.
            s.path(
                P().M(16, 16).Q(2, 16, 6, 28).Q(10, 36, 20, 36).M(48, 16).Q(62, 16, 58, 28).Q(54, 36, 44, 36),
                line(9));
            s.path(
                P().M(16, 16).Q(2, 16, 6, 28).Q(10, 36, 20, 36).M(48, 16).Q(62, 16, 58, 28).Q(54, 36, 44, 36),
                line(4, pal::gold));
            s.path(P().M(14, 8).L(50, 8).Q(50, 40, 32, 42).Q(14, 40, 14, 8).Z(), ink(gold));
            s.rect(27, 40, 10, 10, 2, ink(pal::gold, 3));
            s.rect(18, 50, 28, 9, 3, ink(pal::wood, 3.5));
            s.path(Svg::starPath(32, 22, 8, 3.5, 5), flat(lighten(pal::gold, 0.6)));
        }));
    add("icon_gift", icon([](Svg& s) {
            s.rect(8, 26, 48, 32, 5, ink(s.linear(lighten(pal::danger, 0.2), darken(pal::danger, 0.1))));
            s.rect(4, 18, 56, 12, 4, ink(lighten(pal::danger, 0.1)));
            // The ribbon runs from the lid's top at 18 to the box's bottom at 58, so it needs to
            // follow if either is moved. The bow is tied at its upper end.
            s.rect(27, 18, 10, 40, 0, ink(pal::gold, 3));
            s.path(P().M(32, 18).Q(16, 2, 14, 12).Q(14, 18, 32, 18).Q(48, 18, 50, 12).Q(48, 2, 32, 18).Z(),
                   ink(pal::gold, 3.5));
        }));
    add("icon_video", icon([](Svg& s) {
            s.rect(4, 14, 42, 36, 8, ink(kGlyph));
            s.path(P().M(46, 26).L(60, 16).L(60, 48).L(46, 38).Z(), ink(kGlyph));
            s.path(P().M(19, 23).L(33, 32).L(19, 41).Z(), flat(pal::danger));
        }));
    add("icon_check", icon([](Svg& s) { stroke(s, P().M(12, 34).L(26, 48).L(52, 16), 10, pal::grass); }));
    add("icon_plus", icon([](Svg& s) { stroke(s, P().M(32, 12).L(32, 52).M(12, 32).L(52, 32), 10); }));
    add("icon_info", icon([](Svg& s) {
            s.circle(32, 32, 26, ink(pal::sky));
            s.circle(32, 18, 5, flat(kGlyph));
            s.rect(27, 27, 10, 24, 4, flat(kGlyph));
        }));
    add("icon_share", icon([](Svg& s) {
            // Both links start at (18, 32). The three discs are painted afterwards and hide the
            // bare line ends.
            s.path(P().M(18, 32).L(46, 16).M(18, 32).L(46, 48), line(10));
            s.path(P().M(18, 32).L(46, 16).M(18, 32).L(46, 48), line(4, kGlyph));
            s.circle(18, 32, 9, ink(kGlyph)).circle(46, 16, 9, ink(kGlyph)).circle(46, 48, 9, ink(kGlyph));
        }));
    add("icon_wardrobe", icon([](Svg& s) {
            s.path(P().M(26, 16).Q(26, 6, 32, 6).Q(40, 6, 38, 14).Q(36, 20, 32, 22).L(32, 26), line(8));
            s.path(P().M(26, 16).Q(26, 6, 32, 6).Q(40, 6, 38, 14).Q(36, 20, 32, 22).L(32, 26),
                   line(3.5, pal::stone));
            // Painted over the hook, whose stem ends at y = 26, just inside the hanger's peak at
            // 24.
            s.path(P().M(32, 24).L(4, 46).Q(2, 52, 8, 52).L(56, 52).Q(62, 52, 60, 46).Z(), ink(kGlyph));
        }));
    add("icon_shop", icon([](Svg& s) {
            s.path(P().M(22, 22).Q(22, 6, 32, 6).Q(42, 6, 42, 22), line(10));
            s.path(P().M(22, 22).Q(22, 6, 32, 6).Q(42, 6, 42, 22), line(4, pal::wood));
            s.path(P().M(8, 20).L(56, 20).L(52, 58).L(12, 58).Z(),
                   ink(s.linear(lighten(pal::strength, 0.2), darken(pal::strength, 0.1))));
            s.circle(32, 38, 8, ink(pal::gold, 3));
        }));
    add("icon_level", icon([](Svg& s) {
            s.path(Svg::roundRectPath(6, 6, 52, 52, 14),
                   ink(s.linear(lighten(pal::grass, 0.2), darken(pal::grass, 0.1))));
            s.path(P().M(32, 12).L(50, 32).L(39, 32).L(39, 52).L(25, 52).L(25, 32).L(14, 32).Z(),
                   ink(kGlyph, 3.5));
        }));
    add("icon_skull", icon([](Svg& s) {
            s.path(P().M(10, 30)
                       .C(10, 4, 54, 4, 54, 30)
                       .C(54, 40, 46, 42, 44, 48)
                       .L(20, 48)
                       .C(18, 42, 10, 40, 10, 30)
                       .Z(),
                   ink("#f1ead6"));
            // The jaw starts at 46, above the skull's lower edge at 48, so the two overlap without
            // a gap. The tooth gaps are drawn last, on top of it.
            s.rect(22, 46, 20, 12, 3, ink("#f1ead6", 3.5));
            s.ellipse(23, 30, 7, 8, flat(pal::ink)).ellipse(41, 30, 7, 8, flat(pal::ink));
            s.line(28, 50, 28, 58, line(2.5)).line(36, 50, 36, 58, line(2.5));
        }));
    add("icon_campfire", icon([](Svg& s) {
            s.path(P().M(8, 54).L(56, 42).M(8, 42).L(56, 54), line(12));
            s.path(P().M(8, 54).L(56, 42).M(8, 42).L(56, 54), line(6, pal::wood));
            // The flame follows the logs and covers part of their crossing at (32, 48).
            s.path(P().M(32, 46)
                       .C(16, 46, 14, 30, 24, 20)
                       .Q(26, 30, 30, 30)
                       .Q(26, 16, 36, 6)
                       .Q(38, 18, 44, 22)
                       .C(52, 32, 46, 46, 32, 46)
                       .Z(),
                   ink(s.linear(pal::lightning, pal::strength)));
        }));
    add("icon_map", icon([](Svg& s) {
            s.path(P().M(6, 14).L(22, 8).L(42, 14).L(58, 8).L(58, 50).L(42, 56).L(22, 50).L(6, 56).Z(),
                   ink(lighten(pal::gold, 0.55)));
            // The folds start and end on corners of the sheet at x = 22 and x = 42. Moving a
            // corner means moving its fold too.
            s.path(P().M(22, 8).L(22, 50).M(42, 14).L(42, 56), line(3, darken(pal::cream, 0.3)));
            s.path(P().M(12, 44).Q(24, 30, 34, 38).Q(44, 44, 50, 24), {"none", pal::danger, 3.5, 1});
            s.path(P().M(46, 18).L(54, 26).M(54, 18).L(46, 26), line(3.5, pal::danger));
        }));
}

} // namespace art
