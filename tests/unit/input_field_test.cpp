#include <cmath>
#include <string>
#include <vector>
#include "tests/unit/widget_screen.h"
#include "platform/memory.h"
#include "widgets/input_field.h"

namespace {

const Col_rgb keep(0, 0, 0);
const q_ui8 esc = 1, enter = 28, backspace = 14;

// Scan codes of the digit row.
q_ui8 digit_key(char d) { return d == '0' ? 11 : q_ui8(d - '1' + 2); }

std::string shown(Q_inp &f) { return reinterpret_cast<const char *>(f.get_chr()); }

class Field_screen : public Widget_screen {};

TEST_F(Field_screen, KeysBuildTheText)
{
    struct { q_ui8 mode; std::vector<q_ui8> keys; const char *text; q_ui32 value; } cases[] = {
        {0, {2, 3, backspace, 6}, "15", 15},
        {0, {11, 2}, "01", 1},
        {0, {backspace}, " ", 0},                        // nothing to take back
        {0, {5, backspace}, " ", 0},                     // the blank comes back
        {0, {71, 72, 73, 75, 76, 77, 79, 80, 81, 82, 2}, "1", 1},  // keypad digits do nothing
        {0, {30, 48, 57, 16, 3}, "2", 2},                // letters and Space do nothing
        {1, {30, 48, 46, 32, 18, 33, 2}, "abcdef1", 11234551},
        {0, {5, 3, 10, 5, 10, 7, 8, 3, 10, 6}, "4294967295", 4294967295u},
        {0, {5, 3, 10, 5, 10, 7, 8, 3, 10, 8}, "4294967297", 1},  // wraps past 4294967295
    };
    for (auto &k : cases) {
        Q_inp f(100, 100, 300, 140, k.mode, keep, keep);
        for (q_ui8 sc : k.keys) EXPECT_EQ(f.inp(sc, 0), 0);
        EXPECT_EQ(shown(f), k.text);
        EXPECT_EQ(f.get_dig(), k.value) << k.text;
        EXPECT_EQ(f.inp(enter, 0), 1);
        EXPECT_EQ(f.inp(esc, 0), 2);
    }
}

TEST_F(Field_screen, FiftiethCharacterIsReplacedByTheNext)
{
    Q_inp f(100, 100, 600, 140, 0, keep, keep);
    for (int i = 0; i < 50; ++i) f.inp(digit_key(char('0' + i % 10)), 0);
    EXPECT_EQ(+f.num, 50);
    EXPECT_EQ(f.inp(digit_key('7'), 0), 0);  // dropped, the count goes back to 49
    EXPECT_EQ(+f.num, 49);
    EXPECT_EQ(f.inp(digit_key('7'), 0), 0);
    EXPECT_EQ(+f.num, 50);
    std::string expect;
    for (int i = 0; i < 49; ++i) expect += char('0' + i % 10);
    EXPECT_EQ(shown(f), expect + "7");

    EXPECT_EQ(f.inp(enter, 0), 0);  // a full field drops even Enter
    EXPECT_EQ(f.inp(enter, 0), 1);
    q_ui32 v = 0;
    for (char c : expect) v = v * 10 + q_ui32(c - '0');
    EXPECT_EQ(f.get_dig(), v);  // the first 49 digits
}

TEST_F(Field_screen, ShortTextIsNotWiderPerCharacterThanItIsHigh)
{
    Q_inp f(10, 10, 630, 50, 0, keep, keep);
    f.inp(digit_key('2'), 0);
    q_fl64 mx, my;
    f.pb->get_mas(mx, my);
    EXPECT_LE(mx, std::ceil(my));
    EXPECT_GT(mx, 0.0);
    const Box ink = find(*f.pb, rgb(Col_rgb(180, 185, 150)));
    ASSERT_FALSE(ink.empty());
    EXPECT_LT(ink.x2 - ink.x1, 100);  // one digit, not stretched across the field
}

TEST_F(Field_screen, DialogAnswers)
{
    struct { std::vector<q_ui8> keys; q_ui32 last; } cases[] = {
        {{3, 6, enter}, 25},
        {{enter}, 0},               // nothing typed: same as going on
        {{11, enter}, 0},
        {{3, esc}, 0xFFFFFFFFu},
    };
    for (auto &k : cases) {
        Q_alt_f8 d;
        ASSERT_EQ(d.make(160, 120, 480, 240, keep, keep), 0);
        q_ui32 r = 0;
        for (size_t i = 0; i < k.keys.size(); ++i) {
            r = d.inp(k.keys[i], 0);
            if (i + 1 < k.keys.size()) {
                EXPECT_EQ(r, 0u);
            }
        }
        EXPECT_EQ(r, k.last);
    }
}

TEST_F(Field_screen, DialogFieldLiesTwoPixelsInside)
{
    Q_alt_f8 d;
    ASSERT_EQ(d.make(160, 120, 480, 240, keep, keep), 0);
    const Button &b = *d.pinp->pb;
    EXPECT_EQ(+b.x1, 162);
    EXPECT_EQ(+b.y1, 122);
    EXPECT_EQ(+b.x2, 478);
    EXPECT_EQ(+b.y2, 238);
    EXPECT_EQ(px(300, 123), 0x6E46FFu);  // drawn by make
    EXPECT_EQ(px(300, 121), pattern(300, 121));
    ASSERT_EQ(d.make(10, 10, 100, 50, Col_rgb(9, 9, 9), keep), 0);  // a new make replaces it
    EXPECT_EQ(rgb(d.pinp->pb->col_f), 0x090909u);
}

TEST_F(Field_screen, DialogWithoutRoomForItsFieldCancelsAtOnce)
{
    const std::vector<q_ui32> before = screen_fb().px;
    Q_alt_f8 d;
    q_fail_allocation(0);
    EXPECT_EQ(d.make(160, 120, 480, 240, keep, keep), 1);
    EXPECT_EQ(+d.pinp, nullptr);
    d.refresh();
    EXPECT_EQ(d.inp(3, 0), 0xFFFFFFFFu);
    EXPECT_EQ(d.inp(enter, 0), 0xFFFFFFFFu);
    EXPECT_TRUE(screen_fb().px == before);
}

TEST_F(Field_screen, FieldWithoutRoomForItsButtonTakesKeysUnseen)
{
    const std::vector<q_ui32> before = screen_fb().px;
    Q_alt_f8 d;
    q_fail_allocation(1);  // the field's button
    ASSERT_EQ(d.make(160, 120, 480, 240, keep, keep), 0);
    EXPECT_EQ(+d.pinp->pb, nullptr);
    EXPECT_EQ(d.inp(3, 0), 0u);
    EXPECT_EQ(d.inp(backspace, 0), 0u);
    EXPECT_EQ(d.inp(3, 0), 0u);
    EXPECT_EQ(d.inp(6, 0), 0u);
    EXPECT_EQ(d.inp(enter, 0), 25u);
    EXPECT_TRUE(screen_fb().px == before);
}

}  // namespace
