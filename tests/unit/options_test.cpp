/*
 * Feeds argument lists to parse_options and checks the filled Options or the reason given for a
 * refusal. The parse helper puts a program name in front, as main would receive it, so the tables
 * list only what a user types. Options are read first, and what follows them becomes one command
 * line.
 */
#include "app/options.h"
#include <gtest/gtest.h>
#include <vector>

namespace {

// Takes the list by value, so inserting the program name leaves the caller's table as it was.
bool parse(std::vector<const char *> args, Options &o, std::string &why)
{
    args.insert(args.begin(), "tamo");
    return parse_options(int(args.size()), args.data(), o, why);
}

TEST(Options, TheRestIsTheCommandLineJoinedBySingleBlanks)
{
    // An empty argument still gets its blanks, so "a", "", "b" becomes a, two blanks, b. A bare
    // "--" ends the options and is dropped itself, and "-x" with its single dash counts as a name.
    const struct {
        std::vector<const char *> args;
        const char *command_line;
    } cases[] = {
        {{}, ""},
        {{"a.txt"}, "a.txt"},
        {{"my", "file.txt"}, "my file.txt"},
        {{"   "}, "   "},  // a line of blanks is a name, not an empty line
        {{"a", "", "b"}, "a  b"},
        {{"--zoom", "2", "--", "--zoom", "x"}, "--zoom x"},
        {{"a.txt", "--zoom"}, "a.txt --zoom"},  // options end at the first name
        {{"-x"}, "-x"},
    };
    for (const auto &c : cases) {
        // Fresh for each case, so a value set by one list cannot satisfy the next.
        Options o;
        std::string why;
        EXPECT_TRUE(parse(c.args, o, why)) << why;
        EXPECT_EQ(o.command_line, c.command_line);
    }
}

TEST(Options, HeadlessOptions)
{
    Options o;
    std::string why;
    ASSERT_TRUE(parse({"--headless", "--script", "s.txt", "--size", "800x600", "--", "f"}, o, why)) << why;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "s.txt");
    EXPECT_EQ(o.w, 800);
    EXPECT_EQ(o.h, 600);
    EXPECT_EQ(o.command_line, "f");
}

TEST(Options, BadOptionsSayWhy)
{
    const struct {
        std::vector<const char *> args;
        // Only a fragment of the message, so its wording may grow around it. In the sizes,
        // 4294967396 is 2^32 + 100 and would pass as 100 if cut to 32 bits, and the number of
        // twenty nines does not even fit 64 bits. 8193 is one past the largest side allowed.
        const char *why;
    } cases[] = {
        {{"--headless"}, "--headless needs --script"},
        {{"--script", "s.txt"}, "go with --headless"},
        {{"--headless", "--script", "s", "--size", "800"}, "--size wants WxH"},
        {{"--headless", "--script", "s", "--size", "26x480"}, "--size wants WxH"},
        {{"--headless", "--script", "s", "--size", "640x480x"}, "--size wants WxH"},
        {{"--headless", "--script", "s", "--size", "4294967396x480"}, "--size wants WxH"},  // not 100 x 480
        {{"--headless", "--script", "s", "--size", "640x99999999999999999999"}, "--size wants WxH"},
        {{"--headless", "--script", "s", "--size", "+640x480"}, "--size wants WxH"},
        {{"--headless", "--script", "s", "--size", "640x-480"}, "--size wants WxH"},
        {{"--headless", "--script", "s", "--size", "8193x480"}, "--size wants WxH"},
        {{"--headless", "--script", "s", "--size", "640x8193"}, "--size wants WxH"},
        {{"--zoom", "0"}, "--zoom wants"},
        {{"--zoom", "17"}, "--zoom wants"},
        {{"--zoom", "2x"}, "--zoom wants"},
        {{"--zoom"}, "missing value: --zoom"},
        {{"--fast"}, "unknown option"},
        {{"--code-page", "cp1251"}, "--code-page wants"},
    };
    for (const auto &c : cases) {
        Options o;
        std::string why;
        EXPECT_FALSE(parse(c.args, o, why)) << c.why;
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
    Options o;
    std::string why;
    EXPECT_TRUE(parse({"--zoom", "3"}, o, why));
    EXPECT_EQ(o.zoom, 3);
    for (const char *z : {"1", "16"}) EXPECT_TRUE(parse({"--zoom", z}, o, why)) << z;  // the ends of the range
    EXPECT_TRUE(parse({"--headless", "--script", "s", "--size", "8192x8192"}, o, why)) << why;
    EXPECT_EQ(o.w, 8192);
    // Back to the defaults, where -1 tells that no code page was asked for. That differs from
    // "auto", which is a choice of its own with number 4.
    o = Options();
    EXPECT_EQ(o.code_page, -1);
    // The position in this list is the number the parser must store, so the order matters: "ansi"
    // is 0 and "iso" is 3.
    const char *pages[] = {"ansi", "1251", "koi8", "iso", "auto"};
    for (int i = 0; i < 5; ++i) {
        Options p;
        EXPECT_TRUE(parse({"--code-page", pages[i], "f.txt"}, p, why)) << why;
        EXPECT_EQ(p.code_page, i);
    }
}

}  // namespace
