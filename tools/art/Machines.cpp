// The wardrobe's frame and part slot, the prize machine (body, button, capsule, sparkle) and
// the autotest bot's fake finger, raised and pressed.

#include "Svg.h"

#include <string>

namespace art {
namespace {

// The carousel's frame: a rounded window with a gold rim (nine-slice 40, 40, 40, 40).
Svg wardrobeFrame() {
    // Both rounded corners fit in the 40 unit slices: the rim's end at 4 + 30 = 34 and the
    // window's at 16 + 20 = 36. A larger radius would reach into the stretched part.
    Svg s(180, 180);
    s.rect(4, 4, 172, 172, 30, ink(s.linear(lighten(pal::gold, 0.35), darken(pal::gold, 0.2))));
    s.rect(16, 16, 148, 148, 20,
           ink(s.linear(mix(pal::sky, "#ffffff", 0.55), mix(pal::sky, "#ffffff", 0.25)), 3));
    s.path(P().M(34, 10).H(146), {"none", "#ffffff", 3, 0.6});
    return s;
}

// One part on the carousel: a round pad the picture stands on.
Svg partSlot(bool selected) {
    Svg s(120, 120);
    const std::string c = selected ? pal::gold : mix(pal::cream, pal::stone, 0.3);
    // The darker disc sits 4 lower, so a crescent of it shows under the pad as its thickness.
    s.circle(60, 62, 54, ink(darken(c, 0.3)));
    s.circle(60, 58, 54, ink(s.radial({{0, "#ffffff"}, {1, c}}, 0.5, 0.4, 0.6)));
    if (selected) s.circle(60, 58, 46, {"none", "#ffffff", 3, 0.7});
    return s;
}

// Paints from back to front: base, globe, capsules, then the shine and the gold parts. The collar
// comes late because it has to cover the place where the globe meets the base.
Svg machineBody() {
    Svg s(320, 420);
    s.shadow(160, 406, 140, 14);
    // Base and legs.
    s.rect(40, 300, 240, 100, 18, ink(s.linear(lighten(pal::danger, 0.1), darken(pal::danger, 0.2))));
    s.rect(120, 330, 80, 56, 12, ink(mix(pal::night, pal::ink, 0.5)));
    s.rect(128, 338, 64, 40, 8, flat(mix(pal::night, pal::shield, 0.25)));
    // Glass globe full of capsules.
    s.circle(160, 168, 140,
             ink(s.radial({{0, "#ffffff", 0.55}, {0.8, lighten(pal::sky, 0.5), 0.4}, {1, pal::sky, 0.6}},
                          0.45, 0.4, 0.6)));
    // Each row is x, y and an index into colours, which must stay within 0 to 3. Centres must also
    // keep a capsule's radius of 24 inside the globe: the farthest, (195, 88), is about 87 from
    // the globe's centre and so reaches 111 of 140.
    const double caps[][3] = {{100, 230, 0}, {150, 250, 1}, {205, 232, 2}, {80, 180, 3},
                              {130, 195, 2}, {185, 190, 0}, {235, 182, 1}, {110, 140, 1},
                              {165, 145, 3}, {215, 130, 2}, {140, 96, 0},  {195, 88, 3}};
    const char* colours[] = {pal::danger, pal::sky, pal::grass, pal::shield};
    for (auto& c : caps) {
        const std::string col = colours[static_cast<int>(c[2])];
        s.circle(c[0], c[1], 24, ink(pal::cream, 3));
        // The arc runs from the left end to the right over the top, so it colours the upper half
        // and leaves the lower half cream.
        s.path(P().M(c[0] - 24, c[1]).A(24, 24, 0, false, true, c[0] + 24, c[1]).Z(), ink(col, 3));
    }
    s.circle(160, 168, 140, line(4));
    s.gloss(P().M(60, 110).Q(80, 50, 140, 36), 10, 0.6);
    // The collar under the globe and the crown on top.
    s.rect(70, 290, 180, 24, 10, ink(s.linear(lighten(pal::gold, 0.3), darken(pal::gold, 0.15))));
    s.rect(130, 18, 60, 22, 8, ink(pal::gold));
    s.path(Svg::starPath(160, 14, 14, 6, 5), ink(pal::gold, 3));
    return s;
}

// The base stays put and the cap moves down by 8. Raised, the cap's centre is 12 above the base's;
// pressed, only 4, so less of the dark edge shows. The red disc and the shine are placed from y as
// well and move along with the cap.
Svg machineButton(bool pressed) {
    Svg s(120, 120);
    const double y = pressed ? 64 : 56;
    s.circle(60, 68, 48, ink(darken(pal::gold, 0.4)));
    s.circle(60, y, 48, ink(s.linear(lighten(pal::gold, 0.4), darken(pal::gold, 0.05))));
    s.circle(60, y, 34, ink(s.linear(lighten(pal::danger, 0.3), pal::danger), 3));
    s.path(P().M(40, y - 14).Q(52, y - 28, 72, y - 26), {"none", "#ffffff", 5, 0.6});
    return s;
}

// Both states share one canvas size, so one picture can replace the other in place. Open, the
// halves have a radius of 50 instead of 54, which leaves room for the gap between them.
Svg capsule(bool open) {
    Svg s(140, 140);
    if (open) {
        // Only the lid is tilted, about the canvas centre; the group must end before the lower
        // half is drawn.
        s.begin("rotate(-25 70 70)");
        s.path(P().M(20, 60).A(50, 50, 0, false, true, 120, 60).Z(),
               ink(s.linear(lighten(pal::shield, 0.3), pal::shield)));
        s.end();
        // The sweep flag is the reverse of the lid's, so this arc bulges downwards.
        s.path(P().M(20, 90).A(50, 50, 0, false, false, 120, 90).Z(),
               ink(s.linear(pal::cream, darken(pal::cream, 0.15))));
        s.path(Svg::starPath(70, 60, 20, 8, 4), flat(lighten(pal::lightning, 0.3)));
    } else {
        // A whole cream ball first; the coloured half and then the seam go over it.
        s.circle(70, 70, 54, ink(pal::cream));
        s.path(P().M(16, 70).A(54, 54, 0, false, true, 124, 70).Z(),
               ink(s.linear(lighten(pal::shield, 0.3), pal::shield)));
        s.path(P().M(16, 70).L(124, 70), line(6));
        s.gloss(P().M(34, 44).Q(44, 26, 66, 22), 7, 0.6);
    }
    return s;
}

// The glow fades to zero opacity at its edge, so no disc outline shows around the star.
Svg sparkle() {
    Svg s(64, 64);
    s.circle(32, 32, 30, flat(s.radial({{0, "#ffffff", 0.8}, {1, pal::lightning, 0}})));
    s.path(Svg::starPath(32, 32, 30, 6, 4), ink("#ffffff", 2.5));
    return s;
}

// The fake finger: a pointing hand, raised (with a small lift shadow) or pressed (squashed,
// with a tap ring).
Svg finger(bool pressed) {
    Svg s(100, 120);
    const std::string skin = "#f6c9a0";
    // Drawn before the group opens, so the ring stays round while the hand is squashed.
    if (pressed) s.circle(30, 18, 18, {"none", pal::cream, 4, 0.8});
    // The scale applies first, then the shift: y becomes 0.95y + 6. The fingertip at 4 drops to
    // 9.8 while the wrist at 114 hardly moves, to 114.3. The raised hand opens a group too, with
    // an empty transform, so the end call below matches in both states.
    s.begin(pressed ? "translate(0 6) scale(1 0.95)" : "");
    std::string hand = P().M(22, 12)
                           .Q(22, 4, 30, 4)
                           .Q(38, 4, 38, 12)
                           .L(38, 50)
                           .Q(44, 44, 50, 48)
                           .Q(60, 44, 64, 52)
                           .Q(74, 48, 78, 58)
                           .L(80, 86)
                           .Q(80, 112, 54, 114)
                           .Q(30, 114, 24, 96)
                           .L(10, 70)
                           .Q(6, 60, 14, 58)
                           .Q(20, 58, 22, 64)
                           .Z();
    s.path(hand, ink(s.linear(lighten(skin, 0.3), darken(skin, 0.08))));
    // The creases start on the outline's own points between the fingers, (38, 50), (50, 48) and
    // (64, 52), so they have to change together with the hand.
    s.path(P().M(38, 50).L(38, 64).M(50, 48).L(50, 62).M(64, 52).L(64, 64), line(3, darken(skin, 0.35)));
    s.path(P().M(26, 12).Q(30, 8, 34, 12), {"none", "#ffffff", 3, 0.7});
    s.end();
    return s;
}

} // namespace

// Each entry pairs an output path with a finished picture. Things with two states are built by the
// same function called twice, so their common parts can't drift apart.
void addMachines(ArtList& out) {
    out.push_back({"ui/wardrobe_frame.svg", wardrobeFrame()});
    out.push_back({"ui/part_slot.svg", partSlot(false)});
    out.push_back({"ui/part_slot_selected.svg", partSlot(true)});
    out.push_back({"prize/machine_body.svg", machineBody()});
    out.push_back({"prize/machine_button.svg", machineButton(false)});
    out.push_back({"prize/machine_button_pressed.svg", machineButton(true)});
    out.push_back({"prize/capsule.svg", capsule(false)});
    out.push_back({"prize/capsule_open.svg", capsule(true)});
    out.push_back({"fx/sparkle.svg", sparkle()});
    out.push_back({"finger/finger_up.svg", finger(false)});
    out.push_back({"finger/finger_down.svg", finger(true)});
}

} // namespace art
