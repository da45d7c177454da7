// Long random key sequences on an odd text: every key must leave the view
// consistent, and nothing may read or write out of bounds (sanitizer build).
#include <random>
#include <string>
#include "tests/unit/text_window_probe.h"

namespace {

TEST_F(Text_window_test, RandomKeysKeepTheViewConsistent)
{
    std::string text = std::string("nul\0byte\r\n", 10) + std::string(40000, 'w') + "\r\n\r\n";
    for (int i = 0; i < 60; ++i) text += "line " + std::to_string(i) + "\t\x01\xFF\r\n";
    // Paste (F12) a small text only: copying the growing text back and
    // forth would double it again and again.
    hs.fake.clipboard = "p1\r\n\r\np3";
    const q_ui8 keys[] = {sc_tab,     sc_enter, sc_f7,    sc_f9,  sc_f10,  sc_home,      sc_up,
                          sc_page_up, sc_left,  sc_right, sc_end, sc_down, sc_page_down, sc_f12,
                          sc_1,       sc_2,     sc_3,     sc_4,   sc_y};
    std::mt19937 rng(7);
    for (int round = 0; round < 2; ++round) {
        if (round == 1) tw.set_size(2, 31, 300, 200);  // a small window too
        load(text, "r" + std::to_string(round));
        for (int i = 0; i < 2000; ++i) {
            q_ui32 r = rng();
            if (r % 4 == 0) {
                const q_ui8 chars[] = {sc_delete, sc_backspace, sc_a, sc_a};
                tw.in_chr(chars[(r >> 2) % 4], q_ui8('a' + (r >> 4) % 26));
            } else if (r % 13 == 2) {
                tw.in_command(241, nullptr, (r >> 4) % 120, 0, 0, 0, 0);  // Alt+F8 there
            } else if (r % 17 == 1) {
                Coord wt = pr.wt();
                tw.in_mouse(q_ui16(wt.x1 + (r >> 5) % 640), q_ui16(wt.y1 + (r >> 15) % 420), 1);
            } else {
                q_ui8 sc = keys[(r >> 2) % sizeof keys];
                tw.in_upr_chr(sc, (r >> 8) & 1, (r >> 9) % 3 == 0, 0);
            }
            pr.expect_consistent();
            EXPECT_EQ(pr.history().check(pr.text()), "");
            if (HasFailure()) FAIL() << "after step " << i << " of round " << round;
        }
    }
}

}  // namespace
