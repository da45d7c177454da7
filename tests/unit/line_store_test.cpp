/*
 * Checks single edits on small line lists that are built from strings and read back as strings.
 * Lines are numbered from the top sentinel at 0, so a list of k lines has its bottom sentinel at k
 * + 1. An edit that outgrows a node's capacity puts a new node in its place, so later steps must
 * go on with the pointer the edit returned. An edit refused at the length limit returns the node
 * it was called on, leaves the text alone and shows one warning, which the fake host records in
 * its boxes.
 */
#include "editor/line_store.h"
#include <gtest/gtest.h>
#include <string>
#include <vector>
#include "platform/memory.h"
#include "tests/unit/fake_host.h"
#include "tests/unit/line_list.h"

using Lines = std::vector<std::string>;

TEST(LineStore, CapacityRuleAndSentinels)
{
    // The sizes fit a third more than the length, rounded down, with a floor of 120: 90 gives 120,
    // 91 gives 121 (from 121.33) and 24574 gives 32765.
    struct Case {
        q_ui16 n, size;
    } cases[] = {{0, 120}, {10, 120}, {90, 120}, {91, 121}, {300, 400}, {15000, 20000}, {24574, 32765}};
    for (const Case &c : cases) {
        Text_list t;
        std::string text(c.n, 'x');
        Q_str *s = t.head.ins(text.data(), c.n, 0);
        EXPECT_EQ(s->size, c.size) << c.n;
        EXPECT_EQ(s->len, c.n);
        EXPECT_EQ(line_text(s), text);
    }
    Text_list t;
    EXPECT_EQ(t.head.size, 15);
    EXPECT_EQ(line_text(&t.head), "< Top of File >");
    Q_str *b = t.head.down;
    ASSERT_NE(b, nullptr);
    // Like the top's 15, this is the exact length of the sentinel's text, without the spare room a
    // text line gets.
    EXPECT_EQ(b->size, 18);
    EXPECT_EQ(line_text(b), "< Bottom of File >");
    EXPECT_EQ(b->down, nullptr);
    EXPECT_EQ(b->up, &t.head);
}

TEST(LineStore, GrowthReplacesTheNodeInPlaceKeepingItsFlags)
{
    Text_list t({"above", std::string(120, 'a'), "below"});
    // 120 characters get a capacity of 160, so writing 40 more at position 120 fills the node
    // without replacing it.
    Q_str *full = t.line(2)->set_c(120, std::string(40, 'a').c_str(), 0, 40);
    // Set by hand to differ from the 1 an inserted line starts with; otherwise a replacement that
    // lost the flag would go unnoticed.
    full->flg_end = 0;
    ASSERT_EQ(full, t.line(2));  // filled to its capacity without moving
    ASSERT_EQ(full->len, full->size);
    // One space at position 5 makes 161 characters, one more than the node holds.
    Q_str *grown = full->right(5);
    EXPECT_NE(grown, full);
    // Room is asked for 165, five more than the 160 held, and not just for the 161 now needed.
    EXPECT_EQ(grown->size, Q_str::capacity(165));
    EXPECT_EQ(grown->flg_end, 0);
    EXPECT_EQ(grown->up, t.line(1));
    EXPECT_EQ(grown->down, t.line(3));
    // Both neighbours must point at the new node, or a walk in one direction would still reach the
    // old one.
    EXPECT_EQ(t.line(1)->down, grown);
    EXPECT_EQ(t.line(3)->up, grown);
    EXPECT_EQ(t.lines(), (Lines{"above", std::string(5, 'a') + " " + std::string(155, 'a') + "~", "below"}));
}

TEST(LineStore, CharacterEdits)
{
    enum Op { ins, set, del };
    struct Case {
        const char *line;
        Op op;
        q_ui16 n;
        const char *text;  // ins, set: the characters; del: their count in text's length
        const char *expected;
    } cases[] = {
        {"abc", ins, 10, "XY", "abc       XY"},  // padded up to n, ends with the insert
        {"abc", ins, 1, "XY", "aXYbc"},
        {"abc", ins, 3, "XY", "abcXY"},
        {"", ins, 0, "Q", "Q"},
        {"abc", set, 5, "XY", "abc  XY"},
        {"abcdef", set, 1, "XY", "aXYdef"},
        {"abc", set, 2, "XYZ", "abXYZ"},
        {"abcdef", del, 4, "12345", "abcd"},  // only 2 there: stops at the end
        {"abcdef", del, 1, "12", "adef"},
        {"abc", del, 3, "1", "abc"},
        {"abc", del, 9, "1", "abc"},
    };
    for (const Case &c : cases) {
        Text_list t({c.line});
        Q_str *s = t.line(1);
        // For del just the length of text counts: "12345" asks for 5 characters to be deleted.
        q_ui16 num = q_ui16(std::string(c.text).size());
        if (c.op == ins) s = s->ins_c(c.n, c.text, 0, num);
        if (c.op == set) s = s->set_c(c.n, c.text, 0, num);
        if (c.op == del) s->del_c(c.n, num);
        EXPECT_EQ(line_text(s), c.expected) << c.line << " op " << c.op << " at " << c.n;
        EXPECT_EQ(t.lines(), Lines{c.expected});
    }
    // Q_char sources are copied unchanged, high byte included.
    Text_list t({"ab"});
    // The third argument of ins_c tells the source type: 0 for plain chars, 1 for Q_char.
    const Q_char wide[2] = {Q_char(q_ui16(0x1234)), Q_char(q_ui8('z'))};
    Q_str *s = t.line(1)->ins_c(1, wide, 1, 2);
    EXPECT_EQ(q_ui16(s->buf()[1]), 0x1234);
    // line_text shows low bytes, so 0x1234 reads as '4' and the whole line as "a4zb"; the high
    // byte needs the check above.
    EXPECT_EQ(line_text(s).substr(2), "zb");
}

TEST(LineStore, EditsLeaveSentinelsAlone)
{
    Text_list t({"a"});
    Q_str *bottom = t.line(2);
    EXPECT_EQ(t.head.ins_c(0, "X", 0, 1), &t.head);
    EXPECT_EQ(bottom->set_c(0, "X", 0, 1), bottom);
    t.head.del_c(0, 3);
    EXPECT_EQ(t.head.append(), &t.head);
    // The head is a member of Text_list and not a node of its own, so growing it by replacement
    // would leave the list's owner with a stale head.
    EXPECT_EQ(t.head.expand(400), &t.head);
    EXPECT_EQ(line_text(&t.head), "< Top of File >");
    EXPECT_EQ(line_text(bottom), "< Bottom of File >");
    EXPECT_EQ(t.lines(), Lines{"a"});
}

TEST(LineStore, SeekStrStopsAtBothEnds)
{
    Text_list t({"1", "2", "3"});
    Q_str *bottom = t.line(4);
    struct Case {
        Q_str *from;
        q_si32 n;
        q_ui8 flg;
        Q_str *expected;
    } cases[] = {
        {t.line(2), 1000, 0, bottom}, {t.line(2), -5, 1, &t.head},      {t.line(2), 1, 1, t.line(3)},
        {bottom, 2, 0, t.line(2)},    {t.line(1), -1, 2, t.line(3)},    {&t.head, 0, 2, bottom},
        {t.line(3), 0, 0, &t.head},   {&t.head, 0x7FFFFFFF, 1, bottom},
    };
    // A count that runs off either end stops at that sentinel and does not return null, even for
    // the largest 32-bit n.
    for (const Case &c : cases) EXPECT_EQ(c.from->seek_str(c.n, c.flg), c.expected) << c.n;
}

TEST(LineStore, DelSplitAppendAtAndNextToSentinels)
{
    {
        Text_list t({"1", "2", "3"});
        Q_str *two = t.line(2);
        EXPECT_EQ(t.line(3)->del(), two);  // the last line: the one above takes its place
        EXPECT_EQ(t.line(1)->del(), two);  // otherwise the one below
        EXPECT_EQ(t.lines(), Lines{"2"});
        EXPECT_EQ(t.head.del(), &t.head);
        Q_str *bottom = t.line(2);
        EXPECT_EQ(bottom->del(), bottom);
        // With no text line on either side, the top sentinel is what remains above, so del returns
        // that.
        EXPECT_EQ(t.line(1)->del(), &t.head);  // the only line
        EXPECT_EQ(t.lines(), Lines{});
        EXPECT_EQ(t.head.down, bottom);
    }
    {
        Text_list t({"abc"});
        Q_str *s = t.head.split(2);  // inserts an empty line below the top
        EXPECT_EQ(s, t.line(1));
        Q_str *bottom = t.line(3);
        Q_str *b = bottom->split(5);  // and above the bottom
        // The new line takes number 3 and the bottom moves on to 4.
        EXPECT_EQ(b, t.line(3));
        EXPECT_EQ(t.lines(), (Lines{"", "abc", ""}));
        EXPECT_EQ(line_text(&t.head), "< Top of File >");
        EXPECT_EQ(line_text(bottom), "< Bottom of File >");
    }
    {
        Text_list t({"abcdef", "x"});
        Q_str *lower = t.line(1)->split(2);
        EXPECT_EQ(lower, t.line(2));
        EXPECT_EQ(t.lines(), (Lines{"ab", "cdef", "x"}));
        Q_str *empty = t.line(1)->split(99);  // past the end: an empty lower line
        EXPECT_EQ(empty, t.line(2));
        EXPECT_EQ(t.lines(), (Lines{"ab", "", "cdef", "x"}));
        Q_str *joined = t.line(3)->append();
        EXPECT_EQ(t.lines(), (Lines{"ab", "", "cdefx"}));
        EXPECT_EQ(joined->append(), joined);  // the last line: nothing to join
        EXPECT_EQ(t.lines(), (Lines{"ab", "", "cdefx"}));
    }
}

TEST(LineStore, PiecesOfALongLineKeepTheirLineEndsThroughSplitAndJoin)
{
    struct Case {
        Lines before;
        int line;
        bool split;  // else join with the next
        q_ui16 at;
        Lines after;
    } cases[] = {
        // An Enter inside a piece: the upper part ends its line there.
        {{"abcd~", "ef"}, 1, true, 2, {"ab", "cd~", "ef"}},
        {{"ab", "cd~"}, 2, true, 1, {"ab", "c", "d~"}},
        // Joining ends the line as its lower part does.
        {{"ab~", "cd", "ef"}, 1, false, 0, {"abcd", "ef"}},
        {{"ab", "cd~", "ef"}, 1, false, 0, {"abcd~", "ef"}},
    };
    // flg_end decides whether save writes a line end after a line, so a flag lost or left behind
    // here would add or drop a CR LF in the file.
    for (const Case &c : cases) {
        Text_list t(c.before);
        if (c.split)
            t.line(c.line)->split(c.at);
        else
            t.line(c.line)->append();
        EXPECT_EQ(t.lines(), c.after);
    }
}

TEST(LineStore, SizesAndCharacterAccess)
{
    Text_list t({"abc", ""});
    // Each line counts its characters plus 2 for the line end: 3 + 2 for "abc" and 0 + 2 for the
    // empty line. The total is the same from whichever node it is asked.
    EXPECT_EQ(t.head.get_size(), 7u);
    EXPECT_EQ(t.line(2)->get_size(), 7u);
    Text_list four({"wxyz"});
    // A position past the end gives the last character; in an empty line it gives the start of the
    // buffer.
    EXPECT_EQ(q_ui8(*four.line(1)->get_char(50)), 'z');
    EXPECT_EQ(q_ui8(*four.line(1)->get_char(0)), 'w');
    EXPECT_EQ(t.line(2)->get_char(9), t.line(2)->buf());
    Q_char c(q_ui16(0xABCD));
    EXPECT_EQ(q_ui8(c), 0xCD);
    EXPECT_EQ(q_ui16(c), 0xABCD);
    // The high byte is stored first, and narrowing to q_ui8 keeps the low one.
    EXPECT_EQ(c.c[0], 0xAB);
}

TEST(LineStore, LinesNeverGrowPastTheLimit)
{
    Fake_host_scope h;
    const q_ui16 max = Q_str::len_max;
    // Two halves of max / 2 + 1 together come to more than max, while each alone is well within
    // it.
    std::string at_limit(max, 'a'), half(max / 2 + 1, 'b');
    struct Case {
        const char *what;
        Lines before;
        // A plain function pointer takes only lambdas without captures; max can still be named in
        // them because it is a constant.
        Q_str *(*grow)(Q_str *);
    } cases[] = {
        {"ins_c", {at_limit}, [](Q_str *s) { return s->ins_c(0, "x", 0, 1); }},
        {"ins_c past the end", {"a"}, [](Q_str *s) { return s->ins_c(Q_str::len_max, "x", 0, 1); }},
        {"ins_c wrapping 16 bits", {"a"}, [](Q_str *s) { return s->ins_c(65000, "xyz", 0, 3); }},
        {"set_c", {at_limit}, [](Q_str *s) { return s->set_c(max, "x", 0, 1); }},
        {"right", {at_limit}, [](Q_str *s) { return s->right(3); }},
        {"append", {half, half}, [](Q_str *s) { return s->append(); }},
        {"expand", {"a"}, [](Q_str *s) { return s->expand(max + 1); }},
    };
    for (const Case &c : cases) {
        h.fake.boxes.clear();
        Text_list t(c.before);
        Q_str *s = t.line(1);
        EXPECT_EQ(c.grow(s), s) << c.what;
        EXPECT_EQ(t.lines(), c.before) << c.what;
        ASSERT_EQ(h.fake.boxes.size(), 1u) << c.what;
        // The box text begins with the name of the function that warned, which differs from case
        // to case, so just the shared end is searched for.
        EXPECT_NE(h.fake.boxes[0].text.find("\\Line too long\\\\\\\\ Point=0 Str=0"), std::string::npos)
            << h.fake.boxes[0].text;
    }
    // Up to the limit itself, growth works.
    Text_list t({std::string(max - 1, 'c')});
    Q_str *s = t.line(1)->ins_c(0, "x", 0, 1);
    EXPECT_EQ(s->len, max);
    EXPECT_EQ(s->right(0), s);
    // The second line is exactly what half leaves free, so the joined length is max and not one
    // more.
    Text_list two({half, std::string(max - half.size(), 'd')});
    EXPECT_EQ(two.line(1)->append()->len, max);
}

TEST(LineStore, NoMemoryLeavesValidLines)
{
    Fake_host_scope h;
    {
        // The node comes, its buffer does not: an empty line that still grows.
        Text_list t({"a"});
        // The number is how many allocations still succeed first: 1 lets the node through and
        // fails its buffer, 0 fails the very next one.
        q_fail_allocation(1);
        Q_str *s = t.line(1)->ins("hello", 5, 0);
        ASSERT_EQ(h.fake.boxes.size(), 1u);
        EXPECT_NE(h.fake.boxes[0].text.find("\\No memory for string 1\\"), std::string::npos);
        EXPECT_EQ(s->len, 0);
        EXPECT_EQ(t.lines(), (Lines{"a", ""}));
        s = s->ins_c(0, "ok", 0, 2);
        EXPECT_EQ(t.lines(), (Lines{"a", "ok"}));
    }
    struct Case {
        const char *message;
        Q_str *(*op)(Q_str *);
    } cases[] = {
        {"No memory for string 5", [](Q_str *s) { return s->ins("x", 1, 0); }},
        {"No memory for string 5", [](Q_str *s) { return s->split(1); }},
        {"No memory for string 7", [](Q_str *s) { return s->ins_c(0, std::string(200, 'y').c_str(), 0, 200); }},
        {"No memory for string 7", [](Q_str *s) { return s->set_c(300, "z", 0, 1); }},
        {"No memory for string 7", [](Q_str *s) { return s->append(); }},
    };
    for (const Case &c : cases) {
        h.fake.boxes.clear();
        // 2 + 119 is 121, one past the 120 that "ab" has room for, so append too must allocate.
        Text_list t({"ab", std::string(119, 'q')});
        Q_str *s = t.line(1);
        q_fail_allocation(0);
        EXPECT_EQ(c.op(s), s) << c.message;
        // Failing is switched off before the next case builds its list.
        q_fail_allocation(-1);
        // For split this means that the upper line may be cut only once there is a node for the
        // lower part; otherwise the "b" would be lost.
        EXPECT_EQ(t.lines(), (Lines{"ab", std::string(119, 'q')})) << c.message;
        ASSERT_EQ(h.fake.boxes.size(), 1u) << c.message;
        EXPECT_NE(h.fake.boxes[0].text.find(std::string("\\") + c.message + "\\"), std::string::npos)
            << h.fake.boxes[0].text;
    }
}
