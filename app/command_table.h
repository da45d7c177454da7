// Every key and button of the editor in one table, a row a key: how the
// main window routes it, what it runs, its bottom key label in each
// modifier layer, its place in the command menu and its line in the help.
// The routing, the labels, the menu and the help are all read from here,
// so that a new key is a new row (and its action), and what the help says
// is what the keys do.
#pragma once
#include <cstddef>
#include "platform/types.h"

enum class Cmd_group : q_ui8 {
    moving,
    editing,
    blocks,
    files,
    clipboard,
    code_pages,
    find,
    printing,
    screen,
    exit
};

// Who carries a command out.
enum class Cmd_action : q_ui8 {
    none,  // described only (typing, clicks, buttons), or a key with a route and no command
    text,  // the text window, as its key
    exit,  // the text window's exit keys: never run from a click
    find,
    find_next,
    find_previous,
    replace,
    go_to_line,
    print,
    help,
    quit,        // as the window's close button: asks about unsaved changes
    open_text,   // a file into a new text
    new_text,    // an empty new text
    close_text,  // the current text
    next_text,   // the texts in turn
    previous_text,
    text_n,       // text n by its digit key
    texts_menu,   // the pop-up of the texts
    recent_menu,  // the pop-up of the recent files
    undo,         // as the Undo and Redo buttons
    redo,
    repaint,           // the Refresh button
    turn_page,         // the code-page button: the text shown in the next page
    spelling,          // marking unknown words on or off
    next_misspelling,  // to the next unknown word
    suggestions        // the pop-up of suggestions for the word at the cursor
};

// The command menu's groups, its top level in this order; each opens a
// menu of its commands.
enum class Menu_group : q_ui8 { none, file, edit, block, find, code_pages, view, help };
constexpr q_ui8 menu_groups = 7;

// How the main window hands a key on. Every row of one scan code that is
// not a box row has the same route; a key without such a row is a
// character.
enum class Cmd_route : q_ui8 {
    plain,      // to the text window whatever the modifiers
    slow,       // the same, showing Working meanwhile
    character,  // typed without Ctrl and Alt; with them, as slow
    box         // the main window's own: a box, the help, a find step
};

enum : q_ui8 { mod_shift = 1, mod_ctrl = 2, mod_alt = 4 };
constexpr q_ui8 mods_of(q_ui8 shift, q_ui8 cntrl, q_ui8 alt)
{
    return q_ui8((shift ? mod_shift : 0) | (cntrl ? mod_ctrl : 0) | (alt ? mod_alt : 0));
}

// A modifier layer of the bottom key labels as a bit of Command::layers:
// layer(mod_ctrl) is the layer shown while Ctrl alone is on.
constexpr q_ui8 layer(q_ui8 mods) { return q_ui8(1u << mods); }
constexpr q_ui8 every_layer = 0xFF;
constexpr int key_label_slots = 12;  // the labels of F1 to F12

struct Command {
    Cmd_group group = Cmd_group::moving;
    const char *keys = nullptr;  // as the help names them; null: not a line of its own
    const char *what = nullptr;
    Cmd_action action = Cmd_action::none;
    Cmd_route route = Cmd_route::character;
    q_ui8 sc = 0;    // the key, 0 for none
    q_ui8 mods = 0;  // the modifiers it is pressed with
    q_ui8 mask = 0;  // the modifiers that decide; the others do not matter
    // Which Shift decides: the Shift flag (a Shift key, Caps Lock or the
    // Shift button), as for the editor's first keys; or, for every key
    // added since, the Shift key itself, so that Caps Lock changes letters
    // and nothing else.
    bool caps_shifts = false;
    Menu_group menu_group = Menu_group::none;  // the command menu's group, none when not there
    q_ui8 menu = 0;                            // place in its group's menu from 1
    const char *menu_label = nullptr;
    const char *menu_keys = nullptr;  // the keys the menu shows beside it
    q_ui8 slot = 0;                   // bottom key label from 1 (F1), 0 none
    q_ui8 layers = 0;
    const char *label = nullptr;

    // The row's columns, one call each, so that a row reads as one line.
    constexpr Command on(q_ui8 s, q_ui8 m, q_ui8 k) const
    {
        Command c = *this;
        c.sc = s;
        c.mods = m;
        c.mask = k;
        return c;
    }
    constexpr Command run(Cmd_action a, Cmd_route r) const
    {
        Command c = *this;
        c.action = a;
        c.route = r;
        return c;
    }
    constexpr Command caps() const
    {
        Command c = *this;
        c.caps_shifts = true;
        return c;
    }
    constexpr Command in_menu(Menu_group g, q_ui8 place, const char *text, const char *keys_shown) const
    {
        Command c = *this;
        c.menu_group = g;
        c.menu = place;
        c.menu_label = text;
        c.menu_keys = keys_shown;
        return c;
    }
    constexpr Command labelled(q_ui8 function_key, q_ui8 in_layers, const char *text) const
    {
        Command c = *this;
        c.slot = function_key;
        c.layers = in_layers;
        c.label = text;
        return c;
    }
};

extern const Command commands[];
extern const std::size_t n_commands;
const char *group_name(Cmd_group g);

// The command of a key with the Shift flag, Ctrl and Alt in mods (Shift 1,
// Ctrl 2, Alt 4) and the Shift key itself in shift_key, each row deciding
// by its own Shift; null when no row has it.
const Command *command_for(q_ui8 sc, q_ui8 mods, bool shift_key);
// How the main window hands the key on.
Cmd_route route_of(q_ui8 sc);
// The row whose label the key label slot (from 1) shows in the layer of
// mods, or null when it shows a blank label.
const Command *labelled_command(q_ui8 slot, q_ui8 mods);
// The command menu: the groups' names, and the commands of each in order.
const char *menu_group_name(Menu_group g);
const Command *menu_command(Menu_group g, q_ui16 item);  // item from 1; null past the end
q_ui16 menu_size(Menu_group g);
