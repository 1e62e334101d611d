// Pictures of the guild and wilds screens: the quest card, quest kind badges, reward icons,
// the quest-complete and game-over banners, stage pips, the countdown ring of the continue
// offer, the empty purse of not-enough-coins, the price tag and the camp's tent.

#include "Svg.h"

#include <string>
#include <utility>

namespace art {
namespace {

// A wooden-framed parchment card for the quest board (nine-slice 40, 40, 40, 48).
Svg questCard() {
    // The corners have to stay inside the nine-slice borders. The frame's curve ends at 2 + 26 =
    // 28 and the parchment's at 14 + 16 = 30, both under 40. The bottom border is 8 larger to take
    // in the dark edge, which hangs 8 below the frame.
    Svg s(180, 200);
    s.rect(2, 10, 176, 186, 26, ink(darken(pal::wood, 0.35)));
    s.rect(2, 2, 176, 186, 26, ink(s.linear(lighten(pal::wood, 0.25), darken(pal::wood, 0.1))));
    s.rect(14, 14, 152, 162, 16, ink(s.linear("#fffaf0", mix(pal::cream, pal::gold, 0.18)), 3));
    // One nail in each corner, within the unstretched slices, so they stay round when the card
    // grows.
    for (auto [x, y] : {std::pair{9.0, 9.0}, {171.0, 9.0}, {9.0, 181.0}, {171.0, 181.0}})
        s.circle(x, y, 3.5, ink(pal::stone, 2));
    return s;
}

// A round badge with a light rim, for quest kinds and stage pips.
void badge(Svg& s, double cx, double cy, double r, const std::string& c) {
    // The highlight is measured from r, so it fits whatever size is asked for: at r 27 the stroke
    // is 3.24 wide and starts 16.2 left of the centre and 12.15 above it. The drop of the dark
    // disc is a fixed 3, so callers must leave 3 more below the badge than above.
    s.circle(cx, cy + 3, r, ink(darken(c, 0.35)));
    s.circle(cx, cy, r, ink(s.linear(lighten(c, 0.3), darken(c, 0.05))));
    s.path(P().M(cx - r * 0.6, cy - r * 0.45).Q(cx - r * 0.2, cy - r * 0.8, cx + r * 0.3, cy - r * 0.72),
           {"none", "#ffffff", r * 0.12, 0.55});
}

// The light triangle lies exactly on the top of the tree. At y 34 the large one is 8 wide to
// either side of x 32, which gives the small one's corners at 24 and 40; moving the tip or the
// foot means working these out again.
Svg kindWilds() {
    Svg s(64, 64);
    badge(s, 32, 30, 27, pal::forest);
    s.path(P().M(20, 44).L(32, 14).L(44, 44).Z(), ink(pal::grass, 3));
    s.path(P().M(24, 34).L(32, 14).L(40, 34).Z(), flat(lighten(pal::grass, 0.3)));
    s.rect(29, 44, 6, 6, 1, flat(pal::wood));
    return s;
}

// The shield is symmetrical about x 32, the badge's centre, so a change on one side needs its
// mirror on the other.
Svg kindGuild() {
    Svg s(64, 64);
    badge(s, 32, 30, 27, pal::danger);
    s.path(P().M(32, 12).Q(40, 16, 46, 16).Q(46, 38, 32, 48).Q(18, 38, 18, 16).Q(24, 16, 32, 12).Z(),
           ink(pal::cream, 3));
    s.path(Svg::starPath(32, 29, 8, 3.5, 5), flat(pal::gold));
    return s;
}

// A small relative of the daily chest, with fewer details. The seam crosses the whole front, then
// the straps and the lock cover it, so they have to be drawn after it.
Svg rewardChest() {
    Svg s(64, 64);
    s.rect(8, 28, 48, 28, 5, ink(s.linear(lighten(pal::wood, 0.2), darken(pal::wood, 0.15))));
    s.path(P().M(8, 30).Q(8, 12, 32, 12).Q(56, 12, 56, 30).Z(),
           ink(s.linear(lighten(pal::wood, 0.35), pal::wood)));
    s.path(P().M(8, 30).L(56, 30), line(4));
    s.rect(6, 28, 8, 28, 2, ink(pal::gold, 3)).rect(50, 28, 8, 28, 2, ink(pal::gold, 3));
    s.rect(26, 24, 12, 14, 3, ink(pal::gold, 3));
    s.circle(32, 31, 2.5, flat(pal::ink));
    return s;
}

// The emblem on top is three stars or a skull, chosen by the flag; the ribbon is the same for both
// and takes its shades from c. The tails mirror each other about x 230: their x values add up to
// 460, as 8 and 452 do. They go first, because the ribbon's face covers their inner ends.
Svg banner(const std::string& c, bool stars) {
    Svg s(460, 170);
    // Tails.
    s.path(P().M(70, 70).L(8, 70).L(36, 108).L(8, 146).L(92, 146).Z(), ink(darken(c, 0.3)));
    s.path(P().M(390, 70).L(452, 70).L(424, 108).L(452, 146).L(368, 146).Z(), ink(darken(c, 0.3)));
    // The ribbon's face bows up in the middle.
    s.path(P().M(56, 56).Q(230, 30, 404, 56).L(404, 128).Q(230, 102, 56, 128).Z(),
           ink(s.linear(lighten(c, 0.2), darken(c, 0.1))));
    s.path(P().M(70, 66).Q(230, 42, 390, 66), {"none", "#ffffff", 4, 0.5});
    if (stars) {
        // Emblems are painted after the ribbon and overlap its top edge. That edge peaks at y 43,
        // not at its control point's 30, since a quadratic curve passes through (56 + 2 * 30 + 56)
        // / 4 in the middle. The big star reaches from 2 to 54, so it sits on the edge without
        // leaving the canvas.
        s.path(Svg::starPath(230, 28, 26, 11, 5), ink(s.linear(lighten(pal::gold, 0.4), pal::gold)));
        s.path(Svg::starPath(176, 40, 17, 7, 5), ink(pal::gold, 3.5));
        s.path(Svg::starPath(284, 40, 17, 7, 5), ink(pal::gold, 3.5));
    } else {
        s.path(P().M(204, 36)
                   .C(204, 8, 256, 8, 256, 36)
                   .C(256, 46, 250, 48, 248, 54)
                   .L(212, 54)
                   .C(210, 48, 204, 46, 204, 36)
                   .Z(),
               ink("#f1ead6", 3.5));
        s.ellipse(220, 34, 6, 7, flat(pal::ink)).ellipse(240, 34, 6, 7, flat(pal::ink));
    }
    return s;
}

// The kind is compared as text, and one that matches no branch falls through to the campfire,
// which is how "camp" gets its picture. A misspelt kind therefore draws a fire and reports
// nothing.
Svg pip(const std::string& kind) {
    Svg s(48, 48);
    if (kind == "stage") {
        s.circle(24, 24, 14, ink(mix(pal::cream, pal::stone, 0.35)));
        s.circle(24, 24, 6, flat(pal::stone, 0.6));
    } else if (kind == "done") {
        s.circle(24, 24, 14, ink(pal::gold));
        // The tick is drawn twice on the same points: 8 under 4 leaves an edge of 2 on either side
        // of the cream.
        s.path(P().M(16, 24).L(22, 30).L(32, 18), line(8));
        s.path(P().M(16, 24).L(22, 30).L(32, 18), line(4, pal::cream));
    } else if (kind == "player") {
        // The pin's tip is at the bottom, (24, 44), and its head is above the centre, unlike the
        // round pips.
        s.path(P().M(24, 44).L(8, 22).Q(8, 4, 24, 4).Q(40, 4, 40, 22).Z(),
               ink(s.linear(lighten(pal::sky, 0.3), pal::sky)));
        s.circle(24, 20, 7, ink(pal::cream, 3));
    } else if (kind == "boss") {
        // The centre is at 22 rather than 24 to make room for the badge's lower disc, which ends
        // at 22 + 3 + 19 = 44.
        badge(s, 24, 22, 19, pal::danger);
        s.path(P().M(14, 22)
                   .C(14, 6, 34, 6, 34, 22)
                   .C(34, 27, 30, 28, 29, 32)
                   .L(19, 32)
                   .C(18, 28, 14, 27, 14, 22)
                   .Z(),
               ink("#f1ead6", 2.5));
        s.circle(20, 20, 3, flat(pal::ink)).circle(28, 20, 3, flat(pal::ink));
    } else {
        badge(s, 24, 22, 19, pal::strength);
        s.path(P().M(24, 34)
                   .C(14, 34, 14, 24, 19, 16)
                   .Q(20, 22, 23, 22)
                   .Q(21, 12, 27, 6)
                   .Q(28, 14, 31, 16)
                   .C(35, 24, 33, 34, 24, 34)
                   .Z(),
               ink(s.linear(pal::lightning, pal::gold), 2.5));
    }
    return s;
}

// The continue offer's countdown: a ring back and a ring drawn by a radial fill over it.
Svg ring(bool fill) {
    // Both rings have the same centre, radius and band widths, so the fill covers the back exactly
    // at whatever angle it is cut. The ink band is 26 wide under a 16 wide colour, which leaves 5
    // showing on each side, and its outer edge is at 74 + 13 = 87, inside the canvas half of 90.
    Svg s(180, 180);
    if (fill) {
        s.circle(90, 90, 74, {"none", pal::ink, 26, 1});
        s.circle(90, 90, 74, {"none", pal::gold, 16, 1});
        s.circle(90, 90, 74, {"none", lighten(pal::gold, 0.5), 4, 0.8});
    } else {
        s.circle(90, 90, 74, {"none", pal::ink, 26, 1});
        s.circle(90, 90, 74, {"none", mix(pal::night, pal::stone, 0.4), 16, 1});
        // Only the back darkens the middle. Its radius of 60 stops just short of the band's inner
        // edge at 61.
        s.circle(90, 90, 60, flat(pal::night, 0.6));
    }
    return s;
}

// The belly comes first, then the folded neck over its top edge and the gold cord over the place
// where they meet.
Svg purse() {
    Svg s(160, 150);
    s.shadow(80, 140, 56, 10);
    s.path(P().M(34, 60).Q(8, 100, 24, 128).Q(80, 146, 136, 128).Q(152, 100, 126, 60).Z(),
           ink(s.linear(lighten(pal::wood, 0.3), darken(pal::wood, 0.1))));
    s.path(P().M(40, 58).Q(80, 70, 120, 58).L(110, 40).Q(80, 48, 50, 40).Z(), ink(lighten(pal::wood, 0.15)));
    s.path(P().M(44, 62).Q(80, 74, 116, 62), line(6, pal::gold));
    // A moth flutters out: the purse is empty.
    s.ellipse(112, 20, 10, 7, ink(mix(pal::stone, pal::cream, 0.5), 3))
        .ellipse(128, 22, 10, 7, ink(mix(pal::stone, pal::cream, 0.5), 3));
    // The body covers the overlap of the wings, which cross between x 118 and 122.
    s.ellipse(120, 24, 4, 6, flat(pal::ink));
    // Bowed upwards in the middle, the line makes a frown under the two eyes.
    s.path(P().M(60, 96).Q(80, 86, 100, 96), line(4, darken(pal::wood, 0.4)));
    s.circle(64, 82, 4, flat(pal::ink)).circle(96, 82, 4, flat(pal::ink));
    return s;
}

// A price tag (nine-slice 34, 20, 20, 24): the coin icon and the number go inside.
Svg priceTag() {
    // The pointed end and the hole lie left of x 34, in the slice that isn't stretched, so the tag
    // can widen for a longer number. The dark shape is the front one moved down by 4; their points
    // have to change together.
    Svg s(140, 64);
    s.path(P().M(24, 8).L(132, 8).Q(136, 8, 136, 12).L(136, 52).Q(136, 56, 132, 56).L(24, 56).L(4, 32).Z(),
           ink(darken(pal::gold, 0.3)));
    s.path(P().M(24, 4).L(132, 4).Q(136, 4, 136, 8).L(136, 48).Q(136, 52, 132, 52).L(24, 52).L(4, 28).Z(),
           ink(s.linear(lighten(pal::gold, 0.4), pal::gold)));
    s.circle(20, 28, 5, ink(pal::cream, 2.5));
    return s;
}

// The layers go from back to front: canvas, dark entrance, folded flap, poles. The entrance shares
// the tent's peak at (110, 20), while the flap begins lower, at y 52, and covers only the left
// half, so the right half looks open.
Svg tent() {
    Svg s(220, 180);
    s.shadow(110, 168, 100, 12);
    s.path(P().M(10, 166).L(110, 20).L(210, 166).Z(),
           ink(s.linear(lighten(pal::danger, 0.15), darken(pal::danger, 0.15), 0, 0, 1, 0)));
    s.path(P().M(110, 20).L(70, 166).L(150, 166).Z(), ink(darken(pal::danger, 0.35)));
    s.path(P().M(110, 52).L(84, 166).L(110, 166).Z(), ink(lighten(pal::danger, 0.25), 3));
    s.path(P().M(110, 20).L(104, 4).M(110, 20).L(118, 6), line(5, pal::wood));
    // At y 140 the tent's sides are at about x 28 and 192, so this faint line from 30 to 190 stays
    // on the cloth.
    s.path(P().M(30, 140).L(190, 140), {"none", "#ffffff", 3, 0.3});
    return s;
}

} // namespace

// The two rings are separate pictures because the countdown lays one over the other. The last pip
// relies on the fallback branch of pip.
void addScreens(ArtList& out) {
    out.push_back({"ui/card_quest.svg", questCard()});
    out.push_back({"icons/icon_quest_wilds.svg", kindWilds()});
    out.push_back({"icons/icon_quest_guild.svg", kindGuild()});
    out.push_back({"icons/icon_reward_item.svg", rewardChest()});
    out.push_back({"ui/banner_quest_complete.svg", banner(pal::grass, true)});
    out.push_back({"ui/banner_game_over.svg", banner(mix(pal::stone, pal::night, 0.3), false)});
    out.push_back({"ui/pip_stage.svg", pip("stage")});
    out.push_back({"ui/pip_stage_done.svg", pip("done")});
    out.push_back({"ui/pip_player.svg", pip("player")});
    out.push_back({"ui/pip_boss.svg", pip("boss")});
    out.push_back({"ui/pip_camp.svg", pip("camp")});
    out.push_back({"ui/ring_countdown_back.svg", ring(false)});
    out.push_back({"ui/ring_countdown_fill.svg", ring(true)});
    out.push_back({"ui/price_tag.svg", priceTag()});
    out.push_back({"coins/purse_empty.svg", purse()});
    out.push_back({"scenery/tent.svg", tent()});
}

} // namespace art
