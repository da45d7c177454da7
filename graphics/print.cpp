/*
 * Runs a print job from opening to the message that reports its outcome. The sink registered with
 * the device layer is what marks a job as open, so opening, paging and closing all start by asking
 * for it. Print_glyph brackets one character's drawing so that its marks reach the sink together.
 */
#include "graphics/print.h"
#include <string>
#include "graphics/device.h"
#include "graphics/print_sink.h"
#include "graphics/raster.h"
#include "platform/host.h"
#include "platform/message_line.h"

namespace {

const char pr_name[] = "Tamo_print";
q_ui32 pages = 0;  // of the open job

}  // namespace

q_ui8 print_open(q_ui16 dpi)
{
    if (print_job() || !has_host()) return 0;
    Print_sink *sink = host().open_print_job(pr_name, dpi);
    if (!sink) return 0;
    set_print_job(sink);
    pages = 1;
    return 1;
}

void print_next_page()
{
    if (Print_sink *sink = print_job()) {
        sink->next_page();
        ++pages;
    }
}

q_ui8 print_close()
{
    Print_sink *sink = print_job();
    if (!sink) return 0;
    // Drawing goes back to the window before the sink is closed and deleted, so the device never
    // holds a dead pointer.
    set_print_job(nullptr);
    const bool written = sink->close();
    // Copied now because the message is shown after the delete.
    const std::string to = sink->destination(), why = written ? std::string() : sink->failure();
    delete sink;
    if (written)
        show_message("%lu page%s printed to %s", static_cast<unsigned long>(pages), pages == 1 ? "" : "s",
                     to.c_str());
    else if (why.empty())
        show_message("Printing to %s failed", to.c_str());
    else
        show_message("Printing to %s failed: %s", to.c_str(), why.c_str());
    return written ? 1 : 0;
}

void Print_sink::glyph(q_si32 x, q_si32 y, char32_t, q_si32, const std::vector<Print_mark> &marks)
{
    for (const Print_mark &m : marks) {
        if (m.pixel)
            pixel(x + m.x1, y + m.y1, m.rgb);
        else
            line(x + m.x1, y + m.y1, x + m.x2, y + m.y2);
    }
}

// The job is tested once, so the destructor ends a glyph exactly when one was begun here.
Print_glyph::Print_glyph(q_si32 x, q_si32 y, char32_t text) : on(print_job() != nullptr)
{
    if (on) device_glyph_begin(x, y, text);
}

Print_glyph::~Print_glyph()
{
    if (on) device_glyph_end(moved);
}
