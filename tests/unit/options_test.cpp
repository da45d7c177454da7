/*
 * Checks how command-line arguments become an Options value, what reason is given when they are
 * refused, and what the help text lists. Argument lists go through parse(), which returns the
 * verdict of parse_options, fills the Options and leaves the reason for a refusal in a string.
 * Tables of cases run in loops, and each parse gets a fresh Options, so no case sees what an
 * earlier one set. The test of joined arguments depends on the disk as well, so it makes its files
 * in a scratch folder before it asks.
 */
#include "app/options.h"
#include <gtest/gtest.h>
#include <filesystem>
#include <vector>
#include "scratch_dir.h"

namespace {

using Args = std::vector<std::string>;
using Files = std::vector<std::string>;

// The program comes last and defaults to tamo, so a test names it only where tamo_exe may answer
// differently.
bool parse(const Args &args, Options &o, std::string &why, Program p = Program::tamo)
{
    return parse_options(p, args, o, why);
}

TEST(Options, OptionsEndAtTheFirstOtherArgumentOrAtDoubleDash)
{
    // The first "--" is dropped and all after it are names: in "--zoom 2 -- --zoom -z" the first
    // --zoom takes 2, and the second is a file. An empty argument gives no file at all.
    const struct {
        Args args;
        Files files;
    } cases[] = {
        {{}, {}},
        {{"a.txt"}, {"a.txt"}},
        {{"   "}, {"   "}},  // a name of blanks is a name
        {{""}, {}},
        {{"--zoom", "2", "--", "--zoom", "-z"}, {"--zoom", "-z"}},
        {{"--", "-z"}, {"-z"}},
        {{"a.txt", "--zoom", "-z"}, {"a.txt", "--zoom", "-z"}},  // no option after a file
        {{"--", "--"}, {"--"}},
    };
    for (const auto &c : cases) {
        Options o;
        std::string why;
        EXPECT_TRUE(parse(c.args, o, why)) << why;
        EXPECT_EQ(o.files, c.files) << (c.args.empty() ? "" : c.args[0]);
    }
}

TEST(Options, JoinedArgumentsAreOneFileOnlyWhenThatFileExists)
{
    // The files must exist before file_names is called, since its answer depends on them.
    // Arguments are joined with one blank between neighbours: "c", "", "d" makes "c  d" with two
    // blanks, which exists, while "c", "d" makes "c d", which does not, so those two stay apart.
    Scratch_dir d;
    d.write("a b", "x");
    d.write("c  d", "x");
    std::filesystem::create_directory(d.file("e f"));
    const std::string dir = d.file("");
    const struct {
        Args args;
        Files files;
    } cases[] = {
        {{dir + "a", "b"}, {dir + "a b"}},
        {{dir + "a", "b", "c"}, {dir + "a", "b", "c"}},
        {{dir + "b", "a"}, {dir + "b", "a"}},
        {{dir + "c", "", "d"}, {dir + "c  d"}},
        {{dir + "c", "d"}, {dir + "c", "d"}},
        {{dir + "e", "f"}, {dir + "e", "f"}},  // a folder is not the file meant
    };
    for (const auto &c : cases) EXPECT_EQ(file_names(c.args), c.files) << c.args[0];
    Options o;
    std::string why;
    // The same joining through the whole parser: only what is left after the options and "--" is
    // joined.
    EXPECT_TRUE(parse({"--code-page", "koi8", "--", dir + "a", "b"}, o, why)) << why;
    EXPECT_EQ(o.files, Files{dir + "a b"});
}

TEST(Options, ValuesAreTaken)
{
    Options o;
    std::string why;
    ASSERT_TRUE(
        parse({"--headless", "--script", "-s.txt", "--size", "800x600", "--code-page", "iso", "f"}, o, why))
        << why;
    EXPECT_TRUE(o.headless);
    EXPECT_EQ(o.script, "-s.txt");  // a value may start with "-"
    EXPECT_EQ(o.w, 800);
    EXPECT_EQ(o.h, 600);
    EXPECT_EQ(o.code_page, 3);
    EXPECT_EQ(o.files, Files{"f"});

    // The font sheet needs a parse of its own, because --font-sheet together with --headless is
    // refused.
    Options s;
    ASSERT_TRUE(parse({"--font-sheet", "out.png", "--font", "sans", "--scale", "16"}, s, why)) << why;
    EXPECT_EQ(s.font_sheet, "out.png");
    EXPECT_EQ(s.font, "sans");
    EXPECT_EQ(s.scale, 16);

    for (const char *z : {"1", "16"}) {  // the ends of the range
        Options z1;
        EXPECT_TRUE(parse({"--zoom", z}, z1, why)) << z;
        EXPECT_EQ(z1.zoom, std::stoi(z));
    }
    // 8192 is the largest side accepted; BadOptionsSayWhy has 8193 refused for either side.
    Options big;
    EXPECT_TRUE(parse({"--headless", "--script", "s", "--size", "8192x8192"}, big, why)) << why;
    EXPECT_EQ(big.w, 8192);
    // The order matters: a name's index here is the number expected in code_page, from 0 for
    // "ansi" to 4 for "auto".
    const char *pages[] = {"ansi", "1251", "koi8", "iso", "auto"};
    for (int i = 0; i < 5; ++i) {
        Options p;
        EXPECT_TRUE(parse({"--code-page", pages[i], "f.txt"}, p, why)) << why;
        EXPECT_EQ(p.code_page, i);
    }
}

TEST(Options, HelpAndVersionEndTheParseAtOnce)
{
    // The arguments after --help and --version are unknown options that would fail the parse if it
    // read on, so a true result shows that it stopped there. Options before them are still read,
    // as --code-page is here. After "--" the word --help is only a file name.
    for (Program p : {Program::tamo, Program::tamo_exe}) {
        Options o;
        std::string why;
        EXPECT_TRUE(parse({"--help", "--frobnicate"}, o, why, p)) << why;
        EXPECT_TRUE(o.help);
        Options v;
        EXPECT_TRUE(parse({"--code-page", "1251", "--version", "-z"}, v, why, p)) << why;
        EXPECT_TRUE(v.version);
        Options f;
        EXPECT_TRUE(parse({"--", "--help"}, f, why, p)) << why;
        EXPECT_FALSE(f.help);
        EXPECT_EQ(f.files, Files{"--help"});
    }
}

TEST(Options, BadOptionsSayWhy)
{
    // Each why is a part of the expected message, so the rest of the wording may change freely.
    // The program is left out where it is tamo. The width 4294967396 is 2^32 + 100: kept in 32
    // bits it would wrap to 100, so the row holds only if the overflow is noticed.
    const struct {
        Args args;
        const char *why;
        Program p = Program::tamo;
    } cases[] = {
        {{"-z"}, "unknown option: -z"},
        {{"-"}, "unknown option: -"},
        {{"--fast", "a.txt"}, "unknown option: --fast"},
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
        {{"--zoom"}, "--zoom wants a value"},
        {{"--code-page", "cp1251"}, "--code-page wants"},
        {{"--font-sheet", "o.png", "--scale", "0"}, "--scale wants"},
        {{"--font-sheet", "o.png", "--headless", "--script", "s"}, "--font-sheet goes only with"},
        {{"--font-sheet", "o.png", "a.txt"}, "--font-sheet takes no file names"},
        {{"--font", "sans"}, "go with --font-sheet"},
        {{"--headless", "--script", "s"}, "unknown option: --headless", Program::tamo_exe},
        {{"--font-sheet", "o.png"}, "unknown option: --font-sheet", Program::tamo_exe},
    };
    for (const auto &c : cases) {
        Options o;
        std::string why;
        EXPECT_FALSE(parse(c.args, o, why, c.p)) << c.why;
        EXPECT_NE(why.find(c.why), std::string::npos) << why;
    }
}

TEST(Options, HelpListsEachProgramsOptionsAndTheMenuKeys)
{
    const std::string linux_help = help_text(Program::tamo), exe_help = help_text(Program::tamo_exe);
    for (const char *s :
         {"usage: tamo", "--code-page PAGE", "--zoom N", "--help", "--version", "F3", "Alt+Q", "Ctrl+F"}) {
        EXPECT_NE(linux_help.find(s), std::string::npos) << s;
        EXPECT_NE(exe_help.find(s), std::string::npos) << s;
    }
    // These belong to tamo alone; BadOptionsSayWhy has the first two refused as unknown by
    // tamo_exe, so its help must not offer them.
    for (const char *s : {"--headless", "--font-sheet OUT.png", "--scale N"}) {
        EXPECT_NE(linux_help.find(s), std::string::npos) << s;
        EXPECT_EQ(exe_help.find(s), std::string::npos) << s;
    }
    // Searching backwards from position 0 can match only at the very start, so this says that the
    // help begins with the usage text.
    EXPECT_EQ(linux_help.rfind(usage_text(Program::tamo), 0), 0u);
}

}  // namespace
