/*
 * Builds the editor's command table as constant data and answers questions about it with linear
 * scans. Each row starts in help() or also() and passes through chained calls that return altered
 * copies, so the finished array needs no set-up at run time and nothing here changes it later. A
 * key press is resolved by scan code and modifiers, a key label by slot and layer, a menu entry by
 * group and place. The scans return the first row that fits, so where two rows can fit the same
 * key, their order in the table decides. The pointers handed out lead into the table itself and
 * stay valid for the whole run.
 */
#include "app/command_table.h"
#include "platform/scan_codes.h"

namespace {
using A = Cmd_action;
using G = Cmd_group;
using R = Cmd_route;
using M = Menu_group;
// All three modifier bits, 1 | 2 | 4 = 7. As a row's mask it asks for an exact combination: Ctrl+Z
// (mods 2, mask 7) does not fire with Alt also on, since 6 & 7 is 6. As the mods of the dump row
// it stands for the three held together, and layer(all) is then 1 << 7 = 128, the top bit of the
// layers byte.
const q_ui8 all = mod_shift | mod_ctrl | mod_alt;

// A row with its own line in the help.
constexpr Command help(G g, const char *keys, const char *what)
{
    // Whatever the row does not set later keeps the defaults of Command: no key, no action, no
    // menu place and no label. A row that ends here, such as "Click in the text", is therefore a
    // help line and nothing more. The chained calls each set fields of their own, so their order
    // within a row does not matter.
    Command c;
    c.group = g;
    c.keys = keys;
    c.what = what;
    return c;
}
// A key on the help line of the row above ("PgUp / PgDn"), or, without an
// action, a key that only has a route.
constexpr Command also(G g)
{
    // Leaves keys and what null, which marks the row as having no help line of its own. The key is
    // found by the lookups like that of any other row, so it needs its own on() and run(); nothing
    // is taken over from the row above. Since the help line above speaks for it, the two should
    // stay together when rows are moved.
    Command c;
    c.group = g;
    return c;
}
}  // namespace

// One key a row.
// clang-format off
constinit const Command commands[] = {
    help(G::moving, "Up / Down / Left / Right", "cursor one row or column; scrolls at the edges").on(sc_up, 0, 0).run(A::text, R::plain).caps(),
    also(G::moving).on(sc_down, 0, 0).run(A::text, R::plain).caps(),
    help(G::moving, "Ctrl+Left / Ctrl+Right", "to the start of the word before / after").on(sc_left, mod_ctrl, mod_ctrl | mod_alt).run(A::text, R::plain),
    also(G::moving).on(sc_right, mod_ctrl, mod_ctrl | mod_alt).run(A::text, R::plain),
    also(G::moving).on(sc_left, 0, 0).run(A::text, R::plain).caps(),
    also(G::moving).on(sc_right, 0, 0).run(A::text, R::plain).caps(),
    help(G::moving, "Tab / Shift+Tab", "a quarter of the area to the right / left").on(sc_tab, 0, mod_ctrl).run(A::text, R::plain).caps().labelled(4, layer(0) | layer(mod_shift), " Tab    "),
    also(G::moving).on(sc_insert, 0, 0).run(A::none, R::plain),
    help(G::moving, "Home", "row start; again: line start; again: first letter").on(sc_home, 0, mod_ctrl).run(A::text, R::slow).caps(),
    help(G::moving, "End", "row end; again: line end").on(sc_end, 0, mod_ctrl).run(A::text, R::slow).caps(),
    help(G::moving, "Ctrl+Home / Ctrl+End", "first / last line of the text").on(sc_home, mod_ctrl, mod_ctrl).run(A::text, R::slow).caps(),
    also(G::moving).on(sc_end, mod_ctrl, mod_ctrl).run(A::text, R::slow).caps(),
    help(G::moving, "PgUp / PgDn", "a page up / down").on(sc_page_up, 0, mod_shift | mod_ctrl).run(A::text, R::slow).caps(),
    also(G::moving).on(sc_page_down, 0, mod_shift | mod_ctrl).run(A::text, R::slow).caps(),
    help(G::moving, "Shift+PgUp / Shift+PgDn", "half a page up / down").on(sc_page_up, mod_shift, mod_shift | mod_ctrl).run(A::text, R::slow).caps(),
    also(G::moving).on(sc_page_down, mod_shift, mod_shift | mod_ctrl).run(A::text, R::slow).caps(),
    help(G::moving, "Ctrl+PgUp / Ctrl+PgDn", "cursor to the first / last row").on(sc_page_up, mod_ctrl, mod_ctrl).run(A::text, R::slow).caps(),
    also(G::moving).on(sc_page_down, mod_ctrl, mod_ctrl).run(A::text, R::slow).caps(),
    help(G::moving, "Alt+F8 / Ctrl+G", "go to a line by its number").on(sc_f8, mod_alt, mod_alt).run(A::go_to_line, R::box).caps().in_menu(M::find, 6, "Go to line", "Ctrl+G").labelled(8, layer(mod_alt), " F8-Goto"),
    also(G::moving).on(sc_g, mod_ctrl, all).run(A::go_to_line, R::box),
    help(G::moving, "Click in the text", "cursor to the cell; an edge cell scrolls"),
    help(G::editing, "Letters / digits / signs", "inserted at the cursor"),
    help(G::editing, "Enter", "split the line at the cursor").on(sc_enter, 0, 0).run(A::text, R::slow).caps(),
    help(G::editing, "Delete", "delete the character; at the end: join the next line").on(sc_delete, 0, mod_ctrl | mod_alt).run(A::text, R::character).caps(),
    help(G::editing, "Backspace", "delete the character before the cursor").on(sc_backspace, 0, mod_ctrl | mod_alt).run(A::text, R::character).caps(),
    help(G::editing, "Ctrl+Backspace / Ctrl+Delete", "delete to the start of the word before / after").on(sc_backspace, mod_ctrl, mod_ctrl | mod_alt).run(A::text, R::character),
    also(G::editing).on(sc_delete, mod_ctrl, mod_ctrl | mod_alt).run(A::text, R::character),
    help(G::editing, "Ctrl+Y", "delete the line").on(sc_y, mod_ctrl, all).run(A::text, R::character).caps().in_menu(M::edit, 6, "Delete line", "Ctrl+Y"),
    help(G::editing, "Ctrl+Z / Undo button", "undo the last change").on(sc_z, mod_ctrl, all).run(A::undo, R::box).in_menu(M::edit, 1, "Undo", "Ctrl+Z"),
    help(G::editing, "Ctrl+Shift+Z / Redo button", "redo what was undone").on(sc_z, mod_ctrl | mod_shift, all).run(A::redo, R::box).in_menu(M::edit, 2, "Redo", "Ctrl+Shift+Z"),
    help(G::editing, "Alt+D", "count the words, characters and lines of the block or the text").on(sc_d, mod_alt, all).run(A::text, R::character).in_menu(M::edit, 7, "Count", "Alt+D"),
    help(G::editing, "F8", "spelling on or off: unknown words underlined in red").on(sc_f8, 0, all).run(A::spelling, R::box).in_menu(M::view, 4, "Spelling", "F8").labelled(8, layer(0), " F8-Spell"),
    help(G::editing, "Shift+F8", "to the next unknown word (spelling on)").on(sc_f8, mod_shift, all).run(A::next_misspelling, R::box).in_menu(M::find, 5, "Next misspelling", "Shift+F8").labelled(8, layer(mod_shift), " F8-Next"),
    help(G::editing, "Ctrl+F8", "suggestions for the unknown word at the cursor; add it or ignore it").on(sc_f8, mod_ctrl, all).run(A::suggestions, R::box).in_menu(M::edit, 8, "Suggestions", "Ctrl+F8").labelled(8, layer(mod_ctrl), " F8-Sugg"),
    also(G::editing).on(sc_f8, 0, 0).run(A::none, R::slow),
    help(G::editing, "Caps Lock / Shift button", "Shift on or off"),
    help(G::editing, "Both Shift keys / English button", "English or Russian layout (in the boxes too)"),
    help(G::editing, "Cntrl / Alt buttons", "Ctrl or Alt on or off for the next keys and clicks"),
    help(G::blocks, "F7", "mark a line block: its start; again: its end").on(sc_f7, 0, mod_shift).run(A::text, R::slow).caps().in_menu(M::block, 2, "Mark lines", "F7").labelled(7, layer(0), " F7-Blmark"),
    help(G::blocks, "Shift+F7", "mark a column block").on(sc_f7, mod_shift, mod_shift).run(A::text, R::slow).caps().in_menu(M::block, 3, "Mark columns", "Shift+F7").labelled(7, layer(mod_shift), " F7-Blmark"),
    help(G::blocks, "Ctrl+A", "mark the whole text as a line block").on(sc_a, mod_ctrl, all).run(A::text, R::character).in_menu(M::block, 1, "Mark all", "Ctrl+A"),
    help(G::blocks, "F9", "copy the block to the cursor").on(sc_f9, 0, mod_ctrl).run(A::text, R::slow).caps().in_menu(M::block, 4, "Copy to the cursor", "F9").labelled(9, layer(0), " F9-Blcopy"),
    help(G::blocks, "Ctrl+F9", "unmark the block").on(sc_f9, mod_ctrl, mod_ctrl).run(A::text, R::slow).caps().in_menu(M::block, 7, "Unmark", "Ctrl+F9").labelled(9, layer(mod_ctrl), " F9-Bloff"),
    help(G::blocks, "F10", "move the block to the cursor").on(sc_f10, 0, mod_shift | mod_ctrl).run(A::text, R::slow).caps().in_menu(M::block, 5, "Move to the cursor", "F10").labelled(10, layer(0), " F10-Blmove"),
    help(G::blocks, "Shift+F10", "move a column block and close its gap").on(sc_f10, mod_shift, mod_shift | mod_ctrl).run(A::text, R::slow).caps().labelled(10, layer(mod_shift), " F10-Blmove"),
    help(G::blocks, "Ctrl+F10", "delete the block").on(sc_f10, mod_ctrl, mod_ctrl).run(A::text, R::slow).caps().in_menu(M::block, 6, "Delete", "Ctrl+F10").labelled(10, layer(mod_ctrl), " F10-Bldel"),
    help(G::files, "F2 / Ctrl+S / Save button", "save the text").on(sc_f2, 0, all).run(A::text, R::slow).caps().in_menu(M::file, 4, "Save", "Ctrl+S").labelled(2, layer(0), " F2-Save"),
    also(G::files).on(sc_s, mod_ctrl, all).run(A::text, R::character),
    help(G::files, "Shift+F2 / Ctrl+Shift+S", "save under a new name").on(sc_f2, mod_shift, all).run(A::text, R::slow).caps().in_menu(M::file, 5, "Save as", "Ctrl+Shift+S").labelled(2, layer(mod_shift), " F2-SvAs"),
    also(G::files).on(sc_s, mod_ctrl | mod_shift, all).run(A::text, R::character),
    help(G::files, "Ctrl+F2", "save as \"b.b\"").on(sc_f2, mod_ctrl, all).run(A::text, R::slow).caps().labelled(2, layer(mod_ctrl), " F2-'b.b'"),
    help(G::files, "Alt+F2", "save the block to a file").on(sc_f2, mod_alt, all).run(A::text, R::slow).caps().in_menu(M::file, 7, "Save block", "Alt+F2").labelled(2, layer(mod_alt), " F2-SvBl"),
    help(G::files, "Shift+Ctrl+Alt+F2", "dump files \"1.dmp\" and \"2.dmp\"").on(sc_f2, all, all).run(A::text, R::slow).caps().labelled(2, layer(all), " F2-Dump"),
    help(G::files, "F3 / Load button", "load a file").on(sc_f3, 0, mod_ctrl | mod_alt).run(A::text, R::slow).caps().in_menu(M::file, 1, "Open", "F3").labelled(3, layer(0), " F3-Load"),
    help(G::files, "Ctrl+F3", "load \"a.a\"").on(sc_f3, mod_ctrl, mod_ctrl | mod_alt).run(A::text, R::slow).caps().labelled(3, layer(mod_ctrl), " F3-'a.a'"),
    help(G::files, "Alt+F3", "insert a file below the line").on(sc_f3, mod_alt, mod_ctrl | mod_alt).run(A::text, R::slow).caps().in_menu(M::file, 6, "Insert file", "Alt+F3").labelled(3, layer(mod_alt), " F3-App"),
    help(G::files, "Ctrl+O", "open a file in a new text").on(sc_o, mod_ctrl, all).run(A::open_text, R::box).in_menu(M::file, 2, "Open in new text", "Ctrl+O"),
    help(G::files, "Ctrl+N", "a new empty text").on(sc_n, mod_ctrl, all).run(A::new_text, R::box).in_menu(M::file, 3, "New text", "Ctrl+N"),
    help(G::files, "Ctrl+W", "close the text; asks first about unsaved changes").on(sc_w, mod_ctrl, all).run(A::close_text, R::box).in_menu(M::file, 8, "Close text", "Ctrl+W"),
    help(G::files, "Ctrl+Tab / Ctrl+Shift+Tab", "the next / previous text").on(sc_tab, mod_ctrl, all).run(A::next_text, R::box),
    also(G::files).on(sc_tab, mod_ctrl | mod_shift, all).run(A::previous_text, R::box),
    help(G::files, "Alt+1 ... Alt+9", "to text 1 ... 9").on(sc_1, mod_alt, all).run(A::text_n, R::box),
    also(G::files).on(sc_2, mod_alt, all).run(A::text_n, R::box),
    also(G::files).on(sc_3, mod_alt, all).run(A::text_n, R::box),
    also(G::files).on(sc_4, mod_alt, all).run(A::text_n, R::box),
    also(G::files).on(sc_5, mod_alt, all).run(A::text_n, R::box),
    also(G::files).on(sc_6, mod_alt, all).run(A::text_n, R::box),
    also(G::files).on(sc_7, mod_alt, all).run(A::text_n, R::box),
    also(G::files).on(sc_8, mod_alt, all).run(A::text_n, R::box),
    also(G::files).on(sc_9, mod_alt, all).run(A::text_n, R::box),
    help(G::files, "Texts (menu)", "the open texts, * when changed: choose one").run(A::texts_menu, R::box).in_menu(M::file, 9, "Texts", ""),
    help(G::files, "Recent (menu)", "the last 20 files loaded or saved: open one where it was left").run(A::recent_menu, R::box).in_menu(M::file, 10, "Recent", ""),
    also(G::files).on(sc_f4, 0, 0).run(A::none, R::slow),
    help(G::files, "Au button", "auto-save every 700 seconds on or off"),
    help(G::clipboard, "F11 / Ctrl+C / Copy button", "copy the block (or the whole text)").on(sc_f11, 0, 0).run(A::text, R::slow).caps().in_menu(M::edit, 4, "Copy", "Ctrl+C").labelled(11, every_layer, " F11-Clcopy"),
    also(G::clipboard).on(sc_c, mod_ctrl, all).run(A::text, R::character).caps(),
    help(G::clipboard, "Ctrl+X", "cut the block: copy it and delete it").on(sc_x, mod_ctrl, all).run(A::text, R::character).in_menu(M::edit, 3, "Cut", "Ctrl+X"),
    help(G::clipboard, "F12 / Ctrl+V / Paste button", "paste below the line").on(sc_f12, 0, 0).run(A::text, R::slow).caps().in_menu(M::edit, 5, "Paste", "Ctrl+V").labelled(12, every_layer, " F12-Clpste"),
    also(G::clipboard).on(sc_v, mod_ctrl, all).run(A::text, R::character).caps(),
    help(G::code_pages, "Ctrl+1", "convert the text or the block to Ansi").on(sc_1, mod_ctrl, all).run(A::text, R::character).caps().in_menu(M::code_pages, 1, "To Ansi", "Ctrl+1").labelled(4, layer(mod_ctrl), " 1-ANSI"),
    help(G::code_pages, "Ctrl+2", "convert it to Win1251").on(sc_2, mod_ctrl, all).run(A::text, R::character).caps().in_menu(M::code_pages, 2, "To Win1251", "Ctrl+2").labelled(5, layer(mod_ctrl), " 2-WIN1251"),
    help(G::code_pages, "Ctrl+3", "convert it to KOI8").on(sc_3, mod_ctrl, all).run(A::text, R::character).caps().in_menu(M::code_pages, 3, "To KOI8", "Ctrl+3").labelled(6, layer(mod_ctrl), " 3-KOI8"),
    help(G::code_pages, "Ctrl+4", "convert it to ISO 8859-5").on(sc_4, mod_ctrl, all).run(A::text, R::character).caps().in_menu(M::code_pages, 4, "To ISO 8859-5", "Ctrl+4").labelled(7, layer(mod_ctrl), " 4-ISO8859"),
    help(G::code_pages, "Ctrl+5", "write the file as UTF-8, or as 8-bit again").on(sc_5, mod_ctrl, mod_ctrl | mod_alt).run(A::text, R::character).in_menu(M::code_pages, 5, "UTF-8 or 8-bit", "Ctrl+5"),
    help(G::code_pages, "Ctrl+0", "guess the code page from the Russian letters").on(sc_0, mod_ctrl, mod_ctrl | mod_alt).run(A::text, R::character).in_menu(M::code_pages, 6, "Guess the page", "Ctrl+0"),
    help(G::code_pages, "Code-page button", "show the text in the next code page").run(A::turn_page, R::box).in_menu(M::view, 2, "Next code page", ""),
    help(G::find, "Ctrl+F / Find button", "find; Tab in the box: exact case on or off").on(sc_f, mod_ctrl, mod_ctrl | mod_alt).run(A::find, R::box).in_menu(M::find, 1, "Find", "Ctrl+F"),
    also(G::find).on(sc_f5, 0, 0).run(A::none, R::slow),
    help(G::find, "F5", "find the next match").on(sc_f5, 0, all).run(A::find_next, R::box).in_menu(M::find, 2, "Find next", "F5").labelled(5, layer(0), " F5-Next"),
    help(G::find, "Shift+F5", "find the previous match").on(sc_f5, mod_shift, all).run(A::find_previous, R::box).in_menu(M::find, 3, "Find previous", "Shift+F5").labelled(5, layer(mod_shift), " F5-Prev"),
    help(G::find, "Ctrl+R / Ctrl+H / Replace button", "replace; at each match: Y yes / N no / A all / Esc").on(sc_r, mod_ctrl, mod_ctrl | mod_alt).run(A::replace, R::box).in_menu(M::find, 4, "Replace", "Ctrl+H"),
    also(G::find).on(sc_h, mod_ctrl, all).run(A::replace, R::box),
    help(G::printing, "Ctrl+P / Print button", "print the text: a font first, then a resolution").on(sc_p, mod_ctrl, all).run(A::print, R::box).in_menu(M::file, 11, "Print", "Ctrl+P"),
    also(G::screen).on(sc_f1, 0, 0).run(A::none, R::slow),
    help(G::screen, "F1", "this help; PgUp / PgDn turn its pages").on(sc_f1, 0, 0).run(A::help, R::box).in_menu(M::help, 1, "Help", "F1").labelled(1, every_layer, " F1-Help"),
    help(G::screen, "F6", "wrap long lines on the screen on or off").on(sc_f6, 0, all).run(A::text, R::slow).in_menu(M::view, 3, "Wrap lines", "F6").labelled(6, layer(0), " F6-Wrap"),
    help(G::screen, "Menu / File buttons", "the command menu"),
    help(G::screen, "Refresh button", "repaint the screen").run(A::repaint, R::box).in_menu(M::view, 1, "Refresh", ""),
    help(G::screen, "Esc", "close a box, a menu or the help").on(sc_esc, 0, 0).run(A::none, R::slow),
    help(G::exit, "Ctrl+Q / Alt+F4", "quit, as closing the window; asks first about unsaved changes").on(sc_q, mod_ctrl, all).run(A::quit, R::box).in_menu(M::file, 13, "Quit", "Ctrl+Q / Alt+F4"),
    also(G::exit).on(sc_f4, mod_alt, all).run(A::quit, R::box),
    help(G::exit, "Alt+Q", "save and exit").on(sc_q, mod_alt, all).run(A::exit, R::character).caps().in_menu(M::file, 12, "Save and exit", "Alt+Q").labelled(5, layer(mod_alt), " Q-Ex&Sv"),
    help(G::exit, "Alt+Z", "exit without saving").on(sc_z, mod_alt, all).run(A::exit, R::character).caps().labelled(6, layer(mod_alt), " Z-Exit"),
    help(G::exit, "Alt+X", "exit at once without saving").on(sc_x, mod_alt, all).run(A::exit, R::character).caps().labelled(7, layer(mod_alt), " X-Abort"),
};
// clang-format on
const std::size_t n_commands = sizeof commands / sizeof commands[0];

// Turns the group into an index, so the names must stand in the order of Cmd_group, from moving at
// 0 to exit at 9. A group added in the middle of the enum needs its name at the same position
// here, or the later groups get the wrong headings.
const char *group_name(Cmd_group g)
{
    static const char *const names[] = {"Moving",     "Editing", "Blocks",   "Files",  "Clipboard",
                                        "Code pages", "Find",    "Printing", "Screen", "Exit"};
    // There is no range check: a value outside the enum, or a new last group without a name, would
    // read past the array. The result is a string literal, so the caller never frees it.
    return names[q_ui8(g)];
}

// Scans from the top and stops at the first row that fits, so a narrow row has to stand above a
// wide one for the same key. Ctrl+Left (mods 2, mask 6) comes before plain Left (mask 0), which
// accepts any modifiers; the other way round Ctrl+Left would never be reached. Ctrl+Alt+Left gives
// 6 & 6 = 6, not 2, so it passes the first row and falls through to plain Left.
const Command *command_for(q_ui8 sc, q_ui8 mods, bool shift_key)
{
    // Rows without a key also have sc 0. Without this test, scan code 0 would match the "Texts
    // (menu)" row, which has an action and a mask of 0, and open the pop-up of the texts.
    if (sc == 0) return nullptr;
    // The same modifiers with the Shift flag replaced by the state of the Shift key; Ctrl and Alt
    // are kept. With Caps Lock on, Ctrl+Z arrives as mods 3 with shift_key false, and by_key
    // becomes 2, which is undo; taken as it came, the 3 would be redo. Rows marked caps() are
    // compared with the unchanged mods instead, so Caps Lock with PgUp gives half a page.
    const q_ui8 by_key = q_ui8((mods & ~mod_shift) | (shift_key ? mod_shift : 0));
    // The mask drops the modifiers a row ignores before the comparison, so a row's mods must lie
    // within its mask; a bit outside it could never match. For PgUp with Ctrl and the Shift flag
    // on, mods are 3: the plain and the Shift row (mask 3) want 0 and 1 and fail, while the Ctrl
    // row (mask 2) gets 3 & 2 = 2 and fits. Rows without an action are passed over because they
    // only carry a route: the one for F5 has mask 0 and stands above "Find next", which it would
    // otherwise hide.
    for (const Command &c : commands)
        if (c.sc == sc && c.action != Cmd_action::none && ((c.caps_shifts ? mods : by_key) & c.mask) == c.mods)
            return &c;
    // Reached by keys that are in no row, by combinations no row accepts, and by Esc and Insert,
    // whose rows have a route and no action.
    return nullptr;
}

// Knows nothing of the modifiers, so one scan code can have only one answer. That is why the rows
// of a key outside the box route must all agree: the scan takes the first, and a differing one
// further down would be ignored without notice.
Cmd_route route_of(q_ui8 sc)
{
    // Box rows are skipped, so box is never returned; a caller learns of a box command from the
    // row that command_for gives. Keys whose commands are all box rows, such as F1, F5 and F8,
    // have an extra row without an action just to say slow here. Without it they would end at the
    // fallback below and be routed as characters.
    for (const Command &c : commands)
        if (c.sc == sc && sc != 0 && c.route != Cmd_route::box) return c.route;
    // The fallback serves ordinary letters without a row and also keys with box rows only: G,
    // whose one row is Ctrl+G, still has to be typed when Ctrl is off.
    return Cmd_route::character;
}

// The slot is the place of the label on the bottom line and need not be the row's own key. Slot 5
// shows " F5-Next" with no modifier, but with Alt (mods 4, layer bit 16) it shows " Q-Ex&Sv" from
// the Alt+Q row. Labels are also independent of the masks: Shift+F9 still copies the block, yet
// slot 9 is blank in the Shift layer.
const Command *labelled_command(q_ui8 slot, q_ui8 mods)
{
    // Keeping only the low three bits holds the shift in layer() to 0 ... 7, so the result fits
    // its byte; a mods of 8 would otherwise shift to 256 and be cut to 0, matching nothing. A
    // layer is one exact combination: Ctrl+Shift is 3, bit 8, and only the every_layer rows have
    // it, so just slots 1, 11 and 12 are labelled then.
    for (const Command &c : commands)
        if (c.slot == slot && slot != 0 && (c.layers & layer(q_ui8(mods & 7)))) return &c;
    return nullptr;
}

// Indexed like group_name, again without a range check. The first entry belongs to
// Menu_group::none and keeps the others in step with the enum, so there is one name more than
// menu_groups counts.
const char *menu_group_name(Menu_group g)
{
    static const char *const names[] = {"", "File", "Edit", "Block", "Find", "Code pages", "View", "Help"};
    return names[q_ui8(g)];
}

// Finds an entry by its place number and not by its position in the table, so rows may stand where
// the help wants them: in the Edit menu "Delete line" is place 6 although its row comes before
// "Undo", place 1. If two rows claim the same place, the first one wins and the other cannot be
// reached from the menu.
const Command *menu_command(Menu_group g, q_ui16 item)
{
    // Rows outside the menu have group none and place 0, so without the test for none a request
    // for that group and item 0 would return the first of them.
    for (const Command &c : commands)
        if (c.menu_group == g && g != Menu_group::none && c.menu == item) return &c;
    return nullptr;
}

// Counts by asking for places 1, 2, 3 and so on until one is missing, so the places of a group
// must run from 1 without a gap. If "Print", place 11 of the File menu, were taken out alone, the
// size would drop from 13 to 10, and "Save and exit" and "Quit" would be lost with it; the places
// after a removed row have to move up.
q_ui16 menu_size(Menu_group g)
{
    q_ui16 n = 0;
    while (menu_command(g, q_ui16(n + 1))) ++n;
    // Zero for Menu_group::none, since menu_command finds nothing in it even at place 1.
    return n;
}
