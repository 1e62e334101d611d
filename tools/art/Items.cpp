// Things of the fight and the shop: potions, coins, the track's targets and paddle, the
// campfire, the wooden signs, effect pictures and the title logo.

#include "Svg.h"

#include <cmath>
#include <string>
#include <utility>

namespace art {
namespace {

// Draws the fight, shop and scenery pictures, and lends the potion symbols to the icons. addItems
// calls one builder per picture; a builder makes a canvas of its own size, paints it from back to
// front and returns it to be appended under its output path. Shared parts such as coinAt,
// signBoard, campfireBase and flamePath paint into a canvas or return a path for their callers.
// drawSymbol stands between the two unnamed namespaces because code elsewhere calls it, while the
// helpers around it stay private.
constexpr double kPi = 3.14159265358979323846;

// The scale is written after the translation, so it applies to the shape first and leaves the
// offset x, y unscaled. It is left out when it is exactly 1.
std::string T(double x, double y, double scale = 1) {
    std::string t = "translate(" + num(x) + " " + num(y) + ")";
    if (scale != 1) t += " scale(" + num(scale) + ")";
    return t;
}

// ---- Symbols shared by potions and icons ----------------------------------------------------

std::string boltPath(double cx, double cy, double s) {
    // Here s is half the height: at (32, 42) with s = 10 the bolt runs from y = 32 to 52 and from
    // x = 26.5 to 37.5.
    return P()
        .M(cx + s * 0.15, cy - s)
        .L(cx - s * 0.55, cy + s * 0.12)
        .L(cx - s * 0.02, cy + s * 0.12)
        .L(cx - s * 0.2, cy + s)
        .L(cx + s * 0.55, cy - s * 0.18)
        .L(cx + s * 0.02, cy - s * 0.18)
        .Z()
        .str();
}

std::string shieldPath(double cx, double cy, double s) {
    // Starts at the top point and goes round by the right side; the left side repeats the same
    // factors with the sign of x turned. Edit them in pairs to keep the shield even.
    return P()
        .M(cx, cy - s)
        .Q(cx + s * 0.5, cy - s * 0.7, cx + s * 0.85, cy - s * 0.75)
        .Q(cx + s * 0.9, cy + s * 0.4, cx, cy + s)
        .Q(cx - s * 0.9, cy + s * 0.4, cx - s * 0.85, cy - s * 0.75)
        .Q(cx - s * 0.5, cy - s * 0.7, cx, cy - s)
        .Z()
        .str();
}

std::string flamePath(double cx, double cy, double s) {
    // The base lies at cy + s and the tip at cy - s, shifted right by a tenth of s. The two sides
    // differ on purpose of shape: a small side tongue on the left, a shoulder on the right.
    // Callers that nest flames have to work from the base, not from the centre.
    return P()
        .M(cx, cy + s)
        .C(cx - s * 0.75, cy + s, cx - s * 0.8, cy + s * 0.1, cx - s * 0.35, cy - s * 0.35)
        .Q(cx - s * 0.3, cy + s * 0.05, cx - s * 0.08, cy + s * 0.1)
        .Q(cx - s * 0.2, cy - s * 0.5, cx + s * 0.1, cy - s)
        .Q(cx + s * 0.15, cy - s * 0.45, cx + s * 0.45, cy - s * 0.2)
        .C(cx + s * 0.85, cy + s * 0.2, cx + s * 0.7, cy + s, cx, cy + s)
        .Z()
        .str();
}

void snowflake(Svg& s, double cx, double cy, double r, const std::string& c, double w) {
    // Three lines through the centre, 60 degrees apart, make the six arms.
    for (int k = 0; k < 3; ++k) {
        double a = k * kPi / 3;
        double dx = r * std::cos(a), dy = r * std::sin(a);
        s.line(cx - dx, cy - dy, cx + dx, cy + dy, line(w, c));
    }
    // Barbs leave each arm at 0.6 of its length, turned 0.7 radians to either side. With a length
    // of 0.35 r they reach about 0.87 r along the arm, so they stay inside the tip.
    for (int k = 0; k < 6; ++k) {
        double a = k * kPi / 3;
        double bx = cx + r * 0.6 * std::cos(a), by = cy + r * 0.6 * std::sin(a);
        for (double side : {-1.0, 1.0}) {
            double b = a + side * 0.7;
            s.line(bx, by, bx + r * 0.35 * std::cos(b), by + r * 0.35 * std::sin(b), line(w, c));
        }
    }
}

} // namespace

// Also used by the icons.
void drawSymbol(Svg& s, const std::string& kind, double cx, double cy, double size) {
    // An unknown kind matches no branch and leaves the picture as it was. Stroke widths are fixed
    // while the shapes scale with size, so a symbol at size 10 looks heavier than one at 14.
    if (kind == "strength") {
        s.path(flamePath(cx, cy, size), ink(s.linear(pal::lightning, pal::strength), 3));
        // The pale core is lower and smaller than the flame. At size 14 its base is 4.9 + 6.3 =
        // 11.2 below the centre, inside the outer base at 14.
        s.path(flamePath(cx, cy + size * 0.35, size * 0.45), flat(lighten(pal::lightning, 0.5)));
    } else if (kind == "shield") {
        s.path(shieldPath(cx, cy, size), ink(s.linear(lighten(pal::shield, 0.4), pal::shield), 3));
        s.path(P().M(cx, cy - size * 0.6).L(cx, cy + size * 0.65), line(3, lighten(pal::shield, 0.6)));
    } else if (kind == "lightning") {
        s.path(boltPath(cx, cy, size), ink(s.linear("#ffffff", pal::lightning), 3));
    } else if (kind == "ice") {
        // A snowflake is all strokes, so its outline is a whole dark flake under a white one.
        // Widths 7 and 3.5 leave a rim of 1.75.
        snowflake(s, cx, cy, size, pal::ink, 7);
        snowflake(s, cx, cy, size, "#ffffff", 3.5);
    }
}

namespace {

// ---- Potions --------------------------------------------------------------------------------

const char* potionColour(const std::string& kind) {
    // Anything unmatched falls through to the ice colour, so a misspelt kind would give an
    // ice-coloured bottle with no symbol on it.
    if (kind == "strength") return pal::strength;
    if (kind == "shield") return pal::shield;
    if (kind == "lightning") return "#ffd84d";
    return pal::ice;
}

Svg potion(const std::string& kind) {
    Svg s(96, 112);
    const std::string c = potionColour(kind);
    s.shadow(48, 104, 30, 6);
    // Cork and neck.
    s.rect(36, 4, 24, 16, 5, ink(s.linear(lighten(pal::wood, 0.3), pal::wood)));
    // The glass mirrors around x = 48. It is kept in a variable because it is painted twice, as
    // the pale body and again as a bare outline.
    std::string flask = P().M(38, 20)
                            .L(38, 38)
                            .C(12, 46, 8, 70, 14, 84)
                            .C(22, 104, 74, 104, 82, 84)
                            .C(88, 70, 84, 46, 58, 38)
                            .L(58, 20)
                            .Z();
    s.path(flask, ink("#eef6ff"));
    // The liquid, with a meniscus.
    std::string liquid = P().M(16, 58)
                             .Q(48, 50, 80, 58)
                             .C(86, 72, 84, 84, 80, 88)
                             .C(70, 102, 26, 102, 16, 88)
                             .C(12, 84, 10, 72, 16, 58)
                             .Z();
    s.path(liquid, flat(s.radial({{0, lighten(c, 0.45)}, {1, darken(c, 0.12)}}, 0.45, 0.4, 0.7)));
    s.path(P().M(16, 58).Q(48, 50, 80, 58), line(3, lighten(c, 0.6)));
    // The outline again, over the liquid, so that the colour ends under the edge of the glass.
    s.path(flask, line(4));
    // This collar covers the seam at y = 20, where the cork ends and the neck begins.
    s.rect(34, 18, 28, 6, 3, ink(lighten(pal::wood, 0.2), 3));
    // Placed on the liquid but before the shine and the bubbles, so the symbol seems to be inside
    // the glass.
    drawSymbol(s, kind, 48, 76, 14);
    // Glass shine and bubbles.
    s.gloss(P().M(22, 64).Q(20, 80, 28, 90), 5, 0.7);
    s.circle(66, 66, 3, flat("#ffffff", 0.7)).circle(60, 60, 2, flat("#ffffff", 0.7));
    return s;
}

// ---- Coins ----------------------------------------------------------------------------------

void coinAt(Svg& s, double cx, double cy, double r) {
    // Positions and sizes follow r, so one drawing serves all coin sizes. The darker disc is a
    // tenth of r lower and shows as the edge: 2.6 units for r = 26.
    s.circle(cx, cy + r * 0.1, r, ink(darken(pal::gold, 0.3)));
    s.circle(cx, cy, r, ink(s.linear(lighten(pal::gold, 0.45), darken(pal::gold, 0.1))));
    s.circle(cx, cy, r * 0.68, flat(darken(pal::gold, 0.12), 0.55));
    s.path(Svg::starPath(cx, cy, r * 0.46, r * 0.2, 5), flat(lighten(pal::gold, 0.55)));
    s.gloss(P().M(cx - r * 0.6, cy - r * 0.25).Q(cx - r * 0.55, cy - r * 0.6, cx - r * 0.2, cy - r * 0.7),
            r * 0.12, 0.7);
}

Svg coin() {
    Svg s(64, 64);
    coinAt(s, 32, 30, 26);
    return s;
}

Svg coinStack() {
    Svg s(96, 96);
    s.shadow(48, 88, 36, 7);
    // Goes from the bottom coin at y = 78 to the top one at 42, so that a higher coin covers the
    // one beneath. The face lies 4 above its dark edge, and the 12 between coins leaves the edges
    // visible.
    for (int i = 0; i < 4; ++i) {
        double y = 78 - i * 12;
        s.ellipse(48, y, 30, 11, ink(darken(pal::gold, 0.25)));
        s.ellipse(48, y - 4, 30, 11, ink(s.linear(lighten(pal::gold, 0.4), pal::gold)));
    }
    coinAt(s, 64, 34, 22);
    return s;
}

Svg coinPile() {
    Svg s(128, 112);
    s.shadow(64, 102, 54, 9);
    s.path(P().M(12, 98).Q(20, 52, 64, 46).Q(108, 52, 116, 98).Q(64, 108, 12, 98).Z(),
           ink(s.linear(lighten(pal::gold, 0.3), darken(pal::gold, 0.15))));
    // Centre and radius of the loose coins on the mound. The order is the painting order: bottom
    // row, middle pair, then the top coin, which therefore overlap downwards.
    const double coins[][3] = {{34, 80, 16}, {64, 86, 16}, {94, 80, 16},
                               {48, 60, 16}, {80, 60, 16}, {64, 38, 18}};
    for (auto& c : coins)
        coinAt(s, c[0], c[1], c[2]);
    return s;
}

// ---- Targets and paddle ----------------------------------------------------------------------

Svg targetNormal() {
    Svg s(72, 72);
    // The rings are full discs painted from large to small; reversing the order would leave the
    // cream disc alone in view.
    s.circle(36, 36, 30, ink(pal::cream));
    s.circle(36, 36, 21, ink(pal::danger, 3));
    s.circle(36, 36, 12, ink(pal::cream, 3));
    s.circle(36, 36, 5, flat(pal::danger));
    s.gloss(P().M(14, 30).Q(18, 14, 34, 10), 4, 0.6);
    return s;
}

Svg targetCoin(bool mega) {
    Svg s(72, 72);
    // The glow fades to nothing at its rim, so no hard circle shows around the coin. It has to lie
    // under everything else.
    s.circle(36, 36, 34, flat(s.radial({{0, pal::lightning, 0.8}, {1, pal::gold, 0}})));
    if (mega) {
        // The inner radius of the burst, 24, is larger than the coin's 22, so gold shows all round
        // the coin and not just at the points.
        s.path(Svg::starPath(36, 36, 34, 24, 12), ink(lighten(pal::gold, 0.2), 3));
        coinAt(s, 36, 35, 22);
        s.path(Svg::starPath(58, 14, 8, 3, 4), flat("#ffffff"))
            .path(Svg::starPath(14, 58, 6, 2.5, 4), flat("#ffffff"));
    } else {
        // The centre is at 35, not 36, because the coin's edge hangs below it: 35 - 24 = 11 at the
        // top and 35 + 2.4 + 24 = 61.4 at the bottom, nearly even in the 72 units.
        coinAt(s, 36, 35, 24);
    }
    return s;
}

Svg targetQuest() {
    Svg s(72, 72);
    s.path(Svg::starPath(36, 36, 33, 27, 16),
           ink(s.linear(lighten(pal::shield, 0.3), darken(pal::shield, 0.15))));
    s.circle(36, 36, 20, ink(lighten(pal::shield, 0.55), 3));
    // The bar ends at y = 39 and the dot starts at 42.5, which keeps the exclamation mark's gap
    // open inside the disc.
    s.rect(32, 20, 8, 19, 4, flat(pal::ink));
    s.circle(36, 47, 4.5, flat(pal::ink));
    return s;
}

Svg paddle() {
    Svg s(40, 72);
    // The last four arguments turn the gradient sideways, from the left edge to the right, so the
    // paddle looks round.
    s.rect(6, 4, 28, 64, 14, ink(s.linear("#ffffff", lighten(pal::stone, 0.5), 0, 0, 1, 0)));
    s.rect(16, 14, 8, 44, 4, flat(pal::gold));
    s.gloss(P().M(12, 16).L(12, 44), 3, 0.8);
    return s;
}

// ---- Campfire and signs -----------------------------------------------------------------------

void campfireBase(Svg& s) {
    // Both fire pictures start from this base, so logs and stones stay put when one replaces the
    // other. The logs mirror around x = 90, and the second lies over the first.
    s.shadow(90, 160, 70, 14);
    // Logs crossed.
    s.path(P().M(36, 150).L(140, 118).L(146, 134).L(42, 166).Z(),
           ink(s.linear(lighten(pal::wood, 0.2), darken(pal::wood, 0.2))));
    s.path(P().M(144, 150).L(40, 118).L(34, 134).L(138, 166).Z(),
           ink(s.linear(lighten(pal::wood, 0.2), darken(pal::wood, 0.2))));
    s.ellipse(140, 126, 6, 8, ink(lighten(pal::wood, 0.45), 3))
        .ellipse(40, 126, 6, 8, ink(lighten(pal::wood, 0.45), 3));
    // A ring of stones.
    const double stones[][3] = {{22, 160, 14}, {50, 168, 13}, {90, 172, 15}, {130, 168, 13}, {158, 160, 14}};
    for (auto& st : stones)
        s.ellipse(st[0], st[1], st[2], st[2] * 0.7, ink(s.linear(lighten(pal::stone, 0.3), pal::stone), 3));
}

Svg campfire(bool lit) {
    Svg s(180, 180);
    // The glow goes behind the logs, so it is painted before the base, while the flames follow
    // after it.
    if (lit) s.circle(90, 110, 88, flat(s.radial({{0, pal::strength, 0.45}, {1, pal::strength, 0}})));
    campfireBase(s);
    if (lit) {
        // From back to front: the tall flame, the two side ones and the pale core. Their bases lie
        // at 146, 144, 142 and 138, so the core stays within the fire.
        s.path(flamePath(90, 90, 56), ink(s.linear(pal::gold, pal::danger)));
        s.path(flamePath(72, 116, 28), ink(s.linear(pal::lightning, pal::strength), 3));
        s.path(flamePath(110, 112, 30), ink(s.linear(pal::lightning, pal::strength), 3));
        s.path(flamePath(90, 112, 26), flat(lighten(pal::lightning, 0.4)));
        s.circle(56, 40, 4, flat(pal::gold))
            .circle(126, 28, 3, flat(pal::lightning))
            .circle(108, 12, 2.5, flat(pal::gold));
    } else {
        s.ellipse(90, 138, 30, 10, flat(s.radial({{0, pal::strength, 0.9}, {1, pal::danger, 0}})));
        s.circle(80, 136, 3, flat(pal::lightning)).circle(98, 140, 2.5, flat(pal::gold));
        // Three puffs of smoke drift up and to the right, growing and fading: radius 8, 12, 16 at
        // y = 104, 78, 52, with opacity 0.55, 0.43, 0.31.
        for (int i = 0; i < 3; ++i)
            s.circle(92 + i * 6, 104 - i * 26, 8 + i * 4, flat(lighten(pal::stone, 0.5), 0.55 - i * 0.12));
    }
    return s;
}

void signBoard(Svg& s) {
    s.shadow(100, 140, 30, 6);
    // The post starts at y = 70, behind the board, which is painted next and hides its top.
    s.rect(92, 70, 16, 70, 4, ink(s.linear(lighten(pal::wood, 0.1), darken(pal::wood, 0.25), 0, 0, 1, 0)));
    s.path(P().M(10, 24).L(190, 14).L(194, 84).L(8, 92).Z(),
           ink(s.linear(lighten(pal::wood, 0.3), darken(pal::wood, 0.05))));
    s.path(P().M(12, 54).L(192, 46), line(3, darken(pal::wood, 0.35)));
    // The first pair names its type and the others take it from there; without it the list would
    // have no type to deduce. The nails follow the slanted corners of the board.
    for (auto [x, y] : {std::pair{22.0, 30.0}, {178.0, 22.0}, {20.0, 82.0}, {180.0, 74.0}})
        s.circle(x, y, 3.5, ink(pal::stone, 2));
}

Svg signWilds() {
    Svg s(200, 150);
    signBoard(s);
    // A pine and a path winding into the distance.
    s.path(P().M(40, 78).Q(70, 64, 100, 70).Q(136, 76, 160, 56), line(10));
    s.path(P().M(40, 78).Q(70, 64, 100, 70).Q(136, 76, 160, 56), line(5, pal::gold));
    // The arrowhead covers the end of the path at (160, 56).
    s.path(P().M(160, 46).L(174, 56).L(158, 66).Z(), ink(pal::gold, 3));
    s.path(P().M(56, 62).L(70, 30).L(84, 62).Z(), ink(pal::forest, 3));
    // The upper part of the pine overlaps the lower one, so it is painted second.
    s.path(P().M(60, 48).L(70, 22).L(80, 48).Z(), ink(pal::grass, 3));
    s.path(P().M(112, 58).L(122, 36).L(132, 58).Z(), ink(pal::forest, 3));
    return s;
}

Svg signGuild() {
    Svg s(200, 150);
    signBoard(s);
    // Crossed swords behind a shield.
    for (double dir : {-1.0, 1.0}) {
        // One upright sword is drawn twice, turned 40 degrees to the left and then to the right
        // around (100, 54). The move is written before the rotation; swapped, the swords would
        // swing around the corner of the picture. begin and end must match in both rounds.
        s.begin(T(100, 54) + " rotate(" + num(dir * 40) + ")");
        s.path(P().M(-4, 26).L(-4, -28).L(0, -36).L(4, -28).L(4, 26).Z(), ink("#dfe6f2", 3));
        s.rect(-11, 22, 22, 6, 3, ink(pal::gold, 3));
        s.end();
    }
    // Reaches from y = 28 to 76 and hides the crossing of the blades, so it follows the loop.
    s.path(shieldPath(100, 52, 24), ink(s.linear(lighten(pal::danger, 0.2), darken(pal::danger, 0.1))));
    s.path(Svg::starPath(100, 50, 11, 5, 5), flat(pal::gold));
    return s;
}

// ---- Effects -----------------------------------------------------------------------------------

Svg frozenBlock() {
    Svg s(200, 200);
    std::string block = P().M(20, 40).L(100, 8).L(182, 36).L(190, 164).L(104, 194).L(14, 168).Z();
    // At 0.72 opacity the ice lets whatever is drawn behind it show through.
    s.path(block, {s.linear(lighten(pal::ice, 0.55), pal::ice), pal::ink, 4, 0.72});
    // The inner edges meet at (104, 70) and end on corners of the block, which splits it into a
    // top and two sides. Those corners have to match the outline above.
    s.path(P().M(20, 40).L(104, 70).L(182, 36).M(104, 70).L(104, 194), line(3, "#ffffff"));
    s.path(P().M(36, 60).L(40, 140).M(52, 56).L(56, 100), line(6, "#ffffff"));
    s.path(P().M(150, 120).L(170, 100).M(120, 170).L(160, 150), line(3, lighten(pal::ice, 0.7)));
    s.path(Svg::starPath(160, 60, 12, 4, 4), flat("#ffffff"));
    return s;
}

Svg shieldBubble() {
    Svg s(200, 220);
    // Nearly clear in the middle and denser towards the rim, 0.05, 0.22, then 0.65, so that a
    // figure behind the bubble stays visible.
    s.ellipse(
        100, 110, 92, 102,
        flat(s.radial(
            {{0, pal::shield, 0.05}, {0.75, pal::shield, 0.22}, {1, lighten(pal::shield, 0.4), 0.65}})));
    s.ellipse(100, 110, 92, 102, {"none", lighten(pal::shield, 0.3), 5, 0.9});
    s.gloss(P().M(34, 80).Q(44, 34, 90, 20), 8, 0.7);
    s.gloss(P().M(160, 150).Q(150, 180, 124, 196), 5, 0.45);
    return s;
}

Svg lightningBolt() {
    Svg s(120, 220);
    s.path(P().M(78, 4).L(22, 112).L(58, 112).L(34, 216).L(104, 90).L(66, 90).L(96, 4).Z(),
           ink(s.linear("#ffffff", pal::lightning)));
    s.path(P().M(80, 14).L(40, 100), line(4, "#ffffff"));
    return s;
}

Svg flame() {
    Svg s(48, 64);
    // Both flames are without an outline. Their bases lie at 60 and 56, so the pale one sits
    // inside the other.
    s.path(flamePath(24, 32, 28), flat(s.linear(pal::lightning, pal::strength)));
    s.path(flamePath(24, 42, 14), flat(lighten(pal::lightning, 0.5)));
    return s;
}

Svg spark() {
    Svg s(32, 32);
    s.circle(16, 16, 15, flat(s.radial({{0, "#ffffff", 0.9}, {1, pal::lightning, 0}})));
    s.path(Svg::starPath(16, 16, 14, 3.5, 4), flat("#ffffff"));
    return s;
}

Svg starBurst() {
    Svg s(160, 160);
    s.circle(80, 80, 78,
             flat(s.radial({{0, pal::lightning, 0.8}, {0.6, pal::gold, 0.45}, {1, pal::gold, 0}})));
    s.path(Svg::starPath(80, 80, 72, 30, 8), ink(s.radial({{0, "#ffffff"}, {1, pal::gold}})));
    // Eight points are 45 degrees apart, and -67.5 is half a step on from -90.
    s.path(Svg::starPath(80, 80, 36, 16, 8, -67.5), flat(lighten(pal::lightning, 0.6)));
    return s;
}

Svg hitBurst() {
    Svg s(120, 120);
    s.path(Svg::starPath(60, 60, 56, 26, 10), ink("#ffffff"));
    // With ten points a step is 36 degrees, so -72 is again half a step on from -90.
    s.path(Svg::starPath(60, 60, 30, 14, 10, -72), flat(lighten(pal::danger, 0.5)));
    return s;
}

// What a miss leaves on the track: a puff of dust with a red cross in it.
Svg missMark() {
    Svg s(80, 80);
    constexpr int bumps = 9;
    constexpr double pi = 3.14159265358979;
    P puff;
    // Runs one round more than there are bumps: round 0 sets the start and the other nine draw a
    // curve each, the last ending back at the start. Stopping at i < bumps would close the puff
    // with a straight edge.
    for (int i = 0; i <= bumps; ++i) {
        // The angle a starts at the top and moves on by 40 degrees; mid lies 20 degrees back,
        // halfway from the previous point. The control point there is well outside the ring, which
        // makes the curve bulge: sideways it reaches about (27 * 0.94 + 40) / 2 = 32.7 from the
        // centre, against 27 at the notches.
        const double a = 2 * pi * i / bumps - pi / 2, mid = a - pi / bumps;
        const double x = 40 + 27 * std::cos(a), y = 41 + 25 * std::sin(a);
        if (i == 0)
            puff.M(x, y);
        else
            puff.Q(40 + 40 * std::cos(mid), 41 + 37 * std::sin(mid), x, y);
    }
    puff.Z();
    s.path(puff, ink(s.radial({{0, "#ffffff"}, {1, mix(pal::cream, pal::stone, 0.45)}}, 0.4, 0.35, 0.7)));
    const std::string cross = P().M(29, 30).L(51, 52).M(51, 30).L(29, 52);
    // Both strokes of the cross share one path, so the dark band lies under both arms and no
    // outline cuts through the crossing. It leaves a rim of 4.
    s.path(cross, line(17));
    s.path(cross, line(9, pal::danger));
    s.gloss(P().M(31, 31).L(35, 35), 3, 0.5);
    return s;
}

Svg shadowPicture() {
    Svg s(120, 40);
    s.shadow(60, 20, 58, 18);
    return s;
}

// ---- Logo ---------------------------------------------------------------------------------------

void word(Svg& s, const std::string& text, double cx, double baseline, double size, double tracking,
          const std::string& top, const std::string& bottom, double tilt) {
    // The letters come as separate outlines with the width of the whole word, which is used to
    // centre it on cx.
    Lettering l = letter(kDisplayFont, text, size, tracking);
    double x0 = cx - l.width / 2;
    std::string fill = s.linearUser({{0, top}, {1, bottom}}, 0, baseline - l.ascent * 0.75, 0, baseline);
    // The outlines of all letters go down before any face is painted. In a single loop, the thick
    // outline of a letter, 8 units to each side, could cover the face of the one before it.
    for (size_t i = 0; i < l.glyphs.size(); ++i) {
        // Each letter hops a little, so the word looks lively.
        double hop = (i % 2 == 0 ? -1 : 1) * tilt;
        // The same x0 serves the whole word, because the glyph paths already carry their place in
        // the line.
        std::string t = T(x0, baseline + hop);
        s.begin(t).path(l.glyphs[i].d, {pal::ink, pal::ink, 16, 1}).end();
    }
    for (size_t i = 0; i < l.glyphs.size(); ++i) {
        // Has to equal the hop in the loop above, or faces and outlines part. Even letters move up
        // and odd ones down, so a tilt of 3 sets neighbours 6 apart, and 0 keeps the word level.
        double hop = (i % 2 == 0 ? -1 : 1) * tilt;
        // A darker copy 5 units lower gives the letter its thickness; the face is then painted
        // over it.
        s.begin(T(x0, baseline + hop + 5)).path(l.glyphs[i].d, flat(darken(bottom, 0.35))).end();
        s.begin(T(x0, baseline + hop)).path(l.glyphs[i].d, flat(fill)).end();
    }
}

Svg logo() {
    Svg s(480, 240);
    // A ribbon behind "Quest" and a sword under the title.
    s.path(P().M(60, 150).L(420, 150).L(440, 180).L(420, 210).L(60, 210).L(40, 180).Z(),
           ink(s.linear(lighten(pal::danger, 0.15), darken(pal::danger, 0.15))));
    s.path(P().M(40, 180).L(16, 168).L(28, 196).L(8, 214).L(56, 210).Z(), ink(darken(pal::danger, 0.25)));
    s.path(P().M(440, 180).L(464, 168).L(452, 196).L(472, 214).L(424, 210).Z(),
           ink(darken(pal::danger, 0.25)));
    // Both words follow the ribbon so that they stand in front of it. The second has its baseline
    // at 202, inside the band from 150 to 210, and a tilt of 0.
    word(s, "Snorvy", 240, 126, 128, 2, lighten(pal::gold, 0.55), darken(pal::gold, 0.05), 3);
    word(s, "QUEST", 240, 202, 54, 10, "#ffffff", lighten(pal::cream, 0), 0);
    s.path(Svg::starPath(434, 40, 18, 7, 4), ink(pal::cream, 3));
    s.path(Svg::starPath(36, 70, 12, 5, 4), ink(pal::cream, 3));
    return s;
}

} // namespace

// Appends to out and leaves what is already there. The paths are plain text, so a picture that is
// renamed here has to be renamed wherever it is loaded.
void addItems(ArtList& out) {
    // The kind is part of the file name and also selects colour and symbol, so the spelling must
    // match potionColour and drawSymbol.
    for (const char* kind : {"strength", "shield", "lightning", "ice"})
        out.push_back({std::string("potions/potion_") + kind + ".svg", potion(kind)});
    out.push_back({"coins/coin.svg", coin()});
    out.push_back({"coins/coin_stack.svg", coinStack()});
    out.push_back({"coins/coin_pile.svg", coinPile()});
    out.push_back({"targets/target_normal.svg", targetNormal()});
    out.push_back({"targets/target_coin.svg", targetCoin(false)});
    out.push_back({"targets/target_megacoin.svg", targetCoin(true)});
    out.push_back({"targets/target_quest.svg", targetQuest()});
    out.push_back({"targets/paddle.svg", paddle()});
    out.push_back({"scenery/campfire.svg", campfire(false)});
    out.push_back({"scenery/campfire_lit.svg", campfire(true)});
    out.push_back({"scenery/sign_wilds.svg", signWilds()});
    out.push_back({"scenery/sign_guild.svg", signGuild()});
    out.push_back({"fx/frozen_block.svg", frozenBlock()});
    out.push_back({"fx/shield_bubble.svg", shieldBubble()});
    out.push_back({"fx/lightning_bolt.svg", lightningBolt()});
    out.push_back({"fx/flame.svg", flame()});
    out.push_back({"fx/spark.svg", spark()});
    out.push_back({"fx/star_burst.svg", starBurst()});
    out.push_back({"fx/hit_burst.svg", hitBurst()});
    out.push_back({"fx/shadow.svg", shadowPicture()});
    out.push_back({"fx/miss_mark.svg", missMark()});
    out.push_back({"logo/logo_snorvy_quest.svg", logo()});
}

} // namespace art
