// The undo history on a 100 MB text of 1.6 million lines: typing with and
// without the history, undo of a million-line block delete and of a
// whole-text conversion, and what the history adds to the heap for them.
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include "editor/text_window.h"
#include "graphics/framebuffer.h"
#include "platform/scan_codes.h"

namespace {

// 1.6 million lines of Russian words in code page 866, 40 to 84 characters
// each: about 100 MB.
std::string big_text()
{
    std::filesystem::path p = std::filesystem::temp_directory_path() / "tamo_undo_bench_100mb.txt";
    if (!std::filesystem::exists(p)) {
        const std::string words[] = {"\xaf\xe0\xa8\xa2\xa5\xe2", "\xac\xa8\xe0", "text", "\xa4\xae\xac",
                                     "\xe1\xab\xae\xa2\xae",     "line"};
        std::string out;
        for (int i = 0; i < 1600000; ++i) {
            std::string line;
            for (int w = 0; line.size() < std::size_t(40 + i % 45); ++w) line += words[(i + w) % 6] + ' ';
            out += line + "\r\n";
        }
        std::ofstream(p, std::ios::binary) << out;
    }
    return p.string();
}

// One editor with the big text loaded, kept across the benchmarks.
T_win &editor()
{
    static std::unique_ptr<T_win> tw;
    if (!tw) {
        screen_fb().resize(640, 480);
        tw = std::make_unique<T_win>();
        tw->set_size(2, 31, 637, 463);
        std::string name = big_text();
        tw->in_command(61, name.data(), 0, 0, 0, 0, 0);
    }
    return *tw;
}

void go_to(T_win &tw, q_ui32 line) { tw.in_command(241, nullptr, line, 0, 0, 0, 0); }

// Small allocations and mapped ones alike (big line blocks are mapped).
std::size_t heap_in_use()
{
    struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

// A character and Backspace in the middle of line 800000: two steps of
// history each time (typing and erasing are runs of their own).
void typing(benchmark::State &state)
{
    T_win &tw = editor();
    tw.undo_bounds(state.range(0) ? 1000 : 0, std::size_t(256) << 20);
    go_to(tw, 800000);
    for (int i = 0; i < 20; ++i) tw.in_upr_chr(sc_right, 0, 0, 0);
    for (auto _ : state) {
        tw.in_chr(sc_a, 'a');
        tw.in_chr(sc_backspace, 0);
    }
    tw.undo_bounds(1000, std::size_t(256) << 20);
    state.counters["per_key"] = benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}

// Ctrl+F10 of lines 300000 .. 1299999, then Ctrl+Z (timed) and Ctrl+Shift+Z.
void undo_block_delete(benchmark::State &state)
{
    T_win &tw = editor();
    // An empty history: no old step dropped for this one offsets its growth.
    tw.undo_bounds(0, std::size_t(256) << 20);
    tw.undo_bounds(1000, std::size_t(256) << 20);
    go_to(tw, 300000);
    tw.in_upr_chr(sc_f7, 0, 0, 0);
    go_to(tw, 1299999);
    tw.in_upr_chr(sc_f7, 0, 0, 0);
    std::size_t before = heap_in_use();
    tw.in_upr_chr(sc_f10, 0, 1, 0);
    state.counters["heap_growth_bytes"] = double(heap_in_use()) - double(before);
    for (auto _ : state) {
        tw.undo();
        state.PauseTiming();
        tw.redo();
        state.ResumeTiming();
    }
    tw.undo();
}

// Ctrl+2 of the whole text, then Ctrl+Z (timed) and Ctrl+Shift+Z.
void undo_conversion(benchmark::State &state)
{
    T_win &tw = editor();
    std::size_t before = heap_in_use();
    tw.in_upr_chr(sc_2, 0, 1, 0);
    state.counters["heap_growth_bytes"] = double(heap_in_use()) - double(before);
    for (auto _ : state) {
        tw.undo();
        state.PauseTiming();
        tw.redo();
        state.ResumeTiming();
    }
    tw.undo();
}

}  // namespace

BENCHMARK(typing)->Arg(0)->Arg(1)->ArgName("history");
BENCHMARK(undo_block_delete)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(undo_conversion)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_MAIN();
