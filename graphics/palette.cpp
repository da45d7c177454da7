/*
 * Keeps the drawing colour and three views of the palette: the working entries, a reference copy
 * whose flags mark changes, and the packed colours that pal_rgb returns. Setters write the working
 * entries, mark the reference and then repack; put_pal_entry skips the last two, so its caller has
 * to run rebuild_pal before pal_rgb shows the new colour. The pen holds a plain RGB value, so
 * later palette changes do not reach it.
 */
#include "graphics/palette.h"
#include <array>
#include <cmath>

namespace {

constexpr std::array<q_ui8, 768> build_std_pal()
{
    std::array<q_ui8, 768> t{};
    const q_ui8 text16[16][3] = {{0, 0, 0},     {0, 0, 170},    {0, 170, 0},    {0, 170, 170},
                                 {170, 0, 0},   {170, 0, 170},  {170, 85, 0},   {170, 170, 170},
                                 {85, 85, 85},  {85, 85, 255},  {85, 255, 85},  {85, 255, 255},
                                 {255, 85, 85}, {255, 85, 255}, {255, 255, 85}, {255, 255, 255}};
    const q_ui8 grey[16] = {0, 20, 32, 45, 57, 69, 81, 97, 113, 130, 146, 162, 182, 202, 227, 255};
    const q_ui8 levels[9][5] = {{0, 65, 125, 190, 255}, {125, 158, 190, 223, 255}, {182, 198, 219, 235, 255},
                                {0, 28, 57, 85, 113},   {57, 69, 85, 97, 113},     {81, 89, 97, 105, 113},
                                {0, 16, 32, 49, 65},    {32, 40, 49, 57, 65},      {45, 49, 53, 61, 65}};
    // A hue block walks the colour wheel blue, magenta, red, yellow, green,
    // cyan and back: level numbers 0 = lo ... 4 = hi for red, green, blue.
    const q_ui8 wheel[24][3] = {{0, 0, 4}, {1, 0, 4}, {2, 0, 4}, {3, 0, 4}, {4, 0, 4}, {4, 0, 3},
                                {4, 0, 2}, {4, 0, 1}, {4, 0, 0}, {4, 1, 0}, {4, 2, 0}, {4, 3, 0},
                                {4, 4, 0}, {3, 4, 0}, {2, 4, 0}, {1, 4, 0}, {0, 4, 0}, {0, 4, 1},
                                {0, 4, 2}, {0, 4, 3}, {0, 4, 4}, {0, 3, 4}, {0, 2, 4}, {0, 1, 4}};
    for (int i = 0; i < 16; ++i)
        for (int c = 0; c < 3; ++c) t[i * 3 + c] = text16[i][c];
    for (int i = 0; i < 16; ++i)
        for (int c = 0; c < 3; ++c) t[(16 + i) * 3 + c] = grey[i];
    // Nine blocks of 24 fill entries 32 to 247. Block 0, hue 1 has level numbers 1, 0, 4, so entry
    // 33 becomes (65, 0, 255).
    for (int blk = 0; blk < 9; ++blk)
        for (int h = 0; h < 24; ++h)
            for (int c = 0; c < 3; ++c) t[(32 + blk * 24 + h) * 3 + c] = levels[blk][wheel[h][c]];
    return t;  // 248..255 stay black
}

struct Pal_entry {
    q_ui8 r, g, b, flags;
};

// The logical palette record, laid out as the platform's.
#pragma pack(push, 1)
struct Pal_ll {
    q_ui16 ver;
    q_ui16 num;
    Pal_entry pal[260];
};
#pragma pack(pop)

constexpr q_ui8 flg_changed = 1;

Pal_ll pal_ll{};
Pal_entry old_pal[260]{};
std::array<q_ui32, 256> realised{};  // the palette index colours draw with
q_ui8 pal_flg = 2;
q_ui8 pen_R = 0, pen_G = 255, pen_B = 0;
q_ui32 pen = 0x00FF00, brush = 0x00FF00;

// Clamps rather than wraps, so 300 selects entry 255 and the tables are never indexed beyond it.
q_ui16 entry(q_ui16 n) { return n > 255 ? 255 : n; }

void set_entry(q_ui16 n, q_ui8 R, q_ui8 G, q_ui8 B)
{
    pal_ll.pal[n].r = R;
    pal_ll.pal[n].g = G;
    pal_ll.pal[n].b = B;
    // Only the flag changes here; the reference copy keeps its old colour until reset_pal.
    old_pal[n].flags |= flg_changed;
}

// The sum is taken in 32 bits so it cannot wrap. From entry 250 a block of 6 fits and one of 7
// does not.
bool block_fits(q_ui16 n, q_ui16 num) { return q_ui32(n) + num <= 256; }

}  // namespace

extern const std::array<q_ui8, 768> Std_Pal_256 = build_std_pal();

void load_std_pal()
{
    pal_ll.ver = 0x300;
    pal_ll.num = 256;
    for (int i = 0; i < 256; ++i) {
        pal_ll.pal[i] = {Std_Pal_256[i * 3], Std_Pal_256[i * 3 + 1], Std_Pal_256[i * 3 + 2], 0};
        old_pal[i] = pal_ll.pal[i];
    }
    rebuild_pal();
}

void setcolor_win(q_ui8 R, q_ui8 G, q_ui8 B)
{
    pen_R = R;
    pen_G = G;
    pen_B = B;
    rebuild_pen();
    rebuild_brush();
}

void setcolor_win(q_ui16 col)
{
    // Reads the working entry, so a colour from put_pal_entry is picked up here even before a
    // rebuild.
    const Pal_entry &e = pal_ll.pal[entry(col)];
    setcolor_win(e.r, e.g, e.b);
}

void getcolor_win(q_ui8 &R, q_ui8 &G, q_ui8 &B)
{
    R = pen_R;
    G = pen_G;
    B = pen_B;
}

void rebuild_pen() { pen = q_ui32(pen_R) << 16 | q_ui32(pen_G) << 8 | pen_B; }
void rebuild_brush() { brush = q_ui32(pen_R) << 16 | q_ui32(pen_G) << 8 | pen_B; }

void rebuild_pal()
{
    for (int i = 0; i < 256; ++i)
        realised[i] = q_ui32(pal_ll.pal[i].r) << 16 | q_ui32(pal_ll.pal[i].g) << 8 | pal_ll.pal[i].b;
}

void set_pal(q_ui16 n, q_ui8 R, q_ui8 G, q_ui8 B)
{
    set_entry(entry(n), R, G, B);
    rebuild_pal();
}

void set_pal_blk(q_ui16 n, q_ui16 num, const q_ui8 *p)
{
    if (block_fits(n, num))
        for (q_ui16 i = 0; i < num; ++i) set_entry(n + i, p[i * 3], p[i * 3 + 1], p[i * 3 + 2]);
    rebuild_pal();
}

void set_pal_blk_one_p(q_ui16 n, q_ui16 num, q_ui8 R, q_ui8 G, q_ui8 B)
{
    if (block_fits(n, num))
        for (q_ui16 i = 0; i < num; ++i) set_entry(n + i, R, G, B);
    rebuild_pal();
}

void get_pal(q_ui16 n, q_ui8 *R, q_ui8 *G, q_ui8 *B)
{
    const Pal_entry &e = pal_ll.pal[entry(n)];
    *R = e.r;
    *G = e.g;
    *B = e.b;
}

void get_pal_blk(q_ui16 n, q_ui16 num, q_ui8 *p)
{
    // Counts in 32 bits so that n + num cannot wrap; when the range passes entry 255, the rest of
    // p is left untouched.
    for (q_ui32 i = n; i < q_ui32(n) + num && i < 256; ++i, p += 3) {
        p[0] = pal_ll.pal[i].r;
        p[1] = pal_ll.pal[i].g;
        p[2] = pal_ll.pal[i].b;
    }
}

void put_pal_entry(q_ui16 n, q_ui8 R, q_ui8 G, q_ui8 B)
{
    Pal_entry &e = pal_ll.pal[entry(n)];
    e.r = R;
    e.g = G;
    e.b = B;
}

void reset_pal()
{
    for (int i = 0; i < 256; ++i) old_pal[i] = {pal_ll.pal[i].r, pal_ll.pal[i].g, pal_ll.pal[i].b, 0};
}

void set_pal_flg(q_ui8 flg) { pal_flg = flg; }

q_ui16 find_pal_index(q_ui8 R, q_ui8 G, q_ui8 B)
{
    if (pal_flg < 2 || pal_flg > 4) return 0;
    const double want[3] = {double(R), double(G), double(B)};
    // Below every possible score, so entry 0 is always taken first.
    double best = -1e200;
    q_ui16 best_i = 0;
    for (int i = 0; i < 256; ++i) {
        const double have[3] = {double(pal_ll.pal[i].r), double(pal_ll.pal[i].g), double(pal_ll.pal[i].b)};
        double sx = 0, sy = 0, sxx = 0, syy = 0, sxy = 0, dist = 0, norm = 0;
        for (int c = 0; c < 3; ++c) {
            double x = want[c], y = have[c];
            sx += x;
            sy += y;
            sxx += x * x;
            syy += y * y;
            sxy += x * y;
            // Squaring comes after the sums above, so the correlation works on plain components in
            // every mode.
            if (pal_flg != 2) {
                x *= x;
                y *= y;
            }
            dist += (x - y) * (x - y);
            norm += (x + y) * (x + y);
        }
        // Both sums are 0 only when both colours are black; dist then stays 0 and the match is
        // perfect.
        if (norm != 0) dist /= norm;
        // Scaled this way dist lies between 0 and 1, so r runs from 0.75 to 1. For (255, 0, 0)
        // against (170, 0, 0) in mode 2, dist is 85² / 425² = 0.04 and r is 0.99.
        double r = std::fabs(1 - dist / 4);
        double q = std::sqrt((sxx - sx * sx / 3) * (syy - sy * sy / 3));
        // q becomes the absolute correlation of the two colours' components. A grey on either side
        // has no spread, which leaves q at 0 and skips both the division and the weighing.
        if (q != 0) q = std::fabs((sxy - sx * sy / 3) / q);
        if (pal_flg == 4 && q != 0) r *= q;
        // Strictly greater, so an equal later entry does not replace an earlier one.
        if (r > best) {
            best = r;
            best_i = q_ui16(i);
        }
    }
    return best_i;
}

q_ui32 pen_rgb() { return pen; }
q_ui32 brush_rgb() { return brush; }
q_ui32 pal_rgb(q_ui16 col) { return realised[entry(col)]; }
