// The main window M_win: the one screen of the editor. It owns the text
// window, the two button bars, the print menus and the go-to-line dialog,
// routes every key and click, and runs the 5-second tick.
//   main_window_layout.cpp  construction, layout, labels, repaint
//   main_window_input.cpp   keys, modifiers, mouse, pop-ups, commands
//   main_window_tick.cpp    clock, function-key labels, auto-save
//   main_window_find.cpp    the find and replace boxes, F5, the status notes
//   main_window_commands.cpp the command table's keys, the command menu, the
//                            help screen, clicks on the key labels
//   main_window_message.cpp the message line over the key labels
//   main_window_events.cpp  the focus coming back, files dropped on the window
#pragma once
#include <memory>
#include <string>
#include <vector>
#include "editor/spell_words.h"
#include "editor/text_window.h"
#include "platform/date_time.h"
#include "platform/host.h"
#include "platform/types.h"
#include "app/command_table.h"
#include "app/remembered.h"
#include "widgets/button.h"
#include "widgets/help_screen.h"
#include "widgets/input_field.h"
#include "widgets/menu.h"
#include "widgets/text_box.h"

class M_win {
public:
    Col_rgb c_f1, c_c1;                   // status button, inactive modifier buttons
    Col_rgb c_f2, c_c2;                   // every other button
    Col_rgb c_f3;                         // client background
    Col_rgb c_c3;                         // set with the others; nothing of the main window draws in it
    Button b[17];                         // top bar
    Button bh[15];                        // bottom bar: Shift, Cntrl, Alt, F1..F12
    q_ui8 flg_menu;                       // 0 none, 1 pop-up open, 2 choice under way
    q_ui16 menu_fun;                      // which pop-up: one of Popup
    Q_menu menu;                          // the pop-up open while flg_menu is set
    Q_alt_f8 alt_f8;                      // the go-to-line dialog (Alt+F8)
    q_ui16 x_max, y_max;                  // client size of the current layout
    T_win tw;                             // the text window, showing the current text (main_window_texts.cpp)
    q_ui8 flg_au;                         // auto-save: 0 off, other on (each text keeps its own countdown)
    q_ui8 flg_shift, flg_cntrl, flg_alt;  // modifiers in effect: held keys, the buttons, Caps Lock toggle them
    q_ui8 flg_upr;                        // polled keys: 0x80 (left) Shift, 0x40 right Shift, 0x10 Ctrl, 0x04 Alt

    enum Popup : q_ui16 {
        pop_print_font = 1,
        pop_print_dpi = 2,
        pop_goto = 4,
        pop_find = 5,
        pop_replace_what = 6,
        pop_replace_with = 7,
        pop_replace_ask = 8,
        pop_help = 9,
        pop_command_menu = 10,  // its top level: the groups
        pop_texts = 11,
        pop_recent = 12,
        pop_command_group = 13,  // the commands of one group
        pop_suggest = 14         // the spelling's suggestions for a word
    };

    M_win();
    ~M_win();
    void init();

    // Layout and painting.
    void btt_resize();
    void view_hs();  // function-key labels for the held modifiers
    void refresh();
    // main_window_message.cpp: the message line over the key labels,
    // drawn after every event while a message is shown; the next key or
    // click, or the second tick, takes it away and the labels come back.
    void draw_message();
    void end_message();
    // A click ends the message too; true when it fell on the line itself,
    // which takes it.
    bool message_click(q_ui16 x, q_ui16 y);

    // Input.
    // A key went down (or a modifier key up); char_follows: the system
    // sends the character it makes of the key next (typed).
    void key(q_ui8 sc, q_ui8 c, bool char_follows = false);
    // A character the system made (layout, dead key, input method), of the
    // key of scan code sc (0 for none).
    void typed(char32_t u, q_ui8 sc);
    void key_test(q_ui8 flg);
    void mouse(q_ui16 mx, q_ui16 my, q_ui8 k);  // k: 1 left, 2 right, 3 middle
    void menu_choice(q_ui16 x, q_ui16 y);       // a click, or a key as (sc, 0)
    void set_lang_w95();
    void in_command(q_ui8 code, void *p, q_ui32 n1, q_ui32 n2, q_ui32 n3, q_ui32 n4, q_ui32 n5);
    // The window is asked to close: ends the program unless unsaved changes
    // are to be kept.
    void close_request();
    // The mouse wheel turned by delta (wheel_notch a notch, positive away
    // from the user, or to the right when sideways).
    void wheel(int delta, bool sideways, bool shift, bool ctrl);
    // The left button went down at (x1, y1) and up at (x2, y2): true when
    // that marked a block, false when it is a click at (x2, y2).
    bool drag(q_ui16 x1, q_ui16 y1, q_ui16 x2, q_ui16 y2);
    // The mouse moved to (x2, y2) with the left button held since (x1, y1):
    // the block the drag would mark is shown.
    void drag_move(q_ui16 x1, q_ui16 y1, q_ui16 x2, q_ui16 y2);
    // The window got the keyboard focus back.
    void focus_gained();
    // Files were dropped on the window: one file opens as F3 opens one.
    void files_dropped(const std::vector<std::string> &paths);

    // Timer.
    void tik();

    // Spelling (main_window_spell.cpp): F8, and the checks of idle time.
    void toggle_spelling();
    void next_misspelling();   // turning spelling on first
    void open_suggestions();   // for the unknown word at the cursor
    void suggest_if_marked();  // a right click: the suggestions when the word clicked is marked
    bool idle_work() const;    // a slice of checks waits for a quiet moment
    void idle_slice();

    // main_window_texts.cpp: the texts the editor holds. tw holds the
    // current one; every other waits in its place in texts, and the current
    // one's place holds a spare window, so a switch trades two texts and
    // copies no line.
    std::size_t text_count() const { return texts.size(); }
    std::size_t current_text() const { return current; }
    // Text i (from 0) becomes the current one, not drawn yet.
    void switch_text(std::size_t i);
    void show_text(std::size_t i);  // and drawn with its place in the name field
    void new_text();                // an empty unnamed text after the others, shown
    // The files a command line names, after the first (which the start
    // loads into the first text): each in a text of its own, loaded when
    // first shown, in the page given with them (0 to 3, or -1 to guess it).
    std::vector<std::string> more_files;
    int start_page = -1;
    void open_more_files();
    void rescue_all();    // the emergency save of every changed text
    void journal_tick();  // the recovery journal of every changed text, on its timer
    // At start without a file: each unnamed text a Tamo that ended kept a
    // journal of is offered, each recovered into a text of its own.
    void recover_unnamed();

    // main_window_memory.cpp: what the editor remembers between runs, read
    // from the settings of dir (none when empty).
    // The window's zoom and size of the last run go to the host, its zoom
    // only when none is given.
    void start_memory(const std::string &dir, bool zoom_given);
    void recall_window() const;  // to the host, before its window is made
    void after_event();          // a file loaded or saved joins the recent files; a large change's journal
    void remember_at_exit();     // the places of the open files, the patterns

private:
    // main_window_commands.cpp
    // Carries a command out with these modifiers.
    void run_command(const Command &c, q_ui8 shift, q_ui8 cntrl, q_ui8 alt);
    void label_click(q_ui8 k);              // function key k from 0 (F1)
    void open_menu(Popup which, q_ui16 n);  // of the n labels and keys in menu_labels and menu_keys
    void open_command_menu();
    void open_group_menu(Menu_group g);
    void menu_chosen(q_ui16 item);  // of group_open
    void repaint_screen();          // the Refresh button
    void turn_page();               // the code-page button
    const char *spelling_label();   // the menu item, saying why where spelling cannot run
    std::string spell_label;
    void suggestion_chosen(std::size_t i);  // of popup_items
    // The personal word list, words.txt in the settings folder: UTF-8, a
    // word a line.
    void read_personal_words();
    void add_personal_word(const std::string &utf8);
    Spell_word suggest_for;                // the word the suggestions are for
    std::vector<std::string> suggestions;  // in the text's characters (CP866 display codes)
    void open_help();
    void help_key(q_ui8 sc);
    void open_goto();
    void open_print_menu();
    // main_window_texts.cpp
    // The window of a new text: in the current page, with the undo memory
    // of the settings.
    std::unique_ptr<T_win> new_window() const;
    void add_text();          // an empty text after the others, current, not drawn
    void open_in_new_text();  // Ctrl+O
    // Opens name in a new text, at the place it was left; to the text
    // that has it already open. Whether the file is the current text now
    // (not when it could not be read).
    bool open_file_in_new_text(const std::string &name);
    // The empty unnamed text the start leaves, or else a new one, shown:
    // true when a new one was made.
    bool fresh_text();
    void drop_new_text(std::size_t back_to);  // the new text made nothing: text back_to shown again
    void open_popup(Popup which);             // the Texts or Recent pop-up of popup_items
    void close_text();                        // Ctrl+W
    void exit_key(q_ui8 sc);                  // Alt+Q, Alt+Z with several texts
    void open_texts_menu();
    bool all_may_close();  // the window's close with several texts: asks once
    void auto_save_due();  // every text's countdown, on the tick
    bool only_unnamed(const T_win &t) const;
    std::vector<std::unique_ptr<T_win>> texts;
    std::size_t current = 0;
    std::size_t undo_bytes = Undo_history::bytes_default;  // each text's undo memory (settings: undo_memory)
    std::vector<std::string> popup_items;                  // the Texts and Recent pop-ups' labels
    std::vector<q_pchr> popup_labels;
    std::size_t popup_first = 0;  // the text of the Texts pop-up's first item
    // main_window_memory.cpp
    Recent_file recent_of(const T_win &t) const;
    void open_at_place();  // the text just opened to where its file was left
    void open_recent_menu();
    void recent_chosen(std::size_t i);
    Remembered memory;
    Window_memory kept_window;  // start_memory's, for recall_window
    // A command key to the text window, with the Working status when asked.
    void send_key(q_ui8 sc, q_ui8 shift, q_ui8 cntrl, q_ui8 alt, bool status);
    Help_screen help;        // the F1 pages while pop_help is open
    q_pchr menu_labels[24];  // the command menu's labels and keys, from the command table
    q_pchr menu_keys[24];
    Menu_group group_open = Menu_group::none;  // whose commands the menu shows

    // main_window_find.cpp
    struct Find_text {
        q_ui8 s[Q_text_box::max];  // display-code characters
        q_ui16 n = 0;              // how many of them
    };
    void find_step(bool back);  // F5, Shift+F5
    void box_key(q_ui8 sc);     // a key while a text box is open
    void open_box(Popup which);
    void ask_replace();          // the question at the match shown
    void replace_key(q_ui8 sc);  // Y, N, A or Esc to the question
    void end_replace();
    T_win::Find_request request() const;
    void show_note(const char *text);  // in the status field until the next key
    void clear_note();
    Q_text_box box;                     // the find or replace box while one is open
    Find_text find_what, replace_with;  // the last pattern and replacement given
    bool find_exact = false;            // case not ignored (Tab in the box)
    bool note_shown = false;            // b[15] shows note_s instead of the status
    bool drag_shown = false;            // a drag under way shows a block
    int wheel_rest[2] = {0, 0};         // wheel turns short of a notch: up-down, sideways
    q_ui8 note_s[24];                   // the status note's label

    // The display character a key types in the keyboard layout of the
    // language button: with the held modifiers (0 with Ctrl or Alt), with
    // the given Shift, and for the drawn modal boxes.
    q_ui8 typed_char(q_ui8 sc) const;
    // A clicked Shift, Cntrl or Alt button holds its modifier apart from the
    // keys: keys then type by their scan codes, as the buttons say.
    bool buttons_on() const;
    bool box_takes_chars() const;  // the find or replace box is open for typing
    q_ui8 shift_button = 0;        // the Shift button's clicks, odd or even
    bool drop_chars = false;       // the last key went by its scan code: its characters are not typed
    q_ui8 layout_char(q_ui8 sc, bool shift) const;
    static q_ui8 box_typed(q_ui8 sc, bool shift);
    void switch_lang();
    void view_code();  // relabels the code-page button after tw.flg_code
    void show_status(bool working);
    void close_popup();
    Coord message_strip() const;  // the rows of the labels' bar
};

extern M_win mwin;
extern DateTime dt;  // the clock the layout and the tick read
