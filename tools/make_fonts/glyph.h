// Glyph outlines in design units: the Hershey simplex grid, x relative to the
// glyph's centre, y upwards from the base line (capitals 21, x-height 14,
// descender -7). Each font scales them to its own integer grid.
#pragma once
#include <map>
#include <string>
#include <vector>

struct Pt {
    double x, y;
};
using Stroke = std::vector<Pt>;

struct Glyph {
    std::vector<Stroke> strokes;  // open or closed polylines
    // Solid shapes, hatched: each group is filled even-odd, groups add up.
    std::vector<std::vector<Stroke>> fills;
    double l = 0, r = 0;  // spacing bounds: the advance is r - l
    bool empty() const { return strokes.empty() && fills.empty(); }
};

using Glyph_set = std::map<int, Glyph>;  // CP866 code -> glyph

// Reads a Hershey .jhf file whose lines are the codes 32 upwards.
Glyph_set read_jhf(const std::string &path);

// Polylines written as "x,y x,y | x,y x,y" (a '|' starts a new stroke).
std::vector<Stroke> parse_strokes(const std::string &s);

// Small helpers for building glyphs.
Glyph make(const std::string &strokes, double l, double r);
Glyph mirrored(const Glyph &g);
Glyph transformed(const Glyph &g, double sx, double sy, double dx, double dy);
void add(Glyph &g, const Glyph &part);
void add(Glyph &g, const std::string &strokes);
Stroke ellipse(double cx, double cy, double rx, double ry, int n = 24);
Stroke dot(double x, double y);  // a tiny diamond; grids turn it into a point
double min_x(const Glyph &g);
double max_x(const Glyph &g);

// Hands f every point of g, its strokes first, then its fills; f may change
// them unless g is const.
template <class G, class F> void each_point(G &g, F f)
{
    for (auto &st : g.strokes)
        for (auto &p : st) f(p);
    for (auto &group : g.fills)
        for (auto &st : group)
            for (auto &p : st) f(p);
}

// Every glyph our fonts need above the box-drawing set, in design units.
Glyph_set design_glyphs(const Glyph_set &latin);
// The glyphs beyond code page 866 (fonts/extra_glyphs.h), keyed by code
// point, built from those.
Glyph_set design_extra(const Glyph_set &cp866);
