// Process entry on Linux: reads the options, picks the host, runs the editor.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <new>
#include <string>
#include "app/entry.h"
#include "app/main_window.h"
#include "app/options.h"
#include "fonts/font_sheet.h"
#include "platform/crash_guard.h"
#include "hosts/headless/headless_host.h"
#include "hosts/pdf/pdf_sink.h"
#include "hosts/sdl/sdl_host.h"

namespace {

// A --code-page page: the text's page from the start, and the page of
// the file named on the command line (auto, as without one, guesses it).
void start_code_page(const Options &o)
{
    if (o.code_page < 0 || o.code_page >= 4) return;
    mwin.tw.flg_code = q_ui8(o.code_page);
    mwin.tw.keep_page_on_load = !o.command_line.empty();
}

int run(q_pchr command_line) { return WinMain(0, 0, command_line, 1); }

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
    Headless_host h(std::move(steps), o.script, o.w, o.h, open_pdf_sink);
    set_host(&h);
    start_code_page(o);
    return run(reinterpret_cast<q_pchr>(o.command_line.data()));
}

int run_desktop(Options &o)
{
    Sdl_host h(o.zoom);
    std::string why;
    if (!h.open_display(why)) {
        std::fprintf(
            stderr,
            "tamo: no window can be opened (%s); without a display run: tamo --headless --script FILE [--] [FILE NAME]\n",
            why.c_str());
        return 1;
    }
    set_host(&h);
    start_code_page(o);
    return run(reinterpret_cast<q_pchr>(o.command_line.data()));
}

// The font viewer; warnings of a malformed font go to standard error.
int run_font_sheet(int argc, char **argv)
{
    std::string font = "8x14";
    int scale = 1;
    for (int i = 3; i < argc; i += 2) {
        const std::string opt = argv[i];
        if (i + 1 >= argc || (opt != "--font" && opt != "--scale")) {
            std::fprintf(stderr, "tamo: unknown option or missing value: %s\n%s", opt.c_str(), usage_text);
            return 2;
        }
        if (opt == "--font")
            font = argv[i + 1];
        else
            scale = std::atoi(argv[i + 1]);
    }
    Headless_host h({}, "font-sheet", 0, 0, open_pdf_sink);
    set_host(&h);
    const int status = write_font_sheet(argv[2], font, scale);
    set_host(nullptr);
    return status;
}

}  // namespace

int main(int argc, char **argv)
{
    // Before SDL starts: it leaves a handler it finds in place.
    install_crash_guard(rescue_text);
    if (argc >= 3 && std::string(argv[1]) == "--font-sheet") return run_font_sheet(argc, argv);
    Options o;
    std::string why;
    if (!parse_options(argc, argv, o, why)) {
        std::fprintf(stderr, "tamo: %s\n%s", why.c_str(), usage_text);
        return 2;
    }
    return o.headless ? run_headless(o) : run_desktop(o);
}
