// A one-row scroll moves the picture's pixels and draws the one new row:
// the screen must be exactly what a repaint of the whole text gives.
#include <string>
#include <vector>
#include "tests/unit/text_window_probe.h"

namespace {

class Text_window_scroll_test : public Text_window_test {
protected:
    // The screen now, and the screen after a repaint of the text area and
    // cursor, are the same.
    void expect_as_repainted(const std::string &where)
    {
        const std::vector<q_ui32> shown = screen_fb().pixels();
        tw.refresh_str();
        tw.light_cur();
        std::size_t differ = 0;
        for (std::size_t i = 0; i < shown.size(); ++i) differ += shown[i] != screen_fb().pixels()[i];
        EXPECT_EQ(differ, 0u) << where;
    }
};

TEST_F(Text_window_scroll_test, ScrolledRowsLookAsRepainted)
{
    // Every byte value, lines longer than the window (marked at its right
    // edge), empty lines, a text that ends inside the last page.
    std::string text;
    for (int i = 0; i < 60; ++i) {
        std::string line;
        for (int k = 0; k < (i * 7) % 90; ++k)
            line += char((i * 37 + k * 11) % 256 == 10 ? 'x' : (i * 37 + k * 11) % 256);
        for (char &c : line)
            if (c == '\r' || c == '\n') c = 'y';
        text += line + "\r\n";
    }
    load(text);
    tw.refresh();
    for (int i = 0; i < 80; ++i) {  // down past the end and the bottom sentinel
        key(sc_down);
        expect_as_repainted("down " + std::to_string(i));
    }
    key(sc_end);  // the text shifted to the left
    key(sc_end);
    for (int i = 0; i < 40; ++i) {
        key(sc_up);
        expect_as_repainted("up " + std::to_string(i));
    }
    pr.mark(20, 30);  // a marked block: the rows repaint
    tw.refresh();
    for (int i = 0; i < 30; ++i) {
        key(sc_up);
        expect_as_repainted("up in a block " + std::to_string(i));
    }
    if (HasFailure()) return;
    // A one-row window.
    tw.set_size(2, 31, 300, 80);
    tw.refresh();
    for (int i = 0; i < 5; ++i) {
        key(sc_down);
        expect_as_repainted("one row, down " + std::to_string(i));
    }
}

}  // namespace
