// Glyphs on a font's integer grid, and the CHR image that holds them.
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include "glyph.h"

struct Gpt {
    int x, y;
};
struct Grid_glyph {
    std::vector<std::vector<Gpt>> strokes;  // a stroke of one point draws a dot
    int adv = 0;                            // wanted advance (a final move, when needed)
};

// How one font maps design units to its grid, and its text cell.
struct Grid_layout {
    double s_up, s_down;  // vertical scale above and below the base line
    double s_x;           // horizontal scale (the monospaced font narrows wide glyphs)
    int mono_width;       // > 0: monospaced, glyphs centred in 0..mono_width
    int cell_adv;         // advance of monospaced glyphs and of the box characters
    int dot;              // side of a dot's square body, in grid units
    int max_x, max_y;     // the font's glyph range
    // Text cell for box drawing and blocks: edges, centre lines, double-line offset.
    int xl, xr, yb, yt, xc, yc, d;
};

Grid_glyph to_grid(const Glyph &g, const Grid_layout &layout);
// A dot's body: a square of side n units with its corner at (x, y), its
// outline and a line on every row between (solid at scale 1).
void add_dot_body(Grid_glyph &g, int x, int y, int n);
// The CP866 box-drawing, block and shade characters 0xB0..0xDF.
Grid_glyph box_glyph(int code, const Grid_layout &layout);
// Hand-drawn glyph in grid units, "x,y x,y | x,y"; ".x,y" is a dot's body
// of side dot with its lower left corner at (x, y).
Grid_glyph grid_strokes(const std::string &s, int adv, int dot);

struct Chr_header {
    std::string name;  // four letters
    int first, n;
    int h_p, h_m;  // stored as bytes; h_m may be positive
    std::string description;
};
std::vector<std::uint8_t> chr_image(const Chr_header &h, const std::vector<Grid_glyph> &glyphs);
// The extension table of the glyphs beyond the CHR image (docs/fonts.md):
// codes[i] drawn by glyphs[i], in order of code point.
std::vector<std::uint8_t> extension_image(const std::vector<char32_t> &codes,
                                          const std::vector<Grid_glyph> &glyphs);
