/*
 * Feeds script text to parse_script and compares the steps, or the error, with what is expected;
 * no host or window takes part. A command line becomes one Script_step, and which of its fields
 * matter depends on the command; key commands carry their strokes in sending order. parse_ok
 * serves the scripts that must parse, and strokes_of turns a step into pairs that EXPECT_EQ can
 * compare. Key names and the US layout are also checked directly.
 */
#include "hosts/headless/script.h"
#include <gtest/gtest.h>
#include "hosts/headless/key_names.h"
#include "platform/scan_codes.h"

namespace {

// EXPECT_TRUE does not stop the test, so after a failed parse the caller goes on with whatever
// steps were filled in; check the size before indexing.
std::vector<Script_step> parse_ok(const std::string &text)
{
    std::vector<Script_step> steps;
    std::string error;
    EXPECT_TRUE(parse_script(text, "s.txt", steps, error)) << error;
    return steps;
}

// The bool is true for a key-up and false for a key-down.
std::vector<std::pair<q_ui8, bool>> strokes_of(const Script_step &st)
{
    std::vector<std::pair<q_ui8, bool>> v;
    for (const Key_stroke &k : st.strokes) v.push_back({k.sc, k.up});
    return v;
}

TEST(HeadlessScript, BadLinesGiveTheirNumberAndWhy)
{
    // why is a piece of the message, not all of it. 2023-02-29 fails because 2023 is no leap year,
    // sc:256 because a scan code is one byte. The literal after \x80 is split because a hex escape
    // takes in every hex digit that follows, and b is one.
    const struct {
        const char *line, *why;
    } cases[] = {
        {"jump 1 2", "unknown command 'jump'"},
        {"key shift+Foo", "unknown key name 'Foo'"},
        {"key meta+a", "unknown modifier 'meta'"},
        {"key", "key wants COMBO"},
        {"down sc:256", "unknown key name 'sc:256'"},
        {"move 10", "move wants X Y"},
        {"press 1 2 3 4", "press wants X Y [left|right|middle]"},
        {"move 10 y", "'y' is not a number"},
        {"click 1 2 sideways", "left, right or middle"},
        {"release 1 2 both", "release button must be left, right or middle"},
        {"tick 0", "'0' is not a number from 1"},
        {"clock 2023-02-29 00:00:00", "clock wants"},
        {"clock 2024-01-01 24:00:00", "clock wants"},
        {"clock 2024-01-01 10:00", "clock wants"},
        {"clock 2024-01-01 10:00:00.1234", "clock wants"},
        {"clock 2024-01-01 10:00:00.", "clock wants"},
        {"clock 2024-01-01 10:00:00.-5", "clock wants"},
        {"clock 2024-01-01 10:00:00.5x", "clock wants"},
        {"resize 26 480", "'26' is not a number from 27"},
        {"resize 640 9000", "'9000' is not a number"},
        {"paint now", "paint takes no arguments"},
        {"blur me", "blur takes no arguments"},
        {"drop", "drop wants one path or more"},
        {"drop a.txt \"b c.txt", "closing quote"},
        {"drop \"\"", "closing quote and a name between"},
        {"sleep", "sleep wants MS"},
        {"sleep 60001", "'60001' is not a number from 0 to 60000"},
        {"screenshot", "screenshot wants a file name"},
        {"clipboard a\\qb", "bad escape"},
        {"clipboard a\\x4", "bad escape"},
        {"type caf\xC3\xA9", "no key of the US layout types"},
        {"text caf\xC3", "text is not valid UTF-8"},  // cut short: must not hang
        {"text a\x80"
         "b",
         "text is not valid UTF-8"},
    };
    for (const auto &c : cases) {
        std::vector<Script_step> steps;
        std::string error;
        EXPECT_FALSE(parse_script("# first\n\npaint\n" + std::string(c.line) + "\n", "s.txt", steps, error))
            << c.line;
        // rfind from position 0 can match only at the start, so the place must come first.
        EXPECT_EQ(error.rfind("s.txt:4: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.why), std::string::npos) << c.line << " -> " << error;
    }
}

// Modifiers go down in the written order and come up in reverse, so the key lies inside all of
// them. A plain shift presses the left one, and sc:57 is the Space key.
TEST(HeadlessScript, KeyComboPressesModifiersAroundTheKey)
{
    const auto steps = parse_ok("key ctrl+Alt+F5\nkey shift+sc:57\ndown RShift\nup RShift\n");
    ASSERT_EQ(steps.size(), 4u);
    using S = std::vector<std::pair<q_ui8, bool>>;
    EXPECT_EQ(
        strokes_of(steps[0]),
        (S{{sc_ctrl, false}, {sc_alt, false}, {sc_f5, false}, {sc_f5, true}, {sc_alt, true}, {sc_ctrl, true}}));
    EXPECT_EQ(strokes_of(steps[1]),
              (S{{sc_lshift, false}, {sc_space, false}, {sc_space, true}, {sc_lshift, true}}));
    EXPECT_EQ(strokes_of(steps[2]), (S{{sc_rshift, false}}));
    EXPECT_EQ(strokes_of(steps[3]), (S{{sc_rshift, true}}));
}

// Shift is pressed and released around each character that needs it; 1 and ! share the key sc_1
// and differ in this alone.
TEST(HeadlessScript, TypeUsesShiftForCapitalsAndSymbols)
{
    const auto steps = parse_ok("type aB 1!\n");
    using S = std::vector<std::pair<q_ui8, bool>>;
    EXPECT_EQ(strokes_of(steps[0]), (S{{sc_a, false},
                                       {sc_a, true},
                                       {sc_lshift, false},
                                       {sc_b, false},
                                       {sc_b, true},
                                       {sc_lshift, true},
                                       {sc_space, false},
                                       {sc_space, true},
                                       {sc_1, false},
                                       {sc_1, true},
                                       {sc_lshift, false},
                                       {sc_1, false},
                                       {sc_1, true},
                                       {sc_lshift, true}}));
    // Covers the printable ASCII characters, 32 to 126.
    for (char c = ' '; c < 127; ++c) {
        q_ui8 sc;
        bool shift;
        EXPECT_TRUE(us_key_of_char(c, sc, shift)) << c;
    }
}

// Names match in either case, as F1 and f10 or q and P show.
TEST(HeadlessScript, KeyNames)
{
    const struct {
        const char *name;
        q_ui8 sc;
    } cases[] = {
        {"Esc", sc_esc},
        {"1", sc_1},
        {"0", sc_0},
        {"minus", sc_minus},
        {"equal", sc_equal},
        {"Backspace", sc_backspace},
        {"Tab", sc_tab},
        {"q", sc_q},
        {"P", sc_p},
        {"lbracket", sc_lbracket},
        {"rbracket", sc_rbracket},
        {"Enter", sc_enter},
        {"Ctrl", sc_ctrl},
        {"a", sc_a},
        {"l", sc_l},
        {"semicolon", sc_semicolon},
        {"quote", sc_quote},
        {"grave", sc_grave},
        {"LShift", sc_lshift},
        {"backslash", sc_backslash},
        {"z", sc_z},
        {"x", sc_x},
        {"m", sc_m},
        {"comma", sc_comma},
        {"period", sc_period},
        {"slash", sc_slash},
        {"RShift", sc_rshift},
        {"Alt", sc_alt},
        {"Space", sc_space},
        {"CapsLock", sc_capslock},
        {"F1", sc_f1},
        {"f10", sc_f10},
        {"Home", sc_home},
        {"Up", sc_up},
        {"PgUp", sc_page_up},
        {"Left", sc_left},
        {"Right", sc_right},
        {"End", sc_end},
        {"Down", sc_down},
        {"PgDn", sc_page_down},
        {"Insert", sc_insert},
        {"Delete", sc_delete},
        {"F11", sc_f11},
        {"F12", sc_f12},
        {"sc:200", 200},
    };
    for (const auto &c : cases) {
        q_ui8 sc = 0;
        EXPECT_TRUE(scan_code_of_key_name(c.name, sc)) << c.name;
        EXPECT_EQ(sc, c.sc) << c.name;
    }
    q_ui8 sc;
    // sc: needs a number, and 0 is refused. shift is a modifier in a combo but no key name: a key
    // has to be LShift or RShift.
    for (const char *bad : {"", "F0", "F13", "sc:", "sc:0", "sc:x", "shift", "aa"})
        EXPECT_FALSE(scan_code_of_key_name(bad, sc)) << bad;
}

// The digits are decimal places, not a count of milliseconds: .5 is 500 and .05 is 50, so 58
// seconds become 58500 and 58050.
TEST(HeadlessScript, ClockFractionIsADecimalFractionOfASecond)
{
    const struct {
        const char *fraction;
        std::int64_t ms;
    } cases[] = {{"", 0}, {".5", 500}, {".05", 50}, {".005", 5}, {".50", 500}, {".789", 789}, {".000", 0}};
    for (const auto &c : cases) {
        const auto steps = parse_ok(std::string("clock 1970-01-01 00:00:58") + c.fraction + "\n");
        ASSERT_EQ(steps.size(), 1u);
        EXPECT_EQ(steps[0].utc_millis, 58000 + c.ms) << c.fraction;
    }
}

TEST(HeadlessScript, ArgumentsOfTheOtherCommands)
{
    const auto steps = parse_ok(
        "move 3 4\nclick 5 6 middle\ntick\ntick 7\nclock 2024-02-29 12:34:56.789\nclock 1970-01-01 "
        "00:00:00\n"
        "resize 800 600\nscreenshot  shots/a b.png \nclipboard "
        "x\\r\\n\\t\\\\\\x41\\xfF\nclipboard\n"
        "press 7 8\nrelease 9 10 right\ndrop a.txt\t\"my notes.txt\"  b\nsleep 0\nfocus\n");
    ASSERT_EQ(steps.size(), 15u);
    EXPECT_EQ(steps[0].kind, Script_step::move);
    // Buttons are 1 for left, 2 for right and 3 for middle; press without a name gets 1.
    EXPECT_EQ(steps[1].button, 3);
    EXPECT_EQ(steps[1].x + steps[1].y, 11u);
    EXPECT_EQ(steps[2].count, 1u);
    EXPECT_EQ(steps[3].count, 7u);
    EXPECT_EQ(steps[4].utc_millis, 1709210096789);
    EXPECT_EQ(steps[5].utc_millis, 0);
    EXPECT_EQ(steps[6].x, 800u);
    // Blanks at both ends are dropped, while those inside belong to the name without any quotes.
    EXPECT_EQ(steps[7].text, "shots/a b.png");
    // Hex digits may be of either case, and \xfF shows that clipboard takes a byte that is not
    // valid UTF-8.
    EXPECT_EQ(steps[8].text, "x\r\n\t\\A\xFF");
    EXPECT_EQ(steps[9].text, "");
    // Lines are counted from 1, and the bare clipboard stands on the tenth.
    EXPECT_EQ(steps[9].line, 10);
    EXPECT_EQ(steps[10].kind, Script_step::press);
    EXPECT_EQ(steps[10].button, 1);
    EXPECT_EQ(steps[10].x * 100 + steps[10].y, 708u);
    EXPECT_EQ(steps[11].kind, Script_step::release);
    EXPECT_EQ(steps[11].button, 2);
    // In drop, blanks and tabs separate the names, so one with a space needs quotes, which are not
    // kept.
    EXPECT_EQ(steps[12].paths, (std::vector<std::string>{"a.txt", "my notes.txt", "b"}));
    EXPECT_EQ(steps[13].count, 0u);
    EXPECT_EQ(steps[14].kind, Script_step::focus);
}

}  // namespace
