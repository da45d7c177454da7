// M_win and the command table: its own commands, the command menu of the Menu
// and File buttons, the help screen, and clicks on the function-key labels.
#include "app/main_window.h"
#include <algorithm>
#include "app/main_window_labels.h"
#include "platform/call_trace.h"
#include "platform/scan_codes.h"

void M_win::run_command(const Command &c, q_ui8 shift, q_ui8 cntrl, q_ui8 alt)
{
    const Call_trace trace("void M_win::run_command(Command &c,q_ui8 shift,q_ui8 cntrl,q_ui8 alt)");
    const q_ui8 code_before = tw.flg_code;
    switch (c.action) {
    case Cmd_action::none: break;
    case Cmd_action::text:
    case Cmd_action::exit: send_key(c.sc, shift, cntrl, alt, true); break;
    case Cmd_action::find: open_box(pop_find); break;
    case Cmd_action::find_next: find_step(false); break;
    case Cmd_action::find_previous: find_step(true); break;
    case Cmd_action::replace: open_box(pop_replace_what); break;
    case Cmd_action::go_to_line: open_goto(); break;
    case Cmd_action::print: open_print_menu(); break;
    case Cmd_action::help: open_help(); break;
    case Cmd_action::quit: close_request(); break;
    case Cmd_action::open_text: open_in_new_text(); break;
    case Cmd_action::new_text: new_text(); break;
    case Cmd_action::close_text: close_text(); break;
    case Cmd_action::next_text: show_text((current + 1) % texts.size()); break;
    case Cmd_action::previous_text: show_text((current + texts.size() - 1) % texts.size()); break;
    case Cmd_action::text_n:
        if (std::size_t(c.sc - sc_1) < texts.size()) show_text(std::size_t(c.sc - sc_1));
        break;
    case Cmd_action::texts_menu: open_texts_menu(); break;
    case Cmd_action::recent_menu: open_recent_menu(); break;
    case Cmd_action::undo: tw.undo(); break;
    case Cmd_action::redo: tw.redo(); break;
    case Cmd_action::repaint: repaint_screen(); break;
    case Cmd_action::turn_page: turn_page(); break;
    case Cmd_action::spelling: toggle_spelling(); break;
    case Cmd_action::next_misspelling: next_misspelling(); break;
    case Cmd_action::suggestions: open_suggestions(); break;
    }
    // An undone conversion gives its page back: the button follows.
    if (tw.flg_code != code_before) view_code();
}

void M_win::label_click(q_ui8 k)
{
    // The command the label shows for the flags (the label may lag a tick).
    const Command *c = labelled_command(q_ui8(k + 1), mods_of(flg_shift, flg_cntrl, flg_alt));
    if (!c || c->action == Cmd_action::exit) return;  // the exit keys stay inert
    if (c->action == Cmd_action::text)
        send_key(c->sc, flg_shift, flg_cntrl, flg_alt, false);  // as the Save button: no Working
    else
        run_command(*c, flg_shift, flg_cntrl, flg_alt);
}

namespace {
q_pchr label_of(const char *s) { return reinterpret_cast<q_pchr>(const_cast<char *>(s)); }
}  // namespace

void M_win::open_menu(Popup which, q_ui16 n)
{
    // Rows of one height in every menu of the command menu, as many as the
    // longest of them has in three quarters of the height, from an eighth
    // of the way down.
    q_ui16 most = menu_groups;
    for (q_ui8 g = 1; g <= menu_groups; ++g) most = std::max(most, menu_size(Menu_group(g)));
    const q_ui16 row = q_ui16((y_max - y_max / 4 - 2) / most - 2), top = y_max / 8;
    if (menu.make(x_max / 4, top, x_max - x_max / 4, q_ui16(top + n * (row + 2) + 2), n, menu_labels,
                  Col_rgb(0, 0, 0), Col_rgb(0, 0, 0), menu_keys) < 2) {
        menu.refresh();
        flg_menu = 1;
        menu_fun = which;
    }
}

void M_win::open_command_menu()
{
    for (q_ui8 g = 0; g < menu_groups; ++g) {
        menu_labels[g] = label_of(menu_group_name(Menu_group(g + 1)));
        menu_keys[g] = label_of("");
    }
    open_menu(pop_command_menu, menu_groups);
}

void M_win::open_group_menu(Menu_group g)
{
    const q_ui16 n = menu_size(g);
    for (q_ui16 i = 0; i < n; ++i) {
        const Command *c = menu_command(g, q_ui16(i + 1));
        menu_labels[i] = label_of(c->action == Cmd_action::spelling ? spelling_label() : c->menu_label);
        menu_keys[i] = label_of(c->menu_keys);
    }
    group_open = g;
    open_menu(pop_command_group, n);
}

void M_win::menu_chosen(q_ui16 item)
{
    const Command *c = menu_command(group_open, item);
    if (c) run_command(*c, c->mods & mod_shift ? 1 : 0, c->mods & mod_ctrl ? 1 : 0, c->mods & mod_alt ? 1 : 0);
}

void M_win::open_help()
{
    std::vector<Help_screen::Row> rows;
    const Command *last = nullptr;
    for (const Command *c = commands; c != commands + n_commands; ++c) {
        if (!c->keys) continue;  // on the line above, or no command
        if (!last || c->group != last->group) rows.push_back({nullptr, group_name(c->group)});
        rows.push_back({c->keys, c->what});
        last = c;
    }
    // Over the text area: the status fields above it stay in view.
    help.open(tw.text_area(), std::move(rows));
    flg_menu = 1;
    menu_fun = pop_help;
}

void M_win::help_key(q_ui8 sc)
{
    if (!help.key(sc)) close_popup();
}

void M_win::open_goto()
{
    if (alt_f8.make(x_max / 4, y_max / 4, x_max - x_max / 4, y_max - y_max / 2, Col_rgb(0, 0, 0),
                    Col_rgb(0, 0, 0)) == 0) {
        alt_f8.refresh();
        flg_menu = 1;
        menu_fun = pop_goto;
    }
}

void M_win::open_print_menu()
{
    if (menu.make(x_max / 4, y_max / 4, x_max - x_max / 4, y_max - y_max / 4, 3, pmn01, Col_rgb(0, 0, 0),
                  Col_rgb(0, 0, 0)) < 2) {
        menu.refresh();
        flg_menu = 1;
        menu_fun = pop_print_font;
    }
}
