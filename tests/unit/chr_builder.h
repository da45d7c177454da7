// Small CHR font images for tests, glyph by glyph.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "platform/types.h"

// A coordinate has 7 bits in the font, so x and y must lie in -64 to 63; put_step cuts off higher
// bits without a warning.
struct Step {
    char op;  // 'm' move, 'l' line, 'e' end
    int x, y;
};
using Steps = std::vector<Step>;

// The top bits of the two bytes carry the operation and the rest the coordinates: a line to (4, 6)
// becomes 84 86 in hex, a move to (1, 1) 81 01.
inline void put_step(std::vector<q_ui8> &out, const Step &s)
{
    const q_ui8 a = s.op == 'e' ? 0 : 0x80, b = s.op == 'l' ? 0x80 : 0;
    out.push_back(q_ui8(a | (s.x & 0x7F)));
    out.push_back(q_ui8(b | (s.y & 0x7F)));
}

// A stroke font of the glyphs, codes from first on, header at 0x80.
inline std::vector<q_ui8> chr_image(q_ui8 first, const std::vector<Steps> &glyphs, q_ui8 h_p = 6,
                                    signed char h_m = -2, const std::string &name = "TEST")
{
    std::vector<q_ui8> img = {'P', 'K', 8, 8};
    for (char c : std::string("BGI test font\r\n")) img.push_back(q_ui8(c));
    img.push_back(0x1A);
    const std::size_t t = img.size() - 1;
    img.resize(0x80, 0);
    img[t + 1] = 0x80;
    // Four characters are read whatever the length of name, so give it at least four.
    for (int i = 0; i < 4; ++i) img[t + 3 + i] = q_ui8(name[i]);
    // The header is followed by two offset bytes and one width byte per glyph; three glyphs put
    // the strokes 25 bytes after it.
    const std::size_t n = glyphs.size(), off = 16 + 3 * n;
    const q_ui8 hdr[16] = {
        '+', q_ui8(n), q_ui8(n >> 8), 0, first, q_ui8(off), q_ui8(off >> 8), 0, h_p, 0, q_ui8(h_m), 0, 0, 0, 0, 0};
    img.insert(img.end(), hdr, hdr + 16);
    std::vector<q_ui8> data;
    std::vector<std::size_t> offsets;
    for (auto &g : glyphs) {
        // Offsets count from the start of the stroke data.
        offsets.push_back(data.size());
        for (auto &s : g) put_step(data, s);
    }
    for (auto o : offsets) img.push_back(q_ui8(o)), img.push_back(q_ui8(o >> 8));
    for (std::size_t i = 0; i < n; ++i) img.push_back(4);
    img.insert(img.end(), data.begin(), data.end());
    return img;
}
