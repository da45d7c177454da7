/*
 * Lays out a list of key rows in a fixed rectangle and shows them a page at a time, driven by scan
 * codes. Layout is worked out afresh from area, rows and page, so the title height and row pitch
 * decide how many rows fit. open and refresh first copy the screen into under and then draw; a
 * page turn only draws; closing puts the copy back.
 */
#include "widgets/help_screen.h"
#include <cmath>
#include <cstdio>
#include <utility>
#include "fonts/builtin_fonts.h"
#include "fonts/text_output.h"
#include "graphics/graphics.h"
#include "platform/scan_codes.h"
#include "widgets/button.h"

namespace {
// The text window's colours: background, frame, text; the buttons' for the title.
const Col_rgb face(0, 102, 153), frame(200, 200, 200), text(60, 250, 60), heading(90, 150, 210);
const Col_rgb title_face(90, 150, 210), title_ink(0, 0, 0);

q_ui16 title_h(const Coord &a) { return q_ui16(a.y2 - a.y1 > 200 ? 20 : 14); }
// Row pitch: about 36 rows on the area's height, never below 11 pixels.
q_ui16 pitch(const Coord &a) { return q_ui16((a.y2 - a.y1) / 36 > 11 ? (a.y2 - a.y1) / 36 : 11); }

void put(q_ui16 x, q_ui16 y, const char *s, Col_rgb c)
{
    draw_set_col_rgb(c);
    out_txt(x, y, reinterpret_cast<q_pchr>(const_cast<char *>(s)));
}
}  // namespace

void Help_screen::open(const Coord &a, std::vector<Row> r)
{
    area = a;
    rows = std::move(r);
    page = 0;
    refresh();
}

// Rounds down what is left below the title and an 8-pixel allowance: a height of 720 gives a pitch
// of 20 and a title of 20, so 692 / 20 is 34 rows. The floor of 1 keeps pages() from dividing by
// zero on a tiny area.
q_ui16 Help_screen::per_page() const
{
    const int n = (area.y2 - area.y1 - title_h(area) - 8) / pitch(area);
    return q_ui16(n > 1 ? n : 1);
}

q_ui16 Help_screen::pages() const { return q_ui16((rows.size() + per_page() - 1) / per_page()); }

void Help_screen::save_under()
{
    under.assign(image_size(area.x1, area.y1, q_ui16(area.x2 + 1), q_ui16(area.y2 + 1)), 0);
    get_image(area.x1, area.y1, q_ui16(area.x2 + 1), q_ui16(area.y2 + 1), under.data());
}

// The copy is taken before drawing, so call this only when the help is not on the screen;
// otherwise the help itself would be saved and put back at closing.
void Help_screen::refresh()
{
    save_under();
    draw();
}

void Help_screen::draw()
{
    draw_set_col_rgb(face);
    kvd(area.x1, area.y1, q_ui16(area.x2 + 1), area.y2);
    draw_set_col_rgb(frame);
    draw_move_to(area.x1, area.y1);
    draw_box(area.x2, area.y2);

    char title[100];
    std::snprintf(title, sizeof title, " Help   page %u of %u   PgUp / PgDn: pages   Esc / F1: close",
                  unsigned(page + 1), unsigned(pages()));
    Button t(q_ui16(area.x1 + 2), q_ui16(area.y1 + 2), q_ui16(area.x2 - 2), q_ui16(area.y1 + title_h(area)),
             title_face, title_ink, reinterpret_cast<q_pchr>(title));
    // Not stretched wider than the letters are high on a wide screen.
    q_fl64 mx, my;
    t.get_mas(mx, my);
    if (mx > std::ceil(my)) t.set_mas(std::ceil(my), my);
    t.refresh();

    const q_ui16 p = pitch(area), key_x = q_ui16(area.x1 + 12),
                 what_x = q_ui16(area.x1 + (area.x2 - area.x1) * 2 / 5);
    const q_fl64 scale = p / 9.0;
    // The rows switch the current font to f_litt, so the font in use before is remembered and made
    // active again at the end.
    Font_chr *old = Font_chr::p_chr;
    f_litt.set_active();
    f_litt.set_scale(scale, scale);
    q_ui16 y = q_ui16(area.y1 + title_h(area) + 6);
    for (std::size_t i = std::size_t(page) * per_page(); i < rows.size() && i < std::size_t(page + 1) * per_page();
         ++i, y = q_ui16(y + p)) {
        if (!rows[i].keys) {
            put(q_ui16(area.x1 + 6), y, rows[i].what, heading);
        } else {
            put(key_x, y, rows[i].keys, frame);
            put(what_x, y, rows[i].what, text);
        }
    }
    if (old) old->set_active();
}

bool Help_screen::key(q_ui8 sc)
{
    if (sc == sc_esc || sc == sc_f1) {
        if (!under.empty()) put_image(area.x1, area.y1, under.data(), 0);
        under.clear();
        return false;
    }
    const q_ui16 old = page;
    if (sc == sc_page_down && page + 1 < pages()) ++page;
    if (sc == sc_page_up && page > 0) --page;
    // This is draw and not refresh because the old page is still on the screen and must not be
    // saved as the picture under it.
    if (page != old) draw();
    return true;
}
