// A text window on the fake host, with read access to its view state and
// helpers that load a text and press keys as the main window would.
#pragma once
#include <gtest/gtest.h>
#include <fstream>
#include <string>
#include <vector>
#include "editor/text_window.h"
#include "editor/wrap_rows.h"
#include "graphics/framebuffer.h"
#include "platform/scan_codes.h"
#include "tests/unit/drawing_state.h"
#include "tests/unit/fake_host.h"
#include "tests/unit/scratch_dir.h"

class T_win_probe {
public:
    explicit T_win_probe(T_win &t) : tw(t) {}
    int k_x() const { return tw.k_x; }
    int k_y() const { return tw.k_y; }
    q_ui32 n_est() const { return tw.n_est; }
    int n_left() const { return tw.n_left; }
    int n_st() const { return tw.n_st; }
    int n_c() const { return tw.n_c; }
    q_ui32 all_s() const { return tw.all_s; }
    int flg_blk() const { return tw.flg_blk; }
    int flg_blk_type() const { return tw.flg_blk_type; }
    q_ui32 blk_s1() const { return tw.blk_s1; }
    q_ui32 blk_s2() const { return tw.blk_s2; }
    int blk_c1() const { return tw.blk_c1; }
    int blk_c2() const { return tw.blk_c2; }
    Coord wt() const { return tw.wt; }
    int xxt() const { return tw.xxt; }  // cell width and row pitch in pixels
    int yyt() const { return tw.yyt; }
    std::string name() const { return tw.b0_s ? reinterpret_cast<const char *>(tw.b0_s) : "(null)"; }
    std::string name_field() const { return tw.b[0].p ? reinterpret_cast<const char *>(tw.b[0].p) : ""; }
    std::string status(int i) const
    {
        const q_ui8 *s[] = {tw.b1_s, tw.b2_s, tw.b3_s};
        return reinterpret_cast<const char *>(s[i]);
    }
    // The characters of line n as bytes (low bytes).
    std::string line(q_ui32 n) const
    {
        Q_str *s = tw.str_top.seek_str(q_si32(n), 0);
        std::string r;
        for (q_ui16 i = 0; i < s->get_len(); ++i) r += char(q_ui8(s->get_char(0)[i]));
        return r;
    }
    std::vector<std::string> lines() const
    {
        std::vector<std::string> r;
        for (q_ui32 i = 1; i <= tw.all_s; ++i) r.push_back(line(i));
        return r;
    }
    Q_str *text_line(q_ui32 n) const { return tw.str_top.seek_str(q_si32(n), 0); }
    int flg_end(q_ui32 n) const { return tw.str_top.seek_str(q_si32(n), 0)->flg_end; }
    Q_str &text() const { return tw.str_top; }
    Undo_history &history() const { return tw.hist; }
    // The bytes a save would write now, by way of a scratch file.
    std::string written() const
    {
        const char scratch[] = "written.probe";
        tw.str_top.save(scratch, tw.writing());
        std::ifstream f(scratch, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // The name field's label as drawn.
    std::string name_shown() const { return reinterpret_cast<const char *>(tw.b[0].p); }
    // The name field's lettering: its scale and place.
    std::vector<double> name_lettering() const { return {tw.b[0].mx, tw.b[0].my, double(tw.b[0].y0)}; }
    // The view invariants every key must leave behind.
    void expect_consistent() const
    {
        EXPECT_GE(tw.k_x, 0);
        EXPECT_LT(tw.k_x, tw.n_c);
        EXPECT_GE(tw.k_y, 0);
        EXPECT_LT(tw.k_y, tw.n_st);
        EXPECT_LE(tw.n_est, tw.all_s + 1);
        if (tw.flg_blk == 2) {
            EXPECT_LE(tw.blk_s1, tw.blk_s2);
            EXPECT_LE(tw.blk_c1, tw.blk_c2);
        }
        EXPECT_TRUE(tw.index.agrees(&tw.str_top)) << "the line index points at a wrong line";
        EXPECT_EQ(tw.s_e, tw.str_top.seek_str(q_si32(tw.n_est), 0));
        EXPECT_EQ(tw.s_tek, tw.s_e->seek_str(tw.k_y, 1));
    }
    // While lines wrap: the cursor's row on the screen, and whether n_left
    // is the start of the row that holds the cursor's column.
    // Line n is cut at col into two pieces of one file line, as a load
    // cuts a line longer than a line may hold.
    void cut(q_ui32 n, q_ui16 col)
    {
        Q_str *s = tw.line(n);
        s->split(col);
        s->flg_end = 0;
        ++tw.all_s;
        tw.index = Line_index(3);
    }
    // What the soft wrap knows of long lines' pieces is worked out again.
    void forget_rows() { tw.layout.forget(); }
    int wrap_row() { return tw.screen_row(tw.cursor_wrap_row(tw.cur_col())); }
    // The cursor's screen column is its place along the row that holds it.
    bool on_its_row()
    {
        const T_win::Wrap_row w = tw.cursor_wrap_row(tw.cur_col());
        return T_win::along(tw.row_start(w), tw.s_tek, tw.cur_col()) == q_ui32(tw.k_x);
    }
    // Records every few lines, so that small texts use the line index.
    void dense_index() { tw.index = Line_index(3); }
    // Marks lines s1 to s2 as a block, of columns c1 to c2 when cols.
    void mark(q_ui32 s1, q_ui32 s2, bool cols = false, q_ui16 c1 = 0, q_ui16 c2 = 0)
    {
        tw.flg_blk = 2;
        tw.flg_blk_type = cols ? 1 : 0;
        tw.blk_s1 = s1;
        tw.blk_s2 = s2;
        tw.blk_c1 = c1;
        tw.blk_c2 = c2;
    }
    // Puts the cursor on text line ln (view at the top when it fits) and column col.
    void place(q_ui32 ln, q_ui16 col)
    {
        tw.in_command(241, nullptr, ln, 0, 0, 0, 0);
        for (q_ui16 i = 0; i < col; ++i) tw.in_upr_chr(sc_right, 0, 0, 0);
    }

private:
    T_win &tw;
};

// A 640 x 480 screen with the main window's text-window geometry.
class Text_window_test : public ::testing::Test {
protected:
    Scratch_dir dir{true};
    Fake_host_scope hs;
    T_win tw;
    T_win_probe pr{tw};

    void SetUp() override
    {
        screen_fb().resize(640, 480);
        reset_drawing_state();
        tw.set_size(2, 31, 637, 463);
        tw.refresh();
        pr.dense_index();
    }
    static void write_file(const std::string &name, const std::string &bytes)
    {
        std::ofstream(name, std::ios::binary) << bytes;
    }
    static std::string read_file(const std::string &name)
    {
        std::ifstream f(name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(f), {});
    }
    // Loads bytes as the text, as a name given on the command line.
    void load(const std::string &bytes, const std::string &name = "t.txt")
    {
        write_file(name, bytes);
        tw.in_command(61, const_cast<char *>(name.c_str()), 0, 0, 0, 0, 0);
    }
    void key(q_ui8 sc, q_ui8 shift = 0, q_ui8 ctrl = 0, q_ui8 alt = 0) { tw.in_upr_chr(sc, shift, ctrl, alt); }
    void type(const std::string &s)
    {
        for (char c : s) tw.in_chr(sc_a, q_ui8(c));
    }
};
