// The editor view: a framed part of the main window showing the text as a
// grid of fixed cells, with a cursor cell, a marked block and four status
// fields (name, column, line, line count). It owns the text's line list and
// the block's scratch list. The main window owns one T_win and routes keys,
// clicks and commands to it.
//
// Implementation, by job:
//   text_window.cpp          construction, geometry, status fields, code page
//   text_window_display.cpp  rows, cursor cell, block membership, scroll
//   text_window_keys.cpp     in_upr_chr key steps, typing, cursor keys, mouse
//   text_window_words.cpp    word moves and word deletes (Ctrl+arrows, Ctrl+Backspace)
//   text_window_count.cpp    Alt+D, the count of words, characters and lines
//   text_window_blocks.cpp   F7/F9/F10 and the block operations
//   text_window_files.cpp    F2/F3, clipboard and exit keys
//   text_window_pages.cpp    the code-page keys: convert, UTF-8 or 8-bit, guess
//   text_window_commands.cpp in_command: load a name, print, go to line
//   text_window_rescue.cpp   the text written out as the process dies
//   text_window_find.cpp     find and replace
//   text_window_undo.cpp     undo, redo and the saved state
//   text_window_texts.cpp    one text traded between two windows
//   text_window_wrap.cpp     soft wrap: rows of long lines, their drawing
//   text_window_wrap_keys.cpp the cursor keys, clicks, drags and the wheel by rows
#pragma once
#include <cstdint>
#include <string>
#include <vector>
#include <utility>
#include "editor/file_form.h"
#include "editor/line_index.h"
#include "editor/line_store.h"
#include "editor/spell_words.h"
#include "editor/text_search.h"
#include "editor/undo_history.h"
#include "editor/wrap_rows.h"
#include "platform/clipboard.h"
#include "platform/file_ops.h"
#include "platform/process_identity.h"
#include "platform/types.h"
#include "widgets/button.h"

class Line_chain;
struct Journal_header;

class T_win {
public:
    T_win();
    ~T_win();
    T_win(const T_win &) = delete;
    T_win &operator=(const T_win &) = delete;

    void init();  // every field to its initial value, name "Noname"

    // Geometry and drawing.
    void set_size(q_ui16 xx1, q_ui16 yy1, q_ui16 xx2, q_ui16 yy2);
    void btt_resize();  // rebuilds the four status fields
    void refresh();     // frame, status fields, text area and cursor
    // The rows holding a word the spelling has just found unknown, drawn
    // again with their marks.
    void refresh_fresh_marks();
    void refresh_str();  // text area only
    // Draws window row ns from text column nc with the line s_tek points to;
    // flg_cl clears the row's background first.
    void put_str(q_ui16 ns, q_ui16 nc, q_ui8 flg_cl);
    void hide_cur();   // the cursor cell in its ordinary colours
    void light_cur();  // the cursor cell in cursor colours
    void view_pos();
    void view_str();
    void view_all();
    void view_name();
    void show_title();  // the window's title names the text, as the name field does

    // Code-page conversion of one character: flg 0 stored to display,
    // otherwise display (typed) to stored.
    q_ui16 code(q_ui16 ic, q_ui8 flg);
    q_ui16 in(q_ui16 x, q_ui16 y);  // 1 when the point lies inside the window
    // Block membership: flg 0 the cursor cell, 1 window row n, 2 text column n.
    q_ui8 blk_test(q_ui32 n, q_ui8 flg);
    // Copies the screen contents of k by an offset; 1 when out of memory.
    q_ui8 scroll(Coord k, q_si16 x, q_si16 y);

    // Input from the main window.
    void in_chr(q_ui8 sc, q_ui8 c);
    // A character the system typed (its keyboard layout, an input method):
    // its byte in the text's page; in a UTF-8 text whose page lacks it, the
    // text moves to a page holding it and the rest (Windows-1251 first), or
    // it goes in as UTF-8 bytes when the text is kept as bytes; in an 8-bit
    // text whose page lacks it, only the message line says so.
    void in_unicode(char32_t u);
    void in_upr_chr(q_ui8 sc, q_ui8 flg_shift, q_ui8 flg_cntrl, q_ui8 flg_alt);
    void in_mouse(q_ui16 mx, q_ui16 my, q_ui16 k);
    // The system's primary selection: a marked block is offered as it (F7,
    // a drag, Ctrl+A), and a middle click pastes it below the cursor's line
    // as F12 pastes the clipboard.
    void offer_block() { copy_to(Clip_target::primary); }
    void paste_selection();
    // Scrolls the view by rows and columns (positive down and right), within
    // the text; the cursor moves only as far as it must to stay in view.
    void scroll_view(int rows, int cols);
    // A press at (x1, y1) and release at (x2, y2) in other cells of the text
    // area mark the lines between them as a block, or the rectangle when
    // columns; the cursor goes to the release cell. False, and nothing
    // changed, when it is no drag (one cell, outside the area, no text line).
    bool in_drag(q_ui16 x1, q_ui16 y1, q_ui16 x2, q_ui16 y2, bool columns);
    // Whether the text may be replaced or dropped: it has no unsaved
    // changes, or the user had them saved or discarded. False keeps it
    // (cancelled, or the save failed).
    bool may_drop_text();
    // The process is dying (a fatal signal, a shutdown): unsaved changes go
    // to "NAME.save" beside the file ("Noname.save" unnamed; ".save.1" and
    // on when taken), said on standard error. Signal-safe calls only.
    void rescue();
    // The run is ending: the text's lines are left for the system to take
    // back with the process instead of being freed one by one.
    void leave_text_at_exit() { text_at_exit = true; }
    // As F2: a text that never had a name is asked for one first; true
    // once written.
    bool save_text();
    // The timer's save: as F2, except that a text without a name never asks
    // for one and never replaces a "Noname" this run did not write or load.
    void auto_save();
    // Trades the text with another window's: its lines, name, code page
    // and form, cursor and view, block, undo history, change mark and
    // auto-save due. The window itself stays (its place, cells, colours,
    // layout and keyboard layout); the view is fitted into it. Nothing is
    // drawn, and the status fields' labels wait for refresh, which shows
    // the text taken.
    void take_text(T_win &o);
    // What the name field shows before the name: the text's place among
    // several ("2/3 "), or nothing.
    void set_place(std::string p) { place = std::move(p); }
    // The cursor's text line (0 the top sentinel) and column.
    q_ui32 text_line() const { return cur_line(); }
    q_ui16 text_column() const { return cur_col(); }
    // The cursor to line n, the view centred on it as Alt+F8 puts it, and
    // to column col; the text area is not drawn.
    void go_to(q_ui32 n, q_ui16 col);
    // Whether the text's file was loaded or saved since the last call: the
    // recent files follow it.
    bool take_file_event() { return std::exchange(file_event, false); }
    q_ui32 line_count() const { return all_s; }
    // The file's name; null for an unnamed text.
    const char *file_name() const { return named && b0_s ? reinterpret_cast<const char *>(b0_s) : nullptr; }
    // A file the command line named that this text loads when it is first
    // shown; empty once loaded. Opening many files costs only the one shown.
    std::string waiting_file;
    // The timer's countdown of this text: when its next auto-save is due.
    struct Auto_save_due {
        bool armed = false;
        q_ui8 hour = 0;  // hour at the last arming
        q_si16 sec = 0;  // second of that hour when the save is due
    };
    Auto_save_due due;
    // Whether another program wrote the text's file since it was loaded or
    // saved here (a text without a file, or whose file is gone: no).
    bool disk_changed();
    // The one-second timer: the recovery journal of unsaved changes is
    // written when the text changed since the last one, removed once the
    // text is unchanged.
    void journal_tick();
    // After every event: a command that changed many lines (a block
    // deleted or pasted, a replace all, a conversion, a file inserted, an
    // undo of one of them) has its journal written at once.
    void journal_after_command();
    // The user leaves without saving (Alt+Z, Alt+X): the changes are given
    // up, and their journal goes.
    void drop_journal();
    // At start without a file: the journals of unnamed texts whose Tamo
    // ended, in the order of their names.
    static std::vector<std::string> unnamed_journals_left();
    // Offers the one at path (R recover, D delete, Esc leave it); true
    // when this text, empty before, is the one recovered.
    bool offer_unnamed(const std::string &path);
    // 61 load the name p, 240 print (n1 font, n2 resolution), 241 go to line n1.
    void in_command(q_ui8 code, void *p, q_ui32 n1, q_ui32 n2, q_ui32 n3, q_ui32 n4, q_ui32 n5);

    // Soft wrap (F6) on or off, as remembered; drawn by the next refresh.
    void set_wrap(bool on);
    bool wrapped() const { return wrap; }

    // Undo and redo of the last change (Ctrl+Z, Ctrl+Shift+Z, the buttons).
    void undo();
    void redo();
    void end_typing_run();                           // the next typed character starts a new undo step
    bool changed() const { return hist.changed(); }  // unsaved changes
    // The undo history's self-check against the text (Undo_history::check).
    std::string check_history() const { return hist.check(str_top); }
    // The history's bounds (steps, bytes of kept lines); 0 steps keeps no
    // history at all, a benchmark's baseline.
    void undo_bounds(q_ui32 steps, std::size_t bytes) { hist.set_bounds(steps, bytes); }

    // Block operations.
    Q_str *blk_int_fill();  // copies the block into str_blk; its first line
    void blk_copy();        // inserts a copy of the block at the cursor
    void blk_del();         // removes the block's text
    void blk_1_clear();     // blanks a column block's columns
    void blk_set_gr();      // makes the copy at the cursor the marked block

    // Find and replace. A pattern is given in the display code and searched
    // for in the text's code page.
    static constexpr q_ui16 find_max = 60;  // longest pattern or replacement
    struct Find_request {
        const q_ui8 *pattern;  // display-code characters
        q_ui16 n;              // how many of them
        bool exact;            // case not ignored
    };
    enum class Find_result { found, wrapped, not_found, empty };
    // The next match after the cursor (or the previous one before it)
    // becomes the block, with the cursor and the view on it.
    Find_result find(const Find_request &rq, bool backwards);
    // The first match from the cursor on, one that starts under it first
    // (a new find; F5 then goes on past it).
    Find_result find_first(const Find_request &rq);
    // The next word after the cursor that the dictionaries do not know,
    // going on from the top (text_window_spell.cpp).
    Find_result next_misspelling();
    // The word the cursor is on, as the spelling splits its line.
    bool word_at_cursor(Spell_word &w);
    // w, on the cursor's line, replaced by n display-code characters: one
    // step of the undo history.
    void replace_word(const Spell_word &w, const q_ui8 *with, q_ui16 n);
    // A replace run: the first match from the cursor on, then each next one
    // after a replace or a skip, going on from the top up to where the run
    // began. Each shows the match it stops at; not_found ends the run. The
    // run looks for the pattern of its first request throughout.
    Find_result replace_first(const Find_request &rq);
    Find_result replace_next(const q_ui8 *with, q_ui16 n, bool replace);
    // Replaces the match shown and all the rest of the run.
    void replace_rest(const q_ui8 *with, q_ui16 n);
    q_ui32 replaced() const { return run.count; }  // by the run so far
    q_ui16 cursor_y();                             // top of the cursor's row on the screen
    const Coord &text_area() const { return wt; }

    q_ui8 flg_lang = 0;  // keyboard layout: 0 English, 1 Russian
    q_ui8 flg_code = 0;  // code page of the text: 0 Ansi, 1 Win1251, 2 KOI8, 3 ISO 8859-5
    // The next load keeps flg_code (a page given with the first file's name)
    // instead of guessing the page.
    bool keep_page_on_load = false;
    // A UTF-8 text: its page is the editor's choice, and its file is UTF-8.
    bool is_utf8() const { return form.utf8; }
    // What the last command has to tell in the main window's status field,
    // or null; taking it clears it.
    const char *take_note()
    {
        const char *n = note;
        note = nullptr;
        return n;
    }
    // What the code-page button says instead of turning the page: null
    // when it may turn it.
    const char *note_for_page_button() const;
    // The physical Shift key is held (flg_shift of the keys may be Caps Lock's).
    q_ui8 flg_shift_key = 0;

private:
    friend class T_win_probe;  // unit tests read the view state

    // Working state of one in_upr_chr call.
    struct Key_pass {
        q_ui8 flg_ref = 0;                // redraw the text area at the end
        q_ui8 flg_bl = 0;                 // moved while marking: redraw the changed highlight
        q_si16 k_y_old = 0, k_x_old = 0;  // the cursor cell before a move while marking
    };

    // Colours, background (f) and characters (c): 1 ordinary cells, 2 the
    // marked block, c3 the frame, 4 the status fields (c4 also the printed
    // text), 5 the cursor cell.
    Col_rgb c_f1, c_c1, c_f2, c_c2, c_c3, c_f4, c_c4, c_f5, c_c5;
    Button b[4];            // status fields: name, column, line, line count
    q_pui8 b0_s = nullptr;  // file name, at most 7000 characters; null without memory
    // Labels of b[1] to b[3] ("Pos", "Str", "All" and a number); room for
    // the widest 32-bit numbers.
    q_ui8 b1_s[16], b2_s[16], b3_s[16];
    std::size_t fitted_len[3] = {0, 0, 0};  // the lengths b[1] to b[3] are fitted to
    // The labels b[1] to b[3] show on the screen ("" when unknown): a field
    // is drawn again only when its label changes, since at a large size its
    // stroke lettering costs more than the key's own drawing.
    q_ui8 shown_s[3][16] = {};
    Coord w;                      // the whole window, frame and status fields included
    q_ui32 all_s = 0;             // text lines, the two sentinels not counted
    Coord wt;                     // the text area, a grid of n_st by n_c cells
    q_ui16 xxt = 10, yyt = 18;    // cell width and row pitch in pixels
    q_fl64 mxt = 1.0, myt = 1.0;  // the cell font's scale that fills a cell
    q_ui16 xt0 = 1, yt0 = 7;      // a character's top left within its cell
    // Line nodes are packed: the two heads keep their pointers aligned
    // wherever the members above leave them.
    alignas(8) Q_str str_top;       // head of the text: the top sentinel, line 0
    alignas(8) Q_str str_blk;       // head of the copy of the block (F9, F10)
    bool text_at_exit = false;      // leave_text_at_exit was called
    Q_str *str_bottom;              // the text's bottom sentinel, which never moves; null without memory
    Line_index index;               // where line() starts its walks
    Q_str *s_tek = nullptr;         // the cursor's line; drawing moves it and puts it back
    Q_str *s_e = nullptr;           // the line in the first row
    q_ui16 n_st = 1, n_c = 1;       // rows and columns of the text area
    q_ui16 n_left = 0;              // the text column in the first column (sideways scroll)
    q_si16 k_x = 0, k_y = 0;        // the cursor's column and row in the text area
    q_ui32 n_est = 0;               // line number of s_e
    q_ui8 flg_blk = 0;              // block: 0 none, 1 start marked (the cursor moves the end), 2 marked
    q_ui8 flg_blk_type = 0;         // 0 whole lines, 1 a column block (a rectangle)
    q_ui32 blk_s1 = 0, blk_s2 = 0;  // the block's first and last line
    q_ui16 blk_c1 = 0, blk_c2 = 0;  // a column block's first and last text column
    q_pui8 buf_scroll = nullptr;    // the screen image scroll copies through
    q_ui32 buf_scroll_size = 0;     // its size in bytes
    q_pui8 name_cmd = nullptr;      // the name command 61 loads, while it runs
    bool asking = false;            // the unsaved-changes question is open
    File_form form;                 // how the text's file is written
    std::string name_field;         // the name field's label for a UTF-8 text
    const char *note = nullptr;     // for the status field, until taken
    bool named = false;             // the text has a name of the user's (loaded, given, chosen)
    bool noname_ours = false;       // this run wrote the unnamed text's file b0_s
    File_id disk;                   // the file b0_s names, as last loaded or saved here
    q_ui8 disk_page = 0;            // the text's page then
    bool disk_utf8 = false;         // and its form
    // The recovery journal (text_window_journal.cpp).
    Process_identity self = this_process();
    std::string journal_path;       // the journal written last; empty: none
    q_ui32 journal_edits = 0;       // hist.edits() when it was written
    std::int64_t journal_next = 0;  // host().utc_millis() before which no other is written
    // A command changing this many lines has its journal written at once:
    // more than a key's one or two (Enter, a join, Ctrl+Y).
    static constexpr q_ui32 journal_at_once_lines = 3;
    bool journal_due = false;            // a command changed that many lines since the last event
    bool journal_synced = true;          // the journal written last is on the disk, not only in the cache
    std::int64_t journal_synced_at = 0;  // host().utc_millis() of the last sync
    bool journal_warned = false;         // told once that none can be written
    bool other_editor = false;           // a running Tamo keeps the file's own journal
    // Every change of the text is recorded here first (undo_history.h says how).
    Undo_history hist{str_top};
    q_ui8 flg_mark = 0;  // the name field shows the change mark
    // Soft wrap (F6), the window's: long lines on as many rows as they need.
    bool wrap = false;
    q_ui16 e_row = 0;                // the row of s_e shown in the first row
    q_ui32 e_row_line = 0;           // the line e_row was set for (another n_est starts at its row 0)
    Wrap_layout layout;              // where the rows of long lines' pieces start
    std::vector<q_ui16> row_starts;  // the rows of the line laid out last
    std::vector<q_ui16> shown_rows;  // the rows each line on the screen was drawn in
    // A digest of what each screen row was drawn showing; 0 not known.
    std::vector<std::uint64_t> row_drawn;
    // A row's cells being drawn, and the part of each piece in it.
    struct Row_cell {
        q_ui16 ch;  // stored character
        bool on;    // in the block
    };
    struct Row_piece {
        Q_str *s;
        q_ui16 from, to;  // its columns in the row
        int cell;         // the row's cell of from
    };
    std::vector<Row_cell> row_cells;
    std::vector<Row_piece> row_pieces;
    int fit_down = 0;  // rows the last wrap_fit took the view down (up when negative), 0 for a jump
    // The screen column Up and Down were asked for, while the cursor stays
    // where the last of them left it (line, col).
    struct Goal {
        int x = -1;
        q_ui32 line = 0;
        q_ui16 col = 0;
    } goal;
    bool file_event = false;  // take_file_event
    std::string place;        // set_place; the window's, not the text's
    // A member above that belongs to the text rather than to the window is
    // traded in take_text (text_window_texts.cpp).

    // text_window.cpp
    q_ui32 cur_line() const { return q_ui32(k_y) + n_est; }
    q_ui16 cur_col() const { return q_ui16(k_x + n_left); }
    // s_e = line n_est, s_tek = k_y lines below it; known (line known_n,
    // when given) is a line the walk may start from.
    void set_view(Q_str *known = nullptr, q_ui32 known_n = 0);
    // After a jump of the view or the cursor (a find, a scroll, a drag):
    // set_view, then the text area, the cursor and the status fields drawn.
    void show_new_view();
    // Line n of the text, 0 the top sentinel, walked from the nearest of
    // the index's lines, either end and known (line known_n, when given).
    Q_str *line(q_ui32 n, Q_str *known = nullptr, q_ui32 known_n = 0);
    q_pchr name_label();  // b0_s, or "Noname" without it
    q_pchr name_text();   // the name field's label: the name, and "UTF-8" after it for a UTF-8 text
    void format_status();
    void fit_name_scale();
    void unmark();

    // text_window_undo.cpp
    // Every public entry that may change the text opens one of these for
    // its whole run: the changes it records (hist.keep, hist.take, ...)
    // form one undo step, and the change mark follows at its end.
    struct Edit_pass {
        T_win &t;  // the window whose entry runs
        // A run of word erases goes on through its keys (ends_run false),
        // as a run of typing does.
        explicit Edit_pass(T_win &w, bool ends_run = true) : t(w)
        {
            t.edit_begin();
            if (ends_run) t.hist.end_run();
        }
        ~Edit_pass() { t.edit_end(); }
        Edit_pass(const Edit_pass &) = delete;
        Edit_pass &operator=(const Edit_pass &) = delete;
    };
    Edit_state state() const;
    void restore(const Undo_result &r);
    void undo_step(Key_pass &kp, bool redo_it);
    void run_undo(bool redo_it);  // a whole key pass of undo_step
    void edit_begin();            // a key or command begins: what its undo step restores
    void edit_end();              // it ended: closes its undo step, shows the change mark
    q_ui32 below_cursor() const;  // the line that lines inserted below s_tek become

    // text_window_display.cpp
    void draw_cell(bool cursor);
    // The spelling's marks under the unknown words of line s in columns
    // [from, to), in the row whose top is y and whose first cell shows
    // column left (less than 0 when the row starts in an earlier piece).
    void spell_marks(Q_str *s, q_ui16 y, q_ui16 from, q_ui16 to, int left);
    // The view moved d rows (1 down the text, -1 up) and the picture has
    // not: its rows' pixels move and the one new row is drawn, as
    // refresh_str would draw them. False when only a repaint will do.
    bool scroll_rows(int d);
    // Line row was split at column col into itself and a new line below:
    // the rows under it move down one, row is drawn again from col and the
    // new one whole, with the cursor. False when only a repaint will do.
    bool split_rows(q_ui16 row, q_ui16 col);
    // Draws status field i (1 to 3) when its label differs from the one shown.
    void show_field(int i);

    // text_window_keys.cpp; the two key steps return false to end the call at once.
    // The command keys (Tab, Enter, F-keys, movement), any modifiers.
    bool key_command(Key_pass &kp, q_ui8 sc, q_ui8 flg_shift, q_ui8 flg_cntrl, q_ui8 flg_alt);
    // The Ctrl and Alt chords: conversions, Ctrl+Y, copy and paste, leaving.
    bool key_chord(Key_pass &kp, q_ui8 sc, q_ui8 flg_shift, q_ui8 flg_cntrl, q_ui8 flg_alt);
    void closing(Key_pass &kp);
    void before_move(Key_pass &kp);
    void settle(Key_pass &kp);
    void key_home(Key_pass &kp, q_ui8 flg_cntrl);
    void key_end(Key_pass &kp, q_ui8 flg_cntrl);
    void key_page(Key_pass &kp, q_ui8 sc, q_ui8 flg_shift, q_ui8 flg_cntrl);
    void key_enter(Key_pass &kp);
    bool key_ctrl_y(Key_pass &kp);
    // The cursor to the clicked cell, by its whole column and row (no 8-bit
    // key-call flags: a wide window has more than 255 columns).
    void key_click(Key_pass &kp, q_ui16 col, q_ui16 row);
    void delete_at(q_ui16 col, q_ui16 len);

    // text_window_words.cpp
    q_ui16 text_len();                // the cursor line's characters, none on a sentinel (its label is no text)
    bool word_char(q_ui16 ch) const;  // a stored character is a letter or digit of the text's page
    q_ui16 word_before(q_ui16 col);   // start of the word before col on the cursor's line
    q_ui16 word_after(q_ui16 col);    // start of the word after col, or the line's end
    void word_move(Key_pass &kp, bool right);
    static bool is_word_erase(q_ui8 sc, q_ui8 flg_cntrl, q_ui8 flg_alt);  // Ctrl+Backspace or Ctrl+Delete
    bool word_erase(Key_pass &kp, bool forward);
    void cursor_to_col(Key_pass &kp, q_ui32 col);  // on the cursor's row, scrolling sideways as needed
    void backspace(q_ui16 col);
    void back_across_pieces();  // Backspace at a piece's start while lines wrap
    // A typed character's stored bytes go in at the cursor, between
    // typing_begins (false when the cursor is on no line that takes them)
    // and typing_ends.
    bool typing_begins();
    void insert_stored(q_ui16 col, const q_ui8 *stored, q_ui16 n);
    void typing_ends();
    void column_marking_follows();  // redraws a column block being marked after the cursor moved

    // text_window_wrap.cpp
    // Row r of line s, which is ln lines below s_e (above it when negative).
    struct Wrap_row {
        Q_str *s;
        int ln;
        q_ui16 r;
    };
    Wrap_layout &rows_now();  // the layout, for rows of n_c in the text as it is
    void lay_out(Q_str *s);   // row_starts for line s
    q_ui16 rows_of(Q_str *s);
    // The next row (the one before); false past the bottom (top) sentinel.
    bool row_down(Wrap_row &w);
    bool row_up(Wrap_row &w);
    Row_place row_start(const Wrap_row &w);
    // Where the next row starts; false when w is its file line's last row.
    bool row_next(const Wrap_row &w, Row_place &end);
    // Characters from `from` on to column col of s, a later piece or the same line.
    static q_ui32 along(Row_place from, const Q_str *s, q_ui16 col);
    // x characters on from p through the pieces; lines counts the pieces passed.
    static Row_place step_along(Row_place p, q_ui32 x, int &lines);
    Wrap_row cursor_wrap_row(q_ui16 col);  // the row holding column col of s_tek
    int screen_row(const Wrap_row &w);     // -1 above the view
    // The cursor to screen column x of row w, within the row.
    void cursor_on_row(const Wrap_row &w, int x);
    void toggle_wrap(Key_pass &kp);
    // The view's top row made one of s_e's rows; true when the view moved.
    bool view_on_a_row();
    // The cursor on the row that holds its column, and that row in view; true
    // when the view moved.
    bool wrap_fit();
    // How rows are drawn: over what the area shows, on an area just
    // cleared, or over it only where what they show changed.
    enum class Row_draw { over, on_clear, changed };
    void wrap_refresh(int first, int end, Row_draw how);  // the rows of the text area in [first, end)
    // The view went d rows down (up when negative) and the picture has
    // not: the rows move and the new ones are drawn. False when only a
    // repaint will do.
    bool wrap_scrolled(int d);
    // Draws the rows of s_tek, line ns of the view, from screen row row
    // (rows outside [first, end) skipped); the row after them.
    int wrap_put(q_ui16 ns, int row, int first, int end, Row_draw how);
    // One screen row: from p, of line ns, to stop or its file line's end.
    void wrap_put_row(q_ui32 ns, Row_place p, bool continuation, const Row_place *stop, int row, Row_draw how);
    void wrap_put_line(q_ui16 ns);  // put_str while lines wrap
    void wrap_cell(bool cursor);    // draw_cell while lines wrap

    // text_window_wrap_keys.cpp
    void wrap_settle(Key_pass &kp);
    void wrap_to_col(q_ui32 col);                // the cursor to a column of its line
    void wrap_to(Q_str *s, int ln, q_ui32 col);  // to column col of line s, ln lines below s_e
    // The cursor d rows down (up when negative), keeping its column.
    void cursor_rows(int d);
    void view_rows(int d);                      // the view d rows down; the cursor's line keeps k_y relative to it
    void place_at_row(q_ui16 row, q_ui16 col);  // the cursor to a cell of the area
    void wrap_centre();                         // the view with the cursor's row in the middle, as Alt+F8 puts it
    bool wrap_key(Key_pass &kp, q_ui8 sc, q_ui8 flg_shift, q_ui8 flg_cntrl);  // false: not a wrap key
    void wrap_view(int rows);                                                 // the wheel
    bool wrap_drag(q_ui16 r1, q_ui16 c2, q_ui16 r2, bool columns);

    // text_window_count.cpp
    void count_words();  // Alt+D: of the block, or of the text, on the message line

    // text_window_blocks.cpp
    q_ui32 blk_lines() const;    // block lines that exist in the text
    q_ui32 target_line() const;  // where a copy lands: the cursor's line, at least 1
    bool target_in_block() const;
    q_ui32 copy_rows() const;  // lines a copy to the cursor inserts
    bool key_mark(Key_pass &kp, q_ui8 flg_shift);
    bool key_blk_copy(Key_pass &kp, q_ui8 flg_cntrl);
    bool key_blk_move(Key_pass &kp, q_ui8 flg_shift, q_ui8 flg_cntrl);
    bool mark_all(Key_pass &kp);       // Ctrl+A
    bool cut_block(Key_pass &kp);      // Ctrl+X
    void blk_copy_from(bool scratch);  // source: str_blk, or the text itself
    void blk_remove(q_ui8 flg_close);  // blk_del when closing up, else blk_1_clear

    // text_window_files.cpp
    void set_name(const q_ui8 *name);
    q_ui16 save_as(const q_ui8 *name);  // keeps the name; save's result
    enum Save_result { save_written, save_failed, save_cancelled };
    Save_result save_chosen();  // as Shift+F2
    // The file's identity as this editor last loaded or saved it.
    void remember_disk();
    enum Changed_answer { changed_overwrite, changed_new_name, changed_cancel };
    Changed_answer ask_changed();  // O, N or Esc before a save over a changed file
    bool key_save(q_ui8 flg_shift, q_ui8 flg_cntrl, q_ui8 flg_alt);
    bool key_load(Key_pass &kp, q_ui8 flg_shift, q_ui8 flg_cntrl, q_ui8 flg_alt);
    // keep_page: the text stays in flg_code, no guess of its page.
    bool load_file(Key_pass &kp, q_pui8 name, bool keep_page = false);  // false: the text stays
    void insert_file(Key_pass &kp, q_pui8 name);
    Write_form writing() const { return write_form(form, flg_code); }
    void start_new_file(Key_pass &kp, q_pui8 name);
    void reset_view(Key_pass &kp);  // cursor and view to the top, no block
    bool claim_noname();            // b0_s names a file the unnamed text may write
    // The clipboard's view of the stored bytes: the page, or UTF-8 itself
    // for a UTF-8 text that no page holds.
    q_ui8 clip_page() const;
    // Typed (display code) characters as the bytes the text stores: in its
    // page, or as UTF-8 for a text kept as UTF-8 bytes (up to 3 n bytes).
    q_ui16 to_stored(const q_ui8 *display, q_ui16 n, q_ui8 *out);
    // A UTF-8 text's paste: the clipboard's UTF-8 in the page of the text,
    // which first moves to a page holding every character some page holds;
    // replaced counts the characters that became '?'.
    std::string into_held_page(const q_ui8 *utf8, q_ui32 &replaced);
    // F11 and F12 with the clipboard; the primary selection takes only a
    // marked block, of primary_max bytes at most.
    static constexpr std::uint64_t primary_max = 16u << 20;
    bool copy_to(Clip_target to);
    void paste_from(Key_pass &kp, Clip_target from);
    // Adds n bytes as a line to chain, in pieces when too long; false when
    // memory is short.
    bool add_pieces(Line_chain &chain, const q_ui8 *p, q_ui32 n);

    // text_window_journal.cpp
    std::string journal_place();  // where this text's journal goes
    // Writes the journal; durable also puts it on the disk (a power cut
    // keeps it), else it is only in the system's cache (a kill keeps it).
    bool write_journal_now(bool durable);
    void sync_journal(std::int64_t now);  // the journal written last, to the disk
    // After a load: a journal or an emergency save left for the file by a
    // Tamo that ended is offered; another's running Tamo is named.
    void offer_recovery(Key_pass &kp);
    // R in the question: the text from the file at path (a journal's text
    // when journal), under name, changed.
    void recover(Key_pass &kp, const std::string &path, bool journal, const std::string &name, const File_id &was);
    bool load_recovered(Key_pass &kp, const std::string &path, bool journal, const std::string &name,
                        const Journal_header &h);
    int ask_recovery(const char *what, const std::string &name);

    // text_window_pages.cpp
    // f(chars, from, to) for each line of what the code-page keys work on:
    // the marked block (only its columns for a column block), else the text.
    template <class F> void each_in_range(F f);
    bool convert(Key_pass &kp, q_ui8 target);
    bool convert_utf8(Key_pass &kp, q_ui8 target);  // Ctrl+1..4 on a UTF-8 text
    q_ui8 text_pages();                             // the pages that hold every character of the text
    // n lines inserted from an 8-bit file, first the first, go from the page
    // they are confidently in into the text's; into another page that holds
    // them, returned, when the text is UTF-8 (text_fit: the pages holding
    // the rest of it, else 0) and its page lacks some. -1: no move.
    int convert_inserted(Q_str *first, q_ui32 n, q_ui8 text_fit);
    // The text's lines but the n from line at go into page, as move_to_page.
    void move_around(q_ui32 at, q_ui32 n, q_ui8 page);
    bool toggle_utf8(Key_pass &kp);
    bool guess_code(Key_pass &kp);
    // The page a UTF-8 text can move to so that it holds u besides every
    // character it has; -1 for none.
    // A page that holds the text and the characters the pages of `needed`
    // hold: the text's own when it can, Windows-1251 first; -1 for none.
    int page_holding_with(q_ui8 needed);
    void move_to_page(q_ui8 page);  // converts the text's bytes, in the open edit
    void page_lacks(char32_t u);    // says that the text's page has no place for u

    // text_window_commands.cpp
    void print_text(q_ui32 n1, q_ui32 n2);
    void go_to_line(q_ui32 n1);

    // text_window_find.cpp
    struct Replace_run {
        Text_search search{nullptr, 0, 0, true};  // built once, at the run's first match
        Text_match m;                             // the match shown
        q_ui32 stop_line = 0, stop_col = 0;       // where the run began
        bool wrapped = false;                     // it went on from the top
        q_ui32 count = 0;                         // matches replaced
    };
    Text_search searcher(const Find_request &rq);
    Text_pos cursor_pos();  // the cursor on a text line, else no line
    // The next match of a run from (s, line, col) on, or none past its end.
    bool run_next(const Text_search &ts, Q_str *s, q_ui32 line, q_ui32 col);
    void show_match(const Text_match &m, q_ui16 n);
    Find_result shown(const Text_search &s, const Text_match &m);  // shows m when found
    // A replacement as the text stores it.
    struct Replacement {
        q_ui8 stored[3 * find_max];
        q_ui16 n = 0;
    };
    Replacement replacement(const q_ui8 *with, q_ui16 n);  // n display characters
    // Counts a replacement of a match of size characters; the column after it.
    q_ui32 replaced(const Text_match &m, const Replacement &with, q_ui16 size);
    // Replaces the match; false, with the warning when warn is set, when the
    // line would grow too long. The line's node after the change.
    Q_str *replace_match(const Text_match &m, const Replacement &with, bool warn, bool &done);
    Replace_run run;  // the replace run under way
};
