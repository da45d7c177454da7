/*
 * Checks the file, print and warning boxes in two ways. Most tests call key, text or click on a
 * box object, where true means the box stays open and false means it is finished; accepted and
 * result are then read from the object. The others queue messages on the fake host and call
 * run_file_name_box, run_print_box or show_warning_box, whose loops take them out and hand some to
 * a window procedure. The name filter and the last print destination outlive a box, so the order
 * of boxes within a test matters.
 */
#include <gtest/gtest.h>
#include <filesystem>
#include <vector>
#include "graphics/arrow.h"
#include "graphics/framebuffer.h"
#include "tests/unit/drawing_state.h"
#include "platform/scan_codes.h"
#include "tests/unit/fake_host.h"
#include "tests/unit/scratch_dir.h"
#include "widgets/file_name_box.h"
#include "widgets/print_box.h"
#include "widgets/warning_box.h"

namespace {
// Reads what a box shows through a subclass's view of its fields.
struct File_box_view : File_name_box {
    using File_name_box::File_name_box;
    const std::vector<std::string> &shown() const { return rows; }
    const std::string &name() const { return field; }
    const std::string &message() const { return note; }
    void lay_out(q_ui16 w, q_ui16 h) { area = place(w, h); }  // as the modal loop does
};

// Types text on the US layout (lower case letters, digits and . * /).
void type(Modal_box &b, const std::string &text)
{
    // A character's scan code is its index plus 2: '1' gives 2, 'q' at index 14 gives 16, 'a' at
    // 28 gives 30. The blanks only hold the places of keys that type nothing here, so text must
    // contain no blank: find would stop at index 12 and send code 14, Backspace.
    static const std::string keys = "1234567890-=  qwertyuiop[]  asdfghjkl;'` \\zxcvbnm,./";
    for (char c : text) {
        if (c == '*') {
            b.key(sc_8, true);  // Shift+8
            continue;
        }
        const std::size_t i = keys.find(c);
        // A failed ASSERT leaves only this helper; the calling test runs on with the text typed so
        // far.
        ASSERT_NE(i, std::string::npos) << c;
        b.key(q_ui8(i + 2), false);
    }
}

struct Boxes : ::testing::Test {
    Fake_host_scope scope;
    Scratch_dir dir{true};
    void SetUp() override
    {
        // An unfiltered list of this directory has six rows: "../", two directories and three
        // files. The file .hidden is not listed, and inner.txt appears only inside sub.
        std::filesystem::create_directory(dir.path / "sub");
        std::filesystem::create_directory(dir.path / "Docs");
        dir.write("b.txt", "b");
        dir.write("A.txt", "a");
        dir.write("notes.md", "m");
        dir.write(".hidden", "h");
        dir.write("sub/inner.txt", "i");
        screen_fb().resize(640, 480);
        reset_drawing_state();
    }
    // A pattern typed into one box stays in this shared value, so without the reset later tests
    // would list fewer files.
    void TearDown() override { File_name_box::filter() = "*.*"; }
};
}  // namespace

TEST_F(Boxes, FileListShowsDirectoriesFirstAndChoosesAFile)
{
    File_box_view box(false, dir.file("b.txt"));
    EXPECT_EQ(box.shown(), (std::vector<std::string>{"../", "Docs/", "sub/", "A.txt", "b.txt", "notes.md"}));
    EXPECT_EQ(box.name(), "b.txt");
    box.key(sc_end, false);  // moving onto a file takes its name
    EXPECT_EQ(box.name(), "notes.md");
    box.key(sc_up, false);
    EXPECT_EQ(box.name(), "b.txt");
    EXPECT_FALSE(box.key(sc_enter, false));
    EXPECT_TRUE(box.accepted());
    // The result comes back with links resolved, so the expected directory is resolved too before
    // the name is added.
    EXPECT_EQ(std::filesystem::path(box.result()), std::filesystem::weakly_canonical(dir.path) / "b.txt");
}

TEST_F(Boxes, FileBoxWalksDirectoriesWithTheKeys)
{
    File_box_view box(false, "");
    // Home selects "../" whatever row the box opened on; the two Downs then pass Docs/ and stop on
    // sub/.
    box.key(sc_home, false);
    box.key(sc_down, false);
    box.key(sc_down, false);  // sub/
    EXPECT_TRUE(box.key(sc_enter, false));
    EXPECT_EQ(box.shown(), (std::vector<std::string>{"../", "inner.txt"}));
    EXPECT_TRUE(box.key(sc_backspace, false));  // empty name: up again
    EXPECT_EQ(box.shown().size(), 6u);
    type(box, "missing.txt");
    EXPECT_TRUE(box.key(sc_enter, false));
    EXPECT_EQ(box.message(), "File not found: missing.txt");
    // The rejected name stays in the field and has 11 characters. One more Backspace would meet an
    // empty field and go up a directory.
    for (int i = 0; i < 11; ++i) box.key(sc_backspace, false);
    type(box, "sub/inner.txt");
    EXPECT_FALSE(box.key(sc_enter, false));
    EXPECT_EQ(std::filesystem::path(box.result()).filename(), "inner.txt");
}

TEST_F(Boxes, FileBoxTakesBackWholeLettersAndPagesThroughTheList)
{
    dir.write("жук.txt", "ж");
    File_box_view box(false, dir.file("жук.txt"));
    // Without this key the first Backspace would clear the whole offered name and the next ones
    // would leave the directory.
    box.key(sc_right, false);  // the offered name kept for editing
    // Four presses remove ".txt" and the fifth removes к. The name is 10 bytes long, so deleting
    // single bytes would leave five, ending in half a letter.
    for (int i = 0; i < 5; ++i) box.key(sc_backspace, false);
    EXPECT_EQ(box.name(), "жу");  // a Cyrillic letter goes as a whole
    box.lay_out(640, 480);
    box.key(sc_home, false);
    box.key(sc_page_down, false);  // a list shorter than a page: to its end
    EXPECT_EQ(box.name(), box.shown().back());
}

TEST_F(Boxes, TheOfferedNameGoesAtTheFirstTypedCharacter)
{
    {
        File_box_view box(false, dir.file("b.txt"));
        type(box, "notes.md");
        EXPECT_EQ(box.name(), "notes.md");
        box.key(sc_enter, false);
        EXPECT_EQ(std::filesystem::path(box.result()).filename(), "notes.md");
    }
    File_box_view typed(false, dir.file("b.txt"));  // a character of the system's layout likewise
    typed.text(U'ж', 0, false);
    EXPECT_EQ(typed.name(), "ж");
    // Left, Right, Home and End keep it for editing; Backspace on it clears it.
    for (q_ui8 sc : {sc_left, sc_right, sc_home, sc_end}) {
        File_box_view box(true, dir.file("b.txt"));
        box.key(sc, false);
        type(box, "x");
        // Moving onto a file takes its name, so Home and End may alter the field as well. Only the
        // last letter and a length above one are checked, not the exact name.
        EXPECT_EQ(box.name().back(), 'x') << int(sc);
        EXPECT_GT(box.name().size(), 1u) << int(sc);
    }
    File_box_view box(true, dir.file("b.txt"));
    box.key(sc_backspace, false);
    EXPECT_EQ(box.name(), "");
    // Backspace goes up only from a field that is already empty; here it used itself up on
    // clearing the name.
    EXPECT_EQ(box.shown().size(), 6u) << "still the same directory";
    // A click on the field keeps the name too.
    File_box_view clicked(true, dir.file("b.txt"));
    clicked.lay_out(640, 480);
    // The click is in window pixels, so its point is measured from the rectangle that lay_out has
    // just stored for the same size.
    const Coord a = clicked.place(640, 480);
    clicked.click(q_ui16(a.x2 - 20), q_ui16(a.y2 - 70));  // the field: 76 to 54 pixels above the bottom
    type(clicked, "x");
    EXPECT_EQ(clicked.name(), "b.txtx");
}

TEST_F(Boxes, SavingAsksBeforeReplacingAFile)
{
    File_box_view box(true, dir.file("b.txt"));
    EXPECT_TRUE(box.key(sc_enter, false));
    EXPECT_NE(box.message().find("exists"), std::string::npos);
    // While the question is open Esc answers it and the box goes on; the next Enter has to ask
    // again before another Enter can confirm.
    EXPECT_TRUE(box.key(sc_esc, false));  // no: the dialog stays
    EXPECT_FALSE(box.accepted());
    EXPECT_TRUE(box.key(sc_enter, false));
    EXPECT_FALSE(box.key(sc_enter, false));  // yes
    EXPECT_TRUE(box.accepted());

    File_box_view fresh(true, dir.file("new.txt"));
    EXPECT_FALSE(fresh.key(sc_enter, false));  // a new name needs no question
    EXPECT_TRUE(fresh.accepted());
    File_box_view nowhere(true, "no/such/dir/x.txt");
    EXPECT_TRUE(nowhere.key(sc_enter, false));
    EXPECT_FALSE(nowhere.accepted());
}

TEST_F(Boxes, TypedPatternBecomesTheFilterForLaterDialogs)
{
    {
        File_box_view box(false, "");
        type(box, "*.md");
        EXPECT_TRUE(box.key(sc_enter, false));
        // The pattern selects among files only; directories stay listed so that the user can still
        // walk.
        EXPECT_EQ(box.shown(), (std::vector<std::string>{"../", "Docs/", "sub/", "notes.md"}));
    }
    File_box_view next(true, "x");
    EXPECT_EQ(next.shown().back(), "notes.md");
    EXPECT_EQ(next.shown().size(), 4u);
    // '?' takes the b and '*' takes "def". A pattern has to cover the whole name, so "*.txt" fails
    // on the ".bak" that follows.
    EXPECT_TRUE(File_name_box::matches("a?c*", "abcdef"));
    EXPECT_FALSE(File_name_box::matches("*.txt", "a.txt.bak"));
}

TEST_F(Boxes, ModalLoopKeepsTheWindowProcedureServed)
{
    // Static, because a lambda without captures can still use it; it is cleared first since it
    // outlives one run of the test.
    static std::vector<q_ui32> seen;
    seen.clear();
    Q_wndproc proc = [](q_ui32, q_ui32 msg, q_ui32, q_si32) -> q_si32 {
        seen.push_back(msg);
        return 0;
    };
    Fake_host &f = scope.fake;
    // The first three messages must reach proc. The key messages belong to the box and must not,
    // and the last paint lies behind Esc, so it has to remain in the queue.
    f.queue = {Q_msg{QM_PAINT, 0, 0},
               Q_msg{QM_TIMER, 1, 0},
               Q_msg{QM_MOUSEMOVE, 0, 10 | (20 << 16)},
               Q_msg{QM_KEYUP, 0, key_lparam(sc_a, false, true)},
               Q_msg{QM_KEYDOWN, 0, key_lparam(sc_a, false, false)},
               Q_msg{QM_KEYDOWN, 0, key_lparam(sc_esc, false, false)},
               Q_msg{QM_PAINT, 0, 0}};
    std::string path = "x.txt";
    EXPECT_FALSE(run_file_name_box(false, path, proc));
    EXPECT_EQ(path, "x.txt") << "a cancelled dialog leaves the name alone";
    EXPECT_EQ(seen, (std::vector<q_ui32>{QM_PAINT, QM_TIMER, QM_MOUSEMOVE}));
    ASSERT_EQ(f.queue.size(), 1u) << "the box ends at Esc";

    // Closing the window ends the box; the quit request stays for the main loop.
    seen.clear();
    f.queue = {Q_msg{QM_DESTROY, 0, 0}};
    show_warning_box("text", "Warning", proc);
    EXPECT_EQ(seen, (std::vector<q_ui32>{QM_DESTROY}));
    f.queue.clear();
    show_warning_box("text", "Warning", proc);
    // On an empty queue get_message returns false, as it does after a quit. This proc posts no
    // quit, so the flag shows that the box code itself did.
    EXPECT_TRUE(f.quit);
}

// The system's characters type into the file box once: the key whose
// character follows types nothing of its own.
TEST_F(Boxes, FileBoxTakesTheSystemsCharacters)
{
    Q_wndproc proc = [](q_ui32, q_ui32, q_ui32, q_si32) -> q_si32 { return 0; };
    const q_si32 f_down = key_lparam(sc_f, false, false);
    const char32_t letter = U'ф';             // the Russian layout's F key
    const std::string name = "\xD1\x84.txt";  // names are UTF-8 on every system
    // The character message carries the same key data as the key press before it, which marks the
    // two as one keystroke.
    scope.fake.queue = {Q_msg{QM_KEYDOWN, 'F', f_down}, Q_msg{QM_UNICHAR, q_ui32(letter), f_down},
                        Q_msg{QM_KEYUP, 'F', key_lparam(sc_f, false, true)}};
    // These characters come with no key press before them and must be typed as well.
    for (char c : std::string(".txt")) scope.fake.queue.push_back(Q_msg{QM_CHAR, q_ui32(c), 0});
    scope.fake.queue.push_back(Q_msg{QM_KEYDOWN, 0x0D, key_lparam(sc_enter, false, false)});
    std::string path = dir.file("");
    ASSERT_TRUE(run_file_name_box(true, path, proc));
    ASSERT_GE(path.size(), name.size());
    EXPECT_EQ(path.substr(path.size() - name.size()), name) << path;
}

TEST_F(Boxes, PrintBoxOffersTheLastDestinationAgain)
{
    Print_choice c;
    {
        Print_box box({"office", "lab"});
        // Two Downs end on lab, and Enter makes it the destination that later boxes start from,
        // though this box is gone by then.
        box.key(sc_down, false);
        box.key(sc_down, false);
        EXPECT_FALSE(box.key(sc_enter, false));
        c = box.result();
    }
    EXPECT_FALSE(c.pdf);
    EXPECT_EQ(c.target, "lab");
    {
        Print_box box({"office", "lab"});
        EXPECT_FALSE(box.key(sc_enter, false));
        EXPECT_EQ(box.result().target, "lab");
    }
    {
        Print_box box({"office"});  // lab is gone: the PDF file is offered
        EXPECT_FALSE(box.key(sc_enter, false));
        EXPECT_TRUE(box.result().pdf);
        EXPECT_EQ(std::filesystem::path(box.result().target).filename(), "Tamo_print.pdf");
    }
    // The earlier PDF choice closed at once because no such file existed; now the first Enter asks
    // and the second confirms.
    dir.write("Tamo_print.pdf", "old");
    Print_box box({});
    EXPECT_TRUE(box.key(sc_enter, false));  // asks before replacing
    EXPECT_FALSE(box.key(sc_enter, false));
}

TEST_F(Boxes, WarningBoxWrapsAndDismisses)
{
    // The width is 16. The first line has 13 characters, and "Can't" would make it 18; the second
    // has 11, and "name.txt" would make it 19. The backslash stays at the end of its line.
    EXPECT_EQ(Warning_box::wrap("void f(void)\\Can't open\\name.txt", 16),
              (std::vector<std::string>{"void f(void)\\", "Can't open\\", "name.txt"}));
    // A word without a place to break is cut at the width, here into 4, 4 and 2 characters.
    EXPECT_EQ(Warning_box::wrap("abcdefghij", 4), (std::vector<std::string>{"abcd", "efgh", "ij"}));
    Warning_box box("t", "Warning");
    EXPECT_TRUE(box.key(sc_a, false));
    EXPECT_FALSE(box.key(sc_enter, false));
    EXPECT_FALSE(box.key(sc_esc, false));
    EXPECT_FALSE(box.click(1, 1));
}

TEST_F(Boxes, BoxesFitAWindowOfTheSmallestSize)
{
    Fake_host &f = scope.fake;
    Q_wndproc proc = [](q_ui32, q_ui32, q_ui32, q_si32) -> q_si32 { return 0; };
    for (auto [w, h] : {std::pair{27, 86}, {640, 480}, {1920, 1080}}) {
        // The host's client size and the framebuffer have to agree, since one is what the core
        // asks for and the other is what it draws into.
        f.width = q_ui16(w);
        f.height = q_ui16(h);
        screen_fb().resize(q_ui16(w), q_ui16(h));
        st.put(0, 0, 2);  // the boxes show the arrow again when they close
        // A copy, because the boxes draw into the framebuffer it is later compared with.
        const std::vector<q_ui32> before = screen_fb().pixels();
        const Q_msg esc_key{QM_KEYDOWN, 0, key_lparam(sc_esc, false, false)};
        f.queue = {Q_msg{QM_TIMER, 1, 0}, esc_key};
        std::string path = dir.file("b.txt");
        EXPECT_FALSE(run_file_name_box(true, path, proc));
        f.queue = {esc_key};
        Print_choice c;
        EXPECT_FALSE(run_print_box({"office"}, c, proc));
        f.queue = {esc_key};
        show_warning_box("a long text that needs more than one line in a narrow window", "Warning", proc);
        // Puts the arrow back where the copy has it, so that a differing pixel can only come from
        // a box.
        st.put(0, 0, 2);
        EXPECT_EQ(screen_fb().pixels(), before) << w << "x" << h << ": a closed box leaves no trace";
    }
}
