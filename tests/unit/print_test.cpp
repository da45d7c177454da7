/*
 * Runs print jobs into a sink that writes down each call as text, and checks what reaches the
 * page, what reaches the window and what the message line says. A test puts a sink into the fake
 * host, print_open takes it from there, and drawing goes to it until print_close closes and
 * deletes it. The results are read from a log the test owns, since the sink is gone by then.
 */
#include <cstdio>
#include <string>
#include <vector>
#include "graphics/print_sink.h"
#include "platform/message_line.h"
#include "tests/unit/drawing_fixture.h"

namespace {

// What a job received; outlives the sink, which the graphics layer deletes.
struct Page_log {
    std::vector<std::string> calls;
    // The sink sets closed and deleted; the test sets close_result and why before the close, as
    // the answers the sink is to give.
    bool closed = false, deleted = false, close_result = true;
    std::string why;  // of a failed close
};

// Holds the log by reference, so the log must be declared before the job is opened and live until
// the sink is deleted.
class Recording_sink : public Print_sink {
public:
    explicit Recording_sink(Page_log &l) : log(l) {}
    ~Recording_sink() override { log.deleted = true; }
    q_ui16 dpi() const override { return 300; }
    q_ui32 page_width() const override { return 2480; }
    q_ui32 page_height() const override { return 3508; }
    void line(q_si32 x1, q_si32 y1, q_si32 x2, q_si32 y2) override
    {
        log.calls.push_back("line " + std::to_string(x1) + "," + std::to_string(y1) + " " + std::to_string(x2) +
                            "," + std::to_string(y2));
    }
    void pixel(q_si32 x, q_si32 y, q_ui32 rgb) override
    {
        // Colours are written as six hex digits with leading zeros, so blue 0x80 alone reads
        // 000080. The longest text is 38 characters, well within the buffer.
        char b[64];
        std::snprintf(b, sizeof b, "pixel %d,%d %06X", x, y, rgb);
        log.calls.push_back(b);
    }
    void next_page() override { log.calls.push_back("page"); }
    bool close() override
    {
        log.closed = true;
        return log.close_result;
    }
    std::string destination() const override { return "test.pdf"; }
    std::string failure() const override { return log.why; }

private:
    Page_log &log;
};

using Printing = Drawing_test;

TEST_F(Printing, WhileAJobIsOpenDrawingGoesToThePageOnly)
{
    Page_log log;
    // The test never deletes the sink: the job does so when it closes, and each further job needs
    // a new one.
    host_scope.fake.print_job = new Recording_sink(log);
    moveto_win(3, 4);  // the window's pen, kept apart from the page's
    set_viewport(100, 100, 200, 200);
    ASSERT_EQ(print_open(600), 1);
    EXPECT_EQ(print_open(), 0);  // one job at a time

    draw_set_color_rgb(0, 0, 0x80);
    lineto_win(10, 20);  // from the page's own pen at (0, 0)
    kvd(5, 7, 8, 8);     // no viewport on paper: rows of black lines
    kvd(5, 9, 5, 9);     // empty
    set_pixel(1, 2, q_ui16(12));
    q_ui8 r, g, b;
    get_pixel(1, 2, r, g, b);  // paper reads white
    // The sum is taken as int, so it reaches 765 only when all three parts are 255.
    EXPECT_EQ(r + g + b, 3 * 255);
    print_next_page();
    draw_line(30, 40, 31, 45);
    EXPECT_EQ(print_close(), 1);
    EXPECT_STREQ(message_text(), "2 pages printed to test.pdf");

    // A drawn line arrives as the line and then a pixel at its end in the current colour. kvd(5,
    // 7, 8, 8) gives rows 7 and 8, each from x 5 to 7. One print_next_page makes two pages, as the
    // first needs no call.
    EXPECT_EQ(log.calls,
              (std::vector<std::string>{"line 0,0 10,20", "pixel 10,20 000080", "line 5,7 7,7", "line 5,8 7,8",
                                        "pixel 1,2 FF5555", "page", "line 30,40 31,45", "pixel 31,45 000080"}));
    EXPECT_TRUE(log.closed && log.deleted);
    EXPECT_TRUE(drawn().empty());

    q_ui16 x, y;
    get_xy_win(x, y);
    EXPECT_EQ(x, 3);
    EXPECT_EQ(y, 4);
    set_pixel(0, 0, q_ui16(15));  // the window again, through its viewport
    EXPECT_EQ(drawn(), Pixels({{100, 100}}));
}

TEST_F(Printing, CancelAndMissingJobsAndFailedOutput)
{
    // With no job open, drawing still reaches the window, and print_close returns 0.
    EXPECT_EQ(print_open(), 0);  // the host's dialog was cancelled
    set_pixel(1, 1, q_ui16(15));
    EXPECT_EQ(drawn(), Pixels({{1, 1}}));
    print_next_page();
    EXPECT_EQ(print_close(), 0);

    Page_log log;
    log.close_result = false;
    host_scope.fake.print_job = new Recording_sink(log);
    ASSERT_EQ(print_open(), 1);
    EXPECT_EQ(print_close(), 0);  // the output could not be written
    EXPECT_STREQ(message_text(), "Printing to test.pdf failed");
    EXPECT_TRUE(log.deleted);
    // The reason follows a colon only when the sink gives one; the failure before this had an
    // empty why.
    log.why = "out of disk space";
    host_scope.fake.print_job = new Recording_sink(log);
    ASSERT_EQ(print_open(), 1);
    EXPECT_EQ(print_close(), 0);
    EXPECT_STREQ(message_text(), "Printing to test.pdf failed: out of disk space");
}

}  // namespace
