/*
 * Turns glyph outlines in design units into strokes on a font's integer grid and packs those
 * strokes into byte images. Strokes come from scaled outlines, from computed box and shade
 * characters or from hand-written text, and all three end as a Grid_glyph with its wanted advance.
 * The two image builders share one encoder, which writes the steps of the glyphs one after another
 * and notes where each begins. Glyph order therefore matters: offsets, widths and codes are
 * matched to glyphs by position alone. Bad counts, coordinates or sizes throw std::logic_error.
 */
#include "grid.h"
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <sstream>
#include <stdexcept>

namespace {

// Halves go up for negative values too (-2.5 gives -2, 2.5 gives 3), so moving a shape by whole
// units never changes its rounding.
int rnd(double v) { return int(std::floor(v + 0.5)); }

// Design x equal to a lands on column off. The layout is held by reference and must outlive the
// mapper.
struct Mapper {
    const Grid_layout &layout;
    double a = 0, sx = 1, off = 0;
    int map_x(double x) const { return rnd((x - a) * sx + off); }
    double map_xf(double x) const { return (x - a) * sx + off; }
    // The two scales meet at the base line, where both give 0, so a stroke crossing it stays
    // joined.
    double map_yf(double y) const { return y >= 0 ? y * layout.s_up : y * layout.s_down; }
    int map_y(double y) const { return rnd(map_yf(y)); }
};

// A stroke counts as a dot when it has at least three points and a bounding box of at most 2 by 2
// design units; a short two-point line stays a line.
bool is_dot(const Stroke &st)
{
    double x0 = 1e9, x1 = -1e9, y0 = 1e9, y1 = -1e9;
    for (auto &p : st) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    return st.size() > 2 && x1 - x0 <= 2 && y1 - y0 <= 2;
}

// Horizontal hatch lines on every grid row inside a group of polygons (even-odd).
void hatch(Grid_glyph &out, const std::vector<Stroke> &group, const Mapper &m)
{
    // The corners stay unrounded here, so the fill follows the true shape and not one already bent
    // to the grid.
    std::vector<std::vector<Pt>> polys;
    double ylo = 1e9, yhi = -1e9;
    for (auto &st : group) {
        std::vector<Pt> p;
        for (auto &q : st) {
            p.push_back({m.map_xf(q.x), m.map_yf(q.y)});
            ylo = std::min(ylo, p.back().y), yhi = std::max(yhi, p.back().y);
        }
        polys.push_back(p);
    }
    // Rows up to 0.3 outside the shape are still hatched: a bottom edge at 0.2 gives ceil(-0.1) =
    // 0, so row 0 is kept. An empty group leaves ylo above yhi and draws nothing.
    for (int y = int(std::ceil(ylo - 0.3)); y <= int(std::floor(yhi + 0.3)); ++y) {
        // Sample just inside the row so that edges lying on it count once.
        const double sy = std::clamp(double(y), ylo + 1e-6, yhi - 1e-6);
        std::vector<double> xs;
        for (auto &p : polys)
            for (std::size_t i = 0; i + 1 < p.size(); ++i) {
                const Pt a = p[i], b = p[i + 1];
                // Counting an edge only when its ends lie on different sides makes a shared corner
                // count once and skips level edges, which would divide by zero. Edges join
                // neighbouring points only, so a polygon must repeat its first point to be closed.
                if ((a.y <= sy) != (b.y <= sy)) xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
            }
        std::sort(xs.begin(), xs.end());
        for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
            // Spans get the same 0.3 tolerance: 1.2 to 3.8 becomes columns 1 to 4, while 1.4 to
            // 1.6 gives x0 = 2, x1 = 1 and is dropped.
            const int x0 = int(std::ceil(xs[i] - 0.3)), x1 = int(std::floor(xs[i + 1] + 0.3));
            if (x0 <= x1) out.strokes.push_back({{x0, y}, {x1, y}});
        }
    }
}

void line(Grid_glyph &g, int x0, int y0, int x1, int y1) { g.strokes.push_back({{x0, y0}, {x1, y1}}); }

}  // namespace

// Proportional glyphs are measured from their left spacing bound, monospaced ones from their
// leftmost point, because centring replaces the designed spacing.
Grid_glyph to_grid(const Glyph &g, const Grid_layout &layout)
{
    Mapper m{layout};
    Grid_glyph out;
    if (layout.mono_width > 0) {
        // Monospaced: scale to the grid, squeeze what is too wide, centre.
        const double a = min_x(g), b = max_x(g);
        const double w = g.empty() ? 0 : b - a;
        const int W = std::min(rnd(w * layout.s_x), layout.mono_width);
        m.a = g.empty() ? 0 : a;
        // Dividing the rounded width by the true one puts the right edge on a whole column. A
        // glyph without width, such as a single upright, keeps scale 1 to avoid dividing by zero.
        m.sx = w > 0 ? W / w : 1;
        // Integer division on purpose: with mono_width 7, a width of 6 gives (8 - 6) / 2 = 1 and
        // fills columns 1 to 7, and a width of 5 gives 3 / 2 = 1 and fills 1 to 6.
        m.off = (layout.mono_width + 1 - W) / 2;
        out.adv = layout.cell_adv;
    } else {
        m.a = g.l;
        m.sx = layout.s_x;
        out.adv = std::min(rnd((g.r - g.l) * layout.s_x), layout.max_x);
    }
    for (auto &st : g.strokes) {
        if (is_dot(st)) {
            double cx = 0, cy = 0;
            for (auto &p : st) cx += p.x, cy += p.y;
            cx /= st.size(), cy /= st.size();
            const int n = layout.dot;
            // Only the centre of a dot is scaled; its body has the fixed side n, so dots keep one
            // size in a font. The corner is rounded, and y is held down so that the top edge stays
            // within max_y.
            const int x = rnd(m.map_xf(cx) - n / 2.0);
            const int y = std::min(rnd(m.map_yf(cy) - n / 2.0), layout.max_y - n);
            add_dot_body(out, x, y, n);
            continue;
        }
        std::vector<Gpt> s;
        for (auto &p : st) {
            const Gpt q{m.map_x(p.x), m.map_y(p.y)};
            // Points that round to the same place as the one before are dropped. A stroke that
            // shrinks to one point is kept, and chr_strokes draws it as a dot.
            if (s.empty() || s.back().x != q.x || s.back().y != q.y) s.push_back(q);
        }
        out.strokes.push_back(s);
    }
    for (auto &group : g.fills) hatch(out, group, m);
    return out;
}

void add_dot_body(Grid_glyph &g, int x, int y, int n)
{
    g.strokes.push_back({{x, y}, {x + n, y}, {x + n, y + n}, {x, y + n}, {x, y}});
    // With n = 1 there is no row between the edges and the outline is the whole body; n = 2 adds
    // one line.
    for (int r = y + 1; r < y + n; ++r) line(g, x, r, x + n, r);
}

Grid_glyph box_glyph(int code, const Grid_layout &c)
{
    Grid_glyph g;
    g.adv = c.cell_adv;
    auto rows = [&](int y0, int y1, int x0, int x1) {
        for (int y = y0; y <= y1; ++y) line(g, x0, y, x1, y);
    };
    // k runs from the top left corner of the cell to the bottom right one, and phase counts the
    // diagonals from that first corner. A negative skip_phase keeps phase 0 alone, any other value
    // drops just that phase.
    auto shade = [&](int period, int skip_phase) {
        // 45-degree lines x - y = k over the cell: exact 1/period patterns.
        for (int k = c.xl - c.yt; k <= c.xr - c.yb; ++k) {
            const int phase = ((k - (c.xl - c.yt)) % period + period) % period;
            if ((skip_phase < 0) ? phase != 0 : phase == skip_phase) continue;
            // On a diagonal x = y + k, so the row limits become limits on x; the larger start and
            // smaller end clip the line to the cell.
            const int lo = std::max(c.xl, c.yb + k), hi = std::min(c.xr, c.yt + k);
            if (lo <= hi) line(g, lo, lo - k, hi, hi - k);
        }
    };
    const int ymid = c.yc;  // the upper half ends here
    switch (code) {
    case 0xB0: shade(4, -1); return g;  // keep phase 0: 25 %
    case 0xB1: shade(2, -1); return g;  // 50 %
    case 0xB2: shade(4, 0); return g;   // all but phase 0: 75 %
    case 0xDB: rows(c.yb, c.yt, c.xl, c.xr); return g;
    // The lower half stops one row before ymid, where the upper half starts, so the two never
    // share a row; the left and right halves split at xc in the same way.
    case 0xDC: rows(c.yb, ymid - 1, c.xl, c.xr); return g;
    case 0xDD: rows(c.yb, c.yt, c.xl, c.xc - 1); return g;
    case 0xDE: rows(c.yb, c.yt, c.xc, c.xr); return g;
    case 0xDF: rows(ymid, c.yt, c.xl, c.xr); return g;
    }
    // Lines: the kind of each arm, 0 none, 1 single, 2 double (left right up down).
    // clang-format off
    static const char *arms[0xE0 - 0xB3] = {
        "0011", "1011", "2011", "1022", "1002", "2001", "2022", "0022", "2002", "2020",
        "1020", "2010", "1001", "0110", "1110", "1101", "0111", "1100", "1111", "0211",
        "0122", "0220", "0202", "2220", "2202", "0222", "2200", "2222", "2210", "1120",
        "2201", "1102", "0120", "0210", "0201", "0102", "1122", "2211", "1010", "0101"};
    // clang-format on
    if (code < 0xB3 || code > 0xDA) throw std::logic_error("not a box character");
    // The check above keeps the index within the 40 filled entries, 0 to 39. Code 0xB3 reads
    // "0011", a single line up and down.
    const char *a = arms[code - 0xB3];
    const int L = a[0] - '0', R = a[1] - '0', U = a[2] - '0', D = a[3] - '0';
    // Distance past the centre, towards the far side, at which a line of an
    // arm stops. The arm's lines are offset by line (-1, 0 or +1 times d)
    // towards the crossing arms pos (U for a horizontal arm, R for a
    // vertical one) or neg; facing is the arm opposite this one.
    auto arm_end = [&](int pos, int neg, int facing, int line) {
        // A single line stops d short between two double arms, leaving their gap open, and runs d
        // past the centre to reach the far line when just one crossing arm is double.
        if (line == 0) {  // single line
            if (pos == 2 && neg == 2) return -c.d;
            return (pos == 2 || neg == 2) ? c.d : 0;
        }
        // For a double line the arm on its own side decides first. In 0xBB ("2002", left and down)
        // the upper line of the left arm meets nothing above, so it runs to xc + d, while the
        // lower one meets the double arm below and stops at xc - d. With xc 12, yc 10 and d 3 the
        // outer corner is (15, 13) and the inner one (9, 7).
        const int same = line > 0 ? pos : neg;
        if (same == 2) return -c.d;
        if (same == 1) return 0;
        if (facing) return 0;
        const int other = line > 0 ? neg : pos;
        return other == 2 ? c.d : 0;
    };
    // The callers subtract side times this distance, so a positive result carries the line past
    // the centre, away from its own edge, for either side.
    auto h_end = [&](int side, int line_up) { return arm_end(U, D, side < 0 ? R : L, line_up); };
    auto v_end = [&](int side, int line_right) { return arm_end(R, L, side > 0 ? D : U, line_right); };
    for (int side : {-1, 1}) {
        const int kind = side < 0 ? L : R;
        const int edge = side < 0 ? c.xl : c.xr;
        if (kind == 1) line(g, edge, c.yc, c.xc - side * h_end(side, 0), c.yc);
        if (kind == 2)
            for (int up : {-1, 1}) line(g, edge, c.yc + up * c.d, c.xc - side * h_end(side, up), c.yc + up * c.d);
    }
    for (int side : {1, -1}) {  // 1 up, -1 down
        const int kind = side > 0 ? U : D;
        const int edge = side > 0 ? c.yt : c.yb;
        if (kind == 1) line(g, c.xc, edge, c.xc, c.yc - side * v_end(side, 0));
        if (kind == 2)
            for (int rt : {-1, 1}) line(g, c.xc + rt * c.d, edge, c.xc + rt * c.d, c.yc - side * v_end(side, rt));
    }
    return g;
}

// Dot tokens are taken out first, so a dot must be set off by white space; ".4,8" puts a body's
// corner at (4, 8). The advance is stored as given: glyphs_of and extra_glyphs_of replace a
// negative one with the design's.
Grid_glyph grid_strokes(const std::string &s, int adv, int dot)
{
    Grid_glyph g;
    g.adv = adv;
    std::string lines;  // the strokes, without the dots
    std::istringstream in(s);
    std::string tok;
    while (in >> tok) {
        int x, y;
        if (tok[0] == '.' && std::sscanf(tok.c_str(), ".%d,%d", &x, &y) == 2)
            add_dot_body(g, x, y, dot);
        else
            lines += tok + ' ';
    }
    for (auto &st : parse_strokes(lines)) {
        std::vector<Gpt> v;
        for (auto &p : st) v.push_back({rnd(p.x), rnd(p.y)});
        g.strokes.push_back(v);
    }
    return g;
}

namespace {

struct Chr_strokes {
    std::vector<std::uint8_t> data;  // every glyph's steps, each ended by an end step
    std::vector<int> offsets;        // where each glyph's steps start in data
};

Chr_strokes chr_strokes(const std::vector<Grid_glyph> &glyphs)
{
    Chr_strokes out;
    // A step is two bytes, each a flag bit above a 7-bit two's complement coordinate. Flags 1, 0
    // move, 1, 1 draw and 0, 0 end the glyph. A move to (-2, 3) is 0xFE 0x03.
    auto step = [&](int op_a, int op_b, int x, int y) {
        if (x < -64 || x > 63 || y < -64 || y > 63) throw std::logic_error("coordinate out of range");
        out.data.push_back(std::uint8_t((op_a << 7) | (x & 0x7F)));
        out.data.push_back(std::uint8_t((op_b << 7) | (y & 0x7F)));
    };
    for (auto &g : glyphs) {
        // Both images store a glyph's start in two bytes, so it must not exceed 0xFFFF.
        if (out.data.size() > 0xFFFF) throw std::logic_error("font too large");
        out.offsets.push_back(int(out.data.size()));
        int xmax = 0;
        for (auto &st : g.strokes) {
            step(1, 0, st[0].x, st[0].y);
            // A one-point stroke starts at index 0 and so draws to its own position; otherwise the
            // pen would move there and leave no mark.
            for (std::size_t i = st.size() == 1 ? 0 : 1; i < st.size(); ++i) step(1, 1, st[i].x, st[i].y);
            for (auto &p : st) xmax = std::max(xmax, p.x);
        }
        // Strokes reaching x = 4 with an advance of 5 need a closing move to (5, 0); with an
        // advance of 4 none is written.
        if (g.adv > xmax) step(1, 0, g.adv, 0);  // the advance is the rightmost x
        step(0, 0, 0, 0);
    }
    return out;
}

}  // namespace

// Builds a 0x80-byte file header, then the 16-byte font header, the offsets, the widths and the
// strokes. The name needs at least four letters, or at() throws.
std::vector<std::uint8_t> chr_image(const Chr_header &h, const std::vector<Grid_glyph> &glyphs)
{
    if (int(glyphs.size()) != h.n) throw std::logic_error("glyph count");
    std::vector<std::uint8_t> img = {'P', 'K', 8, 8};
    for (char ch : h.description) img.push_back(std::uint8_t(ch));
    img.push_back(0x1A);
    const std::size_t t = img.size() - 1;
    // The fields after the 0x1A byte are placed relative to t and reach t + 11, so a long
    // description would push them into the font data at 0x80.
    if (t + 13 > 0x80) throw std::logic_error("description too long");
    img.resize(0x80, 0);
    img[t + 1] = 0x80;
    for (int i = 0; i < 4; ++i) img[t + 3 + i] = std::uint8_t(h.name.at(i));
    img[t + 9] = 1, img[t + 11] = 1;  // versions 1.0, 1.0

    const Chr_strokes st = chr_strokes(glyphs);
    const std::vector<std::uint8_t> &data = st.data;
    const std::vector<int> &offsets = st.offsets;
    // Each glyph takes two offset bytes and one width byte ahead of the strokes: 255 glyphs give
    // 16 + 765 = 781, stored low byte first as 0x0D 0x03.
    const int stroke_off = 16 + 3 * h.n;
    // clang-format off
    std::uint8_t hdr[16] = {'+', std::uint8_t(h.n), std::uint8_t(h.n >> 8), 0, std::uint8_t(h.first),
                            std::uint8_t(stroke_off), std::uint8_t(stroke_off >> 8), 0,
                            std::uint8_t(h.h_p), 0, std::uint8_t(h.h_m), 0, 0, 0, 0, 0};
    // clang-format on
    img.insert(img.end(), hdr, hdr + 16);
    // Offsets, then widths, then strokes: stroke_off counts on this order and on these sizes.
    for (int o : offsets) img.push_back(std::uint8_t(o)), img.push_back(std::uint8_t(o >> 8));
    for (auto &g : glyphs) img.push_back(std::uint8_t(std::clamp(g.adv, 0, 255)));
    img.insert(img.end(), data.begin(), data.end());
    // The size after the file header is known only now, so it is filled in last, low byte first.
    const std::size_t rest = img.size() - 0x80;
    img[t + 7] = std::uint8_t(rest), img[t + 8] = std::uint8_t(rest >> 8);
    return img;
}

// Writes a two-byte count, six bytes per glyph and then the shared stroke data, so offsets count
// from byte 2 + 6 * count. The order of the codes is the caller's duty and is not checked here.
std::vector<std::uint8_t> extension_image(const std::vector<char32_t> &codes,
                                          const std::vector<Grid_glyph> &glyphs)
{
    if (codes.size() != glyphs.size() || codes.size() > 0xFFFF) throw std::logic_error("extension glyph count");
    const Chr_strokes st = chr_strokes(glyphs);
    std::vector<std::uint8_t> img = {std::uint8_t(codes.size()), std::uint8_t(codes.size() >> 8)};
    for (std::size_t i = 0; i < codes.size(); ++i) {
        const char32_t c = codes[i];
        const int o = st.offsets[i];
        // Three bytes of code point, two of offset and one of width, low bytes first: U+20AC
        // starts 0xAC 0x20 0x00.
        const std::uint8_t entry[6] = {std::uint8_t(c),       std::uint8_t(c >> 8),
                                       std::uint8_t(c >> 16), std::uint8_t(o),
                                       std::uint8_t(o >> 8),  std::uint8_t(std::clamp(glyphs[i].adv, 0, 255))};
        img.insert(img.end(), entry, entry + 6);
    }
    img.insert(img.end(), st.data.begin(), st.data.end());
    return img;
}
