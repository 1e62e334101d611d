// Enemies (facing left) and the hero's bodies (facing right). Each picture carries its own soft
// shadow; the feet stand 10 px above the bottom edge, centred. Hero bodies share one anchor
// layout (see kHand and kCrown) so every weapon and hat fits every body.

#include "Svg.h"

#include <cmath>
#include <string>

namespace art {
namespace {

// Builds layered SVG drawings of characters and adds them, paired with file paths, to a caller's
// list. Each builder creates its own canvas, lays the shadow down first, then paints parts from
// back to front, so the order of calls decides what covers what. Small helpers supply gradient
// fills and transforms, while look tables vary the training dummies and the hero bodies. No
// drawing state is shared between pictures: addCharacters calls the builders one after another and
// appends each returned picture. Coordinates are absolute canvas pixels with y growing downwards,
// except inside a begin/end pair, where they are relative to a moved and rotated origin.
constexpr double kFeetLift = 10; // feet stand this far above a character picture's bottom edge

// Builds the move half of a transform. Callers append a rotate after it, and SVG applies such a
// list from right to left to the points: the prop first turns round its own origin, then that
// origin is moved to (x, y). Swapping the two would swing the prop round the canvas corner.
std::string T(double x, double y) {
    return "translate(" + num(x) + " " + num(y) + ")";
}

// A shape filled with a top-lit gradient of one colour.
std::string shade(Svg& s, const std::string& c, double light = 0.25, double dark = 0.18) {
    // The gradient is made through s, so the returned fill belongs with shapes of that same
    // picture. Pass the picture being drawn, not another one.
    return s.linear(lighten(c, light), darken(c, dark));
}

// ---- Training dummies ---------------------------------------------------------------------

struct DummyLook {
    // Becomes the file name stem in addCharacters, so two rows with the same id would produce the
    // same path.
    const char* id;
    // Given as a base colour: dummy() derives the lighter and darker ends of the gradient from it.
    std::string sack; // body and head cloth
    std::string post; // stand
    // Chooses between two tops for the head: true draws the bucket, false draws loose straw
    // instead.
    bool bucket;      // a bucket for a helmet
    // Independent of the bucket; the bands go on before the target, which must stay in front of
    // them.
    bool bands;       // iron bands round the body
};

// Paints stand, arms, sack, target and head in that order, so the sack hides the middle of the
// post and of the arm pole, and the head overlaps the neck rope. The two flags only add or swap
// details; the pose is the same for each look.
Svg dummy(const DummyLook& d) {
    Svg s(150, 180);
    const double feet = 180 - kFeetLift;
    // x = 75 is the middle of the 150 px canvas, and feet is 180 - 10 = 170, so the shadow lies at
    // ground level under the stand.
    s.shadow(75, feet, 46);
    // Stand: a post on a cross foot.
    s.rect(67, 96, 16, feet - 96, 4, ink(shade(s, d.post)));
    // A quadratic curve reaches only halfway to its control point: with the ends at 170 and the
    // control at 154, the top of the foot rises to 162, not 154.
    s.path(P().M(40, feet).Q(75, feet - 16, 110, feet).Z(), ink(d.post));
    // Arms: a pole through the shoulders with straw tufts at the ends.
    s.rect(14, 96, 122, 13, 6, ink(shade(s, d.post)));
    // One outline serves both tufts. dir is -1 left of the centre and 1 right of it, so an offset
    // of dir * 6 gives x = 6 for the left tuft and 144 for the right one, and the straw points
    // outwards on both sides.
    for (double x : {12.0, 138.0}) {
        double dir = x < 75 ? -1 : 1;
        s.path(P().M(x, 96)
                   .L(x + dir * 12, 90)
                   .L(x + dir * 6, 100)
                   .L(x + dir * 14, 104)
                   .L(x + dir * 6, 108)
                   .L(x + dir * 10, 116)
                   .L(x, 110)
                   .Z(),
               ink("#f2cf6b", 3));
    }
    // Body sack with a painted target.
    std::string body =
        P().M(44, 92).Q(40, 150, 60, 150).L(90, 150).Q(110, 150, 106, 92).Q(75, 80, 44, 92).Z();
    // The sack has to follow the post and pole, since it covers the place where they cross.
    s.path(body, ink(shade(s, d.sack)));
    if (d.bands) {
        // Each band is stroked twice along the same curve, 7 px dark and then 3 px light. The dark
        // stroke stays visible as a rim of (7 - 3) / 2 = 2 px on either side. Keep the paired
        // curves identical, or the rim becomes uneven.
        s.path(P().M(42, 108).Q(75, 116, 108, 108), line(7, darken(pal::stone, 0.2)));
        s.path(P().M(43, 134).Q(75, 142, 107, 134), line(7, darken(pal::stone, 0.2)));
        s.path(P().M(42, 108).Q(75, 116, 108, 108), line(3, lighten(pal::stone, 0.4)));
        s.path(P().M(43, 134).Q(75, 142, 107, 134), line(3, lighten(pal::stone, 0.4)));
    }
    // The rings share one centre and go from large to small, because a larger disc drawn later
    // would cover the smaller ones.
    s.circle(75, 121, 17, ink(pal::cream, 3));
    s.circle(75, 121, 11, flat(pal::danger));
    s.circle(75, 121, 5, flat(pal::cream));
    // Rope at the neck.
    s.path(P().M(52, 90).Q(75, 98, 98, 90), line(5, "#c9974f"));
    // Head: a round sack with button eyes and a stitched smile.
    s.circle(75, 54, 36, ink(shade(s, d.sack, 0.3)));
    s.gloss(P().M(50, 44).Q(56, 30, 72, 26), 4, 0.45);
    // The white glint sits 2 px left of and 2 px above the button centre on both eyes. These are
    // plain discs rather than s.eye, so the dummy has no gaze direction.
    s.circle(60, 54, 6.5, ink(pal::ink, 2)).circle(58, 52, 2, flat("#ffffff"));
    s.circle(86, 54, 6.5, ink(pal::ink, 2)).circle(84, 52, 2, flat("#ffffff"));
    s.path(P().M(60, 70).Q(73, 78, 86, 70), line(3));
    // The stitches run from y 69 to 77 and so cross the smile, whose lowest point is at y = 74,
    // halfway between its ends at 70 and its control at 78.
    for (double x : {64.0, 73.0, 82.0})
        s.line(x, 69, x, 77, line(2));
    s.blush(52, 66, 6).blush(94, 66, 6);
    if (d.bucket) {
        // The bucket comes after the head and hides its top: the head circle begins at y = 54 - 36
        // = 18, while the rim of the bucket comes down to about 40 in the middle.
        std::string b = P().M(42, 36).L(48, 8).Q(75, 2, 102, 8).L(108, 36).Q(75, 44, 42, 36).Z();
        s.path(b, ink(shade(s, pal::stone, 0.3)));
        s.path(P().M(48, 8).Q(75, 14, 102, 8), line(3));
        s.gloss(P().M(54, 14).L(50, 30), 4, 0.5);
    } else {
        // Straw sticking out of the top.
        s.path(P().M(58, 24).L(54, 6).L(66, 20).L(70, 2).L(78, 19).L(88, 4).L(90, 22).Z(), ink("#f2cf6b", 3));
    }
    return s;
}

// ---- Roster -------------------------------------------------------------------------------

Svg bat(const std::string& fur, const std::string& wing) {
    // The bat hovers. Its feet end at y = 136 but the shadow lies at 170, and that gap is what
    // lifts it off the ground; moving the shadow up to the feet would make it stand.
    Svg s(180, 180);
    s.shadow(90, 170, 40);
    // Both wings come from one outline mirrored about x = 90. The widest offset, 86, gives x = 4
    // with dir -1 and x = 176 with dir 1, so the wing keeps a 4 px margin at either side of the
    // 180 px canvas. Larger offsets soon reach the edge.
    auto wingPath = [](double dir) {
        double cx = 90;
        return P()
            .M(cx + dir * 20, 70)
            .Q(cx + dir * 56, 28, cx + dir * 86, 46)
            .Q(cx + dir * 78, 66, cx + dir * 84, 86)
            .Q(cx + dir * 68, 80, cx + dir * 62, 100)
            .Q(cx + dir * 48, 90, cx + dir * 38, 108)
            .Q(cx + dir * 30, 92, cx + dir * 14, 100)
            .Z()
            .str();
    };
    // The fill is made once and used for both wings, which keeps them the same colour without a
    // second gradient.
    std::string w = shade(s, wing, 0.2, 0.25);
    s.path(wingPath(-1), ink(w)).path(wingPath(1), ink(w));
    // The wing bones use the same mirroring about 90 as wingPath, so a change to the wing outline
    // needs a matching change here.
    for (double dir : {-1.0, 1.0}) {
        s.path(P().M(90 + dir * 30, 66).Q(90 + dir * 50, 76, 90 + dir * 62, 98),
               line(2.5, darken(wing, 0.35)));
        s.path(P().M(90 + dir * 30, 66).Q(90 + dir * 44, 84, 90 + dir * 38, 106),
               line(2.5, darken(wing, 0.35)));
    }
    // Ears.
    s.path(P().M(58, 58).L(52, 20).L(80, 44).Z(), ink(fur));
    // The ears come before the head. Their base corners lie roughly 42 to 43 px from the head
    // centre (90, 86), right on the edge of its 42 px circle, so the head outline closes the
    // joint.
    s.path(P().M(122, 58).L(128, 20).L(100, 44).Z(), ink(fur));
    s.path(P().M(60, 50).L(57, 30).L(72, 44).Z(), flat("#ff9fb0"));
    s.path(P().M(120, 50).L(123, 30).L(108, 44).Z(), flat("#ff9fb0"));
    // Round body and head in one.
    s.circle(90, 86, 42, ink(s.radial({{0, lighten(fur, 0.3)}, {1, darken(fur, 0.15)}}, 0.4, 0.35, 0.7)));
    s.ellipse(92, 106, 24, 18, flat(lighten(fur, 0.35)));
    s.gloss(P().M(62, 70).Q(68, 54, 84, 50), 5, 0.5);
    // Little feet.
    s.path(P().M(78, 126).L(74, 136).M(102, 126).L(106, 136), line(4));
    // Face looking left.
    s.eye(70, 82, 11, -1).eye(100, 82, 11, -1);
    // The inner ends of the brows are lower (72) than the outer ends (66), which gives the scowl;
    // swapping the heights would make the face look worried.
    s.path(P().M(66, 66).L(80, 72), line(4)).path(P().M(104, 72).L(116, 66), line(4));
    s.path(P().M(74, 100).Q(84, 108, 96, 100), line(3.5));
    // The fangs start on the mouth line and point down. They follow the mouth stroke so that their
    // white fill covers it where they meet.
    s.path(P().M(77, 102).L(80, 110).L(83, 103).Z(), ink("#ffffff", 2));
    s.path(P().M(88, 103).L(91, 110).L(94, 102).Z(), ink("#ffffff", 2));
    return s;
}

// The colour is the only parameter; the highlight, body, shade and spot tones derive from it, so
// one call per colour is enough for a new variant.
Svg slime(const std::string& c) {
    Svg s(180, 160);
    const double feet = 150;
    s.shadow(90, feet, 66);
    std::string body = P().M(22, feet)
                           .C(10, feet - 10, 14, 92, 40, 70)
                           .C(58, 54, 64, 28, 94, 26)
                           .C(126, 26, 140, 56, 148, 74)
                           .C(170, 96, 172, feet - 8, 158, feet)
                           .Q(90, feet + 6, 22, feet)
                           .Z();
    // The middle stop keeps the plain colour at 60% of the gradient, so the light and dark tones
    // stay near its two ends and the body still reads as colour c.
    s.path(body, ink(s.radial({{0, lighten(c, 0.45)}, {0.6, c}, {1, darken(c, 0.2)}}, 0.4, 0.3, 0.75)));
    // A drop on the head and a drip down the side.
    s.path(P().M(96, 28).Q(104, 10, 110, 4).Q(112, 18, 106, 30), ink(c, 3));
    s.gloss(P().M(50, 84).Q(58, 60, 80, 46), 7, 0.55);
    s.circle(124, 60, 5, flat("#ffffff", 0.6));
    s.ellipse(60, 128, 10, 5, flat(darken(c, 0.15), 0.5));
    // The last argument is -1 for the eyes of enemies and 1 for those of hero bodies, matching the
    // direction each group faces.
    s.eye(66, 92, 13, -1).eye(104, 92, 13, -1);
    s.blush(48, 112, 9).blush(124, 112, 9);
    s.path(P().M(72, 116).Q(86, 128, 100, 116), line(4));
    return s;
}

// The sack is laid down before the cloak, and the cloak before the dagger, hand and hood. This
// puts the loot behind the thief and the weapon in front of him.
Svg thief() {
    Svg s(170, 200);
    const double feet = 190;
    s.shadow(85, feet, 44);
    const std::string cloak = "#4a3b63";
    // Loot sack on the back (right side, behind).
    s.path(P().M(112, 104).Q(150, 96, 150, 132).Q(148, 160, 118, 156).Z(), ink(shade(s, "#c9a46a")));
    // The strap begins on the sack and runs towards the shoulder; the cloak drawn later covers its
    // inner part.
    s.path(P().M(114, 108).L(126, 96), line(4));
    s.circle(134, 132, 6, ink(pal::gold, 2.5));
    // Legs and boots.
    s.rect(66, 154, 14, 30, 5, ink(darken(cloak, 0.3))).rect(90, 154, 14, 30, 5, ink(darken(cloak, 0.3)));
    s.path(P().M(56, feet).Q(56, 178, 70, 178).L(80, 178).L(80, feet).Z(), ink(pal::wood));
    s.path(P().M(86, feet).Q(86, 178, 98, 178).L(106, 178).L(106, feet).Z(), ink(pal::wood));
    // Cloak body.
    s.path(P().M(56, 100).Q(44, 150, 52, 162).L(118, 162).Q(126, 150, 114, 100).Z(),
           ink(shade(s, cloak, 0.2)));
    s.path(P().M(70, 112).L(100, 112), line(6, "#6b2f3f"));
    // Dagger in the front (left) hand.
    s.begin(T(44, 130) + " rotate(-30)");
    // From here to s.end() the origin is the grip, with the blade pointing up along negative y.
    // The tip (0, -36), turned by -30 degrees, becomes about (-18, -31) and lands near (26, 99) on
    // the canvas, so the blade leans forward to the left.
    s.path(P().M(-4, -4).L(0, -36).L(4, -4).Z(), ink(lighten(pal::stone, 0.5), 3));
    s.rect(-9, -5, 18, 5, 2, ink(pal::gold, 2.5));
    s.rect(-3, 0, 6, 12, 2, ink(pal::wood, 2.5));
    // Closes the group opened by s.begin, so later coordinates are canvas pixels again. Without it
    // the hand and head would be tilted and shifted along with the dagger.
    s.end();
    // The hand follows the group so that it covers the grip and the dagger looks held. Its centre
    // is placed by hand near the group's origin (44, 130); move the two together.
    s.circle(46, 130, 9, ink("#f1c8a0", 3));
    // Hooded head.
    s.path(P().M(40, 78).Q(34, 22, 85, 18).Q(136, 22, 130, 78).Q(128, 104, 85, 104).Q(42, 104, 40, 78).Z(),
           ink(shade(s, cloak, 0.25)));
    // The face is centred at x = 80 while the hood is centred at 85, which leaves more cloth
    // visible at the back and turns the head to the left.
    s.ellipse(80, 66, 34, 30, ink("#f1c8a0", 3));
    // Bandit mask with eyes looking left.
    s.path(P().M(44, 56).Q(80, 48, 116, 56).L(114, 72).Q(80, 66, 46, 72).Z(), ink(pal::ink, 3));
    // Two separate strokes in one path: the second M lifts the pen, so the loose ends of the mask
    // do not join up.
    s.path(P().M(112, 60).L(132, 50).M(112, 66).L(134, 70), line(4));
    // The eyes are built by hand to fit the flat slits of the mask. Each pupil is 3 px left of its
    // white, 61 against 64, and that offset alone sets the gaze.
    s.ellipse(64, 63, 7, 5, flat("#ffffff")).circle(61, 63, 3.5, flat(pal::ink));
    s.ellipse(92, 63, 7, 5, flat("#ffffff")).circle(89, 63, 3.5, flat(pal::ink));
    s.path(P().M(68, 84).Q(78, 80, 88, 86), line(3.5));
    s.gloss(P().M(50, 44).Q(58, 28, 78, 24), 4, 0.35);
    return s;
}

// The feet, tunic, club and head are stacked in that order. Skin tones all derive from one base
// colour, so recolouring the goblin means changing that constant, apart from the pink inner ears.
Svg goblin() {
    Svg s(180, 190);
    const double feet = 180;
    s.shadow(90, feet, 46);
    const std::string skin = "#7fcf5a";
    // Feet and legs.
    s.ellipse(74, feet - 6, 14, 8, ink(darken(skin, 0.2)))
        .ellipse(108, feet - 6, 14, 8, ink(darken(skin, 0.2)));
    s.rect(70, 144, 12, 28, 5, ink(skin)).rect(100, 144, 12, 28, 5, ink(skin));
    // Tunic.
    s.path(P().M(60, 106).Q(52, 150, 62, 156).L(120, 156).Q(130, 150, 122, 106).Z(),
           ink(shade(s, pal::wood)));
    s.path(P().M(62, 140).L(120, 140), line(6, darken(pal::wood, 0.4)));
    s.rect(84, 135, 14, 10, 2, ink(pal::gold, 2.5));
    // Club in the front (left) hand.
    s.begin(T(50, 134) + " rotate(-20)");
    s.path(P().M(-6, 6).L(-12, -62).Q(0, -80, 12, -62).L(6, 6).Z(), ink(shade(s, pal::wood)));
    // The knots belong inside the group, where they turn with the club; their coordinates are
    // measured from the hand.
    s.circle(-4, -50, 2.5, flat(darken(pal::wood, 0.4))).circle(5, -38, 2.5, flat(darken(pal::wood, 0.4)));
    s.end();
    s.circle(52, 132, 10, ink(skin, 3));
    // Head with big ears, looking left.
    s.path(P().M(44, 64).L(4, 44).L(40, 82).Z(), ink(skin));
    s.path(P().M(136, 64).L(172, 40).L(140, 84).Z(), ink(skin));
    s.path(P().M(40, 66).L(16, 52).L(40, 76).Z(), flat("#ff9fb0", 0.7));
    s.path(P().M(140, 66).L(160, 50).L(140, 78).Z(), flat("#ff9fb0", 0.7));
    // The head follows both ears and hides their inner parts, so the ear triangles may run in
    // under the circle.
    s.circle(90, 68, 46, ink(s.radial({{0, lighten(skin, 0.3)}, {1, darken(skin, 0.15)}}, 0.4, 0.35, 0.7)));
    s.gloss(P().M(58, 46).Q(66, 30, 86, 26), 5, 0.45);
    s.eye(70, 64, 11, -1).eye(102, 64, 11, -1);
    s.path(P().M(58, 50).L(78, 54), line(4.5)).path(P().M(94, 54).L(114, 50), line(4.5));
    // The nose path has no Z. SVG still fills an open path as if it were closed, but does not
    // stroke the missing side, so the nose has no outline from (90, 80) back to (84, 72) and
    // merges with the face.
    s.path(P().M(84, 72).Q(70, 84, 82, 88).Q(90, 88, 90, 80), ink(darken(skin, 0.1), 3));
    s.path(P().M(66, 96).Q(88, 106, 108, 94), line(4));
    // Unlike the bat's fangs, these point upwards: the base is on the mouth at about y = 98 and
    // the tip at 90.
    s.path(P().M(70, 98).L(73, 90).L(77, 100).Z(), ink("#ffffff", 2));
    s.path(P().M(98, 99).L(102, 90).L(104, 97).Z(), ink("#ffffff", 2));
    return s;
}

// The face is drawn on the stem before the cap goes on. The middle of the cap's lower edge reaches
// y = 109, halfway between 100 and the control at 118, so a deeper curve would start to cover the
// eyes at y = 126.
Svg mushroom() {
    Svg s(180, 190);
    const double feet = 180;
    s.shadow(90, feet, 44);
    // Stem body with the face.
    s.ellipse(72, feet - 6, 16, 9, ink(darken(pal::cream, 0.25)))
        .ellipse(108, feet - 6, 16, 9, ink(darken(pal::cream, 0.25)));
    s.path(P().M(54, 100).Q(46, 170, 90, 172).Q(134, 170, 126, 100).Z(), ink(shade(s, "#f6e6c4", 0.3, 0.12)));
    s.eye(74, 126, 10, -1).eye(104, 126, 10, -1);
    s.blush(62, 144, 7).blush(118, 144, 7);
    s.path(P().M(80, 146).Q(90, 154, 100, 146), line(3.5));
    // The cap.
    std::string cap =
        P().M(14, 100).C(10, 40, 50, 14, 90, 14).C(130, 14, 170, 40, 166, 100).Q(90, 118, 14, 100).Z();
    s.path(cap,
           ink(s.radial({{0, lighten(pal::danger, 0.3)}, {1, darken(pal::danger, 0.15)}}, 0.4, 0.3, 0.75)));
    // The spots have no outline and follow the cap, so they read as a pattern on its surface; the
    // gloss comes later and passes over them.
    s.ellipse(56, 54, 14, 11, flat(pal::cream)).ellipse(104, 36, 12, 9, flat(pal::cream));
    s.ellipse(132, 70, 13, 10, flat(pal::cream)).ellipse(80, 86, 10, 7, flat(pal::cream));
    s.ellipse(30, 86, 7, 6, flat(pal::cream));
    s.gloss(P().M(34, 62).Q(46, 34, 76, 24), 6, 0.45);
    // Angry brows under the cap.
    s.path(P().M(64, 110).L(80, 114), line(4)).path(P().M(98, 114).L(114, 110), line(4));
    return s;
}

// Thin limbs are stroked twice on the same path, first wide and dark, then narrow in bone colour,
// to give them an outline. The joints, hands and skull are filled shapes laid over the ends of the
// strokes.
Svg skeleton() {
    Svg s(180, 190);
    const double feet = 180;
    s.shadow(90, feet, 42);
    const std::string bone = "#f1ead6";
    // Legs.
    s.path(P().M(78, 140).L(74, feet - 6).M(102, 140).L(106, feet - 6), line(9));
    // Must repeat the path of the stroke before it exactly. Widths of 9 and 4 leave a dark rim of
    // 2.5 px on each side.
    s.path(P().M(78, 140).L(74, feet - 6).M(102, 140).L(106, feet - 6), line(4, bone));
    s.ellipse(70, feet - 5, 12, 6, ink(bone, 3)).ellipse(110, feet - 5, 12, 6, ink(bone, 3));
    // Pelvis and spine.
    s.path(P().M(70, 132).Q(90, 148, 110, 132).L(106, 124).L(74, 124).Z(), ink(bone, 3));
    s.rect(85, 92, 10, 36, 4, ink(bone, 3));
    // Ribs.
    for (int i = 0; i < 3; ++i) {
        // Each rib is 10 px lower and 6 px narrower than the last: the first spans x 62 to 118 at
        // y = 98, the third 68 to 112 at y = 118, so the cage tapers towards the pelvis.
        double y = 98 + i * 10;
        s.path(P().M(62 + i * 3, y).Q(90, y + 8, 118 - i * 3, y), line(8));
        s.path(P().M(62 + i * 3, y).Q(90, y + 8, 118 - i * 3, y), line(4, bone));
    }
    // Arms with a bone club in the front hand.
    s.path(P().M(66, 96).L(48, 124).M(114, 96).L(130, 124), line(8));
    s.path(P().M(66, 96).L(48, 124).M(114, 96).L(130, 124), line(3.5, bone));
    s.begin(T(46, 126) + " rotate(-25)");
    // The club is drawn upright around the hand and tilted by the group; its two knobs share the
    // group and stay fixed to its end.
    s.rect(-5, -56, 10, 60, 4, ink(bone, 3));
    s.circle(-6, -58, 7, ink(bone, 3)).circle(6, -58, 7, ink(bone, 3));
    s.end();
    s.circle(46, 126, 7, ink(bone, 3)).circle(132, 126, 7, ink(bone, 3));
    // Skull.
    s.path(P().M(44, 58)
               .C(44, 14, 136, 14, 136, 58)
               .C(136, 80, 122, 82, 118, 92)
               .L(62, 92)
               .C(58, 82, 44, 80, 44, 58)
               .Z(),
           ink(s.radial({{0, "#ffffff"}, {1, darken(bone, 0.1)}}, 0.4, 0.3, 0.8)));
    s.ellipse(70, 58, 14, 15, flat(pal::ink)).ellipse(104, 58, 14, 15, flat(pal::ink));
    // The glowing dots are 3 px left of the socket centres, 67 against 70 and 101 against 104,
    // which makes the empty sockets look left.
    s.circle(67, 60, 4.5, flat(pal::ice)).circle(101, 60, 4.5, flat(pal::ice));
    s.path(P().M(84, 72).L(80, 80).L(88, 80).Z(), flat(pal::ink));
    s.path(P().M(68, 86).L(112, 86), line(3));
    // The strokes cross the mouth line and stop at y = 92, the bottom of the jaw, dividing it into
    // teeth.
    for (double x : {76.0, 86.0, 96.0, 106.0})
        s.line(x, 82, x, 92, line(2.5));
    s.gloss(P().M(56, 40).Q(64, 26, 84, 22), 5, 0.6);
    return s;
}

Svg ghost() {
    Svg s(180, 190);
    // The hem reaches down to about y = 160 while the shadow stays at 180, so the ghost floats
    // some 20 px above the ground.
    s.shadow(90, 180, 34);
    const std::string sheet = "#efeaff";
    // The outline goes up the left side, over the head and back along the hem from right to left.
    // Each hem scallop starts where the last one ended, so moving one joint changes the two
    // scallops beside it.
    std::string body = P().M(34, 150)
                           .C(24, 110, 26, 30, 92, 26)
                           .C(150, 26, 158, 100, 150, 150)
                           .Q(140, 166, 128, 152)
                           .Q(116, 168, 104, 152)
                           .Q(92, 168, 80, 152)
                           .Q(68, 168, 56, 152)
                           .Q(44, 166, 34, 150)
                           .Z();
    s.path(body,
           ink(s.radial({{0, "#ffffff"}, {0.7, sheet}, {1, lighten(pal::shield, 0.55)}}, 0.4, 0.3, 0.8)));
    // Little arms.
    s.path(P().M(36, 96).Q(14, 100, 18, 116).Q(30, 112, 40, 116), ink(sheet, 3.5));
    // Like the other arm, this path is left open: the fill covers the body's edge, but no line is
    // drawn where the arm joins the sheet.
    s.path(P().M(150, 96).Q(168, 104, 160, 118).Q(150, 112, 144, 116), ink(sheet, 3.5));
    s.gloss(P().M(50, 80).Q(54, 50, 76, 40), 6, 0.8);
    s.eye(70, 80, 12, -1).eye(102, 80, 12, -1);
    // The mouth is a crescent between two curves with the same ends. Their controls at y = 120 and
    // 110 put the middles at 112 and 107, so it is 5 px thick at the centre.
    s.path(P().M(68, 104).Q(86, 120, 104, 104).Q(86, 110, 68, 104).Z(), ink(pal::ink, 3));
    s.path(P().M(80, 110).Q(86, 124, 94, 110).Z(), ink("#ff8fa3", 2.5));
    s.blush(54, 98, 7).blush(118, 98, 7);
    return s;
}

Svg wolf() {
    Svg s(180, 190);
    const double feet = 180;
    s.shadow(90, feet, 50);
    const std::string fur = "#8f8ca6";
    const std::string belly = "#e9e4f2";
    // Tail behind, on the right.
    s.path(P().M(128, 150).Q(176, 140, 166, 90).Q(160, 120, 124, 132).Z(), ink(shade(s, fur)));
    // The pale tip starts from the tail's own end point (166, 90), so the two shapes must move
    // together.
    s.path(P().M(166, 90).Q(170, 104, 160, 112).Q(162, 100, 156, 96).Z(), flat(belly));
    // Sitting body.
    s.path(P().M(54, 110).Q(40, feet - 4, 70, feet - 4).L(124, feet - 4).Q(146, feet - 8, 132, 110).Z(),
           ink(shade(s, fur)));
    // The chest patch has no outline, so it reads as fur colour on the body rather than as a
    // separate part.
    s.path(P().M(66, 118).Q(62, 170, 84, 170).Q(100, 170, 100, 118).Z(), flat(belly));
    // Front paws.
    s.ellipse(70, feet - 6, 14, 9, ink(lighten(fur, 0.2)))
        .ellipse(100, feet - 6, 14, 9, ink(lighten(fur, 0.2)));
    // Ears.
    s.path(P().M(66, 46).L(64, 6).L(94, 34).Z(), ink(fur));
    s.path(P().M(112, 38).L(132, 4).L(138, 50).Z(), ink(fur));
    s.path(P().M(70, 40).L(69, 18).L(86, 34).Z(), flat("#ff9fb0"));
    s.path(P().M(118, 38).L(130, 18).L(132, 46).Z(), flat("#ff9fb0"));
    // Head with the snout to the left.
    s.path(P().M(52, 70)
               .C(50, 30, 130, 22, 140, 62)
               .C(146, 96, 118, 112, 92, 112)
               .C(72, 112, 54, 100, 52, 70)
               .Z(),
           ink(s.radial({{0, lighten(fur, 0.3)}, {1, darken(fur, 0.12)}}, 0.5, 0.35, 0.7)));
    // The snout follows the head because it overlaps it: it starts at x = 62, inside the face, and
    // reaches to about 22, some 30 px past the head's left side. The nose, mouth and fang are
    // placed on it and must come later.
    s.path(P().M(62, 72).Q(20, 74, 22, 92).Q(28, 106, 70, 104).Z(), ink(belly));
    s.ellipse(24, 86, 8, 6, ink(pal::ink, 2)).circle(21, 84, 2, flat("#ffffff"));
    s.path(P().M(30, 98).Q(48, 104, 64, 98), line(3));
    s.path(P().M(40, 100).L(43, 108).L(47, 101).Z(), ink("#ffffff", 2));
    s.eye(74, 64, 10, -1).eye(104, 62, 10, -1);
    s.path(P().M(62, 48).L(82, 54), line(4.5)).path(P().M(96, 52).L(114, 46), line(4.5));
    s.path(P().M(112, 84).Q(128, 92, 136, 84), flat(belly, 0.6));
    s.gloss(P().M(70, 40).Q(84, 30, 104, 32), 5, 0.45);
    return s;
}

Svg golem() {
    Svg s(200, 210);
    const double feet = 200;
    s.shadow(100, feet, 62);
    const std::string rock = pal::stone;
    // Gives each stone the same fill recipe and outline. It captures s and rock by reference,
    // which is fine as it is called only while golem() runs.
    auto block = [&](const std::string& d) { s.path(d, ink(shade(s, rock, 0.25, 0.25))); };
    // Legs.
    block(Svg::roundRectPath(62, 150, 30, 46, 8));
    // The legs mirror each other about x = 100: one spans 62 to 92, this one 108 to 138. They run
    // up under the body, which covers their tops.
    block(Svg::roundRectPath(108, 150, 30, 46, 8));
    // Arms: big fists, the front one on the left.
    block(P().M(146, 92).Q(178, 96, 180, 124).L(160, 130).Q(156, 110, 146, 112).Z());
    // The fists are mirrored as well, 150 to 194 here and 6 to 50 for the front one, each covering
    // the lower end of its arm.
    block(Svg::roundRectPath(150, 122, 44, 44, 16));
    block(P().M(54, 92).Q(22, 96, 20, 124).L(40, 130).Q(44, 110, 54, 112).Z());
    block(Svg::roundRectPath(6, 122, 44, 44, 16));
    s.path(P().M(18, 140).L(38, 140).M(162, 140).L(182, 140), line(3, darken(rock, 0.4)));
    // Body.
    block(P().M(46, 86).L(154, 86).L(160, 156).Q(100, 168, 40, 156).Z());
    s.path(P().M(70, 110).L(84, 126).L(76, 140), line(3, darken(rock, 0.4)));
    s.path(P().M(130, 104).L(118, 120), line(3, darken(rock, 0.4)));
    // Glowing rune on the chest.
    s.circle(100, 122, 12, flat(pal::ice, 0.35));
    // The rune is laid over a larger, fainter disc of the same colour, which serves as its glow;
    // the disc has to come first.
    s.path(Svg::starPath(100, 122, 9, 4, 4, -90), ink(pal::ice, 2.5));
    // Head.
    block(P().M(60, 30).Q(100, 14, 140, 30).L(146, 84).Q(100, 96, 54, 84).Z());
    // Moss on top.
    s.path(P().M(60, 32)
               .Q(100, 12, 140, 32)
               .Q(136, 44, 124, 38)
               .Q(112, 48, 100, 38)
               .Q(88, 48, 76, 38)
               .Q(66, 44, 60, 32)
               .Z(),
           ink(pal::grass, 3));
    // Glowing eyes looking left and a stern brow.
    s.ellipse(80, 62, 9, 7, flat(pal::ice, 0.4)).ellipse(114, 62, 9, 7, flat(pal::ice, 0.4));
    // The bright cores sit 2 px left of their fainter halos, 78 against 80 and 112 against 114,
    // giving the eyes a leftward gaze.
    s.ellipse(78, 62, 5.5, 5, flat(pal::ice)).ellipse(112, 62, 5.5, 5, flat(pal::ice));
    s.path(P().M(66, 50).L(92, 54).M(104, 54).L(130, 48), line(6));
    s.path(P().M(84, 78).L(112, 78), line(4));
    s.gloss(P().M(66, 42).L(64, 74), 4, 0.35);
    return s;
}

// The largest figure, stacked as wings, tail, legs, body, neck, horns, head and crown. Wing, limb
// and head tones derive from the scale colour, so one constant recolours most of the dragon.
Svg dragon() {
    Svg s(240, 230);
    const double feet = 220;
    s.shadow(124, feet, 80);
    const std::string scale = "#e8505b";
    const std::string belly = "#ffd38a";
    const std::string wingC = darken(scale, 0.25);
    // Wings behind.
    s.path(P().M(140, 96)
               .Q(170, 20, 232, 14)
               .Q(214, 42, 224, 60)
               .Q(204, 62, 206, 84)
               .Q(186, 80, 182, 104)
               .Q(164, 100, 152, 118)
               .Z(),
           ink(shade(s, wingC, 0.2, 0.2)));
    s.path(P().M(150, 100).Q(180, 60, 226, 20), line(3, darken(wingC, 0.4)));
    // Tail curling on the right.
    s.path(P().M(160, 190)
               .Q(226, 200, 228, 150)
               .Q(230, 130, 214, 126)
               .Q(222, 150, 206, 168)
               .Q(184, 180, 160, 170)
               .Z(),
           ink(shade(s, scale)));
    // The gold spike starts at (214, 126), a corner of the tail outline, and has to follow that
    // point if the tail is reshaped.
    s.path(P().M(214, 126).L(236, 116).L(226, 140).Z(), ink(pal::gold, 3));
    // Legs.
    s.path(P().M(96, 180).Q(90, feet - 2, 102, feet - 2).L(128, feet - 2).Q(132, 196, 124, 180).Z(),
           ink(darken(scale, 0.1)));
    s.path(P().M(146, 176).Q(142, feet - 2, 154, feet - 2).L(180, feet - 2).Q(182, 192, 174, 172).Z(),
           ink(darken(scale, 0.1)));
    // The first three values are claws on the front foot, the last three on the rear one. Each
    // runs from y = 218 to 223, slightly below the ground line and slanting 3 px to the left.
    for (double x : {102.0, 110.0, 118.0, 156.0, 164.0, 172.0})
        s.path(P().M(x, feet - 2).L(x - 3, feet + 3), line(3, pal::cream));
    // Body.
    s.path(P().M(80, 120).Q(66, 196, 116, 196).L(160, 196).Q(196, 188, 180, 120).Q(130, 94, 80, 120).Z(),
           ink(shade(s, scale)));
    s.path(P().M(96, 130).Q(90, 186, 124, 188).Q(150, 186, 146, 126).Q(120, 116, 96, 130).Z(), ink(belly, 3));
    // The belly ridges follow the belly patch and stay inside it; the sag of each is 3 px, half of
    // the control offset of 6.
    for (double y : {146.0, 162.0, 176.0})
        s.path(P().M(100, y).Q(120, y + 6, 144, y), line(2.5, darken(belly, 0.3)));
    // Front arm with claws.
    s.path(P().M(96, 136).Q(66, 148, 70, 166).Q(84, 166, 104, 150), ink(darken(scale, 0.05)));
    // Neck and big head, facing left.
    s.path(P().M(100, 122).Q(96, 96, 110, 86).L(150, 90).Q(158, 110, 150, 126).Z(), ink(scale));
    // Horns.
    s.path(P().M(118, 38).Q(130, 6, 156, 4).Q(140, 18, 136, 42).Z(), ink(pal::cream));
    s.path(P().M(146, 48).Q(170, 24, 196, 30).Q(172, 38, 164, 56).Z(), ink(pal::cream));
    std::string head = P().M(40, 78)
                           .C(34, 58, 60, 48, 84, 50)
                           .C(98, 28, 150, 24, 166, 54)
                           .C(178, 80, 164, 110, 136, 112)
                           .L(60, 112)
                           .C(38, 112, 34, 96, 40, 78)
                           .Z();
    s.path(head, ink(s.radial({{0, lighten(scale, 0.3)}, {1, darken(scale, 0.15)}}, 0.55, 0.35, 0.7)));
    s.path(P().M(40, 96).Q(80, 104, 128, 100).Q(120, 112, 60, 112).Q(40, 110, 40, 96).Z(), flat(belly));
    // Strokes the upper edge of the pale jaw again as the mouth line. Its curve must equal the
    // start of the jaw path, or the line drifts away from the colour change.
    s.path(P().M(40, 96).Q(80, 104, 128, 100), line(3));
    s.path(P().M(58, 98).L(62, 108).L(66, 99).Z(), ink("#ffffff", 2));
    s.path(P().M(84, 101).L(88, 110).L(92, 101).Z(), ink("#ffffff", 2));
    s.ellipse(48, 72, 4, 3, flat(pal::ink)).ellipse(60, 66, 4, 3, flat(pal::ink));
    // Crown: the boss.
    s.path(
        P().M(96, 42).L(92, 16).L(106, 30).L(116, 10).L(124, 30).L(138, 14).L(136, 42).Q(116, 48, 96, 42).Z(),
        ink(s.linear(lighten(pal::gold, 0.3), darken(pal::gold, 0.15))));
    s.circle(116, 36, 4, ink(pal::danger, 2));
    // The far eye is a little smaller, 11 against 12, to suggest a turned head.
    s.eye(104, 68, 12, -1).eye(138, 66, 11, -1);
    s.path(P().M(88, 54).L(116, 60).M(128, 58).L(152, 50), line(5.5));
    // A puff of smoke from the nose.
    s.circle(26, 70, 8, ink(lighten(pal::stone, 0.5), 3))
        .circle(14, 60, 5, ink(lighten(pal::stone, 0.5), 2.5));
    s.gloss(P().M(92, 46).Q(110, 34, 134, 34), 5, 0.4);
    return s;
}

// ---- Hero bodies --------------------------------------------------------------------------
// The layout every body shares (picture px): feet (80, 190), front hand (122, 138), crown of
// the head (80, 36). The head is a circle at (80, 62) of radius 38.

struct HeroLook {
    // Used as the file name stem under bodies/, so it must differ from row to row.
    const char* id;
    std::string skin;
    // Colours the beard as well as the hair.
    std::string hair;
    // Also used for the sleeves, in slightly darker tones, so the arms match the torso in each
    // style.
    std::string top;  // shirt, armour or robe
    // Colours the belt in each style but Armour, which draws none; the Leather strap uses a darker
    // tone of it.
    std::string trim; // belt and details
    std::string legs;
    std::string boots;
    // Picks the torso shape and its details. A new value would fall into the default torso in
    // heroBody and get no belt or ornament until the style checks there know about it.
    enum Style { Armour, Tunic, Robe, Leather, Fur, Gi } style;
    // The two flags have defaults, so a table row may stop after the style. To set bald, a row has
    // to spell out beard first, as the monk does with false, true.
    bool beard = false;
    bool bald = false;
};

// Draws hair in fixed canvas coordinates that fit the shared head circle, so moving the head means
// moving this shape too. A bald hero gets neither hair nor its shine; heroBody adds a scalp
// highlight instead.
void heroHair(Svg& s, const HeroLook& h) {
    if (h.bald) return;
    // Short hair hugging the back and top of the head (the hero looks right: hair sits left).
    s.path(P().M(44, 66)
               .C(38, 30, 70, 18, 96, 24)
               .C(116, 28, 120, 40, 118, 44)
               .Q(98, 36, 84, 44)
               .Q(70, 36, 60, 50)
               .Q(56, 60, 58, 74)
               .Q(48, 76, 44, 66)
               .Z(),
           ink(shade(s, h.hair, 0.2, 0.1)));
    s.gloss(P().M(56, 38).Q(66, 28, 82, 26), 4, 0.4);
}

// Draws one complete body from a look. Colours, torso details, hair and beard vary, while the
// limbs and head keep the same coordinates for each hero; that is what keeps the shared anchor
// points valid.
Svg heroBody(const HeroLook& h) {
    Svg s(160, 200);
    const double feet = 190;
    s.shadow(80, feet, 44);
    // Back arm (behind the body, on the left).
    s.path(P().M(54, 112).Q(36, 124, 40, 146), line(14, pal::ink));
    // A 7 px sleeve over a 14 px dark stroke leaves a 3.5 px outline on each side, and both
    // strokes must use the same curve. The torso later covers the shoulder end.
    s.path(P().M(54, 112).Q(36, 124, 40, 146), line(7, darken(h.top, 0.1)));
    s.circle(40, 148, 9, ink(h.skin, 3.5));
    // Legs and boots.
    s.rect(62, 150, 15, 30, 5, ink(h.legs)).rect(84, 150, 15, 30, 5, ink(h.legs));
    s.path(P().M(58, feet).Q(58, 176, 70, 176).L(80, 176).Q(84, 184, 84, feet).Z(), ink(h.boots));
    s.path(P().M(82, feet).Q(82, 176, 94, 176).L(102, 176).Q(110, 182, 110, feet).Z(), ink(h.boots));
    // Torso by style.
    std::string torsoFill = shade(s, h.top, 0.25, 0.15);
    // Robe and Gi share a long garment whose hem reaches y = 170 at the sides and 174 in the
    // middle, covering most of the legs. The other styles take the default, which ends at 158 and
    // leaves the legs in view.
    switch (h.style) {
    case HeroLook::Robe:
    case HeroLook::Gi:
        s.path(P().M(56, 100).Q(44, 150, 48, 170).Q(80, 178, 112, 170).Q(116, 150, 104, 100).Z(),
               ink(torsoFill));
        if (h.style == HeroLook::Robe) {
            s.path(Svg::starPath(70, 140, 6, 2.6, 4), flat(pal::lightning));
            s.path(Svg::starPath(94, 156, 5, 2.2, 4), flat(pal::lightning));
        } else {
            s.path(P().M(66, 102).L(84, 130).L(100, 102), line(4, lighten(h.top, 0.5)));
        }
        // Drawn after the stars or collar and curved to follow the round belly. This belt belongs
        // to the long garments; the short ones get a straight one further down.
        s.path(P().M(52, 132).Q(80, 138, 108, 132), line(7, h.trim));
        break;
    default:
        s.path(P().M(56, 100).Q(48, 140, 54, 158).L(106, 158).Q(112, 140, 104, 100).Z(), ink(torsoFill));
        break;
    }
    if (h.style == HeroLook::Armour) {
        s.path(P().M(60, 106).Q(80, 116, 100, 106), line(3, darken(h.top, 0.35)));
        s.path(Svg::starPath(80, 128, 10, 4.5, 5), ink(pal::gold, 2.5));
        // The shoulder plates lie 22 px to each side of the centre, at 58 and 102. The front arm
        // is drawn later and passes over the right one.
        s.ellipse(58, 106, 12, 9, ink(lighten(h.top, 0.2), 3))
            .ellipse(102, 106, 12, 9, ink(lighten(h.top, 0.2), 3));
    }
    if (h.style == HeroLook::Tunic || h.style == HeroLook::Leather || h.style == HeroLook::Fur) {
        s.path(P().M(54, 146).L(106, 146), line(7, h.trim));
        // The buckle spans x 74 to 86, centred on the body axis at 80.
        s.rect(74, 141, 12, 10, 2, ink(pal::gold, 2.5));
    }
    if (h.style == HeroLook::Tunic)
        s.path(P().M(70, 102).L(80, 116).L(90, 102), ink(lighten(h.top, 0.35), 3));
    if (h.style == HeroLook::Leather) {
        // The strap follows the belt and so crosses over it at the hip; the scarf comes next and
        // hides the strap's upper end.
        s.path(P().M(58, 104).L(102, 144), line(6, darken(h.trim, 0.1)));
        s.path(P().M(60, 96).Q(80, 110, 102, 96).L(98, 106).Q(80, 116, 62, 106).Z(), ink(pal::danger, 3));
    }
    if (h.style == HeroLook::Fur) {
        s.path(P().M(52, 104)
                   .Q(58, 96, 66, 104)
                   .Q(74, 96, 80, 104)
                   .Q(88, 96, 94, 104)
                   .Q(102, 96, 108, 104)
                   .L(104, 118)
                   .L(56, 118)
                   .Z(),
               ink(lighten(pal::wood, 0.4), 3));
    }
    s.gloss(P().M(60, 112).Q(58, 130, 62, 146), 4, 0.35);
    // Head.
    s.circle(80, 62, 38,
             ink(s.radial({{0, lighten(h.skin, 0.25)}, {1, darken(h.skin, 0.08)}}, 0.55, 0.4, 0.7)));
    s.ellipse(46, 66, 7, 9, ink(h.skin, 3)); // the ear on the far side of the face
    // Hair goes on after the head and ear but before the eyes, so it can overlap the skull without
    // covering the face.
    heroHair(s, h);
    // The beard covers the lower face, including the spot where a shaven hero's mouth is drawn, so
    // the features have to follow it.
    if (h.beard) {
        s.path(
            P().M(62, 80).Q(70, 118, 96, 110).Q(114, 100, 116, 78).Q(104, 90, 90, 86).Q(74, 90, 62, 80).Z(),
            ink(shade(s, h.hair, 0.25, 0.05)));
    }
    // Face looking right.
    s.eye(88, 60, 8, 1).eye(110, 60, 7.5, 1);
    s.blush(84, 78, 6).blush(114, 76, 5);
    // A bearded hero gets a lower mouth, starting at y = 90 instead of 80, so that it lies on the
    // beard just drawn.
    if (h.beard)
        s.path(P().M(94, 90).Q(102, 96, 110, 88), line(3));
    else
        s.path(P().M(92, 80).Q(102, 88, 112, 78), line(3.5));
    // Only a bald head gets a visible shine here, at 0.6; with 0.0 this one does not show, as
    // heroHair has already put a highlight on the hair.
    s.gloss(P().M(58, 44).Q(64, 34, 74, 30), 4, h.bald ? 0.6 : 0.0);
    // Front arm and hand, in front of the weapon's grip.
    s.path(P().M(98, 112).Q(116, 118, 120, 132), line(14, pal::ink));
    s.path(P().M(98, 112).Q(116, 118, 120, 132), line(7, darken(h.top, 0.05)));
    // The hand comes last, centred on the shared anchor (122, 138). Moving it for one style would
    // break the common fit with weapons.
    s.circle(122, 138, 11, ink(shade(s, h.skin, 0.2, 0.05), 3.5));
    return s;
}

} // namespace

// Appends to the list and leaves existing entries alone, so calling it twice on one list adds each
// picture twice. Entries arrive in a fixed order: dummies, other enemies, then hero bodies.
void addCharacters(ArtList& out) {
    const DummyLook dummies[] = {
        {"enemy_dummy_1", "#e3c283", pal::wood, false, false},
        {"enemy_dummy_2", "#d9a86c", darken(pal::wood, 0.15), true, false},
        {"enemy_dummy_3", "#cbb68f", darken(pal::wood, 0.25), true, true},
    };
    // The prefix is wrapped in std::string because id is a plain char pointer, and two C strings
    // cannot be joined with +. The first row gives "enemies/enemy_dummy_1.svg".
    for (const DummyLook& d : dummies)
        out.push_back({std::string("enemies/") + d.id + ".svg", dummy(d)});
    // The arguments are fur first, then wing; both are strings, so swapping them would compile and
    // only change the look.
    out.push_back({"enemies/enemy_bat_1.svg", bat("#7a5cc4", "#5a3f9a")});
    out.push_back({"enemies/enemy_bat_2.svg", bat("#c44b66", "#8e2f4c")});
    out.push_back({"enemies/enemy_slime_1.svg", slime(pal::grass)});
    out.push_back({"enemies/enemy_slime_2.svg", slime("#5cc4e8")});
    out.push_back({"enemies/enemy_thief_1.svg", thief()});
    out.push_back({"enemies/enemy_goblin_1.svg", goblin()});
    out.push_back({"enemies/enemy_mushroom_1.svg", mushroom()});
    out.push_back({"enemies/enemy_skeleton_1.svg", skeleton()});
    out.push_back({"enemies/enemy_ghost_1.svg", ghost()});
    out.push_back({"enemies/enemy_wolf_1.svg", wolf()});
    out.push_back({"enemies/enemy_golem_1.svg", golem()});
    out.push_back({"enemies/enemy_dragon_1.svg", dragon()});

    // Fields are matched by position: id, skin, hair, top, trim, legs, boots, style, then the
    // optional beard and bald flags. The six colours share one type, so the compiler will not
    // notice two in the wrong order.
    const HeroLook heroes[] = {
        {"hero_knight_1", "#f6c9a0", "#7a4a2a", "#b9c3d6", "#5c6f96", "#51607f", "#4a3b63", HeroLook::Armour},
        {"hero_ranger_1", "#f1c39a", "#c0612b", pal::forest, pal::wood, "#6b5136", "#5a3b22",
         HeroLook::Tunic},
        {"hero_mage_1", "#f6d2b0", "#f4f1ff", pal::shield, pal::gold, "#5a4790", "#3e2f6b", HeroLook::Robe,
         true},
        {"hero_rogue_1", "#e3b08a", "#2f2540", "#4a3b63", "#2f2540", "#3a2f52", "#2b1d3a", HeroLook::Leather},
        {"hero_viking_1", "#f6c9a0", "#e8923a", "#5c94d1", pal::wood, "#6b5136", "#5a3b22", HeroLook::Fur,
         true},
        {"hero_monk_1", "#d9a074", "#2b1d3a", pal::strength, "#c9502b", "#a04a2a", "#6b3a22", HeroLook::Gi,
         false, true},
    };
    // Each row becomes one file; the knight's path is "bodies/hero_knight_1.svg".
    for (const HeroLook& h : heroes)
        out.push_back({std::string("bodies/") + h.id + ".svg", heroBody(h)});
}

} // namespace art
