// M_win input: key routing by the command table, the modifier poll and language switch,
// clicks on the buttons, the print menus and the go-to-line dialog.
#include "app/main_window.h"
#include "app/main_window_labels.h"
#include "platform/call_trace.h"
#include "platform/code_tables.h"
#include "platform/file_dialog.h"
#include "platform/keyboard.h"
#include "platform/messages.h"
#include "platform/scan_codes.h"
#include "platform/unicode_pages.h"

namespace {
const q_ui8 flg_lang_select_w95 = 0x84;  // Shift+Alt
q_ui8 flg_lang_select = 0xC0;            // both Shift keys
q_ui32 m00_n = 0;                        // item chosen in the print-font menu

// The character a key types: the code table's, and for the keypad's
// arithmetic keys the sign printed on them. 0 when the key types nothing.
q_ui8 key_char(q_ui8 sc, bool shift)
{
    switch (sc) {
    case sc_kp_multiply: return '*';
    case sc_kp_minus: return '-';
    case sc_kp_plus: return '+';
    default: return us_key_char(sc, shift);
    }
}
}  // namespace

void M_win::key(q_ui8 sc, q_ui8 c, bool char_follows)
{
    const Call_trace trace("void M_win::key(q_ui8 sc,q_ui8 c)");
    (void)c;
    // A key's characters come right after its down message; any other key
    // message (Alt let go after Alt with keypad digits) ends them.
    drop_chars = char_follows;
    if (flg_menu) {
        // The modifier buttons follow the keys while a box or menu is open
        // (Ctrl+P opens one with Ctrl still held).
        if (is_modifier_key(sc)) key_test(0);
        if (char_follows && box_takes_chars()) {
            key_test(0);
            drop_chars = false;  // the character goes into the box
        } else if (menu_fun >= pop_find && menu_fun <= pop_replace_ask) {
            box_key(sc);
        } else if (menu_fun == pop_help) {
            help_key(sc);
        } else {
            menu_choice(sc, 0);
        }
        return;
    }
    key_test(0);
    // Letting go of Ctrl after Ctrl+0 must not take its note away.
    if (!is_modifier_key(sc)) clear_note();
    // The system's character types, also with AltGr (Ctrl and Alt held):
    // the key is no command then.
    if (char_follows && !buttons_on()) {
        drop_chars = false;
        return;
    }
    const Command *row = command_for(sc, mods_of(flg_shift, flg_cntrl, flg_alt), tw.flg_shift_key != 0);
    if (row && row->route == Cmd_route::box) {
        run_command(*row, flg_shift, flg_cntrl, flg_alt);
        return;
    }
    // With several texts the exit keys act on all of them.
    if (row && row->action == Cmd_action::exit && texts.size() > 1) {
        exit_key(row->sc);
        return;
    }
    // A row that goes by the Shift key itself hands that on, not Caps Lock's.
    const q_ui8 shift = row && !row->caps_shifts ? tw.flg_shift_key : flg_shift;
    if (is_modifier_key(sc)) {
        // modifiers: the poll above was all they ask for
    } else if (sc == sc_capslock) {
        flg_shift ^= 1;
        bh[0].reverse();
    } else if (route_of(sc) == Cmd_route::plain) {
        tw.in_upr_chr(sc, shift, flg_cntrl, flg_alt);
    } else if (route_of(sc) == Cmd_route::slow || flg_cntrl || flg_alt) {
        send_key(sc, shift, flg_cntrl, flg_alt, true);
    } else {
        const q_ui8 cc = key_char(sc, flg_shift & 1);
        // Backspace and Delete act by their scan codes; other keys without
        // a character (Num Lock, keypad 5, ...) would insert a 0 byte.
        if (cc != 0 || sc == sc_backspace || sc == sc_delete) tw.in_chr(sc, cc);
    }
}

void M_win::typed(char32_t u, q_ui8 sc)
{
    const Call_trace trace("void M_win::typed(char32_t u,q_ui8 sc)");
    if (drop_chars) return;
    // The own switch on Russian types the Russian letter of the physical
    // key, as on the US layout; a letter the system gives as Cyrillic
    // already is typed as it is.
    const q_ui8 k = sc == sc_delete || sc == sc_backspace ? 0 : key_char(sc, flg_shift & 1);
    const bool by_key = tw.flg_lang == 1 && k && !(u >= 0x400 && u <= 0x4FF);
    if (flg_menu) {
        // The boxes hold display characters.
        const q_ui8 c = by_key ? Q_code::eng_to_rus(k) : page_byte(page_cp866, u);
        if (box_takes_chars() && c) box.inp(0, c);
        return;
    }
    clear_note();
    const q_ui8 code_before = tw.flg_code;
    if (by_key)
        tw.in_chr(sc, k);
    else
        tw.in_unicode(u);
    if (const char *n = tw.take_note()) show_note(n);
    if (tw.flg_code != code_before) view_code();
}

bool M_win::box_takes_chars() const
{
    return flg_menu == 1 && (menu_fun == pop_find || menu_fun == pop_replace_what || menu_fun == pop_replace_with);
}

bool M_win::buttons_on() const
{
    return shift_button || flg_cntrl != ((flg_upr & 0x10) != 0) || flg_alt != ((flg_upr & 0x04) != 0);
}

q_ui8 M_win::layout_char(q_ui8 sc, bool shift) const
{
    const q_ui8 c = key_char(sc, shift);
    return tw.flg_lang == 1 ? Q_code::eng_to_rus(c) : c;
}

q_ui8 M_win::typed_char(q_ui8 sc) const { return flg_cntrl || flg_alt ? 0 : layout_char(sc, flg_shift & 1); }

q_ui8 M_win::box_typed(q_ui8 sc, bool shift) { return mwin.layout_char(sc, shift); }

void M_win::send_key(q_ui8 sc, q_ui8 shift, q_ui8 cntrl, q_ui8 alt, bool status)
{
    const q_ui8 code_before = tw.flg_code;
    if (status) show_status(true);
    tw.in_upr_chr(sc, shift, cntrl, alt);
    if (status) show_status(false);
    // A question or dialog that was open took the modifier keys' releases:
    // the buttons show the keys as they are now.
    key_test(0);
    if (const char *n = tw.take_note()) show_note(n);
    // Converting the whole text (Ctrl+1 to Ctrl+4), or loading a UTF-8
    // file, moves it to another code page: the button must follow.
    if (tw.flg_code != code_before) view_code();
}

void M_win::key_test(q_ui8 flg)
{
    const Call_trace trace("void M_win::key_test(q_ui8 flg)");
    (void)flg;
    const q_ui8 ic = flg_lang_select != flg_lang_select_w95 ? 1 : 0;
    q_ui8 c = q_ui8(0x80 * test_key(sc_lshift, ic) + 0x10 * test_key(sc_ctrl, 0) + 0x04 * test_key(sc_alt, 0));
    if (ic) c |= q_ui8(0x40 * test_key(sc_rshift, ic));
    tw.flg_shift_key = (c & 0xC0) ? 1 : 0;
    const q_ui8 cc = c ^ flg_upr;
    if (cc) {
        if (cc & 0x80) {
            flg_upr ^= 0x80;
            flg_shift ^= 1;
            bh[0].reverse();
        }
        if (ic && (cc & 0x40)) {
            flg_upr ^= 0x40;
            flg_shift ^= 1;
            bh[0].reverse();
        }
        if (cc & 0x10) {
            flg_upr ^= 0x10;
            flg_cntrl ^= 1;
            bh[1].reverse();
        }
        if (cc & 0x04) {
            flg_upr ^= 0x04;
            flg_alt ^= 1;
            bh[2].reverse();
        }
        if ((flg_upr & flg_lang_select) == flg_lang_select) switch_lang();
    }
}

void M_win::switch_lang()
{
    tw.flg_lang = q_ui8(tw.flg_lang + 1);
    if (tw.flg_lang == 1) {
        b[12].set_str(b12_s[1]);
    } else {
        tw.flg_lang = 0;
        b[12].set_str(b12_s[0]);
    }
    b[12].refresh();
}

void M_win::view_code()
{
    b[13].set_str(b13_s[tw.flg_code < 5 ? tw.flg_code : 0]);
    b[13].refresh();
}

void M_win::show_status(bool working)
{
    b[15].set_str(b15_s[working ? 1 : 0]);
    b[15].reverse();
}

void M_win::repaint_screen()
{
    view_hs();
    refresh();
}

void M_win::turn_page()
{
    // A UTF-8 text's page is the editor's: other bytes would garble the save.
    if (const char *n = tw.note_for_page_button()) {
        show_note(n);
        return;
    }
    tw.flg_code = q_ui8(tw.flg_code + 1);
    if (tw.flg_code > 3) tw.flg_code = 0;
    view_code();
    tw.refresh();
}

void M_win::close_popup()
{
    flg_menu = 0;
    menu_fun = 0;
}

void M_win::mouse(q_ui16 mx, q_ui16 my, q_ui8 k)
{
    const Call_trace trace("void M_win::mouse(q_ui16 mx,q_ui16 my,q_ui8 k)");
    const q_ui8 code_before = tw.flg_code;
    if (flg_menu) {
        menu_choice(mx, my);
    } else if (tw.in(mx, my)) {
        tw.in_mouse(mx, my, k);
        if (k == 3) tw.paste_selection();  // the middle button
        if (k == 2) suggest_if_marked();
    } else {
        int hit = -1;
        for (int i = 0; i < 32 && hit < 0; ++i)
            if ((i < 17 ? b[i] : bh[i - 17]).in(mx, my)) hit = i;
        switch (hit) {
        case 2: tw.in_upr_chr(sc_f2, flg_shift, flg_cntrl, flg_alt); break;
        case 3: tw.in_upr_chr(sc_f3, flg_shift, flg_cntrl, flg_alt); break;
        case 4: tw.in_upr_chr(sc_f11, flg_shift, flg_cntrl, flg_alt); break;
        case 5: tw.in_upr_chr(sc_f12, flg_shift, flg_cntrl, flg_alt); break;
        case 0:
        case 1: open_command_menu(); break;
        case 6: open_print_menu(); break;
        case 8: open_box(pop_find); break;
        case 9: open_box(pop_replace_what); break;
        case 7: repaint_screen(); break;
        case 10: tw.undo(); break;
        case 11: tw.redo(); break;
        case 12: switch_lang(); break;
        case 13: turn_page(); break;
        case 16: flg_au ^= 1; break;
        case 17:
            shift_button ^= 1;
            flg_shift ^= 1;
            bh[0].reverse();
            break;
        case 18:
            flg_cntrl ^= 1;
            bh[1].reverse();
            break;
        case 19:
            flg_alt ^= 1;
            bh[2].reverse();
            break;
        default:
            if (hit >= 20) label_click(q_ui8(hit - 20));
            break;  // also the clock and the status
        }
    }
    // A loaded UTF-8 file brings its own page, an undone conversion the old one.
    if (tw.flg_code != code_before) view_code();
    key_test(0);
}

void M_win::menu_choice(q_ui16 x, q_ui16 y)
{
    const Call_trace trace("void M_win::menu_choice(q_ui16 x,q_ui16 y)");
    if (flg_menu != 1) {
        close_popup();
    } else if ((menu_fun >= pop_find && menu_fun <= pop_replace_ask) || menu_fun == pop_help) {
        // Clicks do nothing in the boxes and the help, as in the go-to-line
        // dialog; the language button still switches the layout for typing.
        if (menu_fun != pop_help && y != 0 && b[12].in(x, y)) switch_lang();
    } else if (menu_fun == 4) {
        if (y == 0) {
            const q_ui32 nn = alt_f8.inp(q_ui8(x), 0);
            if (nn != 0) {
                if (nn != 0xFFFFFFFFu) tw.in_command(241, nullptr, nn, 0, 0, 0, 0);
                close_popup();
                refresh();
            }
        }
    } else {
        const q_ui16 i = menu.choice(x, y);
        if (i == 0xFFFF) {
            // Esc in a group's menu goes back to the groups.
            const bool back = menu_fun == pop_command_group;
            close_popup();
            if (back) open_command_menu();
        } else if (i != 0) {
            flg_menu = 2;
            if (menu_fun == 1) {
                m00_n = i;
                close_popup();
                if (menu.make(x_max / 4, y_max / 4, x_max - x_max / 4, y_max - y_max / 4, 7, pmn02,
                              Col_rgb(0, 0, 0), Col_rgb(0, 0, 0)) < 2) {
                    menu.refresh();
                    flg_menu = 1;
                    menu_fun = 2;
                }
            } else if (menu_fun == 2) {
                show_status(true);
                tw.in_command(240, nullptr, m00_n, i, 0, 0, 0);
                show_status(false);
                close_popup();
            } else if (menu_fun == pop_command_menu) {
                close_popup();
                open_group_menu(Menu_group(i));
            } else if (menu_fun == pop_command_group) {
                close_popup();
                menu_chosen(i);
            } else if (menu_fun == pop_texts) {
                close_popup();
                show_text(popup_first + i - 1u);
            } else if (menu_fun == pop_recent) {
                close_popup();
                recent_chosen(i - 1u);
            } else if (menu_fun == pop_suggest) {
                close_popup();
                suggestion_chosen(i - 1u);
            } else {
                close_popup();
            }
        }
    }
}

void M_win::wheel(int delta, bool sideways, bool shift, bool ctrl)
{
    const Call_trace trace("void M_win::wheel(int delta,bool sideways,bool shift,bool ctrl)");
    if (flg_menu || ctrl) return;  // with Ctrl the wheel zooms, in the host
    // Shift turns the wheel sideways, away from the user to the left.
    const bool across = sideways || shift;
    int &rest = wheel_rest[across ? 1 : 0];
    rest += sideways ? delta : -delta;  // now positive down or to the right
    const int notches = rest / wheel_notch;
    rest -= notches * wheel_notch;
    if (notches == 0) return;
    const int lines = 3 * notches;
    tw.scroll_view(across ? 0 : lines, across ? lines : 0);
}

bool M_win::drag(q_ui16 x1, q_ui16 y1, q_ui16 x2, q_ui16 y2)
{
    const Call_trace trace("bool M_win::drag(q_ui16 x1,q_ui16 y1,q_ui16 x2,q_ui16 y2)");
    drag_shown = false;
    if (flg_menu) return false;
    // The physical Shift key, whatever Caps Lock or the Shift button say.
    if (!tw.in_drag(x1, y1, x2, y2, test_key(sc_lshift, 0) != 0)) return false;
    tw.offer_block();
    key_test(0);
    return true;
}

void M_win::drag_move(q_ui16 x1, q_ui16 y1, q_ui16 x2, q_ui16 y2)
{
    const Call_trace trace("void M_win::drag_move(q_ui16 x1,q_ui16 y1,q_ui16 x2,q_ui16 y2)");
    if (flg_menu) return;
    if (tw.in_drag(x1, y1, x2, y2, test_key(sc_lshift, 0) != 0)) {
        drag_shown = true;
    } else if (drag_shown && tw.text_area().in(x2, y2)) {
        // Back in the cell it started from: no block, as a click marks none.
        drag_shown = false;
        tw.in_upr_chr(sc_f9, 0, 1, 0);
    }
}

void M_win::close_request()
{
    const Call_trace trace("void M_win::close_request(void)");
    if (all_may_close()) q_exit();
}

void M_win::set_lang_w95()
{
    const Call_trace trace("void M_win::set_lang_w95(void)");
    flg_lang_select = flg_lang_select_w95;
}

void M_win::in_command(q_ui8 code, void *p, q_ui32, q_ui32, q_ui32, q_ui32, q_ui32)
{
    const Call_trace trace("void M_win::in_command(q_ui8 code,void *p,q_ui32 n1,"
                           "q_ui32 n2,q_ui32 n3,q_ui32 n4,q_ui32 n5)");
    if (flg_menu || code != 61) return;
    const q_ui8 code_before = tw.flg_code;
    tw.in_command(61, p, 0, 0, 0, 0, 0);
    open_at_place();
    if (const char *n = tw.take_note()) show_note(n);
    if (tw.flg_code != code_before) view_code();
}
