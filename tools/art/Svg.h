#pragma once
// The drawing kit of the art generator: an SVG document builder and the house style (palette,
// the one outline, shadows, highlights). Every picture of the game is built from these, so the
// look stays consistent; only elements the engine's rasteriser draws are written (paths, basic
// shapes, groups with transforms, linear and radial gradients; no filters, text, masks or <use>).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace art {

// The palette. Quest kinds, camps and screens tint from these, never from outside.
namespace pal {
inline constexpr const char* night = "#1b1030";
inline constexpr const char* sky = "#5c94d1";
inline constexpr const char* grass = "#6cbf4b";
inline constexpr const char* forest = "#2f7d4f";
inline constexpr const char* wood = "#a0643a";
inline constexpr const char* stone = "#8d8aa0";
inline constexpr const char* gold = "#ffd34d";
inline constexpr const char* danger = "#e8505b";
inline constexpr const char* ice = "#7fd8f0";
inline constexpr const char* strength = "#ff8a3d";
inline constexpr const char* shield = "#9b7dff";
inline constexpr const char* lightning = "#fff06a";
inline constexpr const char* ink = "#2b1d3a";   // outline and dark text
inline constexpr const char* cream = "#fff8e7"; // light text and panel fill
} // namespace pal

inline constexpr double kOutline = 4.0;

// Colour arithmetic on "#rrggbb" strings.
std::string mix(const std::string& a, const std::string& b, double t); // t = 0 gives a
std::string lighten(const std::string& c, double t);                   // towards white
std::string darken(const std::string& c, double t);                    // towards ink

// How a shape is painted: a fill (colour or "url(#id)") and an optional outline.
struct Paint {
    std::string fill = "none";
    std::string stroke; // empty: no outline
    double width = kOutline;
    double opacity = 1.0;
};
Paint ink(const std::string& fill, double width = kOutline);               // filled, with the house outline
Paint flat(const std::string& fill, double opacity = 1.0);                 // filled, no outline
Paint line(double width = kOutline, const std::string& colour = pal::ink); // stroke only

// A fluent path builder: P().M(0, 0).L(10, 0).Q(...).Z().str().
class P {
public:
    P& M(double x, double y);
    P& L(double x, double y);
    P& H(double x);
    P& V(double y);
    P& Q(double cx, double cy, double x, double y);
    P& C(double c1x, double c1y, double c2x, double c2y, double x, double y);
    P& A(double rx, double ry, double rotation, bool large, bool sweep, double x, double y);
    P& Z();
    const std::string& str() const { return d_; }
    operator const std::string&() const { return d_; }

private:
    std::string d_;
};

std::string num(double v); // short decimal text

class Svg {
public:
    Svg(double width, double height);

    double width() const { return w_; }
    double height() const { return h_; }

    // Gradients live in <defs>; each returns the "url(#id)" to use as a fill.
    std::string linear(const std::string& from, const std::string& to, double x1 = 0, double y1 = 0,
                       double x2 = 0, double y2 = 1);
    // Stops as (offset, colour, opacity).
    struct Stop {
        double offset;
        std::string colour;
        double opacity = 1.0;
    };
    std::string linearStops(const std::vector<Stop>& stops, double x1 = 0, double y1 = 0, double x2 = 0,
                            double y2 = 1);
    // In user space (picture px), so a gradient can span several shapes.
    std::string linearUser(const std::vector<Stop>& stops, double x1, double y1, double x2, double y2);
    std::string radial(const std::vector<Stop>& stops, double cx = 0.5, double cy = 0.5, double r = 0.5);

    Svg& path(const std::string& d, const Paint& paint);
    Svg& circle(double cx, double cy, double r, const Paint& paint);
    Svg& ellipse(double cx, double cy, double rx, double ry, const Paint& paint);
    Svg& rect(double x, double y, double w, double h, double r, const Paint& paint);
    Svg& polygon(const std::vector<double>& xy, const Paint& paint);
    Svg& polyline(const std::vector<double>& xy, const Paint& paint);
    Svg& line(double x1, double y1, double x2, double y2, const Paint& paint);

    // Groups with a transform ("translate(..) rotate(..)") and an optional opacity.
    Svg& begin(const std::string& transform, double opacity = 1.0);
    Svg& end();

    // House touches.
    // The soft shadow ellipse under a character (feet at cx, cy).
    Svg& shadow(double cx, double cy, double rx, double ry = 0);
    // A white gloss stroke along a path (highlight on the light side).
    Svg& gloss(const std::string& d, double width = 4, double opacity = 0.55);
    // A cute eye: dark oval with a glint; lookX shifts the glint (-1 left, 1 right).
    Svg& eye(double cx, double cy, double r, double lookX = 0);
    Svg& blush(double cx, double cy, double r);
    // A closed polygon through points given as (radius, angle in radians) around a centre.
    static std::string radialPath(double cx, double cy, const std::vector<std::pair<double, double>>& points);
    // An n-pointed star outline path.
    static std::string starPath(double cx, double cy, double outer, double inner, int points,
                                double rotationDeg = -90);
    static std::string roundRectPath(double x, double y, double w, double h, double r);
    static std::string heartPath(double cx, double cy, double size);

    // Appends everything another picture drew (its defs get fresh ids), shifted by (dx, dy).
    Svg& include(const Svg& other, double dx = 0, double dy = 0);

    std::string str() const;

private:
    std::string nextId();
    double w_, h_;
    std::string defs_;
    std::string body_;
    int depth_ = 1;
    int ids_ = 0;
};

// The hero's shared anchor layout, in picture px (x right, y down from the top-left).
namespace anchor {
inline constexpr double bodyWidth = 160, bodyHeight = 200;
inline constexpr double handX = 122, handY = 138; // the weapon's grip goes here
inline constexpr double crownX = 80, crownY = 36; // the hat's seat goes here
inline constexpr double weaponWidth = 100, weaponHeight = 150;
inline constexpr double gripX = 30, gripY = 114;
inline constexpr double hatWidth = 120, hatHeight = 90;
inline constexpr double seatX = 60, seatY = 72;
} // namespace anchor

// A body wearing a weapon (behind it) and a hat (above it), laid out as the game lays them out;
// for checking that parts fit. The picture is larger than the body to hold the hat.
Svg dressedHero(const Svg& body, const Svg& weapon, const Svg* hat);

// A line of text as glyph outlines, with the baseline at y = 0 and the first glyph at x = 0.
struct Lettering {
    struct Glyph {
        std::string d; // path data
        double x;      // where the glyph starts
    };
    std::vector<Glyph> glyphs;
    double width = 0;
    double ascent = 0;
};
Lettering letter(const std::string& fontFile, const std::string& text, double size, double tracking = 0);
inline constexpr const char* kDisplayFont = "/usr/share/fonts/opentype/league-spartan/LeagueSpartan-Bold.otf";

// One generated file: a path under data/art and its picture.
struct Art {
    std::string path; // e.g. "enemies/enemy_bat_1.svg"
    Svg svg;
};

using ArtList = std::vector<Art>;

// A potion's symbol ("strength", "shield", "lightning", "ice") centred on (cx, cy).
void drawSymbol(Svg& s, const std::string& kind, double cx, double cy, double size);

void addCharacters(ArtList& out);
void addEquipment(ArtList& out);
void addBackgrounds(ArtList& out);
void addItems(ArtList& out);
void addInterface(ArtList& out);
void addIcons(ArtList& out);
void addScreens(ArtList& out);
void addMachines(ArtList& out);
void addRewards(ArtList& out);
void addOffers(ArtList& out);
void addSocial(ArtList& out);

} // namespace art
