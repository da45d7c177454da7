#include "hosts/pdf/pdf_sink.h"
#include <cairo-pdf.h>
#include <cairo.h>

namespace {

// A4 in points (1/72 inch), so every resolution prints the same size.
const double a4_width_pt = 210 / 25.4 * 72, a4_height_pt = 297 / 25.4 * 72;

// Every page is drawn in device units of the job's resolution: one unit is
// one printer dot. Lines are stroked one unit wide and square-capped, so a
// line covers the dots of both its end points; a pixel is a one-unit square.
class Pdf_sink : public Print_sink {
public:
    Pdf_sink(cairo_surface_t *s, q_ui16 dpi) : surface(s), cr(cairo_create(s)), res(dpi)
    {
        cairo_scale(cr, 72.0 / res, 72.0 / res);
        cairo_set_line_width(cr, 1);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_SQUARE);
        cairo_set_source_rgb(cr, 0, 0, 0);
    }
    ~Pdf_sink() override
    {
        cairo_destroy(cr);
        cairo_surface_destroy(surface);
    }

    q_ui16 dpi() const override { return res; }
    q_ui32 page_width() const override { return q_ui32(a4_width_pt / 72 * res); }
    q_ui32 page_height() const override { return q_ui32(a4_height_pt / 72 * res); }

    void line(q_si32 x1, q_si32 y1, q_si32 x2, q_si32 y2) override
    {
        if (x1 == x2 && y1 == y2) {
            cairo_rectangle(cr, x1, y1, 1, 1);
            cairo_fill(cr);
            return;
        }
        // Lines gather into one path until something else is drawn.
        cairo_move_to(cr, x1 + 0.5, y1 + 0.5);
        cairo_line_to(cr, x2 + 0.5, y2 + 0.5);
        lines_pending = true;
    }

    void pixel(q_si32 x, q_si32 y, q_ui32 rgb) override
    {
        stroke_lines();
        cairo_set_source_rgb(cr, (rgb >> 16 & 0xFF) / 255.0, (rgb >> 8 & 0xFF) / 255.0, (rgb & 0xFF) / 255.0);
        cairo_rectangle(cr, x, y, 1, 1);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 0, 0, 0);
    }

    void next_page() override
    {
        stroke_lines();
        cairo_show_page(cr);
    }

    bool close() override
    {
        next_page();
        cairo_surface_finish(surface);
        return cairo_status(cr) == CAIRO_STATUS_SUCCESS && cairo_surface_status(surface) == CAIRO_STATUS_SUCCESS;
    }

private:
    void stroke_lines()
    {
        if (!lines_pending) return;
        cairo_stroke(cr);
        lines_pending = false;
    }

    cairo_surface_t *surface;
    cairo_t *cr;
    q_ui16 res;
    bool lines_pending = false;
};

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
    return new Pdf_sink(s, dpi);
}
