// Only one pair of quotes around the whole command line goes.
#include <gtest/gtest.h>
#include "hosts/win32/command_line.h"

TEST(Command_line, OneQuotedNameLosesItsQuotes)
{
    const struct {
        const char *in, *out;
    } cases[] = {
        {"\"C:\\My texts\\a.txt\"", "C:\\My texts\\a.txt"},
        {"a.txt", "a.txt"},
        {"   ", "   "},  // blanks only: not empty, kept
        {"", ""},
        {"\"", "\""},
        {"\"\"", ""},
        {"\"a b\" \"c d\"", "\"a b\" \"c d\""},  // two names: left to the loader's warning
        {"\"a.txt\" ", "\"a.txt\" "},
    };
    for (const auto &c : cases) EXPECT_EQ(bare_command_line(c.in), c.out) << c.in;
    EXPECT_EQ(bare_command_line(nullptr), "");
}

TEST(Command_line, ProgramNameAndTheBlanksAfterItAreSkipped)
{
    const struct {
        const char *in, *out;
    } cases[] = {
        {"tamo.exe a.txt", "a.txt"},
        {"\"C:\\Program Files\\tamo.exe\"  \"my file.txt\"", "\"my file.txt\""},
        {"tamo.exe", ""},
        {"\"tamo.exe\"", ""},
        {"tamo.exe\t  a b", "a b"},
        {"", ""},
    };
    for (const auto &c : cases) EXPECT_STREQ(program_arguments(c.in), c.out) << c.in;
    EXPECT_STREQ(program_arguments(nullptr), "");
}
