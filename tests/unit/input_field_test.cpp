/*
 * Types keys by scan code into a number field, Q_inp, and into Q_alt_f8, a dialog that holds one,
 * and checks the text, the value, the return codes and the drawing. The field's inp gives 0 to go
 * on, 1 on Enter and 2 on Esc; the dialog answers with 0, the typed value and 0xFFFFFFFF. The last
 * tests make an allocation fail and compare the screen with a copy taken before.
 */
#include <cmath>
#include <string>
#include <vector>
#include "tests/unit/widget_screen.h"
#include "platform/memory.h"
#include "platform/scan_codes.h"
#include "widgets/input_field.h"

namespace {

// Passing black leaves the field its own colour: the fill is then 0x6E46FF, whereas (9, 9, 9) is
// taken as given.
const Col_rgb keep(0, 0, 0);

// The key of a digit on the digit row.
q_ui8 digit_key(char d) { return d == '0' ? q_ui8(sc_0) : q_ui8(sc_1 + (d - '1')); }

std::string shown(Q_inp &f) { return reinterpret_cast<const char *>(f.get_chr()); }

class Field_screen : public Widget_screen {};

TEST_F(Field_screen, KeysBuildTheText)
{
    // In mode 1, a to f count 10 to 15 while each place is still worth ten: a, ab and abc give 10,
    // 111 and 1122, the whole 11234551. An empty field shows one blank. 4294967297 is 2^32 + 1 and
    // leaves 1.
    struct {
        q_ui8 mode;
        std::vector<q_ui8> keys;
        const char *text;
        q_ui32 value;
    } cases[] = {
        {0, {sc_1, sc_2, sc_backspace, sc_5}, "15", 15},
        {0, {sc_0, sc_1}, "01", 1},
        {0, {sc_backspace}, " ", 0},        // nothing to take back
        {0, {sc_4, sc_backspace}, " ", 0},  // the blank comes back
        // keypad digits do nothing
        {0,
         {sc_home, sc_up, sc_page_up, sc_left, sc_kp_5, sc_right, sc_end, sc_down, sc_page_down, sc_insert, sc_1},
         "1",
         1},
        {0, {sc_a, sc_b, sc_space, sc_q, sc_2}, "2", 2},  // letters and Space do nothing
        {1, {sc_a, sc_b, sc_c, sc_d, sc_e, sc_f, sc_1}, "abcdef1", 11234551},
        {0, {sc_4, sc_2, sc_9, sc_4, sc_9, sc_6, sc_7, sc_2, sc_9, sc_5}, "4294967295", 4294967295u},
        // wraps past 4294967295
        {0, {sc_4, sc_2, sc_9, sc_4, sc_9, sc_6, sc_7, sc_2, sc_9, sc_7}, "4294967297", 1},
    };
    for (auto &k : cases) {
        Q_inp f(100, 100, 300, 140, k.mode, keep, keep);
        for (q_ui8 sc : k.keys) EXPECT_EQ(f.inp(sc, 0), 0);
        EXPECT_EQ(shown(f), k.text);
        EXPECT_EQ(f.get_dig(), k.value) << k.text;
        EXPECT_EQ(f.inp(sc_enter, 0), 1);
        EXPECT_EQ(f.inp(sc_esc, 0), 2);
    }
}

TEST_F(Field_screen, FiftiethCharacterIsReplacedByTheNext)
{
    Q_inp f(100, 100, 600, 140, 0, keep, keep);
    for (int i = 0; i < 50; ++i) f.inp(digit_key(char('0' + i % 10)), 0);
    // The unary plus makes a plain value of the member, so the macro binds no reference to the
    // member itself.
    EXPECT_EQ(+f.num, 50);
    EXPECT_EQ(f.inp(digit_key('7'), 0), 0);  // dropped, the count goes back to 49
    EXPECT_EQ(+f.num, 49);
    EXPECT_EQ(f.inp(digit_key('7'), 0), 0);
    EXPECT_EQ(+f.num, 50);
    std::string expect;
    for (int i = 0; i < 49; ++i) expect += char('0' + i % 10);
    EXPECT_EQ(shown(f), expect + "7");

    EXPECT_EQ(f.inp(sc_enter, 0), 0);  // a full field drops even Enter
    EXPECT_EQ(f.inp(sc_enter, 0), 1);
    q_ui32 v = 0;
    for (char c : expect) v = v * 10 + q_ui32(c - '0');
    // v wraps at 2^32 just as the field's value does, so even 49 digits can be compared.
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
    // The field itself is 620 pixels wide.
    EXPECT_LT(ink.x2 - ink.x1, 100);  // one digit, not stretched across the field
}

TEST_F(Field_screen, DialogAnswers)
{
    struct {
        std::vector<q_ui8> keys;
        q_ui32 last;
    } cases[] = {
        {{sc_2, sc_5, sc_enter}, 25},
        {{sc_enter}, 0},  // nothing typed: same as going on
        {{sc_0, sc_enter}, 0},
        {{sc_2, sc_esc}, 0xFFFFFFFFu},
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
    // Row 121 is inside the dialog but above the field, and make leaves the background there.
    EXPECT_EQ(px(300, 121), pattern(300, 121));
    ASSERT_EQ(d.make(10, 10, 100, 50, Col_rgb(9, 9, 9), keep), 0);  // a new make replaces it
    EXPECT_EQ(rgb(d.pinp->pb->col_f), 0x090909u);
}

TEST_F(Field_screen, DialogWithoutRoomForItsFieldCancelsAtOnce)
{
    const std::vector<q_ui32> before = screen_fb().pixels();
    Q_alt_f8 d;
    // The argument is how many allocations succeed first: 0 fails the field itself, and 1 in the
    // next test fails the second one.
    q_fail_allocation(0);
    EXPECT_EQ(d.make(160, 120, 480, 240, keep, keep), 1);
    EXPECT_EQ(+d.pinp, nullptr);
    d.refresh();
    EXPECT_EQ(d.inp(sc_2, 0), 0xFFFFFFFFu);
    EXPECT_EQ(d.inp(sc_enter, 0), 0xFFFFFFFFu);
    EXPECT_TRUE(screen_fb().pixels() == before);
}

// The text is kept in the field and not in its button, so keys count without one: 2, Backspace, 2,
// 5 and Enter give 25.
TEST_F(Field_screen, FieldWithoutRoomForItsButtonTakesKeysUnseen)
{
    const std::vector<q_ui32> before = screen_fb().pixels();
    Q_alt_f8 d;
    q_fail_allocation(1);  // the field's button
    ASSERT_EQ(d.make(160, 120, 480, 240, keep, keep), 0);
    EXPECT_EQ(+d.pinp->pb, nullptr);
    EXPECT_EQ(d.inp(sc_2, 0), 0u);
    EXPECT_EQ(d.inp(sc_backspace, 0), 0u);
    EXPECT_EQ(d.inp(sc_2, 0), 0u);
    EXPECT_EQ(d.inp(sc_5, 0), 0u);
    EXPECT_EQ(d.inp(sc_enter, 0), 25u);
    EXPECT_TRUE(screen_fb().pixels() == before);
}

}  // namespace
