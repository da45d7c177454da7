// Keystroke-to-drawn times of the text window and whole-text conversion.
// Each figure includes the drawing into the framebuffer.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include "editor/text_window.h"
#include "graphics/framebuffer.h"
#include "platform/scan_codes.h"

namespace {

struct Screen {
    q_ui16 w, h;
};
const Screen screens[] = {{640, 480}, {1920, 1080}, {3840, 2160}};

std::filesystem::path text_file(const std::string &name, std::size_t lines, std::size_t cols)
{
    std::filesystem::path p = std::filesystem::temp_directory_path() / name;
    if (std::filesystem::exists(p)) return p;
    std::ofstream f(p, std::ios::binary);
    std::string line;
    for (std::size_t i = 0; i < cols; ++i) line += char(i % 2 ? 0xA0 + i % 16 : 'a' + i % 26);
    line += "\r\n";
    for (std::size_t i = 0; i < lines; ++i) f << line;
    return p;
}

// Seconds per keystroke of an iteration that presses two keys.
benchmark::Counter per_key()
{
    return benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

// A window of the screen's size, as the main window lays it out, showing
// a text of 62-column rows with the cursor in the middle of row 10; with
// win1251 the text is converted to Windows-1251 (Ctrl+2), whose characters
// are drawn through their code points.
struct Editor {
    T_win tw;
    explicit Editor(const Screen &s, const std::filesystem::path &text, bool win1251 = false)
    {
        screen_fb().resize(s.w, s.h);
        tw.set_size(2, 31, s.w - 3, s.h - 17);
        std::string name = text.string();
        tw.in_command(61, name.data(), 0, 0, 0, 0, 0);
        if (win1251) tw.in_upr_chr(3, 0, 1, 0);
        tw.in_command(241, nullptr, 10, 0, 0, 0, 0);
        for (int i = 0; i < 31; ++i) tw.in_upr_chr(sc_right, 0, 0, 0);
        tw.refresh();
    }
};

void typing(benchmark::State &state)
{
    Editor e(screens[state.range(0)], text_file("tamo_bench_62.txt", 1000, 62), state.range(1) != 0);
    for (auto _ : state) {
        e.tw.in_chr(sc_a, 'a');  // a character, then Backspace: two keystrokes
        e.tw.in_chr(sc_backspace, 0);
    }
    state.counters["per_key"] = per_key();
}

void cursor_move(benchmark::State &state)
{
    Editor e(screens[state.range(0)], text_file("tamo_bench_62.txt", 1000, 62));
    for (auto _ : state) {
        e.tw.in_upr_chr(sc_right, 0, 0, 0);
        e.tw.in_upr_chr(sc_left, 0, 0, 0);
    }
    state.counters["per_key"] = per_key();
}

void full_refresh(benchmark::State &state)
{
    Editor e(screens[state.range(0)], text_file("tamo_bench_62.txt", 1000, 62), state.range(1) != 0);
    for (auto _ : state) e.tw.refresh();
}

void convert_100mb(benchmark::State &state)
{
    static Editor *e = nullptr;  // loading 100 MB once is enough
    if (!e) e = new Editor(screens[0], text_file("tamo_bench_100mb.txt", 1000000, 98));
    q_ui8 target = 3;
    for (auto _ : state) {
        e->tw.in_upr_chr(target, 0, 1, 0);  // Ctrl+2 and Ctrl+3 in turn
        target = target == 3 ? 4 : 3;
    }
    state.SetBytesProcessed(state.iterations() * 100000000);
}

// Alt+F8 between a third and two thirds of a 1 M-line text: far from
// either end and from the view at every jump.
void go_to_middle(benchmark::State &state)
{
    static Editor *e = nullptr;
    if (!e) e = new Editor(screens[0], text_file("tamo_bench_100mb.txt", 1000000, 98));
    q_ui32 target = 333333;
    for (auto _ : state) {
        e->tw.in_command(241, nullptr, target, 0, 0, 0, 0);
        target = target == 333333 ? 666666 : 333333;
    }
}

}  // namespace

// Screens 0, 1, 2: 640 x 480, 1920 x 1080, 3840 x 2160; page 1: Windows-1251.
BENCHMARK(typing)->ArgsProduct({{0, 1, 2}, {0, 1}})->ArgNames({"screen", "page"});
BENCHMARK(cursor_move)->Arg(0)->Arg(1)->Arg(2)->ArgName("screen");
BENCHMARK(full_refresh)
    ->ArgsProduct({{0, 1, 2}, {0, 1}})
    ->ArgNames({"screen", "page"})
    ->Unit(benchmark::kMillisecond);
BENCHMARK(convert_100mb)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK(go_to_middle)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
