// Process entry on Linux: reads the options, picks the host, runs the editor.
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <new>
#include <string>
#include "app/entry.h"
#include "app/main_window.h"
#include "app/options.h"
#include "fonts/font_sheet.h"
#include "platform/crash_guard.h"
#include "platform/speller.h"
#include "hosts/headless/headless_host.h"
#include "hosts/modules/modules.h"

namespace {

// The first file named is opened; the others wait for several texts.
int run(const Options &o)
{
    Module_speller spell(o.dictionaries);
    set_speller(&spell);
    prepare_start(o);
    std::string first = o.files.empty() ? "" : o.files.front();
    const int status = WinMain(0, 0, reinterpret_cast<q_pchr>(first.data()), 1);
    set_speller(nullptr);
    return status;
}

// Reads and parses the script: 0, or 2 with the reason on standard error.
int read_script(const Options &o, std::vector<Script_step> &steps)
{
    std::ifstream in(o.script, std::ios::binary);
    if (!in) {
        std::fprintf(stderr, "tamo: cannot read the script %s\n", o.script.c_str());
        return 2;
    }
    // Not through a string stream: it would swallow a failed allocation
    // and hand on a script cut short.
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::string error;
    if (!parse_script(text, o.script, steps, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    return 0;
}

int run_headless(Options &o)
{
    std::vector<Script_step> steps;
    try {
        if (int rc = read_script(o, steps)) return rc;
    } catch (const std::bad_alloc &) {
        std::fprintf(stderr, "tamo: the script %s is too large for the memory\n", o.script.c_str());
        return 2;
    }
    Headless_host h(std::move(steps), o.script, o.w, o.h, open_pdf_module_sink);
    set_host(&h);
    return run(o);
}

int run_desktop(Options &o)
{
    std::string why;
    const std::unique_ptr<Host> h = open_sdl_host(o.zoom_given ? o.zoom : 0, why);
    if (!h) {
        std::fprintf(
            stderr,
            "tamo: no window can be opened (%s); without a display run: tamo --headless --script FILE [--] [FILE...]\n",
            why.c_str());
        return 1;
    }
    set_host(h.get());
    return run(o);
}

// The font viewer; warnings of a malformed font go to standard error.
int run_font_sheet(const Options &o)
{
    Headless_host h({}, "font-sheet", 0, 0, open_pdf_module_sink);
    set_host(&h);
    const int status = write_font_sheet(o.font_sheet, o.font, o.scale);
    set_host(nullptr);
    return status;
}

// The help or the version on standard output: 0, or 1 when it cannot be
// written (a full disk, a closed pipe).
int print(const std::string &text)
{
    if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return 0;
    std::fprintf(stderr, "tamo: cannot write to standard output\n");
    return 1;
}

}  // namespace

int main(int argc, char **argv)
{
    // Before SDL starts: it leaves a handler it finds in place.
    install_crash_guard(rescue_text);
    Options o;
    std::string why;
    if (!parse_options(Program::tamo, {argv + std::min(argc, 1), argv + argc}, o, why)) {
        std::fprintf(stderr, "tamo: %s\n%s", why.c_str(), usage_text(Program::tamo).c_str());
        return 2;
    }
    if (o.help) return print(help_text(Program::tamo));
    if (o.version) return print(version_text());
    if (!o.font_sheet.empty()) return run_font_sheet(o);
    return o.headless ? run_headless(o) : run_desktop(o);
}
