// M_win find and replace: the boxes for the pattern and the replacement,
// the question at each match, F5 and Shift+F5, and the short notes in the
// status field.
#include <cstdio>
#include <cstring>
#include "app/main_window.h"
#include "app/main_window_labels.h"
#include "platform/call_trace.h"
#include "platform/scan_codes.h"

namespace {
// Builds the search boxes' caption with the current case setting. snprintf cuts it to 59
// characters and a closing zero.
struct Caption {
    char s[60];
    Caption(bool exact, const char *what)
    {
        std::snprintf(s, sizeof s, " %s    case: %s (Tab)", what, exact ? "exact" : "ignored");
    }
};
}  // namespace

// The length goes along because the stored pattern has no closing zero: box_key copies just its n
// characters.
T_win::Find_request M_win::request() const { return T_win::Find_request{find_what.s, find_what.n, find_exact}; }

void M_win::show_note(const char *text)
{
    // Room for the leading space, 22 characters and the closing zero; a longer note is cut.
    std::snprintf(reinterpret_cast<char *>(note_s), sizeof note_s, " %s", text);
    b[15].set_str(note_s);
    b[15].refresh();
    note_shown = true;
}

void M_win::clear_note()
{
    if (!note_shown) return;
    note_shown = false;
    b[15].set_str(b15_s[0]);
    b[15].refresh();
}

// Repeats the last pattern given; with none yet, tw.find is not called and the Find box opens
// instead.
void M_win::find_step(bool back)
{
    show_status(true);
    const T_win::Find_result r = find_what.n ? tw.find(request(), back) : T_win::Find_result::empty;
    // Ends the Working status before a note is shown: show_status sets the label of b[15] too and
    // would overwrite it. Each call also reverses the button, so the calls must stay in pairs.
    show_status(false);
    if (r == T_win::Find_result::not_found) show_note("Not found");
    if (r == T_win::Find_result::wrapped) show_note("Wrapped");
    if (r == T_win::Find_result::empty) open_box(pop_find);
}

void M_win::open_box(Popup which)
{
    const Caption search(find_exact, which == pop_find ? "Find" : "Replace");
    const char *caption = which == pop_replace_with ? " Replace with" : search.s;
    // The box starts with the text last given, so Enter alone accepts it again.
    const Find_text &t = which == pop_replace_with ? replace_with : find_what;
    box.make(x_max / 4, y_max / 4, x_max - x_max / 4, y_max - y_max / 2, caption, t.s, t.n, true);
    box.refresh();
    flg_menu = 1;
    menu_fun = which;
}

void M_win::box_key(q_ui8 sc)
{
    const Call_trace trace("void M_win::box_key(q_ui8 sc)");
    if (menu_fun == pop_replace_ask) {
        replace_key(sc);
        return;
    }
    // Typing in a box: the modifiers are polled as for the text, so Shift
    // and the layout switch work here too.
    key_test(0);
    if (sc == sc_capslock) {
        flg_shift ^= 1;
        bh[0].reverse();
        return;
    }
    const q_ui16 r = box.inp(sc, typed_char(sc));
    if (r == Q_text_box::esc) {
        close_popup();
        refresh();
    } else if (r == Q_text_box::tab && menu_fun != pop_replace_with) {
        find_exact = !find_exact;
        box.set_caption(Caption(find_exact, menu_fun == pop_find ? "Find" : "Replace").s);
        box.refresh();
    } else if (r == Q_text_box::enter) {
        // Kept because close_popup zeroes menu_fun, and the choices below still need to know which
        // box was answered.
        const q_ui16 which = menu_fun;
        // An empty replacement is accepted.
        if (which != pop_replace_with && box.size() == 0) return;  // nothing to look for: the box stays
        Find_text &t = which == pop_replace_with ? replace_with : find_what;
        t.n = box.size();
        std::memcpy(t.s, box.text(), t.n);
        // The search waits until the second box is answered too.
        if (which == pop_replace_what) {
            open_box(pop_replace_with);
            return;
        }
        close_popup();
        show_status(true);
        const T_win::Find_result fr = which == pop_find ? tw.find_first(request()) : tw.replace_first(request());
        show_status(false);
        if (fr == T_win::Find_result::not_found) show_note("Not found");
        if (fr == T_win::Find_result::wrapped) show_note("Wrapped");
        refresh();
        // Asked after the refresh, so that the question is drawn over the repainted text.
        if (which == pop_replace_with && fr == T_win::Find_result::found) ask_replace();
    }
}

void M_win::ask_replace()
{
    // The question stands in the half of the screen away from the match.
    const q_ui16 h = y_max / 8,
                 top = tw.cursor_y() < y_max / 2 ? q_ui16(y_max - y_max / 4 - h) : q_ui16(y_max / 4);
    // With y_max 800 the box is 100 high: from 500 to 600 for a cursor above 400, otherwise from
    // 200 to 300.
    box.make(x_max / 8, top, x_max - x_max / 8, q_ui16(top + h), " Replace?   Y-yes   N-no   A-all   Esc-stop",
             nullptr, 0, false);
    box.refresh();
    flg_menu = 1;
    menu_fun = pop_replace_ask;
}

// Goes by scan codes, so the answers work in either layout; other keys leave the question open.
void M_win::replace_key(q_ui8 sc)
{
    if (sc == sc_y || sc == sc_n) {
        show_status(true);
        // Y and N both move on to the next match; the last argument says whether the present one
        // is replaced.
        const T_win::Find_result r = tw.replace_next(replace_with.s, replace_with.n, sc == sc_y);
        show_status(false);
        if (r == T_win::Find_result::found) {
            refresh();
            ask_replace();
        } else {
            end_replace();
        }
    } else if (sc == sc_a) {
        show_status(true);
        tw.replace_rest(replace_with.s, replace_with.n);
        show_status(false);
        end_replace();
    } else if (sc == sc_esc) {
        end_replace();
    }
}

void M_win::end_replace()
{
    close_popup();
    char s[20];
    // Ten digits fit: "4294967295 replaced" is 19 characters and the closing zero.
    std::snprintf(s, sizeof s, "%lu replaced", static_cast<unsigned long>(tw.replaced()));
    show_note(s);
    refresh();
}
