/*
 * Plays short command scripts through the headless host and checks the window messages, key
 * states, files and dialog answers that result. Headless_run plays the whole script in its
 * constructor, so a test body starts after the last message was handled. Meanwhile recording_proc
 * notes every message in seen and the names of every drop in drops, which the tests then read.
 * Both lists are shared and emptied as a run starts, so read them before starting another.
 */
#include "hosts/headless/headless_host.h"
#include <gtest/gtest.h>
#include <chrono>
#include "graphics/framebuffer.h"
#include "graphics/window.h"
#include "platform/png/png_file.h"
#include "platform/scan_codes.h"
#include "tests/unit/scratch_dir.h"

namespace {

// The key state is stored with the message because a test looks only after the script has ended,
// when the keys have moved on.
struct Seen {
    Q_msg m;
    bool shift, lshift, rshift, alt;  // polled while the message was handled
};
std::vector<Seen> seen;
std::vector<std::vector<std::string>> drops;  // what each drop message named

q_si32 recording_proc(q_ui32, q_ui32 msg, q_ui32 wparam, q_si32 lparam)
{
    // Taking the names empties the host's list, so they must be noted here.
    if (msg == QM_DROPFILES) drops.push_back(host().take_dropped_files());
    // With false as second argument a Shift on either side counts, with true just the named one:
    // while RShift is held, shift is true and lshift false.
    seen.push_back({{msg, wparam, lparam},
                    host().key_is_down(sc_lshift, false),
                    host().key_is_down(sc_lshift, true),
                    host().key_is_down(sc_rshift, true),
                    host().key_is_down(sc_alt, false)});
    if (msg == QM_DESTROY) host().post_quit(0);
    return 0;
}

// Runs a script to its end through the window layer, as WinMain does.
class Headless_run {
public:
    // Zero for w and h leaves the 640 by 480 asked for below; other values win over it.
    // open_print_job calls pdf for an answer-print.
    explicit Headless_run(const std::string &script, q_ui16 w = 0, q_ui16 h = 0, Pdf_opener pdf = nullptr)
    {
        std::vector<Script_step> steps;
        std::string error;
        EXPECT_TRUE(parse_script(script, "s.txt", steps, error)) << error;
        h_.emplace(std::move(steps), "s.txt", w, h, pdf);
        set_host(&*h_);
        seen.clear();
        drops.clear();
        EXPECT_NE(std_init_grf(0, 0, nullptr, 1, recording_proc, 640, 480, "t", 1, 0, 1), 0u);
        Q_msg m;
        while (h_->get_message(m)) h_->dispatch_message(m);
        quit_code = int(m.wparam);
    }
    // The window closes while the host is still set and alive; h_ goes after this body, when the
    // window layer no longer points to it.
    ~Headless_run()
    {
        std_close_grf();
        set_host(nullptr);
    }
    Headless_host &host() { return *h_; }
    int quit_code = -1;

private:
    std::optional<Headless_host> h_;
};

// Picking by range relies on the four key messages having numbers from QM_KEYDOWN to QM_SYSKEYUP.
std::vector<Seen> key_messages()
{
    std::vector<Seen> v;
    for (const Seen &s : seen)
        if (s.m.msg >= QM_KEYDOWN && s.m.msg <= QM_SYSKEYUP) v.push_back(s);
    return v;
}

// Twelve messages: four for shift+a, four for b inside a held RShift, four for alt+F4. Polling
// already includes the key being handled, so Shift is down at its own key-down and up at its own
// key-up. Both Shifts share the virtual key 0x10 and differ in scan code. Alt's own release is a
// plain QM_KEYUP, since Alt is up by then.
TEST(HeadlessHost, KeysArriveAsAKeyboardSendsThemAndPollingSeesThem)
{
    Headless_run run("key shift+a\ndown RShift\nkey b\nup RShift\nkey alt+F4\n");
    const auto k = key_messages();
    ASSERT_EQ(k.size(), 12u);
    struct Want {
        q_ui32 msg;
        q_ui8 sc, vk;
        bool context, shift, lshift, rshift, alt;
    } const want[] = {
        {QM_KEYDOWN, sc_lshift, 0x10, false, true, true, false, false},
        {QM_KEYDOWN, sc_a, 'A', false, true, true, false, false},
        {QM_KEYUP, sc_a, 'A', false, true, true, false, false},
        {QM_KEYUP, sc_lshift, 0x10, false, false, false, false, false},
        {QM_KEYDOWN, sc_rshift, 0x10, false, true, false, true, false},
        {QM_KEYDOWN, sc_b, 'B', false, true, false, true, false},
        {QM_KEYUP, sc_b, 'B', false, true, false, true, false},
        {QM_KEYUP, sc_rshift, 0x10, false, false, false, false, false},
        {QM_SYSKEYDOWN, sc_alt, 0x12, true, false, false, false, true},
        {QM_SYSKEYDOWN, sc_f4, 0x73, true, false, false, false, true},
        {QM_SYSKEYUP, sc_f4, 0x73, true, false, false, false, true},
        {QM_KEYUP, sc_alt, 0x12, false, false, false, false, false},
    };
    for (std::size_t i = 0; i < k.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(k[i].m.msg, want[i].msg);
        EXPECT_EQ(key_scan_code(k[i].m.lparam), want[i].sc);
        EXPECT_EQ(k[i].m.wparam, want[i].vk);
        EXPECT_EQ(key_alt_context(k[i].m.lparam), want[i].context);
        EXPECT_EQ(q_ui32(k[i].m.lparam) >> 31, q_ui32(want[i].msg == QM_KEYUP || want[i].msg == QM_SYSKEYUP));
        EXPECT_EQ(k[i].shift, want[i].shift);
        EXPECT_EQ(k[i].lshift, want[i].lshift);
        EXPECT_EQ(k[i].rshift, want[i].rshift);
        EXPECT_EQ(k[i].alt, want[i].alt);
    }
}

// One paint, three messages for the click, two timers and the destroy make seven; the tick after
// quit is not delivered. Two ticks take the fake clock from 10:00:00 to 10:00:10, five seconds
// each.
TEST(HeadlessHost, MouseTicksClockAndQuit)
{
    Headless_run run("click 5 6 right\nclock 2024-05-01 10:00:00\ntick 2\nquit\ntick\n");
    ASSERT_EQ(seen.size(), 7u);  // the first paint, then the script up to quit
    EXPECT_EQ(seen[0].m.msg, QM_PAINT);
    // x is in the low 16 bits and y in the high: 6 * 65536 + 5 = 393221.
    const q_si32 at = 5 | 6 << 16;
    EXPECT_EQ(seen[1].m.msg, QM_MOUSEMOVE);
    EXPECT_EQ(seen[1].m.lparam, at);
    EXPECT_EQ(seen[2].m.msg, QM_RBUTTONDOWN);
    EXPECT_EQ(seen[3].m.msg, QM_RBUTTONUP);
    EXPECT_EQ(seen[3].m.lparam, at);
    EXPECT_EQ(seen[4].m.msg, QM_TIMER);
    EXPECT_EQ(seen[4].m.wparam, 1u);
    EXPECT_EQ(seen[6].m.msg, QM_DESTROY);
    EXPECT_EQ(run.host().utc_millis(), utc_millis_of(2024, 5, 1, 10, 0, 10, 0));
    EXPECT_EQ(run.quit_code, 0);
}

// press and release first move the pointer to their own place, so they give two messages each: 2 +
// 1 + 2 + 2 + 2 = 9.
TEST(HeadlessHost, PressAndReleaseAreTheHalvesOfAClick)
{
    Headless_run run("press 5 6\nmove 7 8\nrelease 9 10\npress 1 2 middle\nrelease 3 4 middle\n");
    const std::vector<std::pair<q_ui32, q_si32>> want = {
        {QM_MOUSEMOVE, 5 | 6 << 16},   {QM_LBUTTONDOWN, 5 | 6 << 16}, {QM_MOUSEMOVE, 7 | 8 << 16},
        {QM_MOUSEMOVE, 9 | 10 << 16},  {QM_LBUTTONUP, 9 | 10 << 16},  {QM_MOUSEMOVE, 1 | 2 << 16},
        {QM_MBUTTONDOWN, 1 | 2 << 16}, {QM_MOUSEMOVE, 3 | 4 << 16},   {QM_MBUTTONUP, 3 | 4 << 16},
    };
    ASSERT_EQ(seen.size(), want.size() + 1);  // after the first paint
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(seen[i + 1].m.msg, want[i].first) << i;
        EXPECT_EQ(seen[i + 1].m.lparam, want[i].second) << i;
    }
}

// Polling leaves out keys pressed elsewhere, while the kind of message follows what is really
// held: c comes as QM_SYSKEYDOWN though alt polls as false. Alt's key-up gives no message either.
TEST(HeadlessHost, WithoutTheFocusKeysGoElsewhereAndWhatIsHeldAsItComesBackIsNotOurs)
{
    // Shift held into the blur and Alt pressed while away are still down
    // as the focus returns; b was typed elsewhere; Shift's key-up is
    // dropped; c comes with Alt down, as the system sees it.
    Headless_run run("down LShift\nblur\nkey b\ndown Alt\nfocus\nkey c\nup LShift\nup Alt\nkey d\n");
    std::vector<q_ui32> msgs;
    for (const Seen &s : seen) msgs.push_back(s.m.msg);
    EXPECT_EQ(msgs, (std::vector<q_ui32>{QM_PAINT, QM_KEYDOWN, QM_KILLFOCUS, QM_SETFOCUS, QM_SYSKEYDOWN,
                                         QM_SYSKEYUP, QM_KEYDOWN, QM_KEYUP}));
    EXPECT_TRUE(seen[2].shift);  // the blur: Shift is still down
    for (std::size_t i = 3; i < seen.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(seen[i].shift);
        EXPECT_FALSE(seen[i].alt);
        EXPECT_NE(key_scan_code(seen[i].m.lparam), sc_b);
    }
    EXPECT_EQ(key_scan_code(seen[4].m.lparam), sc_c);
    EXPECT_EQ(key_scan_code(seen[6].m.lparam), sc_d);
}

// The start time is taken before the run because sleep waits inside the constructor, in real time.
// The fake clock stays at its start, midnight of 2024-01-01.
TEST(HeadlessHost, DropsNameTheirFilesOnceAndSleepLeavesTheFakeClock)
{
    const auto before = std::chrono::steady_clock::now();
    Headless_run run("drop a.txt \"b c.txt\"\nsleep 40\ndrop d\n");
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(40));
    EXPECT_EQ(drops, (std::vector<std::vector<std::string>>{{"a.txt", "b c.txt"}, {"d"}}));
    EXPECT_TRUE(run.host().take_dropped_files().empty());
    EXPECT_EQ(run.host().utc_millis(), utc_millis_of(2024, 1, 1, 0, 0, 0, 0));
}

TEST(HeadlessHost, ScreenshotsFollowTheClientSize)
{
    Scratch_dir dir;
    Headless_run run("screenshot " + dir.file("a.png") + "\nresize 800 600\nscreenshot " + dir.file("b.png") +
                     "\n");
    Png_image a, b;
    std::string error;
    ASSERT_TRUE(png_read(dir.file("a.png"), a, error)) << error;
    ASSERT_TRUE(png_read(dir.file("b.png"), b, error)) << error;
    EXPECT_EQ(a.w * 1000 + a.h, 640480u);
    EXPECT_EQ(b.w * 1000 + b.h, 800600u);
    EXPECT_EQ(run.host().client_width(), 800);
    const Seen &size = seen[seen.size() - 2];
    EXPECT_EQ(size.m.msg, QM_SIZE);
    EXPECT_EQ(size.m.lparam, 800 | 600 << 16);
    EXPECT_EQ(seen.back().m.msg, QM_PAINT);
}

TEST(HeadlessHost, StartSizeOverridesTheWindowsRequest)
{
    Headless_run run("", 320, 200);
    EXPECT_EQ(screen_fb().w, 320);
    EXPECT_EQ(screen_fb().h, 200);
}

// A made-up address, only compared here, to show that the opener's result is passed on.
Print_sink *const fake_job = reinterpret_cast<Print_sink *>(0x1000);
std::string pdf_asked;
Print_sink *fake_pdf(const std::string &path, const char *title, q_ui16 dpi)
{
    pdf_asked = path + "|" + title + "|" + std::to_string(dpi);
    return fake_job;
}

// Five dialogs use up five answers in script order. answer-cancel fits both kinds: false from a
// file dialog, nullptr from a print dialog. file_dialog takes true for saving.
TEST(HeadlessHost, DialogsTakeTheQueuedAnswersInTurn)
{
    Headless_run run(
        "answer-open a.txt\nanswer-cancel\nanswer-save dir/b.txt\nanswer-print out.pdf\nanswer-cancel\n", 0, 0,
        fake_pdf);
    std::string path = "offered";
    EXPECT_TRUE(run.host().file_dialog(false, path));
    EXPECT_EQ(path, "./a.txt");  // a dialog's answer always has a directory part
    EXPECT_FALSE(run.host().file_dialog(false, path));
    EXPECT_TRUE(run.host().file_dialog(true, path));
    EXPECT_EQ(path, "dir/b.txt");
    EXPECT_EQ(run.host().open_print_job("Tamo_print", 300), fake_job);
    EXPECT_EQ(pdf_asked, "out.pdf|Tamo_print|300");
    EXPECT_EQ(run.host().open_print_job("Tamo_print", 300), nullptr);
}

// EXPECT_EXIT runs its block in a child process, so the exit does not end the tests. An empty
// queue is an error like a wrong answer, not a cancel.
TEST(HeadlessHostDeathTest, DialogsWithoutAFittingAnswerAreScriptErrors)
{
    EXPECT_EXIT(
        {
            Headless_run run("answer-save x\n");
            std::string path;
            run.host().file_dialog(false, path);
        },
        testing::ExitedWithCode(2), "s.txt:1: this answer does not fit the open dialog");
    EXPECT_EXIT(
        {
            Headless_run run("paint\n");
            run.host().open_print_job("Tamo_print", 75);
        },
        testing::ExitedWithCode(2), "s.txt:1: the print dialog opened with no answer queued");
}

// The pattern would otherwise match anywhere in stderr; ^ and $ demand this text and nothing else.
TEST(HeadlessHostDeathTest, FatalExitEndsAtOnceWithItsText)
{
    EXPECT_EXIT(
        {
            Headless_run run("");
            run.host().fatal_exit(" User Alt-X pressed , programm terminated.");
        },
        testing::ExitedWithCode(3), "^ User Alt-X pressed , programm terminated.\n$");
}

// Tab, CR and LF become one space each, so CR LF leaves two between b and c; backslashes stay.
TEST(HeadlessHost, MessageBoxWritesOneLine)
{
    Headless_run run("");
    testing::internal::CaptureStderr();
    run.host().message_box("f(x)\\Can't open\\a\tb\r\nc\\", "Warning");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "Warning: f(x)\\Can't open\\a b  c\\\n");
}

// The doubled backslashes reach the script as escapes, which become the bytes D0 9F 0D 0A; CR LF
// stays two bytes in the dump and in clipboard_get.
TEST(HeadlessHost, ClipboardHoldsUtf8)
{
    Scratch_dir dir;
    Headless_run run("clipboard-dump " + dir.file("none.txt") + "\nclipboard \\xD0\\x9F\\r\\n\nclipboard-dump " +
                     dir.file("clip.txt") + "\n");
    EXPECT_EQ(dir.read("none.txt"), "");
    EXPECT_EQ(dir.read("clip.txt"), "\xD0\x9F\r\n");
    std::string text;
    ASSERT_TRUE(run.host().clipboard_get(text));
    EXPECT_EQ(text, "\xD0\x9F\r\n");
    EXPECT_TRUE(run.host().clipboard_set("new"));
    ASSERT_TRUE(run.host().clipboard_get(text));
    EXPECT_EQ(text, "new");
}

TEST(HeadlessHost, EmptyClipboardHasNoText)
{
    Headless_run run("");
    std::string text;
    EXPECT_FALSE(run.host().clipboard_get(text));
}

}  // namespace
