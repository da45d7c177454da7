#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include "app/main_window.h"
#include "editor/recovery_journal.h"
#include "graphics/framebuffer.h"
#include "platform/message_line.h"
#include "platform/process_identity.h"
#include "platform/rescue_places.h"
#include "platform/scan_codes.h"
#include "tests/unit/fake_host.h"
#include "tests/unit/main_window_fixture.h"
#include "tests/unit/scratch_dir.h"
#include "tests/unit/text_window_probe.h"

namespace {
// A main window holding the texts of files a.txt, b.txt, ... in a scratch
// directory that is the working directory.
struct Texts : ::testing::Test {
    Fake_host fake;
    Scratch_dir dir{true};
    std::unique_ptr<M_win> w;
    void SetUp() override { w = open_main_window(fake); }
    void TearDown() override
    {
        w.reset();
        set_host(nullptr);
    }
    // Files named by letters, each "NAME line N" for n lines, opened as
    // the command line opens them.
    void open(const std::string &names, int lines = 1)
    {
        std::vector<std::string> files;
        for (char c : names) {
            std::string text;
            for (int i = 1; i <= lines; ++i) text += std::string(1, c) + " line " + std::to_string(i) + "\n";
            dir.write(std::string(1, c) + ".txt", text);
            files.push_back(std::string(1, c) + ".txt");
        }
        std::string first = files.front();
        w->in_command(61, first.data(), 0, 0, 0, 0, 0);
        w->more_files.assign(files.begin() + 1, files.end());
        w->open_more_files();
    }
    void press(q_ui8 sc, std::set<int> held = {})
    {
        fake.keys_down = held;
        w->key(sc, 0);
        fake.keys_down.clear();
        w->key_test(0);
    }
    // A letter typed on the top line makes a line of its own above the text.
    void type(q_ui8 sc) { w->key(sc, 0); }
    q_ui32 cursor_line()
    {
        const T_win_probe p(w->tw);
        p.expect_consistent();
        return p.n_est() + q_ui32(p.k_y());
    }
    // A tick in a later hour: every armed countdown is due.
    void tick_in_hour(int h)
    {
        fake.clock_ms = std::int64_t(h) * 3600 * 1000;
        w->tik();
    }
};
}  // namespace

TEST_F(Texts, EveryFileIsATextOfItsOwnAndKeysGoBetweenThem)
{
    open("abc");
    ASSERT_EQ(w->text_count(), 3u);
    EXPECT_EQ(w->current_text(), 0u);
    const struct {
        q_ui8 sc;
        std::set<int> held;
        std::size_t to;
    } steps[] = {
        {sc_tab, {sc_ctrl}, 1},               // Ctrl+Tab: the next
        {sc_tab, {sc_ctrl}, 2},               //
        {sc_tab, {sc_ctrl}, 0},               // round again
        {sc_tab, {sc_ctrl, sc_lshift}, 2},    // Ctrl+Shift+Tab: the previous
        {sc_2, {sc_alt}, 1},                  // Alt+2: the second
        {sc_9, {sc_alt}, 1},                  // no ninth: nothing
        {sc_tab, {sc_ctrl, sc_capslock}, 2},  // Caps Lock is no Shift here
    };
    for (const auto &s : steps) {
        if (s.held.count(sc_capslock)) {
            press(sc_capslock);
            press(s.sc, {sc_ctrl});
            press(sc_capslock);
        } else {
            press(s.sc, s.held);
        }
        EXPECT_EQ(w->current_text(), s.to);
        const std::string name = std::string(1, char('a' + s.to)) + ".txt";
        EXPECT_EQ(std::string(w->tw.file_name()), name);
        EXPECT_EQ(fake.title.substr(0, name.size() + 3), name + " - ") << "the window's title names it too";
    }
    type(sc_x);
    EXPECT_EQ(T_win_probe(w->tw).name_shown(), "3/3 *c.txt");
}

TEST_F(Texts, EachTextKeepsItsCursorViewAndHistoryAcrossASwitch)
{
    open("ab", 200);
    for (int i = 0; i < 150; ++i) press(sc_down);
    type(sc_x);
    press(sc_tab, {sc_ctrl});
    EXPECT_EQ(cursor_line(), 0u);
    press(sc_z, {sc_ctrl});  // nothing to undo in b.txt
    EXPECT_FALSE(w->tw.changed());
    // The window shrinks while a.txt waits: its cursor keeps its line.
    fake.height = 200;
    screen_fb().resize(640, 200);
    w->refresh();
    press(sc_tab, {sc_ctrl});
    EXPECT_EQ(cursor_line(), 150u);
    EXPECT_TRUE(w->tw.changed());
    press(sc_z, {sc_ctrl});
    EXPECT_FALSE(w->tw.changed());
    press(sc_f2);
    EXPECT_EQ(dir.read("a.txt").substr(0, 9), "a line 1\n");
}

TEST_F(Texts, CtrlWClosesTheTextAndTheLastLeavesAnEmptyOne)
{
    open("abc");
    press(sc_2, {sc_alt});
    type(sc_x);
    fake.unsaved_answers = {Unsaved_answer::cancel};
    press(sc_w, {sc_ctrl});
    EXPECT_EQ(w->text_count(), 3u) << "Esc keeps the changed text";
    EXPECT_EQ(fake.unsaved_asked.back(), "b.txt");
    fake.unsaved_answers = {Unsaved_answer::discard};
    press(sc_w, {sc_ctrl});
    ASSERT_EQ(w->text_count(), 2u);
    EXPECT_EQ(std::string(w->tw.file_name()), "c.txt") << "the next one is shown";
    press(sc_w, {sc_ctrl});
    EXPECT_EQ(std::string(w->tw.file_name()), "a.txt") << "the last closed: the one before";
    press(sc_w, {sc_ctrl});
    EXPECT_EQ(w->text_count(), 1u);
    EXPECT_EQ(w->tw.file_name(), nullptr);
    EXPECT_EQ(dir.read("b.txt"), "b line 1\n") << "discarded";
}

TEST_F(Texts, CloseAsksOnceForSeveralChangedTextsAndSSavesEach)
{
    open("abc");
    type(sc_x);
    press(sc_3, {sc_alt});
    type(sc_y);
    press(sc_n, {sc_ctrl});  // an unnamed one: its name is asked when saved
    type(sc_z);
    fake.unsaved_answers = {Unsaved_answer::cancel, Unsaved_answer::save};
    fake.dialog_answers = {dir.file("new.txt")};
    w->close_request();
    EXPECT_FALSE(fake.quit);
    w->close_request();
    EXPECT_TRUE(fake.quit);
    ASSERT_EQ(fake.unsaved_asked.size(), 2u) << "one question each time";
    EXPECT_EQ(fake.unsaved_asked[0], "3 texts: a.txt c.txt Noname");
    EXPECT_EQ(dir.read("a.txt"), "x\na line 1\n");
    EXPECT_EQ(dir.read("b.txt"), "b line 1\n");
    EXPECT_EQ(dir.read("c.txt"), "y\nc line 1\n");
    EXPECT_EQ(dir.read("new.txt"), std::string("z") + native_line_end);  // a new text: the system's line end
}

TEST_F(Texts, AltQSavesEveryChangedTextAndAltZNoneDroppingTheJournals)
{
    open("ab");
    type(sc_x);
    press(sc_tab, {sc_ctrl});
    type(sc_y);
    press(sc_tab, {sc_ctrl});
    w->journal_tick();  // every changed text's journal, the one waiting too
    EXPECT_TRUE(std::filesystem::exists(dir.file("a.txt.tamo-recover")));
    EXPECT_TRUE(std::filesystem::exists(dir.file("b.txt.tamo-recover")));
    press(sc_z, {sc_alt});
    EXPECT_TRUE(fake.quit);
    EXPECT_EQ(dir.read("a.txt"), "a line 1\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("a.txt.tamo-recover"))) << "Alt+Z gives the changes up";
    EXPECT_FALSE(std::filesystem::exists(dir.file("b.txt.tamo-recover")));
    fake.quit = false;
    press(sc_q, {sc_alt});
    EXPECT_TRUE(fake.quit);
    EXPECT_EQ(dir.read("a.txt"), "x\na line 1\n");
    EXPECT_EQ(dir.read("b.txt"), "y\nb line 1\n");
}

#ifndef _WIN32
// Each unnamed text keeps a journal of its own; the next start offers
// each, and each answered R becomes a text of its own.
TEST_F(Texts, EachUnnamedTextKeepsItsJournalAndEachIsOfferedBack)
{
    setenv("XDG_STATE_HOME", dir.path.c_str(), 1);
    find_state_dir();
    for (q_ui8 sc : {sc_x, sc_y, sc_z}) {
        if (sc != sc_x) press(sc_n, {sc_ctrl});
        type(sc);
    }
    w->journal_tick();
    std::vector<std::string> left = T_win::unnamed_journals_left();
    EXPECT_TRUE(left.empty()) << "this run's own are not offered";
    // As a Tamo that ended left them.
    const std::string start = "start " + std::to_string(this_process().start) + "\n";
    for (int n = 1; n <= 3; ++n) {
        const std::string j = "tamo/Noname-" + std::to_string(this_process().pid) + "-" + std::to_string(n) +
                              ".tamo-recover";
        std::string bytes = dir.read(j);
        ASSERT_NE(bytes.find(start), std::string::npos) << j;
        bytes.replace(bytes.find(start), start.size(), "start 1\n");
        dir.write(j, bytes);
    }
    left = T_win::unnamed_journals_left();
    ASSERT_EQ(left.size(), 3u);
    std::vector<std::string> kept;
    for (const std::string &j : left) {
        ASSERT_TRUE(journal_text_to(j.c_str(), "kept"));
        kept.push_back(dir.read("kept"));
    }
    std::multiset<std::string> all(kept.begin(), kept.end());
    const std::string x = std::string("x") + native_line_end, y = std::string("y") + native_line_end,
                      z = std::string("z") + native_line_end;
    EXPECT_EQ(all, (std::multiset<std::string>{x, y, z})) << "one journal each";
    w = std::make_unique<M_win>();  // the next run
    fake.answers = {0, 1, 0};       // R, D, R
    w->recover_unnamed();
    ASSERT_EQ(w->text_count(), 2u);
    std::vector<std::string> texts;
    for (std::size_t i = 0; i < 2; ++i) {
        w->switch_text(i);
        texts.push_back(T_win_probe(w->tw).written());
        EXPECT_TRUE(w->tw.changed());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{kept[0], kept[2]}));
    EXPECT_FALSE(std::filesystem::exists(left[1])) << "D deletes it";
    w.reset();
    unsetenv("XDG_STATE_HOME");
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    unsetenv("HOME");
    find_state_dir();  // none again, as at start
    if (!home.empty()) setenv("HOME", home.c_str(), 1);
}
#endif

TEST_F(Texts, AutoSaveSavesEveryChangedNamedTextAndNoUnnamedOneOfTwo)
{
    open("ab");
    type(sc_x);
    press(sc_n, {sc_ctrl});
    type(sc_y);
    press(sc_n, {sc_ctrl});
    type(sc_z);
    press(sc_2, {sc_alt});  // b.txt, unchanged, is shown
    tick_in_hour(1);        // arms every countdown
    tick_in_hour(2);
    EXPECT_EQ(dir.read("a.txt"), "x\na line 1\n");
    EXPECT_FALSE(std::filesystem::exists(dir.file("Noname")))
        << "two unnamed texts: neither writes Noname over the other";
    EXPECT_EQ(w->current_text(), 1u);
    // Closed down to one unnamed text, that one is saved as Noname.
    fake.unsaved_answers = {Unsaved_answer::discard};
    press(sc_3, {sc_alt});
    press(sc_w, {sc_ctrl});
    tick_in_hour(3);
    EXPECT_EQ(dir.read("Noname"), std::string("z") + native_line_end);  // a new text: the system's line end
}

TEST_F(Texts, CtrlOOpensAFileInANewTextOrGoesToItWhenOpen)
{
    open("ab");
    dir.write("c.txt", "c\n");
    std::filesystem::create_directory(dir.file("folder"));
    fake.dialog_answers = {std::nullopt, dir.file("b.txt"), dir.file("c.txt"), dir.file("a.txt"),
                           dir.file("folder")};
    press(sc_o, {sc_ctrl});
    EXPECT_EQ(w->text_count(), 2u) << "cancelled";
    // b.txt, named at start, waits to be loaded until shown: open already.
    dir.write("b.txt", "b changed\n");
    press(sc_o, {sc_ctrl});
    EXPECT_EQ(w->text_count(), 2u);
    EXPECT_EQ(w->current_text(), 1u);
    EXPECT_EQ(T_win_probe(w->tw).line(1), "b changed") << "read when first shown";
    press(sc_o, {sc_ctrl});
    EXPECT_EQ(w->text_count(), 3u);
    EXPECT_EQ(w->current_text(), 2u);
    press(sc_o, {sc_ctrl});
    EXPECT_EQ(w->text_count(), 3u) << "a.txt is open already";
    EXPECT_EQ(w->current_text(), 0u);
    press(sc_o, {sc_ctrl});
    EXPECT_EQ(w->text_count(), 3u) << "a file that cannot be read leaves no text";
    EXPECT_EQ(w->current_text(), 0u);
}

TEST_F(Texts, TheEmergencySaveWritesEveryChangedText)
{
    open("abc");
    type(sc_x);
    press(sc_3, {sc_alt});
    type(sc_y);
    press(sc_n, {sc_ctrl});
    type(sc_z);
    w->rescue_all();
    EXPECT_EQ(dir.read("a.txt.save"), "x\na line 1\n");
    EXPECT_EQ(dir.read("c.txt.save"), "y\nc line 1\n");
    EXPECT_EQ(dir.read("Noname.save"), std::string("z") + native_line_end);  // a new text: the system's line end
    EXPECT_FALSE(std::filesystem::exists(dir.file("b.txt.save")));
}

TEST_F(Texts, TheFocusNamesEveryOpenFileAnotherProgramChanged)
{
    open("abc");
    w->show_text(1);  // b is read; c waits to be shown, so its file is no text yet
    w->show_text(0);
    const struct {
        const char *write;  // the file another program writes, or none
        const char *message;
    } steps[] = {
        {nullptr, ""},
        {"c.txt", ""},
        {"b.txt", "b.txt changed on disk (F3 in its text loads a file again)"},
        {"a.txt", "a.txt, b.txt changed on disk (F3 in its text loads a file again)"},
    };
    for (const auto &s : steps) {
        if (s.write) dir.write(s.write, "theirs, longer than ours\n");
        show_message("%s", "");
        w->focus_gained();
        EXPECT_STREQ(message_text(), s.message) << (s.write ? s.write : "none");
    }
    // Loaded again in its text, b's file is ours; a's is still another's.
    w->show_text(1);
    std::string b = "b.txt";
    w->in_command(61, b.data(), 0, 0, 0, 0, 0);
    show_message("%s", "");
    w->focus_gained();
    EXPECT_STREQ(message_text(), "a.txt changed on disk (F3 in its text loads a file again)");
}

TEST_F(Texts, SeveralFilesDroppedOpenEachAsATextAndNameThoseThatCannot)
{
    open("x");
    type(sc_y);  // the text dropped on keeps its change: nothing replaces it
    dir.write("a.txt", "a\n");
    dir.write("b.txt", "b\n");
    std::filesystem::create_directory("folder");
    w->files_dropped({"a.txt", "folder", "gone.txt", "b.txt", "x.txt"});
    ASSERT_EQ(w->text_count(), 3u) << "x.txt is open already: no second text";
    EXPECT_EQ(std::string(w->tw.file_name()), "a.txt") << "the first one opened is shown";
    EXPECT_EQ(T_win_probe(w->tw).name_shown(), "2/3 a.txt");
    EXPECT_STREQ(message_text(), "Not opened: folder (a folder), gone.txt (no such file)");
    w->show_text(2);
    EXPECT_EQ(std::string(w->tw.file_name()), "b.txt");
    w->show_text(0);
    EXPECT_TRUE(w->tw.changed());
    EXPECT_EQ(std::string(w->tw.file_name()), "x.txt");
}
