// Screenshots of the widgets as the editor shows them, written to
// screens/ in the working directory to be looked at; each scene also
// checks that every label stays inside its button and fills most of it.
#include <filesystem>
#include <string>
#include <vector>
#include "platform/png/png_file.h"
#include "platform/scan_codes.h"
#include "tests/unit/widget_screen.h"
#include "widgets/input_field.h"
#include "widgets/menu.h"

namespace {

const Col_rgb keep(0, 0, 0);
const Col_rgb bar_fill(0, 90, 160), bar_ink(255, 255, 190);
const char *const top_labels[] = {" Menu", " File", " Save", " Load", " Copy", " Paste", " Print", " Refresh"};
const char *const key_labels[] = {" Shift", " Cntrl", " Alt", " F1-Help", " F2-Save", " F3-Load", " F8-Goto"};

class Widget_screens : public Widget_screen {
protected:
    std::vector<Button> bar;

    Widget_screens()
    {
        // A window background with the two bars the pop-ups open over.
        draw_fill(Coord(0, 0, 640, 479), Col_rgb(30, 30, 40));
        for (int i = 0; i < 8; ++i)
            bar.emplace_back(q_ui16(i * 80), 0, q_ui16(i * 80 + 78), 24, bar_fill, bar_ink, text(top_labels[i]));
        for (int i = 0; i < 7; ++i)
            bar.emplace_back(q_ui16(i * 91), 450, q_ui16(i * 91 + 89), 479, bar_fill, bar_ink,
                             text(key_labels[i]));
        for (Button &b : bar) b.refresh();
    }
    static void draw_fill(const Coord &r, Col_rgb c) { Button(r.x1, r.y1, r.x2, r.y2, c, c, nullptr).refresh(); }
    static void save(const std::string &name)
    {
        std::filesystem::create_directories("screens");
        Framebuffer &fb = screen_fb();
        ASSERT_TRUE(png_write("screens/" + name + ".png", fb.w, fb.h, fb.pixels().data()));
    }
    // The label's lettering lies inside the button and spans most of it.
    void expect_filled(const Button &b, Col_rgb ink)
    {
        const Box inside = find(b, rgb(ink));
        ASSERT_FALSE(inside.empty()) << b.p;
        EXPECT_GE(inside.x2 - inside.x1, (b.x2 - b.x1) / 2) << b.p;
        EXPECT_GE(inside.y2 - inside.y1, (b.y2 - b.y1) * 6 / 10) << b.p;
    }
};

TEST_F(Widget_screens, ButtonRow)
{
    for (const Button &b : bar) expect_filled(b, bar_ink);
    save("widgets_button_row");
}

TEST_F(Widget_screens, Menus)
{
    static q_pchr fonts_s[] = {text(" Condensed"), text(" Display"), text(" Normal")};
    static q_pchr dpi_s[] = {text(" 75 dpi"),   text(" 150 dpi"),  text(" 300 dpi"), text(" 600 dpi"),
                             text(" 1200 dpi"), text(" 2400 dpi"), text(" Auto")};
    struct {
        q_ui16 n;
        q_pchr *labels;
        const char *name;
    } cases[] = {
        {3, fonts_s, "widgets_menu_3"},
        {7, dpi_s, "widgets_menu_7"},
    };
    for (auto &k : cases) {
        Q_menu menu;
        ASSERT_EQ(menu.make(160, 120, 480, 360, k.n, k.labels, keep, keep), 0);
        menu.refresh();
        menu.choice(80, 0);  // the second item highlighted
        for (int i = 0; i < k.n; ++i) expect_filled(*menu.pb[i], i == 1 ? menu.c_f1 : menu.c_t1);
        save(k.name);
        menu.del(1);
    }
}

TEST_F(Widget_screens, GoToLineField)
{
    Q_alt_f8 dialog;
    ASSERT_EQ(dialog.make(160, 120, 480, 240, keep, keep), 0);
    dialog.inp(sc_2, 0);
    dialog.inp(sc_5, 0);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(dialog.pinp->get_chr())), "25");
    const Button &field = *dialog.pinp->pb;
    const Box ink = find(field, rgb(field.col_t));
    ASSERT_FALSE(ink.empty());
    EXPECT_GE(ink.y2 - ink.y1, (field.y2 - field.y1) * 6 / 10);
    save("widgets_goto_line_25");
}

}  // namespace
