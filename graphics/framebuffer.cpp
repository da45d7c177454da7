#include "graphics/framebuffer.h"
#include <algorithm>
#include <cstdint>
#include <cstring>

void Framebuffer::rows_in_order()
{
    rows.resize(h);
    for (q_ui16 y = 0; y < h; ++y) rows[y] = px.data() + std::size_t(y) * w;
    in_order = true;
}

void Framebuffer::resize(q_ui16 nw, q_ui16 nh)
{
    if (nw == w && nh == h) return;
    std::vector<q_ui32> next(std::size_t(nw) * nh, background);
    const q_ui16 cw = nw < w ? nw : w, ch = nh < h ? nh : h;
    for (q_ui16 y = 0; y < ch; ++y) std::copy(row(y), row(y) + cw, next.data() + std::size_t(y) * nw);
    px.swap(next);
    w = nw;
    h = nh;
    rows_in_order();
}

std::vector<q_ui32> &Framebuffer::pixels()
{
    if (!in_order) {
        std::vector<q_ui32> next(px.size());
        for (q_ui16 y = 0; y < h; ++y) std::copy(row(y), row(y) + w, next.data() + std::size_t(y) * w);
        px.swap(next);
        rows_in_order();
    }
    return px;
}

void Framebuffer::move_rows(q_si32 x1, q_si32 x2, q_si32 y1, q_si32 y2, q_si32 dy)
{
    const q_si32 n = y2 - y1, k = dy < 0 ? -dy : dy;
    if (n <= 0 || x1 >= x2 || dy == 0) return;
    // A trade copies the pixels outside the columns of every row moved, and
    // the k rows moved out of whole; a copy, the columns of every row.
    const std::int64_t trade = 2 * std::int64_t(w - (x2 - x1)) * n + std::int64_t(k) * w,
                       copy = std::int64_t(x2 - x1) * n;
    if (k < n && trade < copy)
        trade_rows(x1, x2, y1, y2, dy);
    else
        copy_rows(x1, x2, y1, y2, dy);
}

void Framebuffer::copy_rows(q_si32 x1, q_si32 x2, q_si32 y1, q_si32 y2, q_si32 dy)
{
    // Rows in the order that reads each before it is written over.
    const q_si32 n = y2 - y1;
    for (q_si32 i = 0; i < n; ++i) {
        const q_si32 y = dy > 0 ? y2 - 1 - i : y1 + i;
        std::memmove(row(q_ui16(y + dy)) + x1, row(q_ui16(y)) + x1, std::size_t(x2 - x1) * sizeof(q_ui32));
    }
}

void Framebuffer::trade_rows(q_si32 x1, q_si32 x2, q_si32 y1, q_si32 y2, q_si32 dy)
{
    const q_si32 k = dy < 0 ? -dy : dy, n = y2 - y1, left = x1, right = w - x2;
    // The rows written: each keeps its pixels outside [x1, x2).
    const q_si32 to = y1 + dy;
    kept.resize(std::size_t(left + right) * n);
    q_ui32 *keep = kept.data();
    for (q_si32 y = to; y < to + n; ++y) {
        const q_ui32 *r = row(q_ui16(y));
        keep = std::copy(r, r + left, keep);
        keep = std::copy(r + x2, r + w, keep);
    }
    // The k rows only read keep all their pixels: copied into the buffers
    // of the k rows only written, which take their places.
    const q_si32 gone = dy < 0 ? y2 - k : y1, freed = dy < 0 ? y1 - k : y2;
    for (q_si32 i = 0; i < k; ++i)
        std::memcpy(row(q_ui16(freed + i)), row(q_ui16(gone + i)), std::size_t(w) * sizeof(q_ui32));
    if (dy < 0)
        std::rotate(rows.begin() + freed, rows.begin() + y1, rows.begin() + y2);
    else
        std::rotate(rows.begin() + y1, rows.begin() + y2, rows.begin() + y2 + k);
    in_order = false;
    keep = kept.data();
    for (q_si32 y = to; y < to + n; ++y) {
        q_ui32 *r = row(q_ui16(y));
        std::copy(keep, keep + left, r);
        std::copy(keep + left, keep + left + right, r + x2);
        keep += left + right;
    }
}

Framebuffer &screen_fb()
{
    static Framebuffer fb;
    return fb;
}
