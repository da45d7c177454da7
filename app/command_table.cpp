/*
 * Keeps the editor's commands as constant rows and looks them up in two ways. A key goes through
 * command_for, by scan code and modifiers; a menu choice goes through menu_command, by menu
 * number. Both return a pointer into the table or null, and the caller acts on the row's action.
 * The help screen walks the rows in table order and starts a heading where the group changes, so
 * the rows of a group must stay together.
 */
#include "app/command_table.h"
#include "platform/scan_codes.h"

namespace {
using A = Cmd_action;
using G = Cmd_group;
// Mask for rows that need Shift, Ctrl and Alt exactly as given: 1 | 2 | 4 = 7. A narrower mask
// ignores the rest, so Alt+F7 still finds the F7 row. A row's mods must lie within its mask, or it
// can never match.
const q_ui8 all = mod_shift | mod_ctrl | mod_alt;
}  // namespace

// One command a line.
// clang-format off
const Command commands[] = {
    {G::moving, "Up / Down / Left / Right", "cursor one row or column; scrolls at the edges", A::text, sc_up, 0, 0, 0, nullptr},
    {G::moving, "Tab / Shift+Tab", "a quarter of the area to the right / left", A::text, sc_tab, 0, 0, 0, nullptr},
    {G::moving, "Home", "row start; again: line start; again: first letter", A::text, sc_home, 0, mod_ctrl, 0, nullptr},
    {G::moving, "End", "row end; again: line end", A::text, sc_end, 0, mod_ctrl, 0, nullptr},
    {G::moving, "Ctrl+Home / Ctrl+End", "first / last line of the text", A::text, sc_home, mod_ctrl, mod_ctrl, 0, nullptr},
    {G::moving, "PgUp / PgDn", "a page up / down", A::text, sc_page_up, 0, mod_shift | mod_ctrl, 0, nullptr},
    {G::moving, "Shift+PgUp / Shift+PgDn", "half a page up / down", A::text, sc_page_up, mod_shift, mod_shift | mod_ctrl, 0, nullptr},
    {G::moving, "Ctrl+PgUp / Ctrl+PgDn", "cursor to the first / last row", A::text, sc_page_up, mod_ctrl, mod_ctrl, 0, nullptr},
    {G::moving, "Alt+F8", "go to a line by its number", A::go_to_line, sc_f8, mod_alt, mod_alt, 9, " Go to line   Alt+F8"},
    {G::moving, "Click in the text", "cursor to the cell; an edge cell scrolls", A::none, 0, 0, 0, 0, nullptr},
    {G::editing, "Letters / digits / signs", "inserted at the cursor", A::none, 0, 0, 0, 0, nullptr},
    {G::editing, "Enter", "split the line at the cursor", A::text, sc_enter, 0, 0, 0, nullptr},
    {G::editing, "Delete", "delete the character; at the end: join the next line", A::none, 0, 0, 0, 0, nullptr},
    {G::editing, "Backspace", "delete the character before the cursor", A::none, 0, 0, 0, 0, nullptr},
    {G::editing, "Ctrl+Y", "delete the line", A::text, sc_y, mod_ctrl, all, 0, nullptr},
    {G::editing, "Ctrl+Z / Undo button", "undo the last change", A::text, sc_z, mod_ctrl, mod_ctrl | mod_alt, 0, nullptr},
    {G::editing, "Ctrl+Shift+Z / Redo button", "redo what was undone", A::text, sc_z, mod_ctrl | mod_shift, all, 0, nullptr},
    {G::editing, "Caps Lock / Shift button", "Shift on or off", A::none, 0, 0, 0, 0, nullptr},
    {G::editing, "Both Shift keys / English button", "English or Russian layout (in the boxes too)", A::none, 0, 0, 0, 0, nullptr},
    {G::editing, "Cntrl / Alt buttons", "Ctrl or Alt on or off for the next keys and clicks", A::none, 0, 0, 0, 0, nullptr},
    {G::blocks, "F7", "mark a line block: its start; again: its end", A::text, sc_f7, 0, mod_shift, 0, nullptr},
    {G::blocks, "Shift+F7", "mark a column block", A::text, sc_f7, mod_shift, mod_shift, 0, nullptr},
    {G::blocks, "F9", "copy the block to the cursor", A::text, sc_f9, 0, mod_ctrl, 0, nullptr},
    {G::blocks, "Ctrl+F9", "unmark the block", A::text, sc_f9, mod_ctrl, mod_ctrl, 0, nullptr},
    {G::blocks, "F10", "move the block to the cursor", A::text, sc_f10, 0, mod_shift | mod_ctrl, 0, nullptr},
    {G::blocks, "Shift+F10", "move a column block and close its gap", A::text, sc_f10, mod_shift, mod_shift | mod_ctrl, 0, nullptr},
    {G::blocks, "Ctrl+F10", "delete the block", A::text, sc_f10, mod_ctrl, mod_ctrl, 0, nullptr},
    {G::files, "F2 / Save button", "save the text", A::text, sc_f2, 0, all, 2, " Save   F2"},
    {G::files, "Shift+F2", "save under a new name", A::text, sc_f2, mod_shift, all, 3, " Save as   Shift+F2"},
    {G::files, "Ctrl+F2", "save as \"b.b\"", A::text, sc_f2, mod_ctrl, all, 0, nullptr},
    {G::files, "Alt+F2", "save the block to a file", A::text, sc_f2, mod_alt, all, 5, " Save block   Alt+F2"},
    {G::files, "Shift+Ctrl+Alt+F2", "dump files \"1.dmp\" and \"2.dmp\"", A::text, sc_f2, all, all, 0, nullptr},
    {G::files, "F3 / Load button", "load a file", A::text, sc_f3, 0, mod_ctrl | mod_alt, 1, " Open   F3"},
    {G::files, "Ctrl+F3", "load \"a.a\"", A::text, sc_f3, mod_ctrl, mod_ctrl | mod_alt, 0, nullptr},
    {G::files, "Alt+F3", "insert a file below the line", A::text, sc_f3, mod_alt, mod_ctrl | mod_alt, 4, " Insert file   Alt+F3"},
    {G::files, "Au button", "auto-save every 700 seconds on or off", A::none, 0, 0, 0, 0, nullptr},
    {G::clipboard, "F11 / Ctrl+C / Copy button", "copy the block (or the whole text)", A::text, sc_f11, 0, 0, 0, nullptr},
    {G::clipboard, "F12 / Ctrl+V / Paste button", "paste below the line", A::text, sc_f12, 0, 0, 0, nullptr},
    {G::code_pages, "Ctrl+1", "convert the text or the block to Ansi", A::text, sc_1, mod_ctrl, all, 0, nullptr},
    {G::code_pages, "Ctrl+2", "convert it to Win1251", A::text, sc_2, mod_ctrl, all, 0, nullptr},
    {G::code_pages, "Ctrl+3", "convert it to KOI8", A::text, sc_3, mod_ctrl, all, 0, nullptr},
    {G::code_pages, "Ctrl+4", "convert it to ISO 8859-5", A::text, sc_4, mod_ctrl, all, 0, nullptr},
    {G::code_pages, "Ctrl+5", "write the file as UTF-8, or as 8-bit again", A::text, sc_5, mod_ctrl, mod_ctrl | mod_alt, 0, nullptr},
    {G::code_pages, "Ctrl+0", "guess the code page from the Russian letters", A::text, sc_0, mod_ctrl, mod_ctrl | mod_alt, 0, nullptr},
    {G::code_pages, "Code-page button", "show the text in the next code page", A::none, 0, 0, 0, 0, nullptr},
    {G::find, "Ctrl+F / Find button", "find; Tab in the box: exact case on or off", A::find, sc_f, mod_ctrl, mod_ctrl | mod_alt, 6, " Find   Ctrl+F"},
    {G::find, "F5", "find the next match", A::find_next, sc_f5, 0, all, 7, " Find next   F5"},
    {G::find, "Shift+F5", "find the previous match", A::find_previous, sc_f5, mod_shift, all, 0, nullptr},
    {G::find, "Ctrl+R / Replace button", "replace; at each match: Y yes / N no / A all / Esc", A::replace, sc_r, mod_ctrl, mod_ctrl | mod_alt, 8, " Replace   Ctrl+R"},
    {G::printing, "Print button", "print the text: a font first, then a resolution", A::print, 0, 0, 0, 10, " Print"},
    {G::screen, "F1", "this help; PgUp / PgDn turn its pages", A::help, sc_f1, 0, 0, 11, " Help   F1"},
    {G::screen, "Menu / File buttons", "the command menu", A::none, 0, 0, 0, 0, nullptr},
    {G::screen, "Refresh button", "repaint the screen", A::none, 0, 0, 0, 0, nullptr},
    {G::screen, "Esc", "close a box, a menu or the help", A::none, 0, 0, 0, 0, nullptr},
    {G::exit, "Alt+Q", "save and exit", A::exit, sc_q, mod_alt, all, 12, " Exit   Alt+Q"},
    {G::exit, "Alt+Z", "exit without saving", A::exit, sc_z, mod_alt, all, 0, nullptr},
    {G::exit, "Alt+X", "exit at once without saving", A::exit, sc_x, mod_alt, all, 0, nullptr},
};
// clang-format on
const std::size_t n_commands = sizeof commands / sizeof commands[0];

// Indexes the names by the enumerator's value, so their order must follow Cmd_group: code_pages is
// 5 and gives "Code pages". The range is not checked; the literals stay valid for the whole run.
const char *group_name(Cmd_group g)
{
    static const char *const names[] = {"Moving",     "Editing", "Blocks",   "Files",  "Clipboard",
                                        "Code pages", "Find",    "Printing", "Screen", "Exit"};
    return names[q_ui8(g)];
}

// Returns the first row that fits, so order decides if two rows could. A row is found by the one
// scan code in sc, even when its text names several keys.
const Command *command_for(q_ui8 sc, q_ui8 mods)
{
    // Rows without a key, such as clicks and the Print button, hold 0 in both sc and mask. Without
    // this test scan code 0 would match the first of them, "Click in the text".
    if (sc == 0) return nullptr;
    // Shift+Ctrl+F10 is 3: the F10 and Shift+F10 rows have mask 3 and want 0 and 1, so they fail;
    // the Ctrl+F10 row has mask 2, and 3 & 2 = 2 fits. Shift+Ctrl+F2 is 3 as well, but the F2 rows
    // have mask 7 and none wants 3, so the result is null.
    for (const Command &c : commands)
        if (c.sc == sc && (mods & c.mask) == c.mods) return &c;
    return nullptr;
}

// The menu number is independent of the row's position: item 1 is the F3 row, item 2 the F2 row
// above it. Numbers must be unique, and a numbered row needs a menu_label for the menu to show.
const Command *menu_command(q_ui16 item)
{
    // 0 marks the rows outside the menu, so without the second test item 0 would return the first
    // of them, the cursor keys.
    for (const Command &c : commands)
        if (c.menu == item && item != 0) return &c;
    return nullptr;
}

// Counts the numbered rows, 12 here. M_win::open_command_menu asks for items 1 to this count and
// uses each row without a null test, so the numbers must run from 1 without a gap. Its menu_labels
// array has 16 places, which limits the count.
q_ui16 menu_size()
{
    q_ui16 n = 0;
    for (const Command &c : commands)
        if (c.menu) ++n;
    return n;
}
