/*
 * Builds SVG documents as plain text. Drawing calls on an Svg append elements to its body and
 * gradient calls append definitions to a separate string, handing back a "url(#id)" that the
 * caller puts into a Paint as the fill. Path data comes from the P builder or the static path
 * helpers, and coordinates pass through num to stay short. Nothing is reordered, so later shapes
 * cover earlier ones. One picture can be merged into another with include, and str() joins
 * definitions and body into the finished document without changing the object.
 */
#include "Svg.h"

// GCC 12 at -O2 reports overlapping copies inside std::string's operator+ for the string
// building below (a known false positive of its -Wrestrict); nothing here overlaps.
#if defined(__GNUC__) && !defined(__clang__) && __GNUC__ == 12
#pragma GCC diagnostic ignored "-Wrestrict"
#endif

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace art {
namespace {

// Channels run from 0 to 255 as doubles, so mix rounds just once, when hex writes the result.
struct Rgb {
    double r, g, b;
};

// Reads "#5c94d1" as 92, 148, 209. Text that isn't seven characters starting with '#' comes back
// as black, so "none" or a gradient reference can't usefully be mixed.
Rgb parse(const std::string& c) {
    unsigned v = 0;
    if (c.size() == 7 && c[0] == '#') std::sscanf(c.c_str() + 1, "%x", &v);
    return {double((v >> 16) & 255), double((v >> 8) & 255), double(v & 255)};
}

// Clamping keeps each channel to two digits, which the eight-byte buffer relies on: '#', six
// digits and the terminator. It also catches a mix with t outside 0 to 1.
std::string hex(Rgb c) {
    auto clamp = [](double v) { return static_cast<int>(std::lround(std::clamp(v, 0.0, 255.0))); };
    char out[8];
    std::snprintf(out, sizeof out, "#%02x%02x%02x", clamp(c.r), clamp(c.g), clamp(c.b));
    return out;
}

// Gradient positions as percentages: the rasteriser reads bare fractions as user units.
std::string pct(double v) {
    return num(v * 100) + "%";
}

// The stroke width is written only when there is a stroke colour. Opacity is left out at 1, the
// SVG default, and otherwise applies to fill and stroke together.
std::string paintAttributes(const Paint& p) {
    std::string s = " fill=\"" + p.fill + "\"";
    if (!p.stroke.empty())
        s += " stroke=\"" + p.stroke + "\" stroke-width=\"" + num(p.width) +
             "\" stroke-linejoin=\"round\" stroke-linecap=\"round\"";
    if (p.opacity < 1.0) s += " opacity=\"" + num(p.opacity) + "\"";
    return s;
}

std::string points(const std::vector<double>& xy) {
    std::string s;
    // Testing i + 1 handles an empty list without unsigned wrap-around and drops a last x that has
    // no y.
    for (size_t i = 0; i + 1 < xy.size(); i += 2) {
        if (!s.empty()) s += ' ';
        s += num(xy[i]) + "," + num(xy[i + 1]);
    }
    return s;
}

std::string stops(const std::vector<Svg::Stop>& list) {
    std::string s;
    for (const auto& st : list) {
        s += "<stop offset=\"" + num(st.offset) + "\" stop-color=\"" + st.colour + "\"";
        if (st.opacity < 1.0) s += " stop-opacity=\"" + num(st.opacity) + "\"";
        s += "/>";
    }
    return s;
}

// The search text must not be empty, or it would match at every position and the loop would not
// end.
void replaceAll(std::string& text, const std::string& from, const std::string& to) {
    size_t pos = 0;
    while ((pos = text.find(from, pos)) != std::string::npos) {
        text.replace(pos, from.size(), to);
        // Skips the inserted text. Both uses below replace a string with one that contains it, so
        // searching again from the same place would never finish.
        pos += to.size();
    }
}

// Prefixes every id of an included document and every reference to one.
std::string reprefix(std::string text, const std::string& prefix) {
    // With prefix "i3", id="g1" becomes id="i3g1" and url(#g1) becomes url(#i3g1). The two
    // replacements must stay in step, or fills would point at ids that don't exist.
    replaceAll(text, "id=\"", "id=\"" + prefix);
    replaceAll(text, "url(#", "url(#" + prefix);
    return text;
}

} // namespace

std::string num(double v) {
    // Tiny values would otherwise come out as "0" or "-0" depending on their sign.
    if (std::fabs(v) < 0.005) return "0";
    char out[32];
    std::snprintf(out, sizeof out, "%.2f", v);
    std::string s(out);
    // Turns "2.50" into "2.5" and "10.00" into "10". The decimal point stops the loop, so zeros of
    // the whole part survive.
    while (!s.empty() && s.back() == '0')
        s.pop_back();
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// Interpolates each channel on its own: black and white at t = 0.5 give 127.5, which rounds to
// "#808080".
std::string mix(const std::string& a, const std::string& b, double t) {
    Rgb x = parse(a), y = parse(b);
    return hex({x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t});
}
std::string lighten(const std::string& c, double t) {
    return mix(c, "#ffffff", t);
}
std::string darken(const std::string& c, double t) {
    return mix(c, pal::ink, t);
}

Paint ink(const std::string& fill, double width) {
    return {fill, pal::ink, width, 1.0};
}
Paint flat(const std::string& fill, double opacity) {
    return {fill, "", 0, opacity};
}
Paint line(double width, const std::string& colour) {
    return {"none", colour, width, 1.0};
}

// Commands are upper case, so all coordinates are absolute, and the letters alone separate them:
// "M26 42L24 22". The returned reference is to the builder itself, so a chain begun on a temporary
// P() must be used or copied within the same statement.
P& P::M(double x, double y) {
    d_ += "M" + num(x) + " " + num(y);
    return *this;
}
P& P::L(double x, double y) {
    d_ += "L" + num(x) + " " + num(y);
    return *this;
}
P& P::H(double x) {
    d_ += "H" + num(x);
    return *this;
}
P& P::V(double y) {
    d_ += "V" + num(y);
    return *this;
}
P& P::Q(double cx, double cy, double x, double y) {
    d_ += "Q" + num(cx) + " " + num(cy) + " " + num(x) + " " + num(y);
    return *this;
}
P& P::C(double a, double b, double c, double d, double x, double y) {
    d_ += "C" + num(a) + " " + num(b) + " " + num(c) + " " + num(d) + " " + num(x) + " " + num(y);
    return *this;
}
// With y running down, sweep true turns clockwise on screen. The flags are written as the digits 1
// and 0 that SVG expects.
P& P::A(double rx, double ry, double rot, bool large, bool sweep, double x, double y) {
    d_ += "A" + num(rx) + " " + num(ry) + " " + num(rot) + " " + (large ? "1" : "0") + " " +
          (sweep ? "1" : "0") + " " + num(x) + " " + num(y);
    return *this;
}
P& P::Z() {
    d_ += "Z";
    return *this;
}

Svg::Svg(double width, double height) : w_(width), h_(height) {}

// Ids are unique within one Svg only; every document starts again at g1, which is why include has
// to rename them.
std::string Svg::nextId() {
    return "g" + std::to_string(++ids_);
}

std::string Svg::linear(const std::string& from, const std::string& to, double x1, double y1, double x2,
                        double y2) {
    return linearStops({{0, from}, {1, to}}, x1, y1, x2, y2);
}

// Positions are fractions of the painted shape's bounding box, so one gradient stretches to fit
// each shape that uses it. Each call adds a new definition even for equal stops; keep the returned
// string to share it.
std::string Svg::linearStops(const std::vector<Stop>& list, double x1, double y1, double x2, double y2) {
    std::string id = nextId();
    defs_ += "<linearGradient id=\"" + id + "\" x1=\"" + pct(x1) + "\" y1=\"" + pct(y1) + "\" x2=\"" +
             pct(x2) + "\" y2=\"" + pct(y2) + "\">" + stops(list) + "</linearGradient>";
    return "url(#" + id + ")";
}

// Coordinates go through num, not pct, because here they are picture units and not fractions of a
// shape.
std::string Svg::linearUser(const std::vector<Stop>& list, double x1, double y1, double x2, double y2) {
    std::string id = nextId();
    defs_ += "<linearGradient id=\"" + id + "\" gradientUnits=\"userSpaceOnUse\" x1=\"" + num(x1) +
             "\" y1=\"" + num(y1) + "\" x2=\"" + num(x2) + "\" y2=\"" + num(y2) + "\">" + stops(list) +
             "</linearGradient>";
    return "url(#" + id + ")";
}

std::string Svg::radial(const std::vector<Stop>& list, double cx, double cy, double r) {
    std::string id = nextId();
    defs_ += "<radialGradient id=\"" + id + "\" cx=\"" + pct(cx) + "\" cy=\"" + pct(cy) + "\" r=\"" + pct(r) +
             "\">" + stops(list) + "</radialGradient>";
    return "url(#" + id + ")";
}

// Strings are inserted unescaped, as in the other shape calls, so path data and colours must not
// contain quotes or markup characters.
Svg& Svg::path(const std::string& d, const Paint& p) {
    body_ += "<path d=\"" + d + "\"" + paintAttributes(p) + "/>";
    return *this;
}
Svg& Svg::circle(double cx, double cy, double r, const Paint& p) {
    body_ += "<circle cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" r=\"" + num(r) + "\"" +
             paintAttributes(p) + "/>";
    return *this;
}
Svg& Svg::ellipse(double cx, double cy, double rx, double ry, const Paint& p) {
    body_ += "<ellipse cx=\"" + num(cx) + "\" cy=\"" + num(cy) + "\" rx=\"" + num(rx) + "\" ry=\"" + num(ry) +
             "\"" + paintAttributes(p) + "/>";
    return *this;
}
Svg& Svg::rect(double x, double y, double w, double h, double r, const Paint& p) {
    body_ +=
        "<rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) + "\" height=\"" + num(h) + "\"";
    // With only rx given, SVG uses the same radius for ry.
    if (r > 0) body_ += " rx=\"" + num(r) + "\"";
    body_ += paintAttributes(p) + "/>";
    return *this;
}
Svg& Svg::polygon(const std::vector<double>& xy, const Paint& p) {
    body_ += "<polygon points=\"" + points(xy) + "\"" + paintAttributes(p) + "/>";
    return *this;
}
Svg& Svg::polyline(const std::vector<double>& xy, const Paint& p) {
    body_ += "<polyline points=\"" + points(xy) + "\"" + paintAttributes(p) + "/>";
    return *this;
}
Svg& Svg::line(double x1, double y1, double x2, double y2, const Paint& p) {
    body_ += "<line x1=\"" + num(x1) + "\" y1=\"" + num(y1) + "\" x2=\"" + num(x2) + "\" y2=\"" + num(y2) +
             "\"" + paintAttributes(p) + "/>";
    return *this;
}

Svg& Svg::begin(const std::string& transform, double opacity) {
    body_ += "<g";
    if (!transform.empty()) body_ += " transform=\"" + transform + "\"";
    if (opacity < 1.0) body_ += " opacity=\"" + num(opacity) + "\"";
    body_ += ">";
    // depth_ starts at 1 for the root element, so it is the number of open groups plus one.
    ++depth_;
    return *this;
}
Svg& Svg::end() {
    // An end() without an open group is ignored, so closing tags can't outnumber opening ones.
    if (depth_ > 1) {
        body_ += "</g>";
        --depth_;
    }
    return *this;
}

Svg& Svg::shadow(double cx, double cy, double rx, double ry) {
    // The default ry of 0 asks for a flat ellipse: rx = 50 gives ry = 11.
    if (ry <= 0) ry = rx * 0.22;
    std::string g = radial({{0, pal::night, 0.5}, {0.6, pal::night, 0.3}, {1, pal::night, 0}});
    return ellipse(cx, cy, rx, ry, flat(g));
}

Svg& Svg::gloss(const std::string& d, double width, double opacity) {
    // Needs the art:: qualifier, because inside the class the plain name finds the member that
    // draws a line element.
    Paint p = art::line(width, "#ffffff");
    p.opacity = opacity;
    return path(d, p);
}

Svg& Svg::eye(double cx, double cy, double r, double lookX) {
    ellipse(cx, cy, r * 0.78, r, flat(pal::ink));
    // lookX moves both glints by a quarter of the radius. With r = 4.5 and lookX = 0, the large
    // glint sits 0.9 left of the centre and 1.71 above it.
    circle(cx + r * (0.25 * lookX - 0.2), cy - r * 0.38, r * 0.34, flat("#ffffff"));
    circle(cx + r * (0.25 * lookX + 0.25), cy + r * 0.3, r * 0.14, flat("#ffffff", 0.8));
    return *this;
}

Svg& Svg::blush(double cx, double cy, double r) {
    return ellipse(cx, cy, r, r * 0.6, flat("#ff7b8a", 0.45));
}

std::string Svg::radialPath(double cx, double cy, const std::vector<std::pair<double, double>>& points) {
    P p;
    for (size_t i = 0; i < points.size(); ++i) {
        const auto [r, a] = points[i];
        // Angle 0 points right and angles grow clockwise, as y runs down.
        double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
        if (i == 0)
            p.M(x, y);
        else
            p.L(x, y);
    }
    return p.Z().str();
}

std::string Svg::starPath(double cx, double cy, double outer, double inner, int n, double rot) {
    std::vector<std::pair<double, double>> points;
    // Outer and inner points alternate, 180 / n degrees apart: 36 for five points. With rot = -90
    // the first tip points straight up.
    for (int i = 0; i < n * 2; ++i)
        points.emplace_back(i % 2 == 0 ? outer : inner, (rot + 180.0 / n * i) * 3.14159265358979 / 180.0);
    return radialPath(cx, cy, points);
}

// Runs clockwise from the top left. shareCardFrame depends on this direction to cut its hole. r
// should be at most half the shorter side, or the straight runs would double back.
std::string Svg::roundRectPath(double x, double y, double w, double h, double r) {
    return P()
        .M(x + r, y)
        .H(x + w - r)
        .A(r, r, 0, false, true, x + w, y + r)
        .V(y + h - r)
        .A(r, r, 0, false, true, x + w - r, y + h)
        .H(x + r)
        .A(r, r, 0, false, true, x, y + h - r)
        .V(y + r)
        .A(r, r, 0, false, true, x + r, y)
        .Z()
        .str();
}

// The control points beside each widest point lie straight above and below it, so the curves join
// smoothly there and the heart is exactly 2s wide.
std::string Svg::heartPath(double cx, double cy, double s) {
    // s: half the width.
    return P()
        .M(cx, cy + s * 0.95)
        .C(cx - s * 0.2, cy + s * 0.75, cx - s, cy + s * 0.25, cx - s, cy - s * 0.25)
        .C(cx - s, cy - s * 0.8, cx - s * 0.3, cy - s * 0.95, cx, cy - s * 0.45)
        .C(cx + s * 0.3, cy - s * 0.95, cx + s, cy - s * 0.8, cx + s, cy - s * 0.25)
        .C(cx + s, cy + s * 0.25, cx + s * 0.2, cy + s * 0.75, cx, cy + s * 0.95)
        .Z()
        .str();
}

// Groups opened in the other picture must be closed first: its depth isn't carried over, so str()
// here would not add their missing end tags.
Svg& Svg::include(const Svg& other, double dx, double dy) {
    // Takes a number from the same counter as the gradients, so including one picture twice gives
    // two separate sets of ids.
    const std::string prefix = "i" + std::to_string(++ids_);
    defs_ += reprefix(other.defs_, prefix);
    if (dx != 0 || dy != 0) body_ += "<g transform=\"translate(" + num(dx) + " " + num(dy) + ")\">";
    body_ += reprefix(other.body_, prefix);
    if (dx != 0 || dy != 0) body_ += "</g>";
    return *this;
}

std::string Svg::str() const {
    std::string out = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(w_) + "\" height=\"" +
                      num(h_) + "\" viewBox=\"0 0 " + num(w_) + " " + num(h_) + "\">\n";
    if (!defs_.empty()) out += "<defs>" + defs_ + "</defs>\n";
    // Missing end tags are added to a copy, so a picture can be written out halfway and then drawn
    // on further.
    std::string body = body_;
    for (int d = depth_; d > 1; --d)
        body += "</g>";
    // One element per line keeps diffs of regenerated files readable.
    size_t pos = 0;
    // After the insertion, pos + 2 is the '<' that opens the next element, where the search
    // resumes.
    while ((pos = body.find("><", pos)) != std::string::npos) {
        body.insert(pos + 1, "\n");
        pos += 2;
    }
    out += body + "\n</svg>\n";
    return out;
}

} // namespace art
