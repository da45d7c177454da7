/*
 * Drives a pop-up menu on the test framebuffer and checks its layout, colours, highlight, result
 * codes and restored pixels. A test makes the menu, paints it with refresh, then feeds input to
 * choice until that returns something other than 0. While the menu stays open choice gives 0; a
 * chosen item gives its index plus one, and 0xFFFF means cancelled or not made. The cases on
 * failed allocation rely on the order in which make allocates: the screen copy, the item list,
 * then the items.
 */
#include <vector>
#include "tests/unit/widget_screen.h"
#include "platform/memory.h"
#include "platform/scan_codes.h"
#include "widgets/menu.h"

namespace {

// A button keeps the pointer to its label, not a copy of the text, so these arrays are static.
q_pchr fonts_s[] = {text(" Condensed"), text(" Display"), text(" Normal")};
q_pchr dpi_s[] = {text(" 75 dpi"),   text(" 150 dpi"),  text(" 300 dpi"), text(" 600 dpi"),
                  text(" 1200 dpi"), text(" 2400 dpi"), text(" Auto")};
// Black for both fill and text makes the menu use its default colours.
const Col_rgb keep(0, 0, 0);

class Menu_screen : public Widget_screen {
protected:
    Q_menu menu;
    // Initialised after the base class is constructed and before a test body runs, so it holds the
    // screen without a menu.
    std::vector<q_ui32> before = screen_fb().pixels();

    void open(q_ui16 n, q_pchr *labels)
    {
        // ASSERT_EQ returns from this helper only; after a failure the calling test still goes on.
        ASSERT_EQ(menu.make(160, 120, 480, 360, n, labels, keep, keep), 0);
        menu.refresh();
    }
    // The one highlighted item, or -1 when there is not exactly one.
    int highlighted() const
    {
        int found = -1, n = 0;
        for (int i = 0; i < menu.num; ++i)
            if (menu.pb[i]->flg_reverse) found = i, ++n;
        return n == 1 ? found : -1;
    }
};

// Items start two pixels inside the rectangle and are two rows apart. Three items advance by 79
// rows, 122 to 201 to 280, and seven by 34; rows left over stay below the last item.
TEST_F(Menu_screen, ItemsShareTheRectangle)
{
    struct {
        q_ui16 n;
        q_pchr *labels;
        std::vector<Coord> items;
    } cases[] = {
        {3, fonts_s, {Coord(162, 122, 478, 199), Coord(162, 201, 478, 278), Coord(162, 280, 478, 357)}},
        {7,
         dpi_s,
         {Coord(162, 122, 478, 154), Coord(162, 156, 478, 188), Coord(162, 190, 478, 222),
          Coord(162, 224, 478, 256), Coord(162, 258, 478, 290), Coord(162, 292, 478, 324),
          Coord(162, 326, 478, 358)}},
    };
    for (auto &k : cases) {
        open(k.n, k.labels);
        ASSERT_EQ(menu.num, k.n);
        for (int i = 0; i < k.n; ++i) {
            const Button &b = *menu.pb[i];
            // The unary plus hands EXPECT_EQ a value instead of a reference to the field itself.
            EXPECT_EQ(+b.x1, k.items[i].x1);
            EXPECT_EQ(+b.y1, k.items[i].y1) << "item " << i;
            EXPECT_EQ(+b.x2, k.items[i].x2);
            EXPECT_EQ(+b.y2, k.items[i].y2) << "item " << i;
            EXPECT_EQ(+b.p, k.labels[i]);
        }
        EXPECT_EQ(highlighted(), 0);
        // The gaps between items are not painted.
        EXPECT_EQ(px(300, 121), pattern(300, 121));
        // Column 161 lies between the menu's left edge at 160 and the items' at 162.
        EXPECT_EQ(px(161, 130), pattern(161, 130));
    }
}

TEST_F(Menu_screen, ColoursDefaultUnlessGiven)
{
    open(3, fonts_s);
    EXPECT_EQ(rgb(menu.pb[1]->col_f), rgb(Col_rgb(110, 70, 255)));
    EXPECT_EQ(rgb(menu.pb[1]->col_t), rgb(Col_rgb(180, 185, 150)));
    EXPECT_EQ(px(300, 240), 0x6E46FFu);  // item 1's fill on the screen
    // Only the pair of blacks means default: with a fill given, black text is taken as it stands.
    ASSERT_EQ(menu.make(160, 120, 480, 360, 3, fonts_s, Col_rgb(1, 2, 3), Col_rgb(0, 0, 0)), 0);
    EXPECT_EQ(rgb(menu.pb[2]->col_f), 0x010203u);
    EXPECT_EQ(rgb(menu.pb[2]->col_t), 0u);
}

TEST_F(Menu_screen, KeysMoveTheHighlightAndWrapAround)
{
    struct {
        std::vector<q_ui16> keys;
        // Zero-based index of the highlighted item: Up from item 0 of seven wraps to 6.
        int nv;
    } cases[] = {
        {{sc_up}, 6},
        {{sc_left}, 6},
        {{sc_down}, 1},
        {{sc_right}, 1},
        {{sc_end, sc_down}, 0},
        {{sc_end}, 6},
        {{sc_down, sc_down, sc_home}, 0},
        {{sc_up, sc_up}, 5},
        {{sc_f1, 'x'}, 0},  // other keys leave it
    };
    for (auto &k : cases) {
        // From the second round on, this opens over a menu that is still open, and the highlight
        // starts at item 0 again.
        open(7, dpi_s);
        for (q_ui16 key : k.keys) EXPECT_EQ(menu.choice(key, 0), 0);
        EXPECT_EQ(+menu.nv, k.nv);
        EXPECT_EQ(highlighted(), k.nv);
        // A highlighted item swaps its colours: 0xB4B996 is the default text colour 180, 185, 150,
        // here used as fill.
        EXPECT_EQ(px(170, menu.pb[k.nv]->y1 + 1), 0xB4B996u);  // drawn reversed
    }
}

TEST_F(Menu_screen, EnterChoosesAndRestoresTheScreen)
{
    open(7, dpi_s);
    menu.choice(sc_down, 0);
    menu.choice(sc_down, 0);
    EXPECT_NE(screen_fb().pixels(), before);
    // Two steps down highlight index 2, and the result is one more, so that 0 can mean still open.
    EXPECT_EQ(menu.choice(sc_enter, 0), 3);
    EXPECT_TRUE(screen_fb().pixels() == before);  // pixel for pixel
    EXPECT_EQ(+menu.num, 0);
    EXPECT_EQ(+menu.pb, nullptr);
    EXPECT_EQ(+menu.buf, nullptr);
}

TEST_F(Menu_screen, EscCancelsAndRestoresTheScreen)
{
    open(3, fonts_s);
    EXPECT_EQ(menu.choice(sc_esc, 0), 0xFFFF);
    EXPECT_TRUE(screen_fb().pixels() == before);
}

// Clicks that miss the items return 0 and leave the highlight where it was.
TEST_F(Menu_screen, FirstClickHighlightsSecondChooses)
{
    open(3, fonts_s);
    EXPECT_EQ(menu.choice(300, 300), 0);  // item 2
    EXPECT_EQ(highlighted(), 2);
    EXPECT_EQ(menu.choice(300, 200), 0);  // between items 0 and 1
    EXPECT_EQ(menu.choice(161, 150), 0);  // beside the items
    EXPECT_EQ(highlighted(), 2);
    // The right and bottom edges belong to the item, so 478, 357 still hits it.
    EXPECT_EQ(menu.choice(478, 357), 3);  // item 2 again, on its corner
    EXPECT_TRUE(screen_fb().pixels() == before);
}

TEST_F(Menu_screen, EnterTakesTheClickedItem)
{
    open(3, fonts_s);
    menu.choice(200, 201);
    EXPECT_EQ(menu.choice(sc_enter, 0), 2);
}

// A second argument of 0 marks the first as a scan code, so a real click must have a row above 0.
TEST_F(Menu_screen, AClickAtTopRowIsAKey)
{
    open(3, fonts_s);
    EXPECT_EQ(menu.choice(sc_down, 0), 0);
    EXPECT_EQ(+menu.nv, 1);
    EXPECT_EQ(menu.choice(sc_esc, 0), 0xFFFF);
}

TEST_F(Menu_screen, MakeOverAMenuDropsTheOldOneWithoutRestoring)
{
    open(3, fonts_s);
    const std::vector<q_ui32> with_first = screen_fb().pixels();
    open(7, dpi_s);
    EXPECT_EQ(+menu.num, 7);
    EXPECT_EQ(highlighted(), 0);
    EXPECT_EQ(menu.choice(sc_esc, 0), 0xFFFF);
    EXPECT_TRUE(screen_fb().pixels() == with_first);  // the second menu saved the first one's picture
}

TEST_F(Menu_screen, AMenuThatWasNotMadeClosesAtOnce)
{
    // No items, or more than one small block can list: nothing is made or drawn.
    for (q_ui16 n : {q_ui16(0), q_ui16(20000)}) {  // 20000 pointers overflow on 32 bits too
        EXPECT_EQ(menu.make(160, 120, 480, 360, n, fonts_s, keep, keep), 2);
        EXPECT_EQ(+menu.pb, nullptr);
        EXPECT_EQ(+menu.num, 0);
        menu.refresh();
        EXPECT_EQ(menu.choice(300, 200), 0xFFFF);
        EXPECT_EQ(menu.choice(sc_enter, 0), 0xFFFF);
        EXPECT_TRUE(screen_fb().pixels() == before);
    }
}

TEST_F(Menu_screen, WithoutRoomForTheScreenItWorksButCannotRestore)
{
    // The count is of calls to let through first, so 0 fails the very next allocation.
    q_fail_allocation(0);  // the copy of the screen
    ASSERT_EQ(menu.make(160, 120, 480, 360, 3, fonts_s, keep, keep), 1);
    menu.refresh();
    EXPECT_EQ(menu.choice(sc_down, 0), 0);
    EXPECT_EQ(menu.choice(sc_enter, 0), 2);
    EXPECT_EQ(+menu.pb, nullptr);
    // The items stay on the screen, none highlighted, until the next repaint.
    EXPECT_EQ(px(170, 130), 0x6E46FFu);
    // Item 1 was highlighted when Enter chose it, so its plain fill here shows that closing took
    // the highlight off.
    EXPECT_EQ(px(170, 210), 0x6E46FFu);
}

// Result 2 means no item list and 3 means an item could not be allocated; in both cases what make
// had already allocated is dropped and the fields are null.
TEST_F(Menu_screen, WithoutRoomForItsItemsItIsNotMadeAndClosesAtOnce)
{
    struct {
        // Call 0 is the screen copy and call 1 the list, so seven items take calls 2 to 8.
        q_si32 failing_call;
        q_ui16 result;
    } cases[] = {
        {1, 2},  // the item list
        {2, 3},  // the first item
        {8, 3},  // the last of seven
    };
    for (auto &k : cases) {
        q_fail_allocation(k.failing_call);
        EXPECT_EQ(menu.make(160, 120, 480, 360, 7, dpi_s, keep, keep), k.result);
        // Cancels a failure that did not come due, so it cannot hit a later allocation.
        q_fail_allocation(-1);
        EXPECT_EQ(+menu.pb, nullptr);
        EXPECT_EQ(+menu.buf, nullptr);
        menu.refresh();
        EXPECT_EQ(menu.choice(300, 130), 0xFFFF);
        EXPECT_EQ(menu.choice(sc_down, 0), 0xFFFF);
        EXPECT_TRUE(screen_fb().pixels() == before);  // nothing was drawn
    }
}

}  // namespace
