// The recovery journal: written a second after a change, removed by a
// save, a discard or an unchanged text, and offered back when the file is
// opened after its Tamo ended (R, D, Esc), never when that Tamo runs.
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <string>
#include "editor/recovery_journal.h"
#include "platform/message_line.h"
#include "platform/rescue_places.h"
#include "tests/unit/text_window_probe.h"
#ifndef _WIN32
#include <unistd.h>
#endif

namespace {
namespace fs = std::filesystem;

class Journal_test : public Text_window_test {
protected:
    const std::string journal = std::string("t.txt") + journal_suffix;
    // A Tamo that ended: this process's id with another start.
    static Process_identity ended()
    {
        Process_identity p = this_process();
        p.start += 12345;
        return p;
    }
    // A journal of text as another Tamo wrote it, for t.txt as it is now.
    void leave_journal(const std::string &text, const Process_identity &writer)
    {
        T_win other;
        write_file("j.txt", text);
        other.in_command(61, const_cast<char *>("j.txt"), 0, 0, 0, 0, 0);
        Journal_header h;
        h.writer = writer;
        h.file = "t.txt";
        h.disk = file_id("t.txt");
        ASSERT_TRUE(write_journal(journal.c_str(), T_win_probe(other).text(), Write_form(), h));
        fs::remove("j.txt");
    }
    // This run's journal as a Tamo that ended would have left it.
    std::string journal_of_ended() const
    {
        std::string j = read_file(journal);
        const std::string start = "start " + std::to_string(this_process().start) + "\n";
        j.replace(j.find(start), start.size(), "start " + std::to_string(ended().start) + "\n");
        return j;
    }
    // The text given up, the journal j left in its place, and t.txt
    // opened again with R answered.
    void reopen_recovering(const std::string &j)
    {
        hs.fake.unsaved_answers = {Unsaved_answer::discard};
        ASSERT_TRUE(tw.may_drop_text());
        write_file(journal, j);
        hs.fake.answers = {0};
        tw.in_command(61, const_cast<char *>("t.txt"), 0, 0, 0, 0, 0);
    }
};

TEST_F(Journal_test, WrittenAfterAChangeAndRemovedBySaveDiscardOrUndo)
{
    load("one\r\n");
    tw.journal_tick();
    EXPECT_FALSE(fs::exists(journal)) << "no change, no journal";
    pr.place(1, 0);
    type("x");
    tw.journal_tick();
    Journal_header h;
    ASSERT_EQ(read_journal(journal.c_str(), h), Journal_state::read);
    EXPECT_EQ(h.writer, this_process());
    EXPECT_EQ(h.file, "t.txt");
    EXPECT_EQ(h.disk, file_id("t.txt"));
    ASSERT_TRUE(journal_text_to(journal.c_str(), "body"));
    EXPECT_EQ(read_file("body"), "xone\r\n");
    // Each way the changes end takes the journal with it.
    key(sc_f2);
    EXPECT_FALSE(fs::exists(journal)) << "saved";
    type("y");
    tw.journal_tick();
    ASSERT_TRUE(fs::exists(journal));
    key(sc_z, 0, 1, 0);  // undone: the text is the file's again
    tw.journal_tick();
    EXPECT_FALSE(fs::exists(journal)) << "unchanged";
    type("z");
    tw.journal_tick();
    hs.fake.unsaved_answers = {Unsaved_answer::discard};
    EXPECT_TRUE(tw.may_drop_text());
    EXPECT_FALSE(fs::exists(journal)) << "discarded";
}

// A command that changes many lines has its journal written at once,
// after its event, not a second later; a key's change of a line or two
// waits for the timer.
TEST_F(Journal_test, ALargeChangeIsJournalledAtOnce)
{
    std::string file;
    for (int i = 1; i <= 20; ++i) file += "line " + std::to_string(i) + "\r\n";
    const struct {
        const char *what;
        std::function<void()> change;
        bool at_once;
    } cases[] = {
        {"typing", [&] { type("abc"); }, false},
        {"Enter", [&] { key(sc_enter); }, false},
        {"Ctrl+Y", [&] { key(sc_y, 0, 1, 0); }, false},
        {"a block deleted",
         [&] {
             pr.mark(3, 9);
             key(sc_f10, 0, 1, 0);
         },
         true},
        {"a conversion", [&] { key(sc_2, 0, 1, 0); }, true},
        {"undo of a block deleted",
         [&] {
             pr.mark(3, 9);
             key(sc_f10, 0, 1, 0);
             tw.journal_after_command();
             key(sc_f2);  // saved: no journal
             key(sc_z, 0, 1, 0);
         },
         true},
    };
    for (const auto &c : cases) {
        load(file);
        pr.place(5, 0);
        c.change();
        tw.journal_after_command();
        EXPECT_EQ(fs::exists(journal), c.at_once) << c.what;
        tw.journal_tick();
        EXPECT_TRUE(fs::exists(journal)) << c.what << ": the timer writes it in any case";
        Journal_header h;
        ASSERT_EQ(read_journal(journal.c_str(), h), Journal_state::read) << c.what;
        hs.fake.unsaved_answers = {Unsaved_answer::discard};
        ASSERT_TRUE(tw.may_drop_text());
        EXPECT_FALSE(fs::exists(journal));
    }
}

TEST_F(Journal_test, AJournalOfATamoThatEndedIsOfferedBack)
{
    write_file("t.txt", "old\r\n");
    const struct {
        int answer;  // R, D, Esc
        const char *text;
        bool changed, journal_stays;
    } cases[] = {{0, "recovered\r\n", true, true}, {1, "old\r\n", false, false}, {2, "old\r\n", false, true}};
    for (const auto &c : cases) {
        leave_journal("recovered\r\n", ended());
        hs.fake.asked.clear();
        hs.fake.answers = {c.answer};
        tw.in_command(61, const_cast<char *>("t.txt"), 0, 0, 0, 0, 0);
        EXPECT_EQ(hs.fake.asked,
                  std::vector<std::string>{"Unsaved changes to this file were kept by a Tamo that ended:"});
        EXPECT_EQ(pr.written(), c.text) << c.answer;
        EXPECT_EQ(pr.name(), "t.txt");
        EXPECT_EQ(tw.changed(), c.changed) << c.answer;
        Journal_header h;
        // R: the journal is this run's own now.
        EXPECT_EQ(read_journal(journal.c_str(), h) == Journal_state::read, c.journal_stays) << c.answer;
        if (c.answer == 0) {
            EXPECT_EQ(h.writer, this_process());
        }
        hs.fake.unsaved_answers = {Unsaved_answer::discard};
        tw.may_drop_text();
        fs::remove(journal);
    }
    // The file changed since the journal was written: the text comes back
    // under another name, and the file stays as it is.
    leave_journal("recovered\r\n", ended());
    write_file("t.txt", "changed since, longer\r\n");
    hs.fake.answers = {0};
    tw.in_command(61, const_cast<char *>("t.txt"), 0, 0, 0, 0, 0);
    EXPECT_EQ(pr.name(), "t.txt.recovered");
    EXPECT_TRUE(tw.changed());
    key(sc_f2);
    EXPECT_EQ(read_file("t.txt.recovered"), "recovered\r\n");
    EXPECT_EQ(read_file("t.txt"), "changed since, longer\r\n");
}

TEST_F(Journal_test, ADamagedJournalIsReportedAndLeftAlone)
{
    write_file("t.txt", "old\r\n");
    leave_journal("recovered\r\n", ended());
    const std::string whole = read_file(journal);
    for (const std::string &bad :
         {whole.substr(0, whole.size() - 5), "Tamo recovery journal 9\n" + whole.substr(24)}) {
        write_file(journal, bad);
        hs.fake.asked.clear();
        tw.in_command(61, const_cast<char *>("t.txt"), 0, 0, 0, 0, 0);
        EXPECT_TRUE(hs.fake.asked.empty());
        EXPECT_EQ(std::string(message_text()), "t.txt.tamo-recover is damaged or of another version: left alone");
        EXPECT_EQ(read_file(journal), bad);
        EXPECT_EQ(pr.written(), "old\r\n");
    }
}

#ifndef _WIN32
// A journal whose Tamo still runs (here the test's parent process) is not
// offered; that Tamo's journal is never overwritten by this one.
TEST_F(Journal_test, AJournalOfARunningTamoNamesItAndOffersNothing)
{
    write_file("t.txt", "old\r\n");
    const Process_identity parent = process_of(unsigned(getppid()));
    ASSERT_TRUE(is_running(parent));
    leave_journal("theirs\r\n", parent);
    const std::string theirs = read_file(journal);
    tw.in_command(61, const_cast<char *>("t.txt"), 0, 0, 0, 0, 0);
    EXPECT_TRUE(hs.fake.asked.empty());
    EXPECT_EQ(std::string(message_text()), "t.txt is open in another Tamo");
    EXPECT_EQ(pr.written(), "old\r\n");
    pr.place(1, 0);
    type("x");
    tw.journal_tick();
    EXPECT_EQ(read_file(journal), theirs);
}
#endif

TEST_F(Journal_test, AnEmergencySaveBesideTheFileIsOfferedTheSameWay)
{
    write_file("t.txt", "old\r\n");
    write_file("t.txt.save", "rescued\r\n");
    hs.fake.answers = {0};
    tw.in_command(61, const_cast<char *>("t.txt"), 0, 0, 0, 0, 0);
    EXPECT_EQ(hs.fake.asked,
              std::vector<std::string>{"An emergency save of this file was left by a Tamo that was killed:"});
    EXPECT_EQ(pr.written(), "rescued\r\n");
    EXPECT_EQ(pr.name(), "t.txt");
    EXPECT_TRUE(tw.changed());
    EXPECT_FALSE(fs::exists("t.txt.save")) << "this run's journal keeps it now";
    EXPECT_TRUE(fs::exists(journal));
    write_file("t.txt.save", "rescued\r\n");
    hs.fake.answers = {1};  // D
    hs.fake.unsaved_answers = {Unsaved_answer::discard};
    tw.in_command(61, const_cast<char *>("t.txt"), 0, 0, 0, 0, 0);
    EXPECT_FALSE(fs::exists("t.txt.save"));
    EXPECT_EQ(pr.written(), "old\r\n");
}

#ifndef _WIN32
// An unnamed text's journal lives in the state directory; one that cannot
// be made (a file stands in its place) costs one warning, nothing more.
TEST_F(Journal_test, AnUnnamedTextsJournalIsInTheStateDirectory)
{
    const fs::path home = fs::current_path();
    setenv("XDG_STATE_HOME", home.c_str(), 1);
    find_state_dir();
    type("un");
    tw.journal_tick();
    const std::string mine =
        (home / "tamo" / ("Noname-" + std::to_string(this_process().pid) + "-1" + journal_suffix)).string();
    ASSERT_TRUE(fs::exists(mine));
    // The same journal as a Tamo that ended left it: the next start offers it.
    Journal_header h;
    ASSERT_EQ(read_journal(mine.c_str(), h), Journal_state::read);
    h.writer = ended();
    const std::string left = (home / "tamo" / (std::string("Noname-1") + journal_suffix)).string();
    ASSERT_TRUE(write_journal(left.c_str(), pr.text(), Write_form(), h));
    fs::remove(mine);
    T_win next;
    T_win_probe n(next);
    hs.fake.answers = {0};
    ASSERT_EQ(T_win::unnamed_journals_left(), std::vector<std::string>{left});
    EXPECT_TRUE(next.offer_unnamed(left));
    EXPECT_EQ(n.written(), "un\r\n");
    EXPECT_EQ(n.name(), "Noname");
    EXPECT_TRUE(next.changed());
    // No state directory: one warning, then quiet.
    write_file("file", "");
    setenv("XDG_STATE_HOME", (home / "file").c_str(), 1);
    find_state_dir();
    T_win lone;
    lone.in_chr(sc_a, 'q');
    show_message("%s", "");
    lone.journal_tick();
    EXPECT_NE(std::string(message_text()).find("No recovery journal"), std::string::npos);
    show_message("%s", "");
    lone.in_chr(sc_a, 'r');
    lone.journal_tick();
    EXPECT_STREQ(message_text(), "");
    // No state directory again for the tests after this one, as at start.
    const std::string home_env = std::getenv("HOME") ? std::getenv("HOME") : "";
    unsetenv("XDG_STATE_HOME");
    unsetenv("HOME");
    find_state_dir();
    if (!home_env.empty()) setenv("HOME", home_env.c_str(), 1);
}
#endif
}  // namespace

namespace {
// A long text with a few edits keeps only its changes; they rebuild the
// text from the file, which must be as it was.
TEST_F(Journal_test, ALargeTextKeepsOnlyItsChanges)
{
    std::string file;
    for (int i = 1; i <= 3000; ++i) file += "line number " + std::to_string(i) + " of the text\r\n";
    load(file);
    pr.place(100, 0);
    type("typed ");
    key(sc_y, 0, 1, 0);  // Ctrl+Y: line 100 goes
    pr.place(2000, 4);
    key(sc_enter);
    pr.mark(10, 12, true, 0, 3);
    key(sc_2, 0, 1, 0);  // a conversion of a column block
    const std::string want = pr.written();
    tw.journal_tick();
    Journal_header h;
    ASSERT_EQ(read_journal(journal.c_str(), h), Journal_state::read);
    EXPECT_TRUE(h.changes);
    EXPECT_LT(fs::file_size(journal), 2000u) << "more than the changes";
    EXPECT_EQ(pr.written(), want) << "writing the journal changed the text";
    const std::string j = journal_of_ended();
    reopen_recovering(j);
    EXPECT_EQ(pr.written(), want);
    EXPECT_TRUE(tw.changed());
    pr.expect_consistent();
    // The file changed since: the changes fit it no more.
    write_file("t.txt", file + "one more\r\n");
    reopen_recovering(j);
    EXPECT_EQ(pr.written(), file + "one more\r\n");
    EXPECT_EQ(read_file(journal), j);
    EXPECT_NE(std::string(message_text()).find("no longer fit"), std::string::npos) << message_text();
}

// Typing on one line for many seconds (a step every five, as the timer
// ends the run; a journal every second) keeps one copy of that line, and
// the journal rebuilds the text.
TEST_F(Journal_test, TypingOnOneLineKeepsOneCopyOfIt)
{
    std::string file;
    for (int i = 1; i <= 3000; ++i) file += "line number " + std::to_string(i) + " of the text\r\n";
    load(file);
    pr.place(1500, 0);
    for (int second = 1; second <= 60; ++second) {
        type("word ");
        tw.journal_tick();
        if (second % 5 == 0) tw.end_typing_run();
    }
    const std::string want = pr.written();
    // The line as it is now, twice a byte a character, and the header.
    EXPECT_LT(fs::file_size(journal), 2 * (300 + 30) + 400u);
    reopen_recovering(journal_of_ended());
    EXPECT_EQ(pr.written(), want);
    pr.expect_consistent();
}
}  // namespace
