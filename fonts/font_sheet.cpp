/*
 * Draws a specimen of one font into the screen framebuffer and writes it as a PNG: a table of
 * glyphs, sample lines at a fixed pitch, and a label fitted into boxes of growing height.
 * write_font_sheet sets the scale first, since extent_of measures at the current one, and derives
 * the whole layout from that box before it resizes the framebuffer. Colour and current font are
 * shared drawing state: label changes both, so the code sets the colour again after a caption and
 * makes its font active before out_txt.
 */
#include "fonts/font_sheet.h"
#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>
#include "fonts/builtin_fonts.h"
#include "fonts/extra_glyphs.h"
#include "fonts/text_output.h"
#include "graphics/framebuffer.h"
#include "graphics/primitives.h"
#include "graphics/raster.h"
#include "platform/png/png_file.h"
#include "platform/unicode_pages.h"

namespace {

q_pui8 bytes(const char *s) { return reinterpret_cast<q_pui8>(const_cast<char *>(s)); }

void colour(q_ui32 rgb) { draw_set_color_rgb(q_ui8(rgb >> 16), q_ui8(rgb >> 8), q_ui8(rgb)); }

const q_ui32 paper = 0xFFFFFF, ink = 0x000000, guide = 0xB8D0F0, label_ink = 0x8080A0, grid_ink = 0xE4E4E4;

// Sample lines in code page 866.
const char *const sample[] = {
    "\x91\xEA\xA5\xE8\xEC \xA6\xA5 \xA5\xE9\xF1 \xED\xE2\xA8\xE5 \xAC\xEF\xA3\xAA\xA8\xE5 \xE4\xE0\xA0\xAD\xE6\xE3\xA7\xE1"
    "\xAA\xA8\xE5 \xA1\xE3\xAB\xAE\xAA, \xA4\xA0 \xA2\xEB\xAF\xA5\xA9 \xE7\xA0\xEE.",
    "\x91\x9A\x85\x98\x9C \x86\x85 \x85\x99\xF0 \x9D\x92\x88\x95 \x8C\x9F\x83\x8A\x88\x95 \x94\x90\x80\x8D\x96\x93\x87\x91"
    "\x8A\x88\x95 \x81\x93\x8B\x8E\x8A, \x84\x80 \x82\x9B\x8F\x85\x89 \x97\x80\x9E!",
    "The quick brown fox jumps over the lazy dog.",
    "THE QUICK BROWN FOX JUMPS OVER THE LAZY DOG? 0123456789",
    "0O Il1| \xA8\xAB \xAF\xAB \xE8\xE9 \xEC\xEA\xEB \xF0\xF1 \x89\xA9 5S 2Z 8B rn m {[()]} @#$%&*",
    "\xC9\xCD\xCD\xCD\xCD\xCB\xCD\xCD\xCD\xCD\xBB \xDA\xC4\xC4\xC4\xC4\xC2\xC4\xC4\xC4\xC4\xBF \xD5\xCD\xCD\xCD\xD1\xCD\xCD"
    "\xCD\xB8 \xD6\xC4\xC4\xC4\xD2\xC4\xC4\xC4\xB7",
    "\xBA\x94\xA0\xA9\xAB\xBASave\xBA \xB3\x8A\xAE\xAF\xA8\xB3Load\xB3 \xB3"
    "ab \xB3"
    "cd \xB3 \xBA"
    "ef \xBAgh \xBA",
    "\xCC\xCD\xCD\xCD\xCD\xCE\xCD\xCD\xCD\xCD\xB9 \xC3\xC4\xC4\xC4\xC4\xC5\xC4\xC4\xC4\xC4\xB4 \xC6\xCD\xCD\xCD\xD8\xCD\xCD"
    "\xCD\xB5 \xC7\xC4\xC4\xC4\xD7\xC4\xC4\xC4\xB6",
    "\xBA"
    "1.02\xBA 640\xBA \xB3"
    "Alt \xB3"
    "F12 \xB3 \xB3   \xB3   \xB3 \xBA   \xBA   \xBA",
    "\xC8\xCD\xCD\xCD\xCD\xCA\xCD\xCD\xCD\xCD\xBC \xC0\xC4\xC4\xC4\xC4\xC1\xC4\xC4\xC4\xC4\xD9 \xD4\xCD\xCD\xCD\xCF\xCD\xCD"
    "\xCD\xBE \xD3\xC4\xC4\xC4\xD0\xC4\xC4\xC4\xBD",
    "\xB0\xB0\xB0\xB0\xB1\xB1\xB1\xB1\xB2\xB2\xB2\xB2\xDB\xDB\xDB\xDB\xDC\xDC\xDC\xDC\xDF\xDF\xDF\xDF\xDD\xDD\xDE\xDE \xFE "
    "\xF9 \xFA \xFB \xFC \xFD \xF8 \xF2\xF3 \xF4\xF5 \xF6\xF7",
    "\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0A\x0B\x0C\x0D\x0E\x0F\x10\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1A\x1B\x1C"
    "\x1D\x1E\x1F\x7F",
};
// A sample line of the extra glyphs, UTF-8.
const char typography_sample[] =
    "\u00AB\u0412\u0435\u0447\u043E\u0440\u2026\u00BB \u2014 \u201E\u0442\u0430\u043A\u201C "
    "\u2013 \u2018\u0434\u0430\u2019 \u201A\u201D \u2039\u203A \u2116 5 \u20AC 3\u2030 "
    "\u2022 \u00B1 \u00A7 \u00B6 \u00A9 \u00AE \u2122 \u2020\u2021 \u2264\u2265\u00F7\u2248"
    "\u00B2 \u0490\u0491 \u0406\u0456 \u0408\u0458";
const char label_sample[] = "\x91\xAE\xE5\xE0\xA0\xAD\xA8\xE2\xEC  Load  Print  \x8A\xAE\xAF\xA8\xE0 F12";

// Starts at zero and is only ever widened, so x0 and y0 stay at or below 0 and x1 and y1 at or
// above it.
struct Extent {
    q_si16 x0 = 0, x1 = 0, y0 = 0, y1 = 0;
};

// The glyph number of table cell i: the 256 codes, then the extra glyphs.
q_ui16 glyph_of_cell(int i) { return q_ui16(i < 256 ? i : extra_glyph_first + (i - 256)); }
// With 57 extra glyphs this is 313 cells.
const int cells = int(256 + extra_glyph_count);

// Box of every glyph at the font's current scale, origin included.
Extent extent_of(Font_chr &f)
{
    Extent e;
    for (int i = 0; i < cells; ++i) {
        // A missing glyph must not widen the box that sizes every cell.
        if (!f.has_glyph(glyph_of_cell(i))) continue;
        q_si16 a = 0, b = 0, y0 = 0, y1 = 0;
        f.get_real_size(glyph_of_cell(i), &a, &b, &y0, &y1);
        e.x0 = std::min(e.x0, a), e.x1 = std::max(e.x1, b);
        e.y0 = std::min(e.y0, y0), e.y1 = std::max(e.y1, y1);
    }
    return e;
}

// A caption in LITT at scale 1; f_litt's own scale is kept.
void label(int x, int y, const char *text)
{
    q_fl64 kx, ky;
    // The sheet may be showing f_litt itself at another scale, so the scale is put back at the
    // end; f_litt stays current and the label colour stays set.
    f_litt.get_scale(kx, ky);
    f_litt.set_scale(1.0, 1.0);
    f_litt.set_active();
    colour(label_ink);
    out_txt(q_ui16(x), q_ui16(y), bytes(text));
    f_litt.set_scale(kx, ky);
}

// Puts the pen's base line at y, x at x.
void place(Font_chr &f, int x, int base)
{
    q_si16 w, hs;
    // The height of '0' is taken as the distance from the pen's y down to the base line. With a
    // height of 14, scale 2 and base 100, the pen goes to y 72.
    f.get_standart_size('0', &w, &hs);
    q_fl64 kx, ky;
    f.get_scale(kx, ky);
    f.set_xy(q_ui16(x), q_ui16(base - int(hs * ky)));
}

}  // namespace

// Returns 0 once the PNG is written and 1 on failure. A font that is not one of the three names is
// taken as a file to load. The returns before the framebuffer is resized leave the screen as it
// was.
int write_font_sheet(const std::string &out_png, const std::string &font, int scale)
{
    if (scale < 1 || scale > 16) {
        std::fprintf(stderr, "tamo: --scale wants a whole number from 1 to 16\n");
        return 1;
    }
    Font_chr *f = font == "8x14" ? &f_8x14 : font == "sans" ? &f_sans : font == "litt" ? &f_litt : nullptr;
    // However the sheet ends, the built-in fonts are left as the editor
    // draws with them: scale 1 and LITT current (a font loaded here is gone
    // by then, and it was current).
    struct Restore {
        // Null for a loaded font, because it is set before f is pointed at that font; then only
        // f_litt is made current again.
        Font_chr *built_in;
        ~Restore()
        {
            if (built_in) built_in->set_scale(1.0, 1.0);
            f_litt.set_active();
        }
    } restore{f};
    // Must stay declared after restore: locals are destroyed in reverse order, so the loaded font
    // goes first and f_litt is made current last.
    std::unique_ptr<Font_chr> loaded;
    if (!f) {
        loaded = std::make_unique<Font_chr>(bytes(font.c_str()));
        if (!loaded->has_image()) return 1;  // the warning has said why
        if (!loaded->is_chr()) {
            std::fprintf(stderr, "tamo: %s: not a CHR font\n", font.c_str());
            return 1;
        }
        f = loaded.get();
    }
    // Compares the object, not the name, so a CHR file loaded from disk gets the print pitch
    // whatever it is called.
    const bool grid_font = f == &f_8x14;
    f->set_scale(q_ui16(scale), q_ui16(scale));
    const Extent e = extent_of(*f);
    const int pad = 4, label_h = 10;
    // An extent from -2 to 20 gives 22 + 8 = 30 pixels; one from 0 to 10 would give 18 and is
    // raised to 24.
    const int cell_w = std::max(e.x1 - std::min<int>(e.x0, 0) + 2 * pad, 24);
    const int cell_h = label_h + e.y1 - e.y0 + 2 * pad;
    // Rounds up: 313 cells take 20 rows, the last one partly filled. The extra glyphs begin at
    // cell 256, the start of row 16.
    const int rows = (cells + 15) / 16;
    // The extra pixel holds the closing line at the right and at the bottom.
    const int table_w = 16 * cell_w + 1, table_h = rows * cell_h + 1;

    // The sample: the editor's text cells for 8x14, the print pitch otherwise.
    const int pitch_x = (grid_font ? 10 : f == &f_litt ? 6 : 25) * scale;
    const int pitch_y = (grid_font ? 18 : f == &f_litt ? 8 : 30) * scale;
    const int lines = int(sizeof sample / sizeof *sample) + 1;  // and the typography line
    const int sample_y = table_h + 2 * label_h;
    const int sample_w = 62 * pitch_x + 2 * pad;
    const int labels_y = sample_y + lines * pitch_y + 2 * label_h;
    const int fit_heights[] = {6, 8, 10, 12, 16, 20, 28, 40, 60};
    int labels_h = 0;
    // The nine heights add up to 200, and a gap of 4 after each makes 236; the drawing loop steps
    // by the same h + 4.
    for (int h : fit_heights) labels_h += h + 4;
    const int w = std::max(table_w, sample_w), h = labels_y + labels_h + label_h;
    // A broken font's glyph boxes can ask for gigabytes; the built-in ones
    // stay well below this even at scale 16.
    const long long max_pixels = 1ll << 29;
    // The drawing calls take 16-bit coordinates, so a larger side would wrap round. The product is
    // widened before multiplying, as two sides near 65535 overflow an int. This has to come before
    // the resize, which would ask for the memory.
    if (w > 0xFFFF || h > 0xFFFF || (long long)w * h > max_pixels) {
        std::fprintf(stderr, "tamo: the sheet would be too large at scale %d\n", scale);
        return 1;
    }

    Framebuffer &fb = screen_fb();
    fb.resize(q_ui16(w), q_ui16(h));
    colour(paper);
    kvd(0, 0, q_ui16(w), q_ui16(h - 1));

    // The CHR image's codes, then the extension's glyphs by code point.
    for (int i = 0; i < cells; ++i) {
        const int cx = (i % 16) * cell_w, cy = (i / 16) * cell_h;
        const q_ui16 n = glyph_of_cell(i);
        colour(grid_ink);
        draw_line(q_ui16(cx), q_ui16(cy), q_ui16(cx + cell_w), q_ui16(cy));
        draw_line(q_ui16(cx), q_ui16(cy), q_ui16(cx), q_ui16(cy + cell_h));
        char hex[8];
        // A CHR glyph shows its byte, an extra one its code point: cell 255 reads FF and cell 256,
        // the first extra glyph, 00A6.
        std::snprintf(hex, sizeof hex, i < 256 ? "%02X" : "%04X", unsigned(i < 256 ? n : glyph_code(n)));
        label(cx + 2, cy + 1, hex);
        if (!f->has_glyph(n)) continue;
        // Moving right by -x0 keeps a glyph that reaches left of its origin inside the cell. With
        // y1 = 14 and y0 = -4 the cell is 36 high, the base line lies 28 down and the lowest
        // stroke 32 down, which leaves the 4 pixels of padding.
        const int ox = cx + pad - std::min<int>(e.x0, 0), base = cy + label_h + pad + e.y1;
        colour(guide);
        // Drawn before the glyph, so that the ink lies over the guide.
        draw_line(q_ui16(cx + 1), q_ui16(base), q_ui16(cx + cell_w - 1), q_ui16(base));
        place(*f, ox, base);
        colour(ink);
        f->put_char(n);
        colour(guide);  // the advance
        // put_char has moved the pen, so get_x now gives where the next character would start;
        // this tick has to come after it.
        draw_line(f->get_x(), q_ui16(base + 1), f->get_x(), q_ui16(base + 2 * scale));
    }
    colour(grid_ink);
    // The cells draw only their top and left edges, so the table's outer right and bottom edges
    // are closed here.
    draw_line(0, q_ui16(table_h - 1), q_ui16(table_w - 1), q_ui16(table_h - 1));
    draw_line(q_ui16(table_w - 1), 0, q_ui16(table_w - 1), q_ui16(table_h - 1));

    label(pad, table_h + 4, grid_font ? "text grid of 10 x 18 cells" : "at the print pitch");
    for (int i = 0; i < lines; ++i) {
        const int cy = sample_y + i * pitch_y;
        colour(ink);
        std::vector<q_ui16> line;
        if (i < lines - 1) {
            // A CP866 byte is already its glyph number. The cast keeps it so where char is signed:
            // 0x91 would otherwise widen to 0xFF91.
            for (const char *c = sample[i]; *c; ++c) line.push_back(q_ui8(*c));
        } else {
            const q_ui8 *t = bytes(typography_sample);
            // The last line is UTF-8: next_utf8 moves k past each character, and the - 1 leaves
            // out the literal's closing zero.
            for (std::size_t k = 0, n = sizeof typography_sample - 1; k < n;)
                line.push_back(unicode_glyph(next_utf8(t, n, k)));
        }
        for (std::size_t col = 0; col < line.size(); ++col) {
            const int cx = pad + int(col) * pitch_x;
            // The text window puts a character's top-left 1 and 7 in from its cell.
            if (grid_font)
                f->set_xy(q_ui16(cx + scale), q_ui16(cy + 7 * scale));
            else
                f->set_xy(q_ui16(cx), q_ui16(cy));
            f->put_char(line[col]);
        }
    }

    label(pad, labels_y - label_h - 2, "fitted into boxes 6 to 60 pixels high");
    int by = labels_y;
    // The caption above left f_litt current.
    f->set_active();
    for (int bh : fit_heights) {
        const int bw = bh * 12;
        colour(0xD8E8F8);
        kvd(q_ui16(pad), q_ui16(by), q_ui16(pad + bw), q_ui16(by + bh - 1));
        // Fitted as a button fits its label: whole extent, two-pixel margins
        // (one above and below in boxes under 7 pixels).
        q_fl64 mx = 1, my = 1;
        q_si16 x0 = 0, y0 = 0;
        // Boxes 6 and 8 pixels high both leave 4 for the label: 6 - 2 and 8 - 4.
        const int mh = 2, mv = bh < 7 ? 1 : 2;
        // Fits the label to the box less its margins and fills in the scale and the offset of the
        // text. The offset is relative to that inner box, so the margins are added back when the
        // label is drawn.
        f->calc_mass(q_si16(bw - 2 * mh), q_si16(bh - 2 * mv), bytes(label_sample), mx, my, x0, y0, 10, 1);
        f->set_scale(mx, my);
        colour(ink);
        f->set_active();
        out_txt(q_ui16(pad + x0 + mh), q_ui16(by + y0 + mv), bytes(label_sample));
        by += bh + 4;
    }
    f->set_scale(1.0, 1.0);

    if (!png_write(out_png, fb.w, fb.h, fb.pixels().data())) {
        std::fprintf(stderr, "tamo: cannot write %s\n", out_png.c_str());
        return 1;
    }
    return 0;
}
