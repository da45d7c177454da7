// One CHR stroke font (the Borland stroke format): the raw image, the values
// parsed from its header, and its own drawing state (pen, rotation, scale).
// p_chr is the current font, used by the text output and by every button.
#pragma once
#include <vector>
#include "fonts/extra_glyphs.h"
#include "platform/types.h"

class Font_chr {
    q_pui8 buf;                    // the whole font image
    q_ui8 k_buf_file;              // 1 when buf was loaded from a file and is ours
    q_pui8 p_end;                  // image start + image length + 1
    q_ui16 off_90h;                // offset of the offset table within the image
    char name[5];                  // four-letter font name and a NUL
    q_ui8 first_sim;               // first character code
    q_ui16 n_sim;                  // number of characters
    q_pui8 p_cod;                  // start of the stroke data
    q_ui8 h_p;                     // capital height above the base line
    signed char h_m;               // descender (negative below the base line)
    q_ui16 x, y;                   // pen in window pixels; y is the base line
    q_fl64 alf, alf_cos, alf_sin;  // writing direction in radians, and its cosine and sine
    q_fl64 kx, ky;                 // horizontal and vertical scale; 1 is the font's own size
    // Set once a stroke run past the image end has been reported: a broken
    // font warns once, not at every character it is asked to draw.
    bool end_warned = false;
    // The extension table (docs/fonts.md): where the steps of extra glyph i
    // start in it (0: the font lacks it) and its advance.
    const q_ui8 *ext = nullptr;
    q_ui32 ext_size = 0;
    q_ui32 ext_steps[extra_glyph_count] = {};
    q_ui8 ext_adv[extra_glyph_count] = {};
    // Each glyph's own extremes, found when it is first measured. Unrotated,
    // a scale takes the extremes to the extremes, so measuring a label (which
    // the fitting of every button does many times over) walks no strokes.
    struct Extent {
        enum : q_ui8 { unknown, known, none } state = unknown;  // none: its strokes have no end
        q_si16 x0 = 0, x1 = 0, y0 = 0, y1 = 0;
    };
    std::vector<Extent> extents;     // by own glyph number; emptied when the image is parsed again
    const Extent *extent(q_ui16 n);  // null when n has no strokes or they run past the image

    static q_fl64 kisk;  // aspect factor for rotated drawing
    static q_fl64 k05;   // rounding addend of stroke coordinates
    static q_ui8 kinit;  // 1 until the first parse has set k05 and kisk

    // One past the last byte; a font without an image has none.
    const q_ui8 *image_end() const { return p_end ? p_end - 1 : buf; }
    q_ui32 image_size() const { return q_ui32(image_end() - buf); }
    void read_extension(const q_ui8 *e, q_ui32 size);
    // Glyph number n as this font draws it: an extra glyph it lacks becomes
    // the nearest CP866 glyph.
    q_ui16 own(q_ui16 n) const;
    // Stroke steps of glyph n (an own one), end set to the first byte after
    // them: null when n is outside the font, end when its table entry or its
    // strokes lie outside the image.
    const q_ui8 *strokes(q_ui16 n, const q_ui8 *&end) const;
    q_si16 hs() const { return q_si16(h_p - h_m); }
    void transformed(q_si16 &xx, q_si16 &yy) const;  // trans_xy without tracing
    void warn_end(const char *p_name);               // "End draw ( end font )", once

public:
    static const q_fl64 pi;  // for the angle conversions
    static Font_chr *p_chr;  // the current font
    q_ui16 ylin;             // extra pixels between lines of the text output

    explicit Font_chr(q_pchr flname);
    Font_chr(q_pui8 s, q_pui8 e);  // e is one past the last byte
    Font_chr(q_pui8 s, q_ui32 l);
    // With the extension table e of size bytes beside the image.
    Font_chr(q_pui8 s, q_ui32 l, const q_ui8 *e, q_ui32 size);
    ~Font_chr();
    Font_chr(const Font_chr &) = delete;
    Font_chr &operator=(const Font_chr &) = delete;

    void first();       // parses the header and resets the drawing state
    void set_active();  // p_chr = this

    // Position, rotation and scale. Every set_scale keeps the text's top
    // where set_xy put it by moving the base line.
    void set_xy(q_ui16 xx, q_ui16 yy);  // (xx, yy) is the top-left of the text
    void set_angle(q_si16 a);           // degrees
    void set_angle(q_fl64 a);           // radians
    void set_angle(q_si16 xx, q_si16 yy);
    q_si16 get_angle();
    void set_scale(q_ui16 xx, q_ui16 yy);
    void set_scale(q_fl64 xx, q_fl64 yy);
    void set_scale(q_ui16 x1, q_ui16 x2, q_ui16 y1, q_ui16 y2);  // x1/x2, y1/y2
    void get_scale(q_fl64 &xx, q_fl64 &yy);

    // Drawing and measuring, by glyph number (fonts/extra_glyphs.h).
    void put_char(q_ui16 n);  // draws at the pen and advances it
    void trans_xy(q_psi16 xx, q_psi16 yy);
    void get_real_size(q_ui16 n, q_psi16 xmin, q_psi16 xmax, q_psi16 ymin, q_psi16 ymax);
    void get_standart_size(q_ui16 n, q_psi16 x, q_psi16 y);
    void get_real_size_str(q_si16 &x, q_si16 &y, q_pui8 p, q_ui8 flg_all);
    q_ui16 get_real_size_txt(q_si16 &x, q_si16 &y, q_pui8 p, q_si16 y0, q_ui8 flg_all);

    // Scale (mx, my) and offset (x0, y0) that make the text fill an x by y box.
    void calc_mas(q_si16 x, q_si16 y, q_pchr p, q_fl64 &mx, q_fl64 &my, q_si16 &x0, q_si16 &y0, q_si16 precis,
                  q_ui8 flg_all);
    // The same for a text of several lines; returns the line gap.
    q_ui16 calc_mass(q_si16 x, q_si16 y, q_pchr p, q_fl64 &mx, q_fl64 &my, q_si16 &x0, q_si16 &y0, q_si16 precis,
                     q_ui8 flg_all);

    // Listings on standard output, and a visual check of every glyph.
    void dump();
    void dump_sim(q_ui16 n);
    void test(q_ui16 m);

    // Read access for the font viewer and for checks.
    bool has_image() const { return buf != nullptr; }
    // The image has the CHR signature, a stroke header and characters.
    bool is_chr() const;
    // The font draws glyph number n with a glyph of its own.
    bool has_glyph(q_ui16 n) const;
    const char *get_name() const { return name; }
    q_ui8 get_first_sim() const { return first_sim; }
    q_ui16 get_n_sim() const { return n_sim; }
    q_ui8 get_h_p() const { return h_p; }
    signed char get_h_m() const { return h_m; }
    q_ui16 get_x() const { return x; }
    q_ui16 get_y() const { return y; }
    static q_fl64 get_k05() { return k05; }
    static q_fl64 get_kisk() { return kisk; }
};
