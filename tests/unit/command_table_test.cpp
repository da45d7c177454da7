#include <gtest/gtest.h>
#include <cstring>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>
#include "app/command_table.h"
#include "app/main_window.h"
#include "app/main_window_labels.h"
#include "graphics/framebuffer.h"
#include "platform/message_line.h"
#include "platform/scan_codes.h"
#include "tests/unit/fake_host.h"
#include "tests/unit/main_window_fixture.h"
#include "tests/unit/scratch_dir.h"

namespace {
std::span<const Command> table() { return {commands, n_commands}; }

std::string row_name(const Command &c)
{
    const char *mods[] = {"",     "Shift+",     "Ctrl+",     "Shift+Ctrl+",
                          "Alt+", "Shift+Alt+", "Ctrl+Alt+", "Shift+Ctrl+Alt+"};
    return std::string(mods[c.mods & 7]) + "key " + std::to_string(c.sc) + " (" +
           (c.keys ? c.keys : "on the line above") + ")";
}

// Everything a key can change that a user sees or gets: the screen, the
// files, the clipboard, the dialogs and questions, the message line, the
// end of the run.
struct Observed {
    std::vector<q_ui32> screen;
    std::string message;
    std::map<std::string, std::string> files;
    std::optional<std::string> clipboard;
    std::size_t dialogs = 0, questions = 0, boxes = 0;
    bool quit = false;
    bool operator==(const Observed &) const = default;
};

// A main window with something for every command to act on: a changed
// text of many lines in view from its middle, on Russian letters that
// every conversion changes, with a find done, a line block marked above
// the cursor, a clipboard to paste, and "a.a" to load.
struct Command_keys : ::testing::Test {
    std::unique_ptr<Fake_host> host;
    Fake_host *fake = nullptr;
    std::unique_ptr<Scratch_dir> dir;
    std::unique_ptr<M_win> w;

    void SetUp() override
    {
        host = std::make_unique<Fake_host>();
        fake = host.get();
        dir = std::make_unique<Scratch_dir>(true);
        w = open_main_window(*fake);
        std::string text;
        for (int i = 1; i <= 80; ++i) text += "line " + std::to_string(i) + " \xa0\xa1\xa2 text\r\n";
        dir->write("t.txt", text);
        dir->write("a.a", "quick\r\n");
        std::string name = dir->file("t.txt");
        w->in_command(61, name.data(), 0, 0, 0, 0, 0);
        fake->clipboard = "from the clipboard\n";
        press(sc_page_down);
        press(sc_page_down);
        for (int i = 0; i < 3; ++i) press(sc_down);
        press(sc_right);
        press(sc_right);
        press(sc_x);  // the text differs from its file
        press(sc_f, mod_ctrl);
        for (q_ui8 sc : {sc_l, sc_i, sc_n, sc_e}) press(sc);
        press(sc_enter);
        ASSERT_EQ(w->flg_menu, 0) << "the find box closed on its match";
        press(sc_down);
        press(sc_f7);
        press(sc_down);
        press(sc_f7);
        press(sc_down);
        press(sc_down);
        for (int i = 0; i < 3; ++i) press(sc_right);
    }
    void TearDown() override
    {
        w.reset();
        set_host(nullptr);
        dir.reset();
        host.reset();
    }
    void press(q_ui8 sc, q_ui8 mods = 0)
    {
        std::set<int> held;
        if (mods & mod_shift) held.insert(sc_lshift);
        if (mods & mod_ctrl) held.insert(sc_ctrl);
        if (mods & mod_alt) held.insert(sc_alt);
        fake->keys_down = held;
        w->key(sc, 0);
        fake->keys_down.clear();
        w->key_test(0);
    }
    Observed observe() const
    {
        Observed o{screen_fb().pixels(),
                   message_text(),
                   {},
                   fake->clipboard,
                   fake->dialogs_offered.size(),
                   fake->unsaved_asked.size(),
                   fake->boxes.size(),
                   fake->quit};
        for (const auto &e : std::filesystem::directory_iterator(dir->path))
            o.files[e.path().filename().string()] = dir->read(e.path().filename().string());
        return o;
    }
};

// What a key needs beyond the common fixture: something to close, to redo,
// or to convert back, or other texts to go to (ten, the last one current).
void prepare(Command_keys &t, const Command &c)
{
    if (c.action == Cmd_action::text_n || c.action == Cmd_action::next_text ||
        c.action == Cmd_action::previous_text)
        for (int i = 0; i < 9; ++i) {
            t.press(sc_n, mod_ctrl);
            for (int j = 0; j <= i; ++j) t.press(sc_x);  // each text other than the next
        }
    if (c.sc == sc_f8) message_end();  // F8's message, shown again by Shift+F8 where spelling cannot run
    if (c.sc == sc_esc) t.press(sc_f, mod_ctrl);                                    // a box to close
    if (c.sc == sc_z && c.mods == (mod_ctrl | mod_shift)) t.press(sc_z, mod_ctrl);  // a change undone
    if (c.sc == sc_1 && c.mods == mod_ctrl) t.w->tw.flg_code = 1;
    if (c.sc == sc_f6)
        for (int i = 0; i < 100; ++i)
            t.press(
                sc_x);  // a line longer than the area, to wrap  // shown as Win1251, as the page button turns it
}
}  // namespace

// So that the help never names a key that does nothing: every key of the
// table, pressed where it has something to act on, changes what the user
// sees or gets.
TEST_F(Command_keys, EveryKeyOfTheTableChangesSomething)
{
    for (const Command &c : table()) {
        if (c.sc == 0 || (c.action == Cmd_action::none && !c.keys)) continue;  // a button, or a route alone
        TearDown();
        SetUp();
        prepare(*this, c);
        const Observed before = observe();
        press(c.sc, c.mods);
        EXPECT_FALSE(observe() == before) << row_name(c) << " changed nothing";
    }
}

// A row is reached by its own key: no row before it takes that key, the
// rows of one key agree on its route, and each label fits its button's
// text.
TEST(Command_table, EachRowIsReachedByItsKeyAndRouted)
{
    for (const Command &c : table()) {
        if (c.label) {
            EXPECT_LT(std::strlen(c.label), sizeof bh03_s[0][0]) << c.label;
        }
        if (c.sc == 0 || c.action == Cmd_action::none) continue;
        EXPECT_EQ(command_for(c.sc, c.mods, (c.mods & mod_shift) != 0), &c) << row_name(c);
        if (c.route != Cmd_route::box) {
            EXPECT_EQ(route_of(c.sc), c.route) << row_name(c);
        }
    }
}

// Caps Lock (or the Shift button) sets the Shift flag without the Shift
// key: the first keys take it as Shift, the keys added since do not.
TEST(Command_table, CapsLockShiftsOnlyTheKeysThatTookItAsShift)
{
    const struct {
        q_ui8 sc, mods;
        bool shift_key;
        const char *keys;
    } cases[] = {
        {sc_f7, mod_shift, false, "Shift+F7"},  // Caps Lock: a column block
        {sc_f5, mod_shift, false, "F5"},        // Caps Lock: still the next match
        {sc_f5, 0, true, "Shift+F5"},           // the Shift key under Caps Lock
        {sc_z, mod_ctrl | mod_shift, false, "Ctrl+Z / Undo button"},
        {sc_z, mod_ctrl, true, "Ctrl+Shift+Z / Redo button"},
    };
    for (const auto &c : cases) {
        const Command *row = command_for(c.sc, c.mods, c.shift_key);
        ASSERT_NE(row, nullptr) << c.keys;
        EXPECT_STREQ(row->keys, c.keys);
    }
}

namespace {
// How a menu item is chosen: by Enter after the arrows, or by clicks (the
// first on an item lights it, the next chooses it), from the Menu or the
// File button.
enum class Way { key, enter, click_menu, click_file };

void choose(Command_keys &t, Way way, Menu_group g, q_ui16 item)
{
    const Button &button = t.w->b[way == Way::click_file ? 1 : 0];
    t.w->mouse(q_ui16((button.x1 + button.x2) / 2), q_ui16((button.y1 + button.y2) / 2), 1);
    for (const q_ui16 row : {q_ui16(q_ui8(g)), item}) {
        if (way == Way::enter) {
            for (q_ui16 i = 1; i < row; ++i) t.press(sc_down);
            t.press(sc_enter);
            continue;
        }
        const Button &b = *t.w->menu.pb[row - 1];
        const q_ui16 x = q_ui16((b.x1 + b.x2) / 2), y = q_ui16((b.y1 + b.y2) / 2);
        if (row != 1) t.w->mouse(x, y, 1);
        t.w->mouse(x, y, 1);
    }
}
}  // namespace

// The menu's choice acts once: an item chosen either way does what its key
// does, and the Enter or the click that chose it goes no further (a marker
// typed next lands where it lands after the key).
TEST_F(Command_keys, EachMenuItemDoesWhatItsKeyDoesAndNothingMore)
{
    const int text_top = 48;  // the first pixel row under the status fields
    for (q_ui8 gi = 1; gi <= menu_groups; ++gi) {
        const Menu_group g = Menu_group(gi);
        for (q_ui16 item = 1; const Command *c = menu_command(g, item); ++item) {
            std::optional<Observed> first;
            for (const Way way : {Way::key, Way::enter, Way::click_menu, Way::click_file}) {
                if (way == Way::key && c->sc == 0) continue;  // a button's command, no key
                TearDown();
                SetUp();
                prepare(*this, *c);
                if (way == Way::key)
                    press(c->sc, c->mods);
                else
                    choose(*this, way, g, item);
                press(sc_esc);  // closes a box, a menu or the help the command opened
                press(sc_m);
                press(sc_f2);
                Observed o = observe();
                // Each run has a scratch directory of its own, whose name
                // the name field shows: the screen is compared below it.
                o.screen.erase(o.screen.begin(), o.screen.begin() + 640 * text_top);
                if (!first)
                    first = o;
                else
                    EXPECT_TRUE(o == *first) << menu_group_name(g) << " / " << c->menu_label << " chosen way "
                                             << int(way) << " differs from its first way";
            }
        }
    }
}
