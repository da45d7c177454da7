/*
 * Checks how a host's dialog answer reaches a fixed caller buffer, with get_fname returning the
 * offset of the bare name, or 0 when nothing was chosen.
 */
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include "platform/file_dialog.h"
#include "tests/unit/fake_host.h"

namespace {

TEST(File_dialog, ChosenNameBecomesAFullPathWithItsNameOffset)
{
    Fake_host_scope hs;
    q_ui8 buf[7000] = "offered.txt";
    hs.fake.dialog_answers.push_back("/work/abcd/file.txt");
    // The name starts after the 11 characters of /work/abcd/.
    EXPECT_EQ(get_fname(buf, sizeof buf, 1), 11);
    EXPECT_STREQ(reinterpret_cast<char *>(buf), "/work/abcd/file.txt");
    EXPECT_EQ(hs.fake.dialogs_offered.back(), "offered.txt");
    // A bare name still gives a non-zero offset: the working directory.
    hs.fake.dialog_answers.push_back("bare.txt");
    EXPECT_EQ(get_fname(buf, sizeof buf, 0), 2);
    EXPECT_STREQ(reinterpret_cast<char *>(buf), "./bare.txt");
}

TEST(File_dialog, CancelAndOverlongPathsLeaveTheBuffer)
{
    Fake_host_scope hs;
    q_ui8 buf[16] = "keep";
    hs.fake.dialog_answers.push_back(std::nullopt);
    EXPECT_EQ(get_fname(buf, sizeof buf, 0), 0);
    // This path has 26 characters, too many for 16 bytes, so it counts as a cancel instead of
    // being cut short.
    hs.fake.dialog_answers.push_back("/a/very/long/path/name.txt");
    EXPECT_EQ(get_fname(buf, sizeof buf, 0), 0);
    EXPECT_STREQ(reinterpret_cast<char *>(buf), "keep");
}

TEST(File_dialog, ExitAsksTheLoopToEnd)
{
    Fake_host_scope hs;
    q_exit();
    EXPECT_TRUE(hs.fake.quit);
}

}  // namespace
