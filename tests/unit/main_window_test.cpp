#include <gtest/gtest.h>
#include <cstring>
#include <memory>
#include <set>
#include <string>
#include "app/main_window.h"
#include "app/main_window_labels.h"
#include "graphics/framebuffer.h"
#include "graphics/print_sink.h"
#include "platform/scan_codes.h"
#include "tests/unit/fake_host.h"
#include "tests/unit/main_window_fixture.h"
#include "tests/unit/scratch_dir.h"
#include "tests/unit/text_window_probe.h"
#include "widgets/file_name_box.h"

namespace {
// Records the print job the main window's print chain opens; the graphics
// layer deletes the sink when the job ends.
struct Print_record {
    int jobs = 0, lines = 0;
    q_ui16 dpi = 0;
    bool closed = false;
};

struct Print_recorder : Print_sink {
    Print_record &r;
    explicit Print_recorder(Print_record &rec) : r(rec) {}
    q_ui16 dpi() const override { return r.dpi; }
    q_ui32 page_width() const override { return q_ui32(r.dpi) * 827 / 100; }
    q_ui32 page_height() const override { return q_ui32(r.dpi) * 1169 / 100; }
    void line(q_si32, q_si32, q_si32, q_si32) override { ++r.lines; }
    void pixel(q_si32, q_si32, q_ui32) override {}
    void next_page() override {}
    bool close() override { return r.closed = true; }
};

struct Print_host : Fake_host {
    Print_record print;
    Print_sink *open_print_job(const char *, q_ui16 dpi) override
    {
        ++print.jobs;
        print.dpi = dpi;
        return new Print_recorder(print);
    }
};

// A fresh main window on a fake host with a framebuffer of the client size.
struct Main_window : ::testing::Test {
    Print_host fake;
    Scratch_dir dir{true};
    std::unique_ptr<M_win> w;
    void SetUp() override
    {
        resize(640, 480);
        w = open_main_window(fake);
    }
    void TearDown() override
    {
        w.reset();
        set_host(nullptr);
    }
    void resize(q_ui16 cw, q_ui16 ch)
    {
        fake.width = cw;
        fake.height = ch;
        screen_fb().resize(cw, ch);
    }
    static q_ui32 px(int x, int y) { return screen_fb().pixels()[std::size_t(y) * screen_fb().w + x]; }
    // A key press as the window procedure hands it on, with keys held.
    void press(q_ui8 sc, std::set<int> held = {})
    {
        fake.keys_down = held;
        w->key(sc, 0);
        fake.keys_down.clear();
    }
    void click(const Coord &c) { w->mouse(c.x1 + 1, c.y1 + 1, 1); }
    void load(const std::string &text)
    {
        dir.write("t.txt", text);
        std::string name = dir.file("t.txt");
        w->in_command(61, name.data(), 0, 0, 0, 0, 0);
    }
    std::string saved()
    {
        w->key(sc_f2, 0);
        return dir.read("t.txt");
    }
};

const q_ui32 fill_other = 0x5A96D2, fill_status = 0x6E46FF, background = 0x006699;

struct Rect {
    int x1, y1, x2, y2;
};
}  // namespace

TEST_F(Main_window, LaysOutTheScreenAt640x480)
{
    const Rect top[17] = {{1, 2, 63, 14},    {1, 16, 63, 28},    {65, 2, 127, 14},  {65, 16, 127, 28},
                          {129, 2, 191, 14}, {129, 16, 191, 28}, {193, 2, 255, 14}, {193, 16, 255, 28},
                          {257, 2, 319, 14}, {257, 16, 319, 28}, {321, 2, 383, 14}, {321, 16, 383, 28},
                          {385, 2, 447, 14}, {385, 16, 447, 28}, {449, 2, 639, 14}, {449, 16, 543, 28},
                          {545, 16, 639, 28}};
    for (int i = 0; i < 17; ++i) {
        const Rect &r = top[i];
        EXPECT_EQ(int(w->b[i].x1), r.x1) << i;
        EXPECT_EQ(int(w->b[i].y1), r.y1) << i;
        EXPECT_EQ(int(w->b[i].x2), r.x2) << i;
        EXPECT_EQ(int(w->b[i].y2), r.y2) << i;
        // Corners hold the fill; a label never reaches them.
        const q_ui32 fill = i == 15 ? fill_status : fill_other;
        EXPECT_EQ(px(r.x1, r.y1), fill) << i;
        EXPECT_EQ(px(r.x2 - 1, r.y2), fill) << i;
    }
    for (int j = 0; j < 15; ++j) {
        const int x1 = 42 * j + 1, x2 = j == 14 ? 639 : 42 * j + 41;
        EXPECT_EQ(int(w->bh[j].x1), x1) << j;
        EXPECT_EQ(int(w->bh[j].x2), x2) << j;
        EXPECT_EQ(int(w->bh[j].y1), 466) << j;
        EXPECT_EQ(int(w->bh[j].y2), 478) << j;
        EXPECT_EQ(px(x1, 466), j < 3 ? fill_status : fill_other) << j;
    }
    EXPECT_EQ(px(0, 0), background);
    EXPECT_EQ(px(64, 8), background);    // the gap between two columns
    EXPECT_EQ(px(300, 15), background);  // between the rows
    // The text window's frame at (2, 31, 637, 463).
    for (auto [x, y] : {std::pair{2, 31}, {637, 31}, {2, 463}, {637, 463}, {300, 31}, {2, 200}})
        EXPECT_EQ(px(x, y), 0xC8C8C8u) << x << "," << y;
    EXPECT_EQ(px(1, 31), background);
}

TEST_F(Main_window, AnOddSizeLeavesTheRemainderToTheLastButtons)
{
    resize(647, 483);
    w->refresh();
    EXPECT_EQ(int(w->b[14].x2), 646);
    EXPECT_EQ(int(w->b[16].x2), 646);
    EXPECT_EQ(int(w->bh[14].x2), 646);
    EXPECT_EQ(int(w->b[13].x2), 447);   // W = 64 still
    EXPECT_EQ(int(w->bh[13].x2), 601);  // W15 = 43
    EXPECT_EQ(int(w->bh[14].y1), 469);
    EXPECT_EQ(px(645, 2), fill_other);
    EXPECT_EQ(px(645, 469), fill_other);
}

TEST_F(Main_window, FunctionKeyLabelsFollowTheModifiersAfterATick)
{
    struct Case {
        std::set<int> held;
        const char *f8, *f2;
    } cases[] = {
        {{sc_alt}, " F8-Goto", " F2-SvBl"},              // Alt alone
        {{sc_lshift, sc_ctrl}, " F8-    ", " F2-    "},  // Shift+Ctrl: blank labels
        {{sc_lshift, sc_ctrl, sc_alt}, " F8-    ", " F2-Dump"},
        {{sc_ctrl}, " F8-Sugg", " F2-'b.b'"},
        {{}, " F8-Spell", " F2-Save"},
    };
    for (const Case &c : cases) {
        fake.keys_down = c.held;
        w->tik();  // polls the keys at its end
        w->tik();  // relabels
        EXPECT_STREQ(reinterpret_cast<const char *>(w->bh[10].p), c.f8);
        EXPECT_STREQ(reinterpret_cast<const char *>(w->bh[4].p), c.f2);
    }
    fake.keys_down.clear();
}

TEST_F(Main_window, AltF8OpensTheGoToLineDialogAndF8AloneDoesNot)
{
    press(sc_f8);
    EXPECT_EQ(w->flg_menu, 0);
    press(sc_f8, {sc_ctrl, sc_alt});  // Ctrl+Alt+F8
    EXPECT_EQ(w->flg_menu, 1);
    EXPECT_EQ(w->menu_fun, 4);
    EXPECT_EQ(int(w->alt_f8.w.x1), 160);
    EXPECT_EQ(int(w->alt_f8.w.y2), 240);
    press(sc_enter);  // Enter on an empty field: stays open
    EXPECT_EQ(w->flg_menu, 1);
    w->mouse(300, 200, 1);  // clicks are ignored
    EXPECT_EQ(w->flg_menu, 1);
    press(sc_esc);
    EXPECT_EQ(w->flg_menu, 0);
    EXPECT_EQ(w->menu_fun, 0);
}

TEST_F(Main_window, GoToLineJumpsAndRepaints)
{
    std::string text;
    for (int i = 1; i <= 30; ++i) text += "line " + std::to_string(i) + "\r\n";
    load(text);
    press(sc_f8, {sc_alt});
    press(sc_2);
    press(sc_5);
    press(sc_enter);
    EXPECT_EQ(w->flg_menu, 0);
    press(sc_x);  // x, typed at the start of line 25
    const std::string s = saved();
    EXPECT_NE(s.find("\r\nxline 25\r\n"), std::string::npos) << s;
}

TEST_F(Main_window, PrintDisplayAt600DpiPrintsAndEscPrintsNothing)
{
    load("one\r\ntwo\r\n");
    click(w->b[6]);
    ASSERT_EQ(w->flg_menu, 1);
    EXPECT_EQ(w->menu_fun, 1);
    EXPECT_EQ(int(w->menu.w.y2), 360);
    press(sc_down);  // Down to " Display"
    press(sc_enter);
    EXPECT_EQ(w->menu_fun, 2);
    EXPECT_EQ(int(w->menu.num), 7);
    press(sc_down);
    press(sc_down);
    press(sc_down);  // " 600 dpi"
    press(sc_enter);
    EXPECT_EQ(w->flg_menu, 0);
    ASSERT_EQ(fake.print.jobs, 1);
    EXPECT_EQ(fake.print.dpi, 600);
    EXPECT_GT(fake.print.lines, 0);
    EXPECT_TRUE(fake.print.closed);
    // The status field says Waiting again.
    EXPECT_STREQ(reinterpret_cast<const char *>(w->b[15].p), " Waiting");
    EXPECT_EQ(w->b[15].flg_reverse, 0);

    const std::vector<q_ui32> before = screen_fb().pixels();
    click(w->b[6]);
    press(sc_enter);  // Condensed
    press(sc_esc);    // Esc in the resolution menu
    EXPECT_EQ(w->flg_menu, 0);
    EXPECT_EQ(fake.print.jobs, 1);
    EXPECT_EQ(screen_fb().pixels(), before) << "no repaint, the menu's screen was put back";
}

TEST_F(Main_window, KeysGoToTheTextWindowWithTheirCharacters)
{
    load("\r\n");
    press(sc_down);            // from the top sentinel to line 1
    press(sc_capslock);        // Caps Lock: Shift on
    press(sc_a);               // A
    press(sc_a, {sc_lshift});  // Shift held with Caps Lock: a
    press(sc_capslock);        // Caps Lock again: off
    press(sc_a);               // a
    // Keys without a character type nothing; the keypad's signs type theirs.
    const q_ui8 silent[] = {sc_numlock, sc_scrolllock, sc_kp_5, 84, sc_102nd, 100, 120, 0};
    for (q_ui8 sc : silent) press(sc);
    for (q_ui8 sc : {sc_kp_multiply, sc_kp_minus, sc_kp_plus}) press(sc);
    press(sc_backspace);  // Backspace still works: removes the '+'
    press(sc_space);
    const std::string s = saved();
    EXPECT_EQ(s.substr(0, 7), "Aaa*- \r") << s;
}

// A key whose character the system sends after it types that character,
// once: never its US one as well, and with Alt held (AltGr) no command.
TEST_F(Main_window, SystemCharactersTypeOnceAndAltGrIsNoCommand)
{
    load("\r\n");
    press(sc_down);
    const auto type = [&](q_ui8 sc, char32_t u, std::set<int> held) {
        fake.keys_down = held;
        w->key(sc, 0, true);
        w->typed(u, sc);
        fake.keys_down.clear();
    };
    type(sc_f, U'а', {});                      // the Russian layout's F key
    type(sc_q, U'@', {Fake_host::right_alt});  // German AltGr+Q: not Alt+Q, save and end
    type(sc_q, U'€', {sc_ctrl, sc_alt});       // Windows' AltGr; CP866 has no place for it
    type(sc_home, U'7', {});                   // keypad 7 with Num Lock: no cursor move
    // The Shift button clicked: keys go by their scan codes as it says.
    click(w->bh[0]);
    type(sc_b, U'и', {});
    click(w->bh[0]);
    EXPECT_EQ(saved().substr(0, 5), "\xA0@7B\r");
}

TEST_F(Main_window, TabAndShiftTabMoveTheCursorWhateverTheModifiers)
{
    load("\r\n");
    press(sc_down);
    press(sc_tab);
    press(sc_tab);
    press(sc_tab, {sc_alt});  // Alt does not stop it
    press(sc_tab, {sc_lshift});
    press(sc_x);
    EXPECT_EQ(saved().substr(0, 31), std::string(30, ' ') + "x");
}

// Each turn goes on from where the one before left the view: three lines or
// columns a notch, parts of a notch kept until they make one.
TEST_F(Main_window, WheelTurnsScrollTheViewThreeLinesOrColumnsANotch)
{
    std::string text;
    for (int i = 0; i < 60; ++i) text += std::string(300, 'a') + "\r\n";
    load(text);
    T_win_probe pr(w->tw);
    const struct {
        int delta;
        bool sideways, shift, ctrl;
        q_ui32 top;
        int left;
    } turns[] = {
        {-2 * wheel_notch, false, false, false, 6, 0},  // towards the user: down the text
        {wheel_notch, false, false, false, 3, 0},       // away: up
        {wheel_notch, true, false, false, 3, 3},        // a sideways wheel to the right
        {-wheel_notch, true, false, false, 3, 0},       // and back to the left
        {-2 * wheel_notch, false, true, false, 3, 6},   // Shift: towards the user goes right
        {wheel_notch, false, true, false, 3, 3},        // and away goes left
        {-wheel_notch / 2, false, false, false, 3, 3},  // half a notch: nothing yet
        {-wheel_notch / 2, false, false, false, 6, 3},  // the other half makes one
        {-wheel_notch, false, false, true, 6, 3},       // Ctrl zooms in the host, not here
    };
    for (const auto &t : turns) {
        w->wheel(t.delta, t.sideways, t.shift, t.ctrl);
        EXPECT_EQ(pr.n_est(), t.top) << t.delta << " " << t.sideways << t.shift << t.ctrl;
        EXPECT_EQ(pr.n_left(), t.left) << t.delta << " " << t.sideways << t.shift << t.ctrl;
    }
}

TEST_F(Main_window, ShiftButtonStaysOnUntilClickedAgain)
{
    load("\r\n");
    press(sc_down);
    click(w->bh[0]);
    EXPECT_EQ(w->flg_shift, 1);
    EXPECT_EQ(w->bh[0].flg_reverse, 1);
    press(sc_a);               // A
    press(sc_a, {sc_lshift});  // holding Shift turns it off: a
    w->key_test(0);            // the key went up
    press(sc_a);               // A
    click(w->bh[0]);
    press(sc_a);  // a
    EXPECT_EQ(saved().substr(0, 4), "AaAa");
}

TEST_F(Main_window, BothShiftKeysSwitchTheLanguageOnce)
{
    EXPECT_EQ(w->tw.flg_lang, 0);
    fake.keys_down = {sc_lshift};
    w->key(sc_lshift, 0);
    fake.keys_down = {sc_lshift, sc_rshift};
    w->key(sc_rshift, 0);
    EXPECT_EQ(w->tw.flg_lang, 1);
    EXPECT_EQ(w->flg_shift, 0);  // flipped twice
    EXPECT_EQ(q_pchr(w->b[12].p), b12_s[1]);
    fake.keys_down = {sc_lshift};
    w->key(sc_rshift, 0);
    fake.keys_down.clear();
    w->key(sc_lshift, 0);
    EXPECT_EQ(w->tw.flg_lang, 1) << "releasing does not switch back";
    click(w->b[12]);
    EXPECT_EQ(w->tw.flg_lang, 0);
    EXPECT_EQ(q_pchr(w->b[12].p), b12_s[0]);
}

TEST_F(Main_window, CodePageButtonCycles)
{
    const int order[] = {1, 2, 3, 0, 1};
    for (int want : order) {
        click(w->b[13]);
        EXPECT_EQ(w->tw.flg_code, want);
        EXPECT_EQ(q_pchr(w->b[13].p), b13_s[want]);
    }
    w->tw.flg_code = 4;  // Unicode goes to Ansi
    click(w->b[13]);
    EXPECT_EQ(w->tw.flg_code, 0);
}

TEST_F(Main_window, SaveButtonWithShiftSavesUnderANewName)
{
    load("text\r\n");
    fake.dialog_answers.push_back(dir.file("other.txt"));
    fake.keys_down = {sc_lshift};
    w->key(sc_lshift, 0);  // Shift goes down
    click(w->b[2]);
    fake.keys_down.clear();
    w->key(sc_lshift, 0);
    EXPECT_EQ(dir.read("other.txt"), "text\r\n");
    EXPECT_EQ(fake.dialogs_offered.size(), 1u);
    // The same with the Shift button on.
    fake.dialog_answers.push_back(dir.file("third.txt"));
    click(w->bh[0]);
    click(w->b[2]);
    EXPECT_EQ(dir.read("third.txt"), "text\r\n");
}

TEST_F(Main_window, AutoSaveTimeline)
{
    load("text\r\n");
    press(sc_down);
    press(sc_x);  // x: the text differs from the file now
    auto at = [&](int h, int m, int s) {
        fake.clock_ms = ((std::int64_t(19727) * 24 + h) * 3600 + m * 60 + s) * 1000;
        w->tik();
    };
    auto label = [&] { return std::string(reinterpret_cast<const char *>(b16_s)); };
    std::strcpy(reinterpret_cast<char *>(b16_s), " Au 00700 ");
    at(10, 0, 0);  // first tick: arms, label untouched
    EXPECT_EQ(label(), " Au 00700 ");
    at(10, 0, 5);
    EXPECT_EQ(label(), " Au 00695 ");
    EXPECT_EQ(dir.read("t.txt"), "text\r\n");
    at(10, 11, 40);  // exactly the due second: zero left, nothing saved yet
    EXPECT_EQ(label(), " Au 00000 ");
    EXPECT_EQ(dir.read("t.txt"), "text\r\n");
    at(10, 11, 45);  // past it: saved, counting again
    EXPECT_EQ(dir.read("t.txt"), "xtext\r\n");
    EXPECT_EQ(label(), " Au 00700 ");
    press(sc_x);
    at(10, 55, 0);  // long past the due second
    EXPECT_EQ(dir.read("t.txt"), "xxtext\r\n");
    press(sc_x);
    at(10, 59, 55);  // 700 s are not over, but a new hour begins next
    EXPECT_EQ(dir.read("t.txt"), "xxtext\r\n");
    at(11, 0, 0);
    EXPECT_EQ(dir.read("t.txt"), "xxxtext\r\n");
    // A click on the countdown switches the auto-save off, another on again.
    click(w->b[16]);
    press(sc_x);
    at(12, 30, 0);
    EXPECT_EQ(dir.read("t.txt"), "xxxtext\r\n");
    EXPECT_EQ(label(), " Au 00700 ") << "off: the label keeps its last text";
    click(w->b[16]);
    at(12, 30, 5);
    EXPECT_EQ(dir.read("t.txt"), "xxxxtext\r\n");
}

TEST_F(Main_window, LoadCommandIsRefusedWhileAPopUpIsOpen)
{
    dir.write("a.txt", "alpha\r\n");
    std::string name = dir.file("a.txt");
    click(w->b[6]);
    w->in_command(61, name.data(), 0, 0, 0, 0, 0);
    press(sc_esc);
    fake.dialog_answers.push_back(dir.file("refused.txt"));
    press(sc_f2, {sc_lshift});  // Shift+F2: save as
    EXPECT_EQ(dir.read("refused.txt").find("alpha"), std::string::npos);
    w->in_command(61, name.data(), 0, 0, 0, 0, 0);
    fake.dialog_answers.push_back(dir.file("taken.txt"));
    press(sc_f2, {sc_lshift});
    EXPECT_EQ(dir.read("taken.txt"), "alpha\r\n");
}

namespace {
// A host whose file dialog is the drawn one, with the timer reaching the
// main window while it is open.
M_win *ticked = nullptr;
q_si32 tick_proc(q_ui32, q_ui32 msg, q_ui32, q_si32)
{
    if (msg == QM_TIMER) ticked->tik();
    return 0;
}
struct Drawn_dialog_host : Print_host {
    bool file_dialog(bool save, std::string &path) override { return run_file_name_box(save, path, tick_proc); }
};
}  // namespace

TEST(Main_window_dialog, AnAutoSaveDuringTheSaveDialogUsesTheOldName)
{
    Drawn_dialog_host fake;
    Scratch_dir dir(true);
    set_host(&fake);
    screen_fb().resize(640, 480);
    {
        M_win w;
        ticked = &w;
        w.refresh();
        dir.write("t.txt", "text\r\n");
        std::string name = dir.file("t.txt");
        w.in_command(61, name.data(), 0, 0, 0, 0, 0);
        w.key(sc_down, 0);
        w.key(sc_x, 0);
        w.tw.due = {true, 99, 0};  // armed in another hour: the next tick saves
        auto key = [](q_ui8 sc) { return Q_msg{QM_KEYDOWN, 0, key_lparam(sc, false, false)}; };
        fake.queue = {Q_msg{QM_TIMER, 1, 0}};
        fake.queue.push_back(key(sc_n));      // N, over the offered "t.txt": Shift is still held
        fake.queue.push_back(key(sc_enter));  // Enter
        fake.keys_down = {sc_lshift};
        w.key(sc_f2, 0);  // Shift+F2: save as, through the dialog
        fake.keys_down.clear();
        EXPECT_EQ(dir.read("t.txt"), "xtext\r\n") << "the tick saved under the name of the text";
        EXPECT_EQ(dir.read("N"), "xtext\r\n");
        ticked = nullptr;
    }
    set_host(nullptr);
}
