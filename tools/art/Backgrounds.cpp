// Fight backgrounds: four layers each (sky, far, near, ground) plus one picture of all four.
// Every layer is 540 x 1120 and tiles left to right (whatever crosses an edge is drawn again on
// the other side, and ridges are sums of whole sine periods). A 9:16 screen shows y 80..1040; the
// ground line, where feet stand and the track's ends meet it, is y 700. The picture of all four
// adds a band of plain sky above and plain ground below (kBleed each), for the taller view of
// narrow phones: 540 x 2160, whose height keeps whole multiples of eight pixels both at its own
// width and drawn 544 wide (2176), so the renderer copies its rows rather than scaling them.

#include "Svg.h"

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace art {
namespace {

// The combined height is H + 2 * kBleed = 1120 + 1040 = 2160, so a change to kBleed must keep the
// multiple of eight. y grows downwards.
constexpr double W = 540, H = 1120, kGround = 700, kBleed = 520;
constexpr double kPi = 3.14159265358979323846;

// The period count is an integer on purpose: only whole periods bring the wave back to its
// starting height at x = W, which makes the left and right edges match.
struct Wave {
    int periods; // whole sine periods across the width
    double amplitude;
    double phase; // radians
};

// The top edge y(x) of a ridge: a base height plus whole-period waves, so it tiles.
double ridgeY(double x, double base, const std::vector<Wave>& waves) {
    // A positive wave moves the edge down the picture, since y grows downwards. With base 700 and
    // the waves of kLip, x = 0 gives 700 + 4 sin 0.3 + 2 sin 1.1, about 703.
    double y = base;
    for (const Wave& w : waves)
        y += w.amplitude * std::sin(2 * kPi * w.periods * x / W + w.phase);
    return y;
}

// A closed shape from the ridge down to `bottom`, across the whole width.
std::string ridge(double base, const std::vector<Wave>& waves, double bottom = H + kBleed) {
    // The sides stand 4 units outside the layer, which keeps an outline drawn along them out of
    // the tile. The default bottom reaches kBleed below the layer, to fill the lower band of the
    // combined picture.
    P p;
    p.M(-4, bottom).L(-4, ridgeY(0, base, waves));
    // W is a multiple of the step (540 / 6 = 90), so the last sample falls exactly on the right
    // edge and meets the first one of the next tile.
    for (double x = 0; x <= W; x += 6)
        p.L(x, ridgeY(x, base, waves));
    p.L(W + 4, ridgeY(W, base, waves)).L(W + 4, bottom).Z();
    return p.str();
}

// Draws `draw(x)` at x and again one width over wherever the thing (half-width `half`) crosses
// an edge, so the layer tiles.
void tiled(double x, double half, const std::function<void(double)>& draw) {
    // The callback has to draw at the x it is handed, not at the original one. A cloud of size 44
    // at x 520 has half-width 57.2; 577.2 passes 540, so it is drawn again at -20 and its right
    // end shows at the left edge. Touching an edge exactly makes no copy. If half is smaller than
    // the real half-width, the thing may be cut off at the seam.
    draw(x);
    if (x - half < 0) draw(x + W);
    if (x + half > W) draw(x - W);
}

Svg skyGradient(const std::vector<Svg::Stop>& stops) {
    Svg s(W, H);
    // The rectangle reaches kBleed beyond the layer at the top and bottom, while the gradient
    // spans only y 0 to the ground line. The last stop is therefore the colour at the horizon.
    s.rect(0, -kBleed, W, H + 2 * kBleed, 0, flat(s.linearUser(stops, 0, 0, 0, kGround)));
    return s;
}

void cloud(Svg& s, double x, double y, double size, double opacity = 0.9) {
    // 1.3 is the furthest any control point lies from the centre, so the curve stays inside this
    // half-width.
    tiled(x, size * 1.3, [&](double cx) {
        P p;
        p.M(cx - size * 1.2, y)
            .Q(cx - size * 1.25, y - size * 0.55, cx - size * 0.6, y - size * 0.5)
            .Q(cx - size * 0.45, y - size * 1.05, cx + size * 0.1, y - size * 0.85)
            .Q(cx + size * 0.55, y - size * 1.1, cx + size * 0.75, y - size * 0.5)
            .Q(cx + size * 1.3, y - size * 0.5, cx + size * 1.2, y)
            .Z();
        s.path(p, flat("#ffffff", opacity));
        // A shallow bulge below the flat base, in a pale sky tone, shades the underside. It shares
        // the cloud's opacity so that both fade alike.
        s.path(P().M(cx - size * 1.1, y).Q(cx, y + size * 0.12, cx + size * 1.1, y).Z(),
               flat(lighten(pal::sky, 0.5), opacity));
    });
}

// Not tiled, so the glow of 2.2 radii must stay clear of the edges: in the forest 420 + 2.2 * 46 =
// 521, in the desert 140 - 2.2 * 60 = 8.
void sun(Svg& s, double x, double y, double r, const std::string& c) {
    // The glow fades to nothing at its rim and is drawn first, under the disc.
    s.circle(x, y, r * 2.2, flat(s.radial({{0, c, 0.55}, {1, c, 0}})));
    s.circle(x, y, r, flat(lighten(c, 0.35)));
}

// ---- Forest ---------------------------------------------------------------------------------

void roundTree(Svg& s, double x, double base, double size, const std::string& leaf) {
    tiled(x, size * 1.1, [&](double cx) {
        s.path(P().M(cx - size * 0.12, base)
                   .L(cx - size * 0.09, base - size * 0.9)
                   .L(cx + size * 0.09, base - size * 0.9)
                   .L(cx + size * 0.12, base)
                   .Z(),
               ink(s.linear(lighten(pal::wood, 0.1), darken(pal::wood, 0.25), 0, 0, 1, 0)));
        // The reference height for the crown, not its highest point; the curves rise above it. The
        // crown must come down over the trunk: at size 120 and base 706 the trunk ends at 598 and
        // the crown reaches down to 622, so the joint is hidden.
        double top = base - size * 1.6;
        std::string crown = P().M(cx - size * 0.8, top + size * 0.55)
                                .Q(cx - size * 0.95, top, cx - size * 0.4, top - size * 0.1)
                                .Q(cx - size * 0.2, top - size * 0.55, cx + size * 0.25, top - size * 0.4)
                                .Q(cx + size * 0.75, top - size * 0.35, cx + size * 0.7, top + size * 0.05)
                                .Q(cx + size * 1.0, top + size * 0.35, cx + size * 0.75, top + size * 0.7)
                                .Q(cx + size * 0.5, top + size * 1.05, cx, top + size * 0.9)
                                .Q(cx - size * 0.55, top + size * 1.05, cx - size * 0.8, top + size * 0.55)
                                .Z();
        // The gradient's centre lies up and to the left of the middle, which puts the light on the
        // same side as the highlight stroke below.
        s.path(crown, ink(s.radial({{0, lighten(leaf, 0.25)}, {1, darken(leaf, 0.12)}}, 0.4, 0.3, 0.75)));
        s.path(P().M(cx - size * 0.55, top + size * 0.2)
                   .Q(cx - size * 0.45, top - size * 0.15, cx - size * 0.1, top - size * 0.2),
               line(4, lighten(leaf, 0.4)));
    });
}

void pine(Svg& s, double x, double base, double size, const std::string& c, bool snowy, bool outline) {
    tiled(x, size * 0.5, [&](double cx) {
        // The outlined form is for trees near the viewer. Distant ones are flat silhouettes
        // without an ink line, their trunk a darker shade of the foliage.
        Paint trunk = outline ? ink(pal::wood) : flat(darken(c, 0.2));
        s.rect(cx - size * 0.06, base - size * 0.3, size * 0.12, size * 0.3, 0, trunk);
        // Tiers are drawn from the bottom up and shrink: half-widths 0.45, 0.34 and 0.23 of the
        // size. Each is 0.42 high but only 0.28 above the last, so it covers the tip below it. The
        // top is at 0.25 + 0.56 + 0.42 = 1.23 sizes above the base.
        for (int i = 0; i < 3; ++i) {
            double y0 = base - size * (0.25 + i * 0.28), half = size * (0.45 - i * 0.11);
            P tier;
            tier.M(cx - half, y0)
                .L(cx, y0 - size * 0.42)
                .L(cx + half, y0)
                .Q(cx, y0 + size * 0.06, cx - half, y0)
                .Z();
            s.path(tier, outline ? ink(s.linear(lighten(c, 0.15), darken(c, 0.15), 0, 0, 1, 0)) : flat(c));
            if (snowy) {
                P cap;
                // The cap starts at the tier's tip. Its ends are at 0.45 of the half-width, where
                // the tier itself is about 0.43 wide, so the snow just covers the edge.
                cap.M(cx - half * 0.45, y0 - size * 0.24)
                    .L(cx, y0 - size * 0.42)
                    .L(cx + half * 0.45, y0 - size * 0.24)
                    .Q(cx + half * 0.2, y0 - size * 0.18, cx, y0 - size * 0.22)
                    .Q(cx - half * 0.2, y0 - size * 0.18, cx - half * 0.45, y0 - size * 0.24)
                    .Z();
                s.path(cap, flat("#ffffff", 0.95));
            }
        }
    });
}

void bush(Svg& s, double x, double base, double size, const std::string& c) {
    // The half-width follows the left control point at 1.2 sizes. The berries are drawn in here
    // too, so a copy across the edge keeps them.
    tiled(x, size * 1.2, [&](double cx) {
        P p;
        p.M(cx - size * 1.1, base)
            .Q(cx - size * 1.2, base - size * 0.7, cx - size * 0.5, base - size * 0.75)
            .Q(cx - size * 0.2, base - size * 1.2, cx + size * 0.35, base - size * 0.85)
            .Q(cx + size * 1.1, base - size * 0.9, cx + size * 1.1, base)
            .Z();
        s.path(p, ink(s.linear(lighten(c, 0.2), darken(c, 0.1))));
        s.circle(cx - size * 0.4, base - size * 0.45, size * 0.09, flat(pal::danger));
        s.circle(cx + size * 0.3, base - size * 0.55, size * 0.09, flat(pal::danger));
    });
}

void flowerDot(Svg& s, double x, double y, const std::string& c) {
    tiled(x, 8, [&](double cx) {
        for (int k = 0; k < 5; ++k) {
            // Five petals at steps of 72 degrees. Sine for x and minus cosine for y put the first
            // one straight up.
            double a = k * 2 * kPi / 5;
            s.circle(cx + 4.5 * std::sin(a), y - 4.5 * std::cos(a), 3.6, flat(c));
        }
        // The centre comes last to cover the place where the petals overlap.
        s.circle(cx, y, 2.6, flat(pal::gold));
    });
}

void grassTuft(Svg& s, double x, double y, const std::string& c) {
    // The outer blades lean to 12 units on either side, which sets the half-width; unlike the
    // trees, tufts have one fixed size.
    tiled(x, 12, [&](double cx) {
        s.path(P().M(cx - 10, y)
                   .Q(cx - 8, y - 12, cx - 12, y - 20)
                   .Q(cx - 3, y - 12, cx, y - 24)
                   .Q(cx + 3, y - 12, cx + 12, y - 20)
                   .Q(cx + 8, y - 12, cx + 10, y)
                   .Z(),
               flat(c));
    });
}

void pebble(Svg& s, double x, double y, double r, const std::string& c) {
    // Squashed to 0.62 of its width so that it seems to lie on the ground seen at a slant.
    tiled(x, r, [&](double cx) { s.ellipse(cx, y, r, r * 0.62, ink(s.linear(lighten(c, 0.3), c), 3)); });
}

// The ground's top edge: a gentle wave that always crosses the ground line where the track's
// ends meet it.
const std::vector<Wave> kLip = {{3, 4, 0.3}, {7, 2, 1.1}};

Svg groundLayer(const std::string& top, const std::string& bottom, const std::string& lip) {
    Svg s(W, H);
    // The waves of kLip add up to at most 4 + 2 = 6, so the edge stays between y 694 and 706.
    // Things standing at kGround + 6 or lower therefore have their feet behind the ground, which
    // lies over the near layer. Larger waves would need deeper bases.
    s.path(ridge(kGround, kLip), ink(s.linearUser({{0, top}, {1, bottom}}, 0, kGround, 0, H)));
    // A lighter band along the lip.
    s.path(P().M(0, kGround + 10).L(W, kGround + 10).L(W, kGround + 22).L(0, kGround + 22).Z(),
           flat(lip, 0.35));
    return s;
}

// One scene as separate layers, back to front. Each is drawn in the same coordinates, so they line
// up when stacked without an offset.
struct Background {
    std::string name;
    Svg sky, far, near, ground;
};

Background forest() {
    // The three empty layers are in place of far, near and ground; the ground is replaced as a
    // whole further down, so nothing may be drawn on it before that.
    Background b{"background_forest", skyGradient({{0, "#3f79c2"}, {0.55, pal::sky}, {1, "#cdeaf3"}}),
                 Svg(W, H), Svg(W, H), Svg(W, H)};
    sun(b.sky, 420, 250, 46, pal::gold);
    cloud(b.sky, 110, 200, 52);
    cloud(b.sky, 330, 330, 38, 0.8);
    cloud(b.sky, 520, 150, 44, 0.85);
    // Far: two rows of hazy hills with a fringe of pines.
    Svg& f = b.far;
    // Distance is shown by mixing in sky: the share falls from 0.62 on this ridge to 0.42 and 0.35
    // on the nearer ones.
    f.path(ridge(560, {{2, 30, 0.5}, {5, 12, 2.0}}), flat(mix(pal::forest, pal::sky, 0.62)));
    // The pines follow the ridge drawn right after them, so its base and waves must be the same in
    // both places. They stand 12 units below its edge and the ridge then hides their feet. Sizes
    // vary by a formula instead of chance, so each run draws the same: at x = 10, 60 + 70 mod 30 =
    // 70.
    for (double x = 10; x < W; x += 46)
        pine(f, x, ridgeY(x, 600, {{3, 22, 1.5}, {4, 10, 0.2}}) + 12, 60 + std::fmod(x * 7, 30),
             mix(pal::forest, pal::sky, 0.45), false, false);
    f.path(ridge(600, {{3, 22, 1.5}, {4, 10, 0.2}}), flat(mix(pal::forest, pal::sky, 0.42)));
    f.path(ridge(650, {{2, 16, 3.0}, {6, 6, 0.7}}), flat(mix(pal::grass, pal::sky, 0.35)));
    // Near: round trees and bushes along the ground line.
    Svg& n = b.near;
    // The outer trees cross the edges and rely on being repeated: at x 500 with size 140 the
    // half-width is 154, so a second copy stands at -40.
    roundTree(n, 40, kGround + 6, 120, pal::forest);
    roundTree(n, 300, kGround + 6, 96, mix(pal::forest, pal::grass, 0.4));
    roundTree(n, 500, kGround + 6, 140, darken(pal::forest, 0.05));
    pine(n, 170, kGround + 6, 150, darken(pal::forest, 0.1), false, true);
    bush(n, 110, kGround + 8, 40, pal::grass);
    bush(n, 250, kGround + 8, 30, mix(pal::grass, pal::forest, 0.3));
    bush(n, 400, kGround + 8, 44, pal::grass);
    // Ground: grass with flowers, tufts and pebbles.
    b.ground = groundLayer(pal::grass, darken(pal::forest, 0.15), "#ffffff");
    Svg& g = b.ground;
    g.path(ridge(820, {{2, 14, 0.4}, {5, 6, 1.9}}), flat(darken(pal::grass, 0.08), 0.5));
    g.path(ridge(950, {{3, 12, 2.4}, {4, 6, 0.1}}), flat(darken(pal::forest, 0.1), 0.45));
    // Tufts are 24 high, and the highest root is at 745, so their tips stay at 721 or lower, below
    // the ground's edge.
    const double tufts[][2] = {{30, 760}, {150, 800}, {260, 745}, {380, 790},  {470, 760},
                               {90, 880}, {330, 900}, {510, 930}, {200, 1000}, {420, 1040}};
    for (auto& t : tufts)
        grassTuft(g, t[0], t[1], darken(pal::grass, 0.2));
    const char* petals[] = {pal::cream, pal::danger, pal::lightning, pal::shield};
    const double flowers[][2] = {{60, 740},  {200, 770}, {300, 830}, {440, 735},
                                 {520, 820}, {120, 950}, {380, 980}};
    // The count must equal the number of rows in flowers. The four petal colours repeat, so the
    // fifth flower is cream again.
    for (int i = 0; i < 7; ++i)
        flowerDot(g, flowers[i][0], flowers[i][1], petals[i % 4]);
    pebble(g, 240, 880, 12, pal::stone);
    pebble(g, 480, 1000, 9, pal::stone);
    pebble(g, 40, 1030, 10, pal::stone);
    return b;
}

// ---- Cave -----------------------------------------------------------------------------------

void crystal(Svg& s, double x, double base, double size, const std::string& c, bool outline) {
    // The glow, the shards and their light lines are all drawn from the callback's cx, so a copy
    // at the other edge is complete.
    tiled(x, size, [&](double cx) {
        // dx shifts the shard's foot from the centre, w is half its width and tilt moves only its
        // upper points, so a shard leans while its foot stays level on base.
        auto shard = [&](double dx, double h, double w, double tilt) {
            P p;
            p.M(cx + dx - w, base)
                .L(cx + dx - w * 0.9 + tilt, base - h * 0.8)
                .L(cx + dx + tilt, base - h)
                .L(cx + dx + w * 0.9 + tilt, base - h * 0.8)
                .L(cx + dx + w, base)
                .Z();
            s.path(p, outline ? ink(s.linear(lighten(c, 0.55), c, 0, 0, 1, 0)) : flat(c, 0.8));
            if (outline)
                s.path(P().M(cx + dx + tilt * 0.5, base - h * 0.9).L(cx + dx, base - 4),
                       line(3, lighten(c, 0.7)));
        };
        s.circle(cx, base - size * 0.5, size * 1.1, flat(s.radial({{0, c, 0.45}, {1, c, 0}})));
        // The side shards lean outwards and come first; the tall middle one is drawn last and
        // overlaps their inner sides.
        shard(-size * 0.45, size * 0.7, size * 0.2, -size * 0.15);
        shard(size * 0.45, size * 0.6, size * 0.18, size * 0.15);
        shard(0, size * 1.0, size * 0.25, 0);
    });
}

void boulder(Svg& s, double x, double base, double size, const std::string& c) {
    tiled(x, size, [&](double cx) {
        s.path(P().M(cx - size, base)
                   .Q(cx - size * 1.05, base - size * 0.8, cx - size * 0.3, base - size * 0.9)
                   .Q(cx + size * 0.6, base - size * 1.05, cx + size, base)
                   .Z(),
               ink(s.linear(lighten(c, 0.25), darken(c, 0.2))));
        // A short stroke near the upper left gives the stone its light edge, on the side where the
        // trees have theirs.
        s.path(P().M(cx - size * 0.6, base - size * 0.55)
                   .Q(cx - size * 0.4, base - size * 0.8, cx - size * 0.05, base - size * 0.8),
               line(4, lighten(c, 0.4)));
    });
}

void glowMushroom(Svg& s, double x, double base, double size) {
    tiled(x, size, [&](double cx) {
        s.circle(cx, base - size * 0.9, size * 1.2, flat(s.radial({{0, pal::ice, 0.4}, {1, pal::ice, 0}})));
        s.path(P().M(cx - size * 0.15, base)
                   .L(cx - size * 0.12, base - size * 0.8)
                   .L(cx + size * 0.12, base - size * 0.8)
                   .L(cx + size * 0.15, base)
                   .Z(),
               ink(pal::cream, 3));
        // The cap is drawn after the stem and starts at 0.75 sizes, below the stem's top at 0.8,
        // so the joint is covered.
        s.path(P().M(cx - size * 0.6, base - size * 0.75)
                   .Q(cx - size * 0.55, base - size * 1.3, cx, base - size * 1.3)
                   .Q(cx + size * 0.55, base - size * 1.3, cx + size * 0.6, base - size * 0.75)
                   .Z(),
               ink(s.linear(lighten(pal::ice, 0.4), pal::ice), 3));
    });
}

Background cave() {
    // Mixed once and used for ceiling, columns and the nearer ridge, so the walls of the cave
    // match.
    const std::string rock = mix(pal::stone, pal::night, 0.55);
    Background b{"background_cave",
                 skyGradient({{0, pal::night},
                              {0.7, mix(pal::night, pal::shield, 0.35)},
                              {1, mix(pal::shield, pal::stone, 0.5)}}),
                 Svg(W, H), Svg(W, H), Svg(W, H)};
    // Distant glimmers.
    const double dots[][2] = {{60, 260},  {150, 420}, {240, 300}, {350, 460},
                              {420, 240}, {500, 380}, {300, 180}};
    // These are not tiled. With x from 60 to 500 and a radius of 3 they stay clear of both edges.
    for (auto& d : dots)
        b.sky.circle(d[0], d[1], 3, flat(pal::ice, 0.6));
    // Far: stalactites from the ceiling and rock columns behind.
    Svg& f = b.far;
    // The ceiling must have the same colour as the stalactites below. They begin at y 140, ten
    // units inside it, so no seam shows.
    f.path(P().M(0, 0).L(W, 0).L(W, 150).L(0, 150).Z(), flat(mix(rock, pal::night, 0.3)));
    for (double x = 0; x < W; x += 36) {
        // Lengths run from 80 to just under 190 without a visible pattern: at x = 36, 468 mod 110
        // = 28 gives 108, and the tip hangs at y 248.
        double len = 80 + std::fmod(x * 13, 110);
        // Each is 40 wide at the root and they stand 36 apart, so neighbours overlap and leave no
        // gaps. The one at x = 0 is repeated at 540 and closes the row across the seam.
        tiled(x, 20, [&](double cx) {
            f.path(P().M(cx - 20, 140)
                       .Q(cx - 6, 140 + len * 0.5, cx, 140 + len)
                       .Q(cx + 6, 140 + len * 0.5, cx + 20, 140)
                       .Z(),
                   flat(mix(rock, pal::night, 0.3)));
        });
    }
    f.path(ridge(560, {{2, 40, 0.8}, {5, 18, 2.2}}), flat(mix(rock, pal::shield, 0.2)));
    // Crystals go between the two ridges: over the distant one and under the nearer one, which
    // covers whatever part of them it reaches.
    crystal(f, 120, 600, 50, pal::shield, false);
    crystal(f, 400, 590, 40, pal::ice, false);
    f.path(ridge(640, {{3, 20, 1.2}, {7, 8, 0.4}}), flat(rock));
    // Near: boulders, crystals and glowing mushrooms.
    Svg& n = b.near;
    boulder(n, 30, kGround + 8, 80, mix(pal::stone, pal::night, 0.35));
    boulder(n, 470, kGround + 8, 64, mix(pal::stone, pal::night, 0.3));
    crystal(n, 130, kGround + 6, 60, pal::ice, true);
    crystal(n, 380, kGround + 6, 48, pal::shield, true);
    glowMushroom(n, 250, kGround + 6, 36);
    glowMushroom(n, 290, kGround + 6, 24);
    // Ground: a stone floor with cracks and pebbles.
    b.ground = groundLayer(mix(pal::stone, pal::night, 0.25), mix(pal::stone, pal::night, 0.7), pal::ice);
    Svg& g = b.ground;
    g.path(ridge(840, {{2, 16, 0.9}, {5, 6, 2.2}}), flat(mix(pal::stone, pal::night, 0.5), 0.5));
    const double cracks[][4] = {
        {60, 760, 110, 790}, {300, 800, 350, 770}, {430, 900, 490, 930}, {150, 980, 210, 1010}};
    for (auto& c : cracks)
        tiled(c[0], 60, [&](double cx) {
            // Cracks are stored as end points, so a copy needs a shift and not a centre: 0 for the
            // original, plus or minus W for a repeat. The half-width of 60 is the full length of
            // the longest crack, since each runs to the right of its first point.
            double dx = cx - c[0];
            // The middle point is lowered by 14 to break the line: the first crack bends at (85,
            // 774).
            g.path(P().M(c[0] + dx, c[1]).L((c[0] + c[2]) / 2 + dx, c[1] + 14).L(c[2] + dx, c[3]), line(3));
        });
    pebble(g, 200, 760, 12, pal::stone);
    pebble(g, 520, 800, 10, pal::stone);
    pebble(g, 360, 960, 14, pal::stone);
    pebble(g, 80, 880, 9, pal::stone);
    return b;
}

// ---- Snow -----------------------------------------------------------------------------------

void mountain(Svg& s, double x, double base, double width, double height, const std::string& c) {
    tiled(x, width * 0.5, [&](double cx) {
        double top = base - height;
        // The slopes stop just short of the summit and a curve joins them, which rounds the peak.
        s.path(P().M(cx - width * 0.5, base)
                   .L(cx - width * 0.08, top + height * 0.06)
                   .Q(cx, top - 6, cx + width * 0.08, top + height * 0.06)
                   .L(cx + width * 0.5, base)
                   .Z(),
               flat(c));
        // A half-transparent darker triangle on the right puts that slope in shade. It has to come
        // after the body and before the snow, which stays white.
        s.path(P().M(cx, top).L(cx + width * 0.5, base).L(cx + width * 0.12, base).Z(),
               flat(darken(c, 0.12), 0.5));
        // Follows the same summit curve as the body, then returns along a zigzag between 0.3 and
        // 0.4 of the height as the snow line.
        s.path(P().M(cx - width * 0.2, top + height * 0.38)
                   .L(cx - width * 0.08, top + height * 0.06)
                   .Q(cx, top - 6, cx + width * 0.08, top + height * 0.06)
                   .L(cx + width * 0.2, top + height * 0.38)
                   .L(cx + width * 0.1, top + height * 0.3)
                   .L(cx, top + height * 0.4)
                   .L(cx - width * 0.1, top + height * 0.3)
                   .Z(),
               flat("#ffffff"));
    });
}

Background snow() {
    Background b{"background_snow",
                 skyGradient({{0, mix(pal::sky, pal::shield, 0.3)},
                              {0.6, lighten(pal::sky, 0.3)},
                              {1, lighten(pal::ice, 0.6)}}),
                 Svg(W, H), Svg(W, H), Svg(W, H)};
    cloud(b.sky, 150, 260, 44, 0.8);
    cloud(b.sky, 430, 180, 36, 0.7);
    for (int i = 0; i < 40; ++i) {
        // Multiplying by fixed numbers scatters the flakes, yet each run gives the same picture.
        // Flake 6 is at x 595 mod 540 = 55 and y 100 + 1038 mod 560 = 578. Heights stay under 660
        // and radii cycle through 2, 3 and 4.
        double x = std::fmod(i * 97.0 + 13, W), y = 100 + std::fmod(i * 173.0, 560);
        b.sky.circle(x, y, 2 + (i % 3), flat("#ffffff", 0.8));
    }
    Svg& f = b.far;
    // The two high mountains cross the edges, 90 - 160 and 400 + 190, and are repeated there. The
    // lower one comes last and stands in front.
    mountain(f, 90, 640, 320, 300, mix(pal::shield, pal::sky, 0.55));
    mountain(f, 400, 640, 380, 360, mix(pal::shield, pal::sky, 0.45));
    mountain(f, 250, 660, 300, 220, mix(pal::ice, pal::sky, 0.5));
    f.path(ridge(650, {{2, 14, 0.5}, {5, 6, 1.7}}), flat(lighten(pal::ice, 0.45)));
    // Here the ridge is drawn first, so the pines stand on its face with their feet visible, 8
    // units below the edge. The base and waves must still repeat those of the ridge above.
    for (double x = 20; x < W; x += 58)
        pine(f, x, ridgeY(x, 650, {{2, 14, 0.5}, {5, 6, 1.7}}) + 8, 56 + std::fmod(x * 11, 24),
             mix(pal::forest, pal::sky, 0.55), true, false);
    Svg& n = b.near;
    pine(n, 50, kGround + 6, 190, darken(pal::forest, 0.1), true, true);
    pine(n, 200, kGround + 6, 120, pal::forest, true, true);
    pine(n, 470, kGround + 6, 170, darken(pal::forest, 0.05), true, true);
    crystal(n, 330, kGround + 6, 36, pal::ice, true);
    b.ground = groundLayer("#ffffff", mix(pal::ice, pal::sky, 0.35), pal::ice);
    Svg& g = b.ground;
    g.path(ridge(800, {{2, 12, 1.2}, {5, 5, 0.2}}), flat(lighten(pal::ice, 0.3), 0.6));
    g.path(ridge(930, {{3, 14, 0.1}, {4, 6, 2.3}}), flat(mix(pal::ice, pal::sky, 0.2), 0.45));
    pebble(g, 120, 780, 12, pal::stone);
    pebble(g, 420, 860, 10, pal::stone);
    pebble(g, 280, 1010, 13, pal::stone);
    return b;
}

// ---- Desert ---------------------------------------------------------------------------------

void cactus(Svg& s, double x, double base, double size) {
    tiled(x, size * 0.6, [&](double cx) {
        const std::string c = mix(pal::grass, pal::forest, 0.3);
        Paint p = ink(s.linear(lighten(c, 0.2), darken(c, 0.15), 0, 0, 1, 0));
        // Both arms are drawn before the trunk. Their inner ends stop at 0.1 sizes from the middle
        // and the trunk reaches 0.13, so it hides the joints.
        s.path(P().M(cx - size * 0.42, base - size * 0.5)
                   .L(cx - size * 0.42, base - size * 0.78)
                   .Q(cx - size * 0.42, base - size * 0.86, cx - size * 0.34, base - size * 0.86)
                   .Q(cx - size * 0.26, base - size * 0.86, cx - size * 0.26, base - size * 0.78)
                   .L(cx - size * 0.26, base - size * 0.58)
                   .L(cx - size * 0.1, base - size * 0.58)
                   .L(cx - size * 0.1, base - size * 0.42)
                   .L(cx - size * 0.34, base - size * 0.42)
                   .Q(cx - size * 0.42, base - size * 0.42, cx - size * 0.42, base - size * 0.5)
                   .Z(),
               p);
        s.path(P().M(cx + size * 0.4, base - size * 0.62)
                   .L(cx + size * 0.4, base - size * 0.9)
                   .Q(cx + size * 0.4, base - size * 0.98, cx + size * 0.32, base - size * 0.98)
                   .Q(cx + size * 0.24, base - size * 0.98, cx + size * 0.24, base - size * 0.9)
                   .L(cx + size * 0.24, base - size * 0.7)
                   .L(cx + size * 0.1, base - size * 0.7)
                   .L(cx + size * 0.1, base - size * 0.54)
                   .L(cx + size * 0.32, base - size * 0.54)
                   .Q(cx + size * 0.4, base - size * 0.54, cx + size * 0.4, base - size * 0.62)
                   .Z(),
               p);
        // The corner radius is half the trunk's width, which makes the top a full half circle for
        // the flower to sit on.
        s.rect(cx - size * 0.13, base - size * 1.2, size * 0.26, size * 1.2, size * 0.13, p);
        s.path(P().M(cx - size * 0.04, base - size * 1.1).L(cx - size * 0.04, base - size * 0.1),
               line(3, lighten(c, 0.35)));
        s.circle(cx, base - size * 1.2, size * 0.07, ink(pal::danger, 2.5));
    });
}

Background desert() {
    Background b{"background_desert",
                 skyGradient({{0, mix(pal::sky, pal::strength, 0.25)},
                              {0.6, lighten(pal::strength, 0.5)},
                              {1, lighten(pal::gold, 0.55)}}),
                 Svg(W, H), Svg(W, H), Svg(W, H)};
    sun(b.sky, 140, 300, 60, pal::lightning);
    cloud(b.sky, 420, 220, 40, 0.6);
    Svg& f = b.far;
    const std::string mesa = mix(pal::strength, pal::wood, 0.5);
    // Draws straight into the far layer through f, so it can only be used here. The base is wider
    // than the top: w = 180 gives 216 at the foot and 162 across the plateau.
    auto mesaShape = [&](double x, double base, double w, double h) {
        tiled(x, w * 0.6, [&](double cx) {
            f.path(P().M(cx - w * 0.6, base)
                       .L(cx - w * 0.45, base - h)
                       .L(cx + w * 0.45, base - h)
                       .L(cx + w * 0.6, base)
                       .Z(),
                   flat(mix(mesa, pal::sky, 0.35)));
            // A pale band 14 units high along the plateau's edge catches the light. Its height is
            // fixed, so it does not grow with the mesa.
            f.path(P().M(cx - w * 0.45, base - h)
                       .L(cx + w * 0.45, base - h)
                       .L(cx + w * 0.47, base - h + 14)
                       .L(cx - w * 0.47, base - h + 14)
                       .Z(),
                   flat(lighten(mesa, 0.3), 0.7));
        });
    };
    mesaShape(110, 620, 180, 170);
    mesaShape(420, 620, 140, 120);
    // The dunes come after the mesas and cover their feet wherever the sand rises above y 620.
    f.path(ridge(610, {{2, 24, 0.4}, {3, 12, 2.0}}), flat(mix(pal::gold, pal::strength, 0.35)));
    f.path(ridge(660, {{2, 18, 2.6}, {5, 6, 0.6}}), flat(mix(pal::gold, pal::wood, 0.3)));
    Svg& n = b.near;
    cactus(n, 70, kGround + 6, 110);
    cactus(n, 460, kGround + 6, 140);
    boulder(n, 260, kGround + 8, 40, mix(pal::wood, pal::strength, 0.3));
    boulder(n, 330, kGround + 8, 26, mix(pal::wood, pal::strength, 0.3));
    b.ground =
        groundLayer(mix(pal::gold, pal::strength, 0.2), mix(pal::wood, pal::strength, 0.35), "#ffffff");
    Svg& g = b.ground;
    g.path(ridge(820, {{2, 16, 1.1}, {5, 5, 2.8}}), flat(darken(pal::gold, 0.12), 0.4));
    g.path(ridge(960, {{3, 14, 0.2}, {4, 7, 1.6}}), flat(mix(pal::wood, pal::strength, 0.3), 0.4));
    pebble(g, 160, 780, 11, pal::wood);
    pebble(g, 400, 880, 13, pal::wood);
    pebble(g, 60, 990, 9, pal::wood);
    return b;
}

} // namespace

void addBackgrounds(ArtList& out) {
    // Taken by value because the elements of an initializer list are const; only this copy can
    // have its layers moved out.
    for (Background b : {forest(), cave(), snow(), desert()}) {
        const std::string dir = "backgrounds/" + b.name + "/";
        Svg all(W, H + 2 * kBleed);
        // Layers are stacked back to front and shifted down by kBleed, so the ground line is at
        // 700 + 520 = 1220 in the tall picture. The parts that sky and ground draw outside their
        // own layer now fill the bands. This has to happen before the moves below, which leave the
        // layers of b unusable.
        all.include(b.sky, 0, kBleed)
            .include(b.far, 0, kBleed)
            .include(b.near, 0, kBleed)
            .include(b.ground, 0, kBleed);
        out.push_back({"backgrounds/" + b.name + ".svg", std::move(all)});
        // The separate layers go into a folder with the same name as the combined picture:
        // background_forest.svg beside background_forest/sky.svg.
        out.push_back({dir + "sky.svg", std::move(b.sky)});
        out.push_back({dir + "far.svg", std::move(b.far)});
        out.push_back({dir + "near.svg", std::move(b.near)});
        out.push_back({dir + "ground.svg", std::move(b.ground)});
    }
}

} // namespace art
