/*
 * Reads glyphs from a Hershey file and offers the means to build others by parsing, mapping and
 * joining strokes. Both sources end up in the same units, so parts of a read glyph and
 * hand-written points can be mixed. The mapping functions return changed copies, while add changes
 * its first argument and leaves the spacing bounds alone.
 */
#include "glyph.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>

Glyph_set read_jhf(const std::string &path)
{
    std::ifstream in(path);
    if (!in) throw std::runtime_error("cannot read " + path);
    Glyph_set set;
    std::string line;
    for (int code = 32; std::getline(in, line); ++code) {
        // A short line leaves its code unset, but the count goes on, so later lines keep their
        // codes.
        if (line.size() < 10) continue;
        Glyph g;
        g.l = line[8] - 'R';
        g.r = line[9] - 'R';
        Stroke cur;
        for (std::size_t i = 10; i + 1 < line.size(); i += 2) {
            // This pair lifts the pen: it ends the current stroke and is not a point.
            if (line[i] == ' ' && line[i + 1] == 'R') {
                if (!cur.empty()) g.strokes.push_back(cur);
                cur.clear();
                continue;
            }
            // Hershey y grows downwards with the base line at 9.
            cur.push_back({double(line[i] - 'R'), double(9 - (line[i + 1] - 'R'))});
        }
        if (!cur.empty()) g.strokes.push_back(cur);
        set[code] = g;
    }
    return set;
}

std::vector<Stroke> parse_strokes(const std::string &s)
{
    std::vector<Stroke> out(1);
    std::istringstream in(s);
    std::string tok;
    while (in >> tok) {
        if (tok == "|") {
            out.emplace_back();
            continue;
        }
        double x, y;
        if (std::sscanf(tok.c_str(), "%lf,%lf", &x, &y) != 2) throw std::runtime_error("bad point " + tok);
        out.back().push_back({x, y});
    }
    std::vector<Stroke> kept;
    for (auto &st : out)
        if (!st.empty()) kept.push_back(st);
    return kept;
}

Glyph make(const std::string &strokes, double l, double r)
{
    Glyph g;
    g.strokes = parse_strokes(strokes);
    g.l = l;
    g.r = r;
    return g;
}

static void map_points(Glyph &g, double sx, double sy, double dx, double dy)
{
    each_point(g, [&](Pt &p) { p = {p.x * sx + dx, p.y * sy + dy}; });
}

Glyph mirrored(const Glyph &g)
{
    Glyph m = g;
    map_points(m, -1, 1, 0, 0);
    // The bounds change sides as well as sign: l -8 and r 12 become -12 and 8.
    m.l = -g.r;
    m.r = -g.l;
    return m;
}

Glyph transformed(const Glyph &g, double sx, double sy, double dx, double dy)
{
    Glyph t = g;
    map_points(t, sx, sy, dx, dy);
    t.l = g.l * sx + dx;
    t.r = g.r * sx + dx;
    return t;
}

void add(Glyph &g, const Glyph &part)
{
    g.strokes.insert(g.strokes.end(), part.strokes.begin(), part.strokes.end());
    g.fills.insert(g.fills.end(), part.fills.begin(), part.fills.end());
}

void add(Glyph &g, const std::string &strokes)
{
    for (auto &st : parse_strokes(strokes)) g.strokes.push_back(st);
}

Stroke ellipse(double cx, double cy, double rx, double ry, int n)
{
    Stroke s;
    // Runs to n inclusive, so the last point falls on the first again: hatch looks only at edges
    // between successive points and needs a closed outline.
    for (int i = 0; i <= n; ++i) {
        const double a = 2 * M_PI * i / n;
        s.push_back({cx + rx * std::cos(a), cy + ry * std::sin(a)});
    }
    return s;
}

// Two units wide and high, the largest size that is_dot still accepts.
Stroke dot(double x, double y) { return {{x, y + 1}, {x - 1, y}, {x, y - 1}, {x + 1, y}, {x, y + 1}}; }

double min_x(const Glyph &g)
{
    // Stays 1e9 for a glyph without points, so callers must rule that case out.
    double m = 1e9;
    each_point(g, [&](const Pt &p) { m = std::min(m, p.x); });
    return m;
}

double max_x(const Glyph &g)
{
    double m = -1e9;
    each_point(g, [&](const Pt &p) { m = std::max(m, p.x); });
    return m;
}
