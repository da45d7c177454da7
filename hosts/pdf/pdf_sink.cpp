#include "hosts/pdf/pdf_sink.h"
#include <cairo-pdf.h>
#include <cairo.h>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace {

// A4 in points (1/72 inch), so every resolution prints the same size.
const double a4_width_pt = 210 / 25.4 * 72, a4_height_pt = 297 / 25.4 * 72;
const q_ui32 black = 0;

// A character's look: its text, its advance and its marks relative to its
// place; looked up as a view of marks waiting on the page.
struct Glyph_key {
    char32_t text;
    q_si32 advance;
    std::vector<Print_mark> marks;
};

struct Glyph_view {
    char32_t text;
    q_si32 advance;
    const Print_mark *marks;
    std::size_t n;
};

Glyph_view view_of(const Glyph_key &k) { return {k.text, k.advance, k.marks.data(), k.marks.size()}; }

struct Glyph_hash {
    using is_transparent = void;
    std::size_t operator()(const Glyph_key &k) const { return (*this)(view_of(k)); }
    // Every printed character is looked up: the hash takes the character,
    // its advance, its mark count and three of its marks (the colour and
    // scale show in them), and the equality the rest.
    std::size_t operator()(const Glyph_view &k) const
    {
        std::uint64_t h = (k.text ^ std::uint64_t(q_ui32(k.advance)) << 32) * 0x100000001B3u;
        h = (h ^ k.n) * 0x100000001B3u;
        if (k.n) {
            for (const Print_mark *m : {k.marks, k.marks + k.n / 2, k.marks + k.n - 1}) {
                h = (h ^ (q_ui32(m->x1) | std::uint64_t(q_ui32(m->y1)) << 32)) * 0x100000001B3u;
                h = (h ^ (q_ui32(m->x2) | std::uint64_t(q_ui32(m->y2)) << 32)) * 0x100000001B3u;
                h = (h ^ (m->rgb | std::uint64_t(m->pixel) << 32)) * 0x100000001B3u;
            }
        }
        return std::size_t(h ^ h >> 29);
    }
};

struct Glyph_equal {
    using is_transparent = void;
    static bool same(const Glyph_view &a, const Glyph_view &b)
    {
        return a.text == b.text && a.advance == b.advance &&
               std::equal(a.marks, a.marks + a.n, b.marks, b.marks + b.n);
    }
    bool operator()(const Glyph_key &a, const Glyph_key &b) const { return same(view_of(a), view_of(b)); }
    bool operator()(const Glyph_key &a, const Glyph_view &b) const { return same(view_of(a), b); }
    bool operator()(const Glyph_view &a, const Glyph_key &b) const { return same(a, view_of(b)); }
};

void append_utf8(std::string &s, char32_t c)
{
    if (c < 0x80) {
        s += char(c);
    } else if (c < 0x800) {
        s += char(0xC0 | c >> 6);
        s += char(0x80 | (c & 0x3F));
    } else {
        s += char(0xE0 | c >> 12);
        s += char(0x80 | (c >> 6 & 0x3F));
        s += char(0x80 | (c & 0x3F));
    }
}

// Every page is drawn in device units of the job's resolution: one unit is
// one printer dot. Lines are stroked one unit wide and square-capped, so a
// line covers the dots of both its end points; a pixel is a one-unit square.
// Black lines and pixels gather into one path until the page ends or
// something else is drawn, and each character printed becomes a glyph of a
// font built up during the job from its own strokes: the PDF holds it once
// (as a Type 3 font) and the page holds text that a reader can search.
class Pdf_sink : public Print_sink {
public:
    Pdf_sink(cairo_surface_t *s, q_ui16 dpi, std::string path)
        : surface(s), cr(cairo_create(s)), res(dpi), path(std::move(path))
    {
        cairo_scale(cr, 72.0 / res, 72.0 / res);
        set_pen(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
        font = cairo_user_font_face_create();
        cairo_user_font_face_set_init_func(font, init_font);
        cairo_user_font_face_set_render_glyph_func(font, render_glyph);
        cairo_font_face_set_user_data(font, &self_key, this, nullptr);
        cairo_set_font_face(cr, font);
        // The font's em is a sixth of an inch, the size of printed text
        // (readers tell words apart by it); glyphs stand where they are put,
        // unrounded.
        cairo_matrix_t em;
        cairo_matrix_init_scale(&em, em_units(), em_units());
        cairo_set_font_matrix(cr, &em);
        cairo_font_options_t *o = cairo_font_options_create();
        cairo_font_options_set_hint_metrics(o, CAIRO_HINT_METRICS_OFF);
        cairo_font_options_set_hint_style(o, CAIRO_HINT_STYLE_NONE);
        cairo_set_font_options(cr, o);
        cairo_font_options_destroy(o);
    }
    ~Pdf_sink() override
    {
        cairo_destroy(cr);
        cairo_font_face_destroy(font);
        cairo_surface_destroy(surface);
    }

    q_ui16 dpi() const override { return res; }
    q_ui32 page_width() const override { return q_ui32(a4_width_pt / 72 * res); }
    q_ui32 page_height() const override { return q_ui32(a4_height_pt / 72 * res); }

    void line(q_si32 x1, q_si32 y1, q_si32 x2, q_si32 y2) override
    {
        if (x1 == x2 && y1 == y2) {
            dots.push_back({x1, y1});
            return;
        }
        cairo_move_to(cr, x1 + 0.5, y1 + 0.5);
        cairo_line_to(cr, x2 + 0.5, y2 + 0.5);
        lines_pending = true;
    }

    void pixel(q_si32 x, q_si32 y, q_ui32 rgb) override
    {
        if (rgb == black) {
            dots.push_back({x, y});
            return;
        }
        flush();
        cairo_set_source_rgb(cr, (rgb >> 16 & 0xFF) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
        cairo_rectangle(cr, x, y, 1, 1);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
    }

    void glyph(q_si32 x, q_si32 y, char32_t text, q_si32 advance, const std::vector<Print_mark> &marks) override
    {
        for (const Print_mark &m : marks) {
            if (m.pixel && m.rgb != black) {  // a font's glyphs are of one colour
                Print_sink::glyph(x, y, text, advance, marks);
                return;
            }
        }
        waiting.push_back({x, y, text, advance, marks_waiting.size(), marks.size()});
        marks_waiting.insert(marks_waiting.end(), marks.begin(), marks.end());
    }

    void next_page() override
    {
        flush();
        cairo_show_page(cr);
    }

    bool close() override
    {
        next_page();
        cairo_surface_finish(surface);
        return cairo_status(cr) == CAIRO_STATUS_SUCCESS && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    }
    std::string destination() const override
    {
        // A name in the working directory, as the dialogs give it, without its "./".
        return path.rfind("./", 0) == 0 ? path.substr(2) : path;
    }
    std::string failure() const override
    {
        const cairo_status_t st = cairo_status(cr) != CAIRO_STATUS_SUCCESS ? cairo_status(cr)
                                                                           : cairo_surface_status(surface);
        return cairo_status_to_string(st);
    }

private:
    struct Dot {
        q_si32 x, y;
    };

    static void set_pen(cairo_t *c)
    {
        cairo_set_line_width(c, 1);
        cairo_set_line_cap(c, CAIRO_LINE_CAP_SQUARE);
    }

    // Generous font extents: the PDF surface clips a run of text to the
    // box they give around each glyph.
    double em_units() const { return 1.0; }
    static Pdf_sink *of(cairo_scaled_font_t *sf)
    {
        return static_cast<Pdf_sink *>(
            cairo_font_face_get_user_data(cairo_scaled_font_get_font_face(sf), &self_key));
    }

    static cairo_status_t init_font(cairo_scaled_font_t *, cairo_t *, cairo_font_extents_t *ext)
    {
        const double room = 64;  // ems: over ten inches
        ext->ascent = ext->descent = ext->max_x_advance = ext->max_y_advance = room;
        ext->height = 2 * room;
        return CAIRO_STATUS_SUCCESS;
    }

    // Draws the marks of one glyph in its own units, as the page would.
    static cairo_status_t render_glyph(cairo_scaled_font_t *sf, unsigned long g, cairo_t *c,
                                       cairo_text_extents_t *ext)
    {
        Pdf_sink *self = of(sf);
        if (!self || g >= self->glyphs.size()) return CAIRO_STATUS_USER_FONT_ERROR;
        const double em = self->em_units();
        // The ink: every mark's dots, and half a unit more around for the
        // square caps of slanted lines.
        double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        bool first = true;
        for (const Print_mark &m : self->glyphs[g].marks) {
            const q_si32 ex = m.pixel ? m.x1 : m.x2, ey = m.pixel ? m.y1 : m.y2;
            const double lx = std::min(m.x1, ex) - 0.5, ly = std::min(m.y1, ey) - 0.5;
            const double hx = std::max(m.x1, ex) + 1.5, hy = std::max(m.y1, ey) + 1.5;
            x1 = first ? lx : std::min(x1, lx);
            y1 = first ? ly : std::min(y1, ly);
            x2 = first ? hx : std::max(x2, hx);
            y2 = first ? hy : std::max(y2, hy);
            first = false;
        }
        ext->x_bearing = x1 / em;
        ext->y_bearing = y1 / em;
        ext->width = (x2 - x1) / em;
        ext->height = (y2 - y1) / em;
        ext->x_advance = self->glyphs[g].advance / em;
        ext->y_advance = 0;
        // The marks in device units again.
        cairo_scale(c, 1 / em, 1 / em);
        set_pen(c);
        bool strokes = false, squares = false;
        for (const Print_mark &m : self->glyphs[g].marks) {
            if (m.pixel || (m.x1 == m.x2 && m.y1 == m.y2)) continue;
            cairo_move_to(c, m.x1 + 0.5, m.y1 + 0.5);
            cairo_line_to(c, m.x2 + 0.5, m.y2 + 0.5);
            strokes = true;
        }
        if (strokes) cairo_stroke(c);
        for (const Print_mark &m : self->glyphs[g].marks) {
            if (!m.pixel && !(m.x1 == m.x2 && m.y1 == m.y2)) continue;
            cairo_rectangle(c, m.x1, m.y1, 1, 1);
            squares = true;
        }
        if (squares) cairo_fill(c);
        return CAIRO_STATUS_SUCCESS;
    }

    // Puts what has gathered on the page: the path's lines stroked once, the
    // dots filled once, the characters shown as one run of text.
    void flush()
    {
        if (lines_pending) cairo_stroke(cr);
        lines_pending = false;
        if (!dots.empty()) {
            for (const Dot &d : dots) cairo_rectangle(cr, d.x, d.y, 1, 1);
            cairo_fill(cr);
            dots.clear();
        }
        if (!waiting.empty()) show_text();
    }

    // The waiting characters as one run of text. A character followed by
    // another on its line advances to it, so that a reader sees the
    // letters of a word side by side, as they are printed.
    void show_text()
    {
        shown.clear();
        clusters.clear();
        utf8.clear();
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            const Waiting &w = waiting[i];
            q_si32 advance = w.advance;
            if (i + 1 < waiting.size() && waiting[i + 1].y == w.y && waiting[i + 1].x > w.x)
                advance = waiting[i + 1].x - w.x;
            const Glyph_view v{w.text, advance, marks_waiting.data() + w.from, w.n};
            auto found = index.find(v);
            unsigned long g;
            if (found != index.end()) {
                g = found->second;
            } else {
                g = glyphs.size();
                glyphs.push_back({w.text, advance, {v.marks, v.marks + v.n}});
                index.emplace(glyphs.back(), g);
            }
            const std::size_t before = utf8.size();
            if (w.text) append_utf8(utf8, w.text);
            shown.push_back({g, double(w.x), double(w.y)});
            clusters.push_back({int(utf8.size() - before), 1});
        }
        cairo_show_text_glyphs(cr, utf8.data(), int(utf8.size()), shown.data(), int(shown.size()), clusters.data(),
                               int(clusters.size()), cairo_text_cluster_flags_t(0));
        waiting.clear();
        marks_waiting.clear();
    }

    static const cairo_user_data_key_t self_key;
    cairo_surface_t *surface;
    cairo_t *cr;
    q_ui16 res;
    std::string path;  // the file written
    bool lines_pending = false;
    std::vector<Dot> dots;
    cairo_font_face_t *font;
    std::vector<Glyph_key> glyphs;  // by glyph index
    std::unordered_map<Glyph_key, unsigned long, Glyph_hash, Glyph_equal> index;
    struct Waiting {  // a character not yet on the page
        q_si32 x, y;
        char32_t text;
        q_si32 advance;
        std::size_t from, n;  // its marks in marks_waiting
    };
    std::vector<Waiting> waiting;
    std::vector<Print_mark> marks_waiting;
    std::vector<cairo_glyph_t> shown;
    std::vector<cairo_text_cluster_t> clusters;
    std::string utf8;
};

const cairo_user_data_key_t Pdf_sink::self_key = {};

}  // namespace

Print_sink *open_pdf_sink(const std::string &path, const char *title, q_ui16 dpi)
{
    if (dpi == 0) return nullptr;
    cairo_surface_t *s = cairo_pdf_surface_create(path.c_str(), a4_width_pt, a4_height_pt);
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        cairo_surface_destroy(s);
        return nullptr;
    }
    if (title) cairo_pdf_surface_set_metadata(s, CAIRO_PDF_METADATA_TITLE, title);
    return new Pdf_sink(s, dpi, path);
}
