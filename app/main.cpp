// Process entry on Linux: reads the options, picks the host, runs the editor.
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include "app/entry.h"
#include "app/options.h"
#include "platform/headless/headless_host.h"
#include "platform/pdf/pdf_sink.h"
#include "platform/sdl/sdl_host.h"

namespace {

int run(q_pchr command_line) { return WinMain(0, 0, command_line, 1); }

int run_headless(Options &o)
{
    std::ifstream in(o.script, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    if (!in) {
        std::fprintf(stderr, "tamo: cannot read the script %s\n", o.script.c_str());
        return 2;
    }
    std::vector<Script_step> steps;
    std::string error;
    if (!parse_script(text.str(), o.script, steps, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    Headless_host h(std::move(steps), o.script, o.w, o.h, open_pdf_sink);
    set_host(&h);
    return run(reinterpret_cast<q_pchr>(o.command_line.data()));
}

int run_desktop(Options &o)
{
    Sdl_host h(o.zoom);
    std::string why;
    if (!h.open_display(why)) {
        std::fprintf(stderr, "tamo: no window can be opened (%s); without a display run: tamo --headless --script FILE [--] [FILE NAME]\n",
                     why.c_str());
        return 1;
    }
    set_host(&h);
    return run(reinterpret_cast<q_pchr>(o.command_line.data()));
}

}  // namespace

int main(int argc, char **argv)
{
    Options o;
    std::string why;
    if (!parse_options(argc, argv, o, why)) {
        std::fprintf(stderr, "tamo: %s\n%s", why.c_str(), usage_text);
        return 2;
    }
    return o.headless ? run_headless(o) : run_desktop(o);
}
