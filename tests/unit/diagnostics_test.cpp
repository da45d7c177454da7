/*
 * Checks the texts that qwarning, qcheck and qabrt produce and where they send them. qwarning_text
 * builds one line from five pieces and two numbers, and qwarning shows that line in a box. qcheck
 * writes to a trace log only in builds with TAMO_TRACE, while qabrt writes an error log, shows a
 * box and ends the program. A fake host records the boxes, and a scratch directory receives the
 * logs.
 */
#include "platform/diagnostics.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <string>
#include "tests/unit/fake_host.h"
#include "tests/unit/scratch_dir.h"

namespace {
std::string warning_text(const char *m1, const char *m2, const char *m3, const char *m4, const char *m5,
                         q_ui16 pt = 0, q_ui16 nstr = 0)
{
    char out[512];
    qwarning_text(out, m1, m2, m3, m4, m5, pt, nstr);
    return out;
}

}  // namespace

// Each of the five pieces is followed by a backslash even when it is empty, so a piece can be told
// by its position; the two numbers come last.
TEST(Qwarning, TextLayout)
{
    struct Case {
        const char *m1, *m2, *m3;
        q_ui16 pt, nstr;
        std::string expected;
    } cases[] = {
        {"", "", "", 0, 0, "\\\\\\\\\\ Point=0 Str=0"},
        {"q_ui16 Q_str::load(q_pchr fname)", "Can't open", "a.txt", 0, 0,
         "q_ui16 Q_str::load(q_pchr fname)\\Can't open\\a.txt\\\\\\ Point=0 Str=0"},
        // A control character ends its piece; the next piece follows.
        {"one\ntwo", "tab\there", "cr\rx", 3, 65535, "one\\tab\\cr\\\\\\ Point=3 Str=65535"},
        // Bytes of Cyrillic text (above 127) are content, not control codes.
        {"\xA0\xE0", "", "", 0, 0, "\xA0\xE0\\\\\\\\\\ Point=0 Str=0"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(warning_text(c.m1, c.m2, c.m3, "", "", c.pt, c.nstr), c.expected) << c.m1;
}

TEST(Qwarning, LongPiecesAreCutAt500WithAllSeparators)
{
    std::string long600(600, 'x');
    // 500 characters, five separators, no room left for the point text.
    EXPECT_EQ(warning_text(long600.c_str(), "m2", "", "", ""), std::string(500, 'x') + "\\\\\\\\\\");
    // The limit counts across pieces; the separators still all appear.
    std::string long498(498, 'y');
    // The first separator counts too: 498 + 1, and then 1 for the a, reaches 500. So bcd and ef
    // are dropped and the other four separators follow.
    EXPECT_EQ(warning_text(long498.c_str(), "abcd", "ef", "", ""), std::string(498, 'y') + "\\a\\\\\\\\");
    // Five pieces at the limit fit the 512-byte area.
    std::string s = warning_text(long600.c_str(), long600.c_str(), long600.c_str(), long600.c_str(),
                                 long600.c_str(), 65535, 65535);
    // 500 characters and 5 separators; with the terminator that is 506 bytes.
    EXPECT_EQ(s.size(), 505u);
}

TEST(Qwarning, ShowsTheTextInABoxCaptionedWarning)
{
    Fake_host_scope h;
    qwarning("f(void)", "Can't open", "x.txt", "", "", 0, 0);
    ASSERT_EQ(h.fake.boxes.size(), 1u);
    EXPECT_EQ(h.fake.boxes[0].caption, "Warning");
    EXPECT_EQ(h.fake.boxes[0].text, "f(void)\\Can't open\\x.txt\\\\\\ Point=0 Str=0");
}

TEST(Qcheck, TraceLogFollowsTheBuildSwitch)
{
    Scratch_dir dir(true);
    // Two calls show that the second entry is added after the first and does not replace it.
    qcheck(1, 0, "void Q_str::init(void)");
    qcheck(2, 0, "void Q_str::init(void)");
    if (TAMO_TRACE) {
        EXPECT_EQ(dir.read_text("trace.log"), "\n\n Trace : \n Module=void Q_str::init(void) Point=1 Str=0"
                                              "\n\n Trace : \n Module=void Q_str::init(void) Point=2 Str=0");
    } else {
        EXPECT_FALSE(std::filesystem::exists("trace.log"));
    }
}

TEST(Qabrt, LogsWarnsAndEnds)
{
    Scratch_dir dir(true);
    Fake_host_scope h;
    // The fake host ends the program by throwing Fatal, which brings control back to the test. The
    // log and the box checked below must therefore come before that step.
    try {
        qabrt(0, 0, "void f(void)");
        FAIL() << "qabrt returned";
    } catch (const Fake_host::Fatal &f) {
        EXPECT_EQ(f.text, "Programm terminated.");
    }
    EXPECT_EQ(dir.read_text("error.log"), "\n\n Check : memory destroyed !!!\n Module=void f(void) Point=0 Str=0");
    ASSERT_EQ(h.fake.boxes.size(), 1u);
    EXPECT_EQ(h.fake.boxes[0].text, "Check : memory destroyed !!!\\void f(void)\\\\\\\\ Point=0 Str=0");
}
