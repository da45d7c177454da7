// Every key and button of the editor in one table: the help screen lists
// it, the command menu and the bottom key labels run its commands, and the
// main window dispatches its own keys (find, replace, go to line, help)
// through it, so that what the help says is what the keys do.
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
    none,  // described only: typing, clicks, buttons
    text,  // the text window, as its key
    exit,  // the text window's exit keys: never run from a click
    find,
    find_next,
    find_previous,
    replace,
    go_to_line,
    print,
    help
};

enum : q_ui8 { mod_shift = 1, mod_ctrl = 2, mod_alt = 4 };

struct Command {
    Cmd_group group;
    const char *keys;  // as the help names them
    const char *what;
    Cmd_action action;
    q_ui8 sc;    // the key, 0 for none
    q_ui8 mods;  // the modifiers it is pressed with
    q_ui8 mask;  // the modifiers that decide; the others do not matter
    q_ui8 menu;  // place in the command menu from 1, 0 not there
    const char *menu_label;
};

extern const Command commands[];
extern const std::size_t n_commands;
const char *group_name(Cmd_group g);

// The command of a key with these modifiers (Shift 1, Ctrl 2, Alt 4), or null.
const Command *command_for(q_ui8 sc, q_ui8 mods);
// The commands of the menu, in its order.
const Command *menu_command(q_ui16 item);  // item from 1; null past the end
q_ui16 menu_size();
