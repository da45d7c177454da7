// Process entry on Linux: reads the options, picks the host, runs the editor.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include "app/entry.h"
#include "graphics/window.h"
#include "platform/headless/headless_host.h"
#include "platform/pdf/pdf_sink.h"
#include "platform/sdl/sdl_host.h"

namespace {

const char usage[] =
    "usage: tamo [--zoom N] [--] [FILE NAME]\n"
    "       tamo --headless --script FILE [--size WxH] [--] [FILE NAME]\n";

struct Options {
    bool headless = false;
    std::string script;
    q_ui16 w = 0, h = 0;  // 0: the editor's own window size
    int zoom = 1;
    std::string command_line;  // the arguments after the options, joined by single blanks
};

bool parse_size(const char *s, q_ui16 &w, q_ui16 &h)
{
    unsigned a, b;
    char end;
    if (std::sscanf(s, "%ux%u%c", &a, &b, &end) != 2 || a < min_client_w || b < min_client_h || a > 8192 ||
        b > 8192)
        return false;
    w = q_ui16(a);
    h = q_ui16(b);
    return true;
}

// False, with why, on a bad option.
bool parse_options(int argc, char **argv, Options &o, std::string &why)
{
    int i = 1;
    for (; i < argc && argv[i][0] == '-' && argv[i][1] == '-'; ++i) {
        const std::string opt = argv[i];
        const bool has_value = i + 1 < argc;
        if (opt == "--") {
            ++i;
            break;
        } else if (opt == "--headless") {
            o.headless = true;
        } else if (opt == "--script" && has_value) {
            o.script = argv[++i];
        } else if (opt == "--size" && has_value) {
            if (!parse_size(argv[++i], o.w, o.h)) {
                why = "--size wants WxH, at least " + std::to_string(min_client_w) + "x" +
                      std::to_string(min_client_h) + " and at most 8192x8192";
                return false;
            }
        } else if (opt == "--zoom" && has_value) {
            o.zoom = std::atoi(argv[++i]);
            if (o.zoom < 1 || o.zoom > 16) {
                why = "--zoom wants a whole number from 1 to 16";
                return false;
            }
        } else {
            why = "unknown option or missing value: " + opt;
            return false;
        }
    }
    for (int first = i; i < argc; ++i) {
        if (i > first) o.command_line += ' ';
        o.command_line += argv[i];
    }
    if (o.headless && o.script.empty()) {
        why = "--headless needs --script FILE";
        return false;
    }
    if (!o.headless && (o.w || !o.script.empty())) {
        why = "--size and --script go with --headless";
        return false;
    }
    return true;
}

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
        std::fprintf(stderr, "tamo: no display to open a window on (%s); without one run: tamo --headless --script FILE [FILE NAME]\n",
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
        std::fprintf(stderr, "tamo: %s\n%s", why.c_str(), usage);
        return 2;
    }
    return o.headless ? run_headless(o) : run_desktop(o);
}
