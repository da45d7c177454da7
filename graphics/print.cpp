#include "graphics/print.h"
#include "graphics/device.h"
#include "graphics/print_sink.h"
#include "platform/host.h"

namespace {

const char pr_name[] = "Tamo_print";

}  // namespace

q_ui8 print_open(q_ui16 dpi)
{
    if (print_job() || !has_host()) return 0;
    Print_sink *sink = host().open_print_job(pr_name, dpi);
    if (!sink) return 0;
    set_print_job(sink);
    return 1;
}

void print_next_page()
{
    if (Print_sink *sink = print_job()) sink->next_page();
}

q_ui8 print_close()
{
    Print_sink *sink = print_job();
    if (!sink) return 0;
    set_print_job(nullptr);
    const bool written = sink->close();
    delete sink;
    return written ? 1 : 0;
}
