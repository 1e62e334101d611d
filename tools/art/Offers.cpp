// Pictures of the ads and the offer tiles: the stand-in video of the placeholder ads, and the
// big icons at the left of the continue, game over and not-enough-coins offers. The icons sit on
// coloured buttons, so each keeps its own colours and a full outline.

#include "Svg.h"

#include <string>

namespace art {
namespace {

// A coin seen face on, as on icons/icon_coin.
void coin(Svg& s, double cx, double cy, double r) {
    s.circle(cx, cy + r * 0.15, r, ink(darken(pal::gold, 0.3)));
    s.circle(cx, cy, r, ink(s.linear(lighten(pal::gold, 0.45), darken(pal::gold, 0.1))));
    s.circle(cx, cy, r * 0.66, flat(darken(pal::gold, 0.12), 0.55));
    s.path(Svg::starPath(cx, cy, r * 0.46, r * 0.2, 5), flat(lighten(pal::gold, 0.55)));
}

// A round potion flask with its symbol, the cork on top; (cx, cy) is the belly's centre.
void flask(Svg& s, const std::string& kind, const std::string& c, double cx, double cy) {
    s.rect(cx - 9, cy - 38, 18, 12, 4, ink(s.linear(lighten(pal::wood, 0.3), pal::wood), 3.5));
    const std::string glass = P().M(cx - 8, cy - 28)
                                  .L(cx - 8, cy - 18)
                                  .C(cx - 26, cy - 12, cx - 28, cy + 10, cx - 20, cy + 20)
                                  .C(cx - 12, cy + 30, cx + 12, cy + 30, cx + 20, cy + 20)
                                  .C(cx + 28, cy + 10, cx + 26, cy - 12, cx + 8, cy - 18)
                                  .L(cx + 8, cy - 28)
                                  .Z();
    s.path(glass, ink(s.radial({{0, lighten(c, 0.45)}, {1, darken(c, 0.12)}}, 0.45, 0.55, 0.7)));
    s.rect(cx - 11, cy - 30, 22, 6, 3, ink(lighten(pal::wood, 0.2), 3));
    drawSymbol(s, kind, cx, cy + 4, 10);
    s.gloss(P().M(cx - 17, cy).Q(cx - 17, cy + 12, cx - 10, cy + 18), 3.5, 0.7);
}

// A video clapper with a play mark, and the coin it pays.
Svg offerVideo() {
    Svg s(96, 96);
    const std::string board = mix(pal::night, pal::stone, 0.3);
    s.rect(6, 34, 64, 48, 8, ink(s.linear(lighten(board, 0.15), board)));
    // The clapper, lifted open, with its stripes.
    s.begin("rotate(-14 10 30)");
    s.rect(6, 20, 64, 14, 4, ink(pal::cream));
    for (double x : {16.0, 34.0, 52.0})
        s.path(P().M(x, 21).L(x + 9, 21).L(x + 3, 33).L(x - 6, 33).Z(), flat(board));
    s.rect(6, 20, 64, 14, 4, line(4));
    s.end();
    s.circle(10, 34, 5, ink(pal::stone, 3));
    s.path(P().M(30, 46).L(48, 58).L(30, 70).Z(), ink(pal::gold, 3.5));
    coin(s, 72, 70, 19);
    return s;
}

// A stack of coins and a plus: more coins.
Svg offerCoins() {
    Svg s(96, 96);
    for (int i = 0; i < 4; ++i) {
        const double y = 80 - i * 12;
        s.ellipse(40, y, 30, 11, ink(darken(pal::gold, 0.25)));
        s.ellipse(40, y - 4, 30, 11, ink(s.linear(lighten(pal::gold, 0.4), pal::gold)));
    }
    s.ellipse(40, 40, 18, 5.5, flat(darken(pal::gold, 0.12), 0.5));
    s.path(Svg::starPath(40, 40, 7, 3, 5), flat(lighten(pal::gold, 0.6)));
    s.circle(72, 26, 19, ink(s.linear(lighten(pal::grass, 0.25), darken(pal::grass, 0.1))));
    const std::string plus = P().M(72, 16).L(72, 36).M(62, 26).L(82, 26);
    s.path(plus, line(11));
    s.path(plus, line(5, pal::cream));
    return s;
}

// The strength and the shield potions side by side.
Svg offerPotions() {
    Svg s(96, 96);
    s.begin("rotate(-10 30 56)");
    flask(s, "shield", pal::shield, 30, 56);
    s.end();
    s.begin("rotate(10 64 60)");
    flask(s, "strength", pal::strength, 64, 60);
    s.end();
    s.path(Svg::starPath(82, 16, 9, 3.5, 4), ink(pal::lightning, 2.5));
    return s;
}

// A gift box with a bow, sparkling: red like icons/icon_gift, so it reads on gold and purple.
Svg offerFree() {
    Svg s(96, 96);
    const std::string box = s.linear(lighten(pal::danger, 0.2), darken(pal::danger, 0.12));
    s.rect(14, 44, 68, 46, 7, ink(box));
    s.rect(8, 32, 80, 18, 6, ink(s.linear(lighten(pal::danger, 0.35), pal::danger)));
    s.rect(41, 32, 14, 58, 0, ink(s.linear(lighten(pal::gold, 0.35), pal::gold), 3.5));
    // The bow: two loops and a knot.
    s.path(P().M(48, 32).C(30, 6, 14, 14, 22, 26).Q(28, 32, 48, 32).Z(), ink(pal::gold, 3.5));
    s.path(P().M(48, 32).C(66, 6, 82, 14, 74, 26).Q(68, 32, 48, 32).Z(), ink(pal::gold, 3.5));
    s.circle(48, 30, 6, ink(darken(pal::gold, 0.1), 3.5));
    s.gloss(P().M(20, 58).L(20, 80), 4, 0.45);
    s.path(Svg::starPath(84, 12, 8, 3, 4), ink(pal::lightning, 2.5));
    s.path(Svg::starPath(10, 20, 6, 2.5, 4), ink(pal::lightning, 2.5));
    return s;
}

// The hero's shape, dark against the evening sky of the stand-in video, sword raised; (x, y)
// are the feet.
void heroSilhouette(Svg& s, double x, double y, const std::string& c) {
    s.rect(x - 12, y - 18, 9, 20, 3, flat(c)).rect(x + 3, y - 18, 9, 20, 3, flat(c));
    s.path(P().M(x - 17, y - 14).Q(x - 19, y - 40, x, y - 42).Q(x + 19, y - 40, x + 17, y - 14).Z(), flat(c));
    s.circle(x, y - 56, 18, flat(c));
    s.path(P().M(x - 12, y - 36).Q(x - 24, y - 28, x - 22, y - 16), line(9, c));
    s.path(P().M(x + 12, y - 36).Q(x + 24, y - 44, x + 26, y - 56), line(9, c));
    s.begin("rotate(28 " + num(x + 27) + " " + num(y - 58) + ")");
    s.path(
        P().M(x + 23, y - 64).L(x + 23, y - 112).L(x + 27, y - 120).L(x + 31, y - 112).L(x + 31, y - 64).Z(),
        flat(c));
    s.rect(x + 15, y - 66, 24, 7, 3, flat(c));
    s.end();
}

// The stand-in video of the placeholder ads: a dark screen, a little scene and a big play mark.
Svg adPlaceholder() {
    Svg s(440, 300);
    const std::string bezel = mix(pal::night, pal::stone, 0.25);
    s.rect(2, 8, 436, 288, 28, ink(darken(bezel, 0.4)));
    s.rect(2, 2, 436, 288, 28, ink(s.linear(lighten(bezel, 0.12), bezel)));
    // The scene: evening sky, a sun, far and near hills, and the hero on the near one.
    s.rect(20, 20, 400, 226, 16,
           ink(s.linearStops({{0, lighten(pal::sky, 0.15)}, {0.7, lighten(pal::strength, 0.55)}}), 3));
    s.circle(330, 150, 40, flat(lighten(pal::gold, 0.35)));
    s.circle(330, 150, 52, flat(pal::gold, 0.25));
    s.path(P().M(21.5, 178).Q(120, 120, 230, 170).Q(330, 126, 418.5, 164).L(418.5, 230).L(21.5, 230).Z(),
           flat(mix(pal::forest, pal::sky, 0.45)));
    s.path(P().M(21.5, 214)
               .Q(130, 150, 250, 206)
               .Q(340, 240, 418.5, 206)
               .L(418.5, 230)
               .Q(418.5, 244.5, 404, 244.5)
               .L(36, 244.5)
               .Q(21.5, 244.5, 21.5, 230)
               .Z(),
           flat(s.linear(pal::grass, darken(pal::grass, 0.2))));
    heroSilhouette(s, 116, 186, mix(pal::night, pal::forest, 0.3));
    s.rect(20, 20, 400, 226, 16, line(3));
    // The play mark in the middle.
    s.circle(220, 133, 56, flat(pal::night, 0.45));
    s.path(P().M(198, 97).L(260, 133).L(198, 169).Z(),
           ink(s.linear(lighten(pal::gold, 0.4), darken(pal::gold, 0.1)), 5));
    s.gloss(P().M(206, 112).L(206, 124), 4, 0.7);
    // The progress of the video under the screen.
    s.rect(36, 262, 368, 12, 6, flat(mix(pal::night, pal::ink, 0.5)));
    s.rect(36, 262, 138, 12, 6, flat(pal::danger));
    s.circle(174, 268, 10, ink(pal::cream, 3));
    return s;
}

} // namespace

void addOffers(ArtList& out) {
    out.push_back({"ui/ad_placeholder.svg", adPlaceholder()});
    out.push_back({"offers/offer_video.svg", offerVideo()});
    out.push_back({"offers/offer_coins.svg", offerCoins()});
    out.push_back({"offers/offer_potions.svg", offerPotions()});
    out.push_back({"offers/offer_free.svg", offerFree()});
}

} // namespace art
