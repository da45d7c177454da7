// The CHR image: loading, header parsing, lookups and the two listings.
#include "fonts/stroke_font.h"
#include <cstring>
#include <cstdio>
#include "fonts/chr_steps.h"
#include "graphics/primitives.h"
#include "graphics/raster.h"
#include "platform/call_trace.h"
#include "platform/diagnostics.h"
#include "platform/file_names.h"
#include "platform/memory.h"

// Turns a CHR image, loaded from a file or lent by the caller, into header fields and
// bounds-checked lookups of strokes and widths. A constructor sets buf and p_end, then first finds
// the stroke header, derives the table offsets from it and makes the font current; an extension
// table is read after that. strokes maps a glyph number to its steps, in the image or in the
// extension table, and relies on own having replaced extra glyphs the font lacks. The listings and
// test walk the codes through these same lookups.
const q_fl64 Font_chr::pi = 3.141592653589793;
q_fl64 Font_chr::kisk = 0.71;
q_fl64 Font_chr::k05 = 0.5;
q_ui8 Font_chr::kinit = 1;
Font_chr *Font_chr::p_chr = nullptr;

// On failure buf and p_end stay null and first is not called, so the object remains usable as a
// font without glyphs and p_chr keeps pointing at the previous font.
Font_chr::Font_chr(q_pchr flname)
    : buf(nullptr), k_buf_file(1), p_end(nullptr), off_90h(0), name{}, first_sim(0), n_sim(0), p_cod(nullptr),
      h_p(0), h_m(0), x(100), y(100), alf(0), alf_cos(1), alf_sin(0), kx(1), ky(1), ylin(0)
{
    static const char p_name[] = "Font_chr::Font_chr(q_pchr flname)";
    Call_trace t(p_name);
    const char *fname = flname ? reinterpret_cast<const char *>(flname) : "";
    std::FILE *f = flname ? open_file(fname, "rb") : nullptr;
    long len = -1;
    if (f && std::fseek(f, 0, SEEK_END) == 0) len = std::ftell(f);
    if (!f || len < 0 || std::fseek(f, 0, SEEK_SET) != 0) {
        if (f) std::fclose(f);
        qwarning(p_name, "Can't open", fname, "", "", 0, 0);
        return;
    }
    // The file and five zero bytes after it.
    const bool too_long = static_cast<unsigned long long>(len) > 0xFFFFFF00ull;
    // The limit on len keeps len + 5 within 32 bits; a larger sum would wrap and allocate a tiny
    // block for a huge read.
    buf = too_long ? nullptr : static_cast<q_pui8>(q_alloc(q_ui32(len) + 5, 1));
    if (!buf) {
        std::fclose(f);
        qwarning(p_name, "No memory for chr_font", "", "", "", 0, 0);
        return;
    }
    const q_ui32 got = q_fread(buf, 0, q_ui32(len), f);
    std::fclose(f);
    p_end = buf + got + 1;  // a file that shrank meanwhile: only what was read
    first();
}

// An end at or before the start gives length 0 instead of a huge wrapped one.
Font_chr::Font_chr(q_pui8 s, q_pui8 e) : Font_chr(s, q_ui32(e > s ? e - s : 0)) {}

// The image is borrowed: only the pointer is stored and the destructor leaves it alone, so the
// caller must keep the bytes alive as long as the font.
Font_chr::Font_chr(q_pui8 s, q_ui32 l)
    : buf(s), k_buf_file(0), p_end(s ? s + l + 1 : nullptr), off_90h(0), name{}, first_sim(0), n_sim(0), p_cod(s),
      h_p(0), h_m(0), x(100), y(100), alf(0), alf_cos(1), alf_sin(0), kx(1), ky(1), ylin(0)
{
    Call_trace t("Font_chr::Font_chr(q_pui8 s,q_ui32 l)");
    first();
}

Font_chr::Font_chr(q_pui8 s, q_ui32 l, const q_ui8 *e, q_ui32 size) : Font_chr(s, l) { read_extension(e, size); }

// The table is a two-byte count, then six bytes per entry: three of character code, two of step
// offset, one of advance. Only the pointer is kept, so the table must outlive the font. A table
// too short for its own count is ignored as a whole.
void Font_chr::read_extension(const q_ui8 *e, q_ui32 size)
{
    extents.clear();  // the glyphs it adds were measured as their nearest
    if (!e || size < 2) return;
    const q_ui32 n = e[0] | e[1] << 8, data = 2 + 6 * n;
    if (data > size) return;
    for (q_ui32 k = 0; k < n; ++k) {
        const q_ui8 *entry = e + 2 + 6 * k;
        const q_ui16 id = extra_glyph(char32_t(entry[0] | entry[1] << 8 | entry[2] << 16));
        // Offsets count from the end of the entries: with n = 3, data is 2 + 6 * 3 = 20 and a
        // stored 5 gives 25. The sum is at least 2, which leaves 0 free to mark a missing glyph.
        const q_ui32 at = data + (entry[3] | entry[4] << 8);
        // An unknown character or an offset past the table drops this entry alone; the rest still
        // load.
        if (!id || at >= size) continue;
        ext_steps[id - extra_glyph_first] = at;
        ext_adv[id - extra_glyph_first] = entry[5];
    }
    ext = e;
    ext_size = size;
}

Font_chr::~Font_chr()
{
    Call_trace t("Font_chr::~Font_chr(void)");
    if (k_buf_file && buf) q_free(buf);
    buf = nullptr;
    // Cleared only when this font is current, so destroying another font does not disturb the text
    // output.
    if (p_chr == this) p_chr = nullptr;
}

// Without an image this returns before touching p_chr or the static factors. It may be called
// again to parse anew; the extension table survives that.
void Font_chr::first()
{
    Call_trace t("void Font_chr::first(void)");
    extents.clear();
    if (!buf) return;
    // Header fields beyond a short image read as zero.
    const q_ui32 size = image_size();
    auto byte = [&](q_ui32 i) -> q_ui8 { return i < size ? buf[i] : 0; };
    auto word = [&](q_ui32 i) -> q_ui16 { return q_ui16(byte(i) | byte(i + 1) << 8); };

    q_ui32 t0 = 4;
    while (t0 < size && buf[t0] != 0x1A) ++t0;
    for (int i = 0; i < 4; ++i) name[i] = char(byte(t0 + 3 + i));
    name[4] = 0;
    // Used when no '+' turns up in the 128 bytes searched; is_chr checks the byte at h again, so
    // this fallback alone does not pass as a header.
    q_ui32 h = 0x80;
    for (q_ui32 i = t0 + 9; i < t0 + 9 + 128 && i < size; ++i)
        if (buf[i] == 0x2B) {
            h = i;
            break;
        }
    off_90h = q_ui16(h + 16);
    first_sim = byte(h + 4);
    n_sim = word(h + 1);
    const q_ui32 cod = h + word(h + 5);
    // Clamped to the image end, so a bad offset makes strokes report an empty run instead of
    // pointing outside.
    p_cod = buf + (cod < size ? cod : size);
    h_p = byte(h + 8);
    h_m = static_cast<signed char>(byte(h + 10));

    x = 100;
    y = 100;
    alf = 0;
    alf_cos = 1;
    alf_sin = 0;
    kx = 1;
    ky = 1;
    if (kinit) {
        kinit = 0;
        // Stops once k1 is too small to change 0.5. In double precision the last k1 that counts is
        // about 1e-16, so k05 ends at 0.5 - 1e-15, and a positive coordinate of exactly 2.5
        // truncates to 2, not 3.
        for (q_fl64 k1 = 1; q_fl64(0.5 - k1) < 0.5; k1 *= 0.1) k05 = 0.5 - 10 * k1;
        const q_ui16 w = get_maxx(), hh = get_maxy();
        // Maxima of 639 and 349 give 349 / 639 * 1.35, about 0.737. A zero width would divide by
        // zero here, and a zero height would make kisk 0, by which transformed divides.
        kisk = (w && hh) ? q_fl64(hh) / w * 270 * 0.005 : 0.737324;
    }
    p_chr = this;
    ylin = 0;
}

bool Font_chr::is_chr() const
{
    const q_ui32 size = buf ? image_size() : 0, h = q_ui32(off_90h) - 16;
    return size >= 4 && std::memcmp(buf, "PK\x08\x08", 4) == 0 && h < size && buf[h] == 0x2B && n_sim > 0;
}

void Font_chr::set_active()
{
    Call_trace t("void Font_chr::set_active(void)");
    p_chr = this;
}

namespace {
// The index in extra_glyphs of glyph number n; extra_glyph_count or more
// for a CP866 glyph (the subtraction wraps) and for no glyph at all.
q_ui32 extra_index(q_ui16 n) { return q_ui32(n) - extra_glyph_first; }
}  // namespace

q_ui16 Font_chr::own(q_ui16 n) const
{
    const q_ui32 i = extra_index(n);
    return i < extra_glyph_count && !ext_steps[i] ? extra_glyphs[i].nearest : n;
}

bool Font_chr::has_glyph(q_ui16 n) const
{
    // The range test must come first, because it guards the index into ext_steps.
    if (n >= extra_glyph_first) return extra_index(n) < extra_glyph_count && ext_steps[extra_index(n)];
    return buf && n >= first_sim && n < q_ui32(first_sim) + n_sim;
}

// Callers treat the two failures differently: null means nothing to draw and is passed over
// silently, while a pointer equal to end makes the first step read fail and gets reported. end is
// not set when an extra glyph is missing.
const q_ui8 *Font_chr::strokes(q_ui16 n, const q_ui8 *&end) const
{
    if (n >= extra_glyph_first) {
        const q_ui32 i = extra_index(n);
        if (i >= extra_glyph_count || !ext_steps[i]) return nullptr;
        end = ext + ext_size;
        return ext + ext_steps[i];
    }
    end = image_end();
    if (!buf || n < first_sim || n >= q_ui32(first_sim) + n_sim) return nullptr;
    // Two bytes per character: with off_90h = 0x90 and first_sim = 32, code 65 has its entry at
    // 0x90 + 66 = 0xD2. The value found there counts from p_cod, not from the image start.
    const q_ui32 entry = off_90h + 2u * (n - first_sim);
    const q_ui32 size = image_size();
    if (entry + 2 > size) return image_end();
    const q_ui32 start = q_ui32(p_cod - buf) + (buf[entry] | buf[entry + 1] << 8);
    return start < size ? buf + start : image_end();
}

// Sizes are in the font's own units, without kx and ky; calc_mas and calc_mass multiply the height
// by my themselves.
void Font_chr::get_standart_size(q_ui16 n, q_psi16 xx, q_psi16 yy)
{
    n = own(n);
    *yy = hs();
    if (n >= extra_glyph_first) {
        *xx = extra_index(n) < extra_glyph_count ? ext_adv[extra_index(n)] : 0;
        return;
    }
    // The one-byte widths follow the n_sim two-byte offsets, hence 2 * n_sim before the
    // character's index.
    const q_ui32 at = off_90h + 2u * n_sim + q_ui16(n - first_sim);
    *xx = (buf && at < image_size()) ? buf[at] : 0;
}

void Font_chr::dump()
{
    Call_trace t("void Font_chr::dump(void)");
    if (!buf) return;
    std::printf("\n\n \x80\xA4\xE0\xA5\xE1 \xA1\xE3\xE4\xA5\xE0\xA0 buf=%p", static_cast<void *>(buf));
    std::printf("\n \x8A\xAE\xE0\xAE\xE2\xAA\xAE\xA5 \xA8\xAC\xEF \xE4\xAE\xAD\xE2\xA0 name=%s", name);
    std::printf(
        "\n \x92\xA0\xA1\xAB\xA8\xE6\xA0 \xAA\xAE\xA4\xA8\xE0\xAE\xA2\xAA\xA8 : \xA0\xA4\xE0\xA5\xE1=%p  real offset=%p  ",
        static_cast<void *>(p_cod), reinterpret_cast<void *>(p_cod - buf));
    std::printf("\n                     header offset=0x%4.4x  off_90h=0x%4.4x",
                unsigned(p_cod - buf - off_90h + 16), unsigned(off_90h));
    std::printf(
        "\n \x8F\xA5\xE0\xA2\xEB\xA9 \xE1\xA8\xAC\xA2\xAE\xAB first_sim=%hd ( 0x%2.2hx ) , \xA2\xE1\xA5\xA3\xAE "
        "\xE1\xA8\xAC\xA2\xAE\xAB\xAE\xA2 n_sim=%d ( 0x%4.4x )",
        short(first_sim), (unsigned short)first_sim, int(n_sim), unsigned(n_sim));
    std::printf(
        "\n \x82\xEB\xE1\xAE\xE2\xA0 \xE1\xA8\xAC\xA2\xAE\xAB\xAE\xA2 : \xA2\xEB\xE8\xA5 \xAE\xE1\xA8 %hd ( 0x%2.2hx ) , "
        "\xAD\xA8\xA6\xA5 \xAE\xE1\xA8 %hd ( 0x%2.2hx )",
        short(h_p), (unsigned short)h_p, short(h_m), (unsigned short)q_ui8(h_m));
    std::printf("\n \x84\xAB\xA8\xAD\xA0 \xE4\xAE\xAD\xE2\xA0  %d  (%4.4x)", int(image_size()),
                unsigned(image_size()));
    std::printf("\n\n");
    std::printf("\n Offset table");
    const q_ui32 size = image_size();
    for (q_ui32 j = 0; j < (q_ui32(n_sim) + first_sim + 3) / 4; ++j) {
        std::printf("\n");
        for (q_ui32 d = 4 * j; d < 4 * j + 4; ++d) {
            std::printf("   %c (%4.4x) ", d < 32 ? ' ' : int(d), d);
            // For d below first_sim this wraps, so the range tests have to precede the read from
            // buf.
            const q_ui32 entry = off_90h + 2 * (d - first_sim);
            if (d >= first_sim && d < q_ui32(first_sim) + n_sim && entry + 2 <= size)
                std::printf("%4.4x", unsigned(buf[entry] | buf[entry + 1] << 8));
            else
                std::printf("    ");
        }
    }
    std::printf("\n\n");
    for (q_ui32 d = 0; d <= q_ui32(first_sim) + n_sim; ++d) dump_sim(q_ui16(d));
}

void Font_chr::dump_sim(q_ui16 n)
{
    Call_trace t("void Font_chr::dump_sim(q_ui16 n)");
    const q_ui8 *end = nullptr;
    // Extra glyphs are left out because the listing prints offsets from buf, and their steps lie
    // in a separate table.
    const q_ui8 *p = n < extra_glyph_first ? strokes(n, end) : nullptr;
    if (!p) return;
    const q_ui32 entry = off_90h + 2u * (n - first_sim);
    const unsigned table = entry + 2 <= image_size() ? unsigned(buf[entry] | buf[entry + 1] << 8) : 0;
    std::printf("\n\n Char  %c  %d (%4.4x)  real adress=%p  real offset=%4.4x table offset=%4.4x",
                n < 32 ? ' ' : int(n), int(n), unsigned(n), static_cast<const void *>(p), unsigned(p - buf),
                table);
    q_si16 xmin = 32000, xmax = -32000, ymin = 32000, ymax = -32000;
    Chr_step s;
    for (;;) {
        if (!next_chr_step(p, end, s)) {
            std::printf("  Abort ( end font )");
            return;
        }
        std::printf("\n  x_isx=%2.2hx  y_isx=%2.2hx   x=%3hd (%2.2hx)  y=%3hd (%2.2hx)", (unsigned short)s.b0,
                    (unsigned short)s.b1, short(s.x), (unsigned short)q_ui8(s.x & 0xFF), short(s.y),
                    (unsigned short)q_ui8(s.y & 0xFF));
        std::printf(s.op == Chr_op::move ? "  Move_to" : s.op == Chr_op::draw ? "  Line_to" : "  End");
        // The end step counts towards the extremes too, as it does in extent.
        if (s.x < xmin) xmin = s.x;
        if (s.x > xmax) xmax = s.x;
        if (s.y < ymin) ymin = s.y;
        if (s.y > ymax) ymax = s.y;
        if (s.op == Chr_op::end) break;
    }
    std::printf("\n xmin=%4d  xmax=%4d  ymin=%4d  ymax=%4d", xmin, xmax, ymin, ymax);
}

void Font_chr::test(q_ui16 m)
{
    Call_trace t("void Font_chr::test(q_ui16 m)");
    set_scale(m, m);
    draw_set_color(10);
    for (q_ui32 d = 0; d <= q_ui32(first_sim) + n_sim; ++d) {
        draw_line(0, 19, 333, 19);
        draw_line(19, 0, 19, 349);
        draw_line(299, 0, 299, 349);
        // put_char advances the pen, so it is put back for each code and the glyphs are drawn over
        // one another at one spot. Setting y directly makes 20 the base line, where set_xy would
        // take it as the top.
        x = 20;
        y = 20;
        put_char(q_ui16(d));
    }
}
