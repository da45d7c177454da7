/*
 * Lays out, draws and drives a box with a scrolling list, a one-line text field and OK and Cancel
 * buttons. Drawing and clicking both take their rectangles from the same layout, so what is hit is
 * what was painted. Keys, text and clicks change the selection, the field and two flags: whether
 * the last choice came from the list, which goes along with Enter or OK, and whether the field's
 * text is marked for replacement. Handlers return true to carry on and false on Esc or Cancel;
 * while a replace question is open, keys and clicks only answer it.
 */
#include "widgets/chooser_box.h"
#include <algorithm>
#include <utility>
#include "graphics/graphics.h"
#include "platform/keyboard.h"
#include "platform/unicode_pages.h"
#include "platform/scan_codes.h"

namespace {
const q_ui16 row_h = 18, cell_w = 10;

bool inside(const Coord &r, q_ui16 x, q_ui16 y) { return r.in(x, y) != 0; }
}  // namespace

Chooser_box::Chooser_box(std::string title_text) : title(std::move(title_text)) {}

// Centres the box, leaving margins on a small screen and stopping at 600 by 420 on a large one: w
// = 800 gives bw = 600, so x runs from 100 to 699. The lower limits of 60 and 120 win over the
// screen size, and the corner then stays at 0 instead of going negative.
Coord Chooser_box::place(q_ui16 w, q_ui16 h) const
{
    const int bw = std::max(60, std::min(w - 16, 600)), bh = std::max(120, std::min(h - 40, 420));
    const int x1 = std::max(0, (w - bw) / 2), y1 = std::max(0, (h - bh) / 2);
    return Coord(q_ui16(x1), q_ui16(y1), q_ui16(x1 + bw - 1), q_ui16(y1 + bh - 1));
}

// Worked out afresh from area on each call, so nothing here goes stale when the box moves. The max
// and min calls keep a tiny box from yielding inverted rectangles or zero rows.
Chooser_box::Frame Chooser_box::frame() const
{
    Frame f;
    const int x1 = area.x1, y1 = area.y1, x2 = area.x2, y2 = area.y2;
    f.info_y = q_ui16(y1 + 26);
    const int list_top = y1 + 46, list_bottom = std::max(list_top + row_h + 4, y2 - 100);
    f.list = Coord(q_ui16(x1 + 6), q_ui16(list_top), q_ui16(x2 - 6), q_ui16(list_bottom));
    // With y1 = 0 and y2 = 419 the list runs from 46 to 319, and 270 / 18 gives 15 rows.
    f.n_rows = q_ui16(std::max(1, (list_bottom - list_top - 3) / row_h));
    f.n_cells = q_ui16(std::max(1, (x2 - x1 - 16) / cell_w));
    f.info2_y = q_ui16(list_bottom + 4);
    const int field_x = x1 + 8 + cell_w * int(field_caption.size() + 1);
    f.field = Coord(q_ui16(std::min(field_x, x2 - 20)), q_ui16(list_bottom + 24), q_ui16(x2 - 6),
                    q_ui16(list_bottom + 46));
    f.note_y = q_ui16(list_bottom + 50);
    f.ok = Coord(q_ui16(std::max(x1 + 2, x2 - 150)), q_ui16(y2 - 26), q_ui16(std::max(x1 + 4, x2 - 84)),
                 q_ui16(y2 - 4));
    f.cancel = Coord(q_ui16(std::max(x1 + 6, x2 - 78)), q_ui16(y2 - 26), q_ui16(x2 - 6), q_ui16(y2 - 4));
    return f;
}

void Chooser_box::draw()
{
    using namespace box_look;
    const Frame f = frame();
    panel(area, face);
    label(Coord(area.x1 + 2, area.y1 + 2, area.x2 - 2, area.y1 + 22), title_face, title_ink,
          (" " + title).c_str());
    cells(area.x1 + 8, f.info_y, info, f.n_cells, ink);
    panel(f.list, face);
    // Scrolls just far enough to show the selection. The movement code changes only sel, so top
    // settles here, and click relies on it to turn a pixel into a row.
    if (sel < top) top = sel;
    if (sel >= top + f.n_rows) top = sel - f.n_rows + 1;
    const q_ui16 row_cells = q_ui16(std::max(1, (f.list.x2 - f.list.x1 - 4) / cell_w));
    for (int i = 0; i < f.n_rows && top + i < int(rows.size()); ++i) {
        const q_ui16 y = q_ui16(f.list.y1 + 2 + row_h * i);
        const bool hi = top + i == sel;
        if (hi) {
            draw_set_col_rgb(field_face);
            kvd(f.list.x1 + 1, y, f.list.x2, q_ui16(y + row_h - 1));
        }
        cells(f.list.x1 + 2, y, rows[top + i], row_cells, hi ? field_ink : ink);
    }
    cells(area.x1 + 8, f.info2_y, info2, f.n_cells, ink);
    cells(area.x1 + 8, q_ui16(f.field.y1 + 2), field_caption, f.n_cells, ink);
    panel(f.field, field_face);
    // One cell is held back for the cursor drawn after the text.
    const q_ui16 field_cells = q_ui16(std::max(1, (f.field.x2 - f.field.x1 - 4) / cell_w - 1));
    // The end of a long name stays in view, where the typing goes on.
    std::string shown = field;
    while (shown.size() > field_cells) {
        // Cuts a whole UTF-8 character at a time: the lead byte, then its continuation bytes, so
        // the text never starts in mid-character.
        std::size_t cut = 1;
        while (cut < shown.size() && (static_cast<unsigned char>(shown[cut]) & 0xC0) == 0x80) ++cut;
        shown.erase(0, cut);
    }
    // Marked text gets a bar exactly n cells wide, with the cursor drawn separately just past it:
    // three characters cover x1 + 2 to x1 + 31, and the cursor starts at x1 + 32.
    if (marked && !shown.empty()) {
        std::size_t n = 0;  // characters, a cell each
        for (unsigned char c : shown) n += (c & 0xC0) != 0x80;
        draw_set_col_rgb(title_face);
        kvd(f.field.x1 + 2, f.field.y1 + 2, q_ui16(f.field.x1 + 1 + cell_w * n), q_ui16(f.field.y1 + 1 + row_h));
        cells(f.field.x1 + 2, q_ui16(f.field.y1 + 2), shown, q_ui16(field_cells), title_ink);
        cells(q_ui16(f.field.x1 + 2 + cell_w * n), q_ui16(f.field.y1 + 2), "_", 1, field_ink);
    } else {
        cells(f.field.x1 + 2, q_ui16(f.field.y1 + 2), shown + "_", q_ui16(field_cells + 1), field_ink);
    }
    cells(area.x1 + 8, f.note_y, note, f.n_cells, title_ink);
    label(f.ok, field_face, field_ink, " OK");
    label(f.cancel, field_face, field_ink, " Cancel");
}

// Only puts the question; the next Enter or OK goes on to finish, and Esc or Cancel withdraws it
// with the box still open.
bool Chooser_box::ask_replace(const std::string &name)
{
    note = "\"" + name + "\" exists. Replace it? Enter: yes, Esc: no";
    asking = true;
    return true;
}

// An empty list must be caught first, since clamp needs its upper bound not to be below the lower
// one.
void Chooser_box::select(int row) { sel = rows.empty() ? 0 : std::clamp(row, 0, int(rows.size()) - 1); }

bool Chooser_box::move_by(int d)
{
    select(sel + d);
    from_list = true;
    moved();
    return true;
}

void Chooser_box::pop_char()
{
    // Takes bytes off the end until a lead byte has gone: for a two-byte letter the continuation
    // byte goes first, then the lead byte ends the loop.
    while (!field.empty()) {
        const unsigned char c = static_cast<unsigned char>(field.back());
        field.pop_back();
        if ((c & 0xC0) != 0x80) break;  // the first byte of a UTF-8 character
    }
}

bool Chooser_box::key(q_ui8 sc, bool shift)
{
    if (asking) {
        if (sc == sc_enter) return finish();
        if (sc == sc_esc) {
            asking = false;
            note.clear();
        }
        return true;
    }
    // A page is one row short of the view, so a row stays in sight as a landmark; at least 1, or a
    // one-row list would not move.
    const int page = std::max<int>(1, frame().n_rows - 1);
    note.clear();
    // The mark is dropped by default, and the cases that should keep it put it back.
    const bool was_marked = std::exchange(marked, false);
    switch (sc) {
    case sc_esc: return false;
    case sc_enter: return enter(from_list);
    // Up and down the list the mark stays as it was.
    case sc_up: marked = was_marked; return move_by(-1);
    case sc_down: marked = was_marked; return move_by(1);
    case sc_page_up: marked = was_marked; return move_by(-page);
    case sc_page_down: marked = was_marked; return move_by(page);
    // A step of the whole list's length overshoots on purpose; select clamps it to the first or
    // last row.
    case sc_home: return move_by(-int(rows.size()));
    case sc_end: return move_by(int(rows.size()));
    case sc_left:
    case sc_right: return true;
    case sc_backspace:
        if (field.empty()) return back_on_empty();
        if (was_marked)
            field.clear();
        else
            pop_char();
        from_list = false;
        return true;
    default: {
        // Typed in the editor's layout (Russian too), kept as UTF-8.
        const q_ui8 c = box_key_char(sc, shift);
        marked = was_marked;  // typing decides; a key that types nothing changes nothing
        if (c >= ' ') type_in(page_to_utf8(page_cp866, &c, 1));
        return true;
    }
    }
}

bool Chooser_box::text(char32_t u, q_ui8 sc, bool shift)
{
    note.clear();
    // The editor's own Russian switch turns a Latin key into its letter,
    // as in the text; a letter the system gives as Cyrillic stays.
    const q_ui8 k = sc ? box_key_char(sc, shift) : 0;
    // The layout's letter is used only where it differs from the plain US one and the system has
    // not already supplied a Cyrillic character. With no scan code, k is 0 and u is taken as it
    // came.
    if (k >= ' ' && k != us_key_char(sc, shift) && !(u >= 0x400 && u <= 0x4FF))
        type_in(page_to_utf8(page_cp866, &k, 1));
    else
        type_in(utf8_of_char(u));
    return true;
}

void Chooser_box::type_in(const std::string &utf8)
{
    // The first character typed over a marked field replaces all of it; later ones append.
    if (std::exchange(marked, false)) field.clear();
    field += utf8;
    from_list = false;
}

bool Chooser_box::click(q_ui16 x, q_ui16 y)
{
    const Frame f = frame();
    if (asking) {
        if (inside(f.ok, x, y)) return finish();
        if (inside(f.cancel, x, y)) {
            asking = false;
            note.clear();
        }
        return true;
    }
    note.clear();
    if (inside(f.field, x, y)) marked = false;
    if (inside(f.ok, x, y)) return enter(from_list);
    if (inside(f.cancel, x, y)) return false;
    // The two pixels above the first row are excluded so the subtraction below cannot go negative.
    // With the list at y1 = 46, a click at y = 70 gives 22 / 18 = 1, the second visible row.
    if (inside(f.list, x, y) && y >= f.list.y1 + 2) {
        const int row = top + (y - f.list.y1 - 2) / row_h;
        if (row >= int(rows.size())) return true;
        // A second click on a row already chosen from the list enters it. After typing, from_list
        // is false, so the first click on that row only selects it again.
        if (row == sel && from_list) return enter(true);
        select(row);
        from_list = true;
        moved();
    }
    return true;
}
