// Soft wrap against the same text without it, at 1920 x 1080: opening a
// 10 MB text of 3000-character paragraphs, Down, PgDn, typing in the middle
// of a 40 000-character paragraph, opening and paging a single line of 40
// million characters and typing near its end. Fails (status 1) past the bounds: opening within
// 1.2 times, PgDn within 1.2 times, the long line within 1.5 times of wrap
// off; Down and typing (in the paragraph, and near the long line's end)
// under 1 ms a key. Rows are laid out only for the lines on the screen, and
// where a long line's pieces start their rows is kept until it changes, so
// none of these grows with the text.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include "bench/bench_recorder.h"
#include "editor/text_window.h"
#include "graphics/framebuffer.h"
#include "platform/scan_codes.h"

namespace {

// lines lines of len characters of words.
std::string text_file(const char *name, std::size_t lines, std::size_t len)
{
    const std::filesystem::path p = std::filesystem::temp_directory_path() / name;
    if (std::filesystem::exists(p) && std::filesystem::file_size(p) == lines * (len + 2)) return p.string();
    if (FILE *f = std::fopen(p.string().c_str(), "wb")) {
        std::string line;
        while (line.size() < len) line += (line.size() % 7 == 6) ? ' ' : char(0xE0 + line.size() % 32);
        line.resize(len);
        line += "\r\n";
        for (std::size_t i = 0; i < lines; ++i) std::fwrite(line.data(), 1, line.size(), f);
        std::fclose(f);
    }
    return p.string();
}

struct Editor {
    T_win tw;
    explicit Editor(bool wrap)
    {
        screen_fb().resize(1920, 1080);
        tw.set_size(2, 31, 1917, 1063);
        tw.refresh();
        if (wrap) tw.in_upr_chr(sc_f6, 0, 0, 0);
    }
    void open(const std::string &name)
    {
        std::string n = name;
        tw.in_command(61, n.data(), 0, 0, 0, 0, 0);
    }
};

void BM_open(benchmark::State &state)
{
    const std::string text = text_file("tamo_bench_wrap_10mb.txt", 3333, 3000);
    Editor e(state.range(0) != 0);
    for (auto _ : state) e.open(text);
}
BENCHMARK(BM_open)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_down(benchmark::State &state)
{
    const std::string text = text_file("tamo_bench_wrap_10mb.txt", 3333, 3000);
    Editor e(state.range(0) != 0);
    e.open(text);
    int n = 0;
    for (auto _ : state) {
        e.tw.in_upr_chr(sc_down, 0, 0, 0);
        if (++n % 5000 == 0) e.tw.in_upr_chr(sc_home, 0, 1, 0);
    }
}
BENCHMARK(BM_down)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_page_down(benchmark::State &state)
{
    const std::string text = text_file("tamo_bench_wrap_10mb.txt", 3333, 3000);
    Editor e(state.range(0) != 0);
    e.open(text);
    int n = 0;
    for (auto _ : state) {
        e.tw.in_upr_chr(sc_page_down, 0, 0, 0);
        if (++n % 200 == 0) e.tw.in_upr_chr(sc_home, 0, 1, 0);
    }
}
BENCHMARK(BM_page_down)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_typing(benchmark::State &state)
{
    const std::string text = text_file("tamo_bench_wrap_40k.txt", 3, 40000);
    Editor e(state.range(0) != 0);
    e.open(text);
    // The middle of the first paragraph: its second piece, a page on.
    e.tw.in_command(241, nullptr, 2, 0, 0, 0, 0);
    e.tw.in_upr_chr(sc_page_down, 0, 0, 0);
    if (e.tw.text_line() != 2) state.SkipWithError("not in the paragraph's middle");
    for (auto _ : state) {
        e.tw.in_chr(sc_a, 'a');  // a character, then Backspace: two keys
        e.tw.in_chr(sc_backspace, 8);
    }
    state.counters["per_key"] = benchmark::Counter(2, benchmark::Counter::kIsIterationInvariantRate |
                                                          benchmark::Counter::kInvert);
}
BENCHMARK(BM_typing)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_long_line(benchmark::State &state)
{
    const std::string text = text_file("tamo_bench_wrap_40m.txt", 1, 40000000);
    Editor e(state.range(0) != 0);
    for (auto _ : state) {
        e.open(text);
        for (int i = 0; i < 20; ++i) e.tw.in_upr_chr(sc_page_down, 0, 0, 0);
    }
}
BENCHMARK(BM_long_line)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_typing_far(benchmark::State &state)
{
    // Near the end of the long line: its rows there hang on every piece
    // before.
    const std::string text = text_file("tamo_bench_wrap_40m.txt", 1, 40000000);
    Editor e(state.range(0) != 0);
    e.open(text);
    e.tw.in_upr_chr(sc_end, 0, 1, 0);
    e.tw.in_upr_chr(sc_up, 0, 0, 0);
    for (auto _ : state) {
        e.tw.in_chr(sc_a, 'a');
        e.tw.in_chr(sc_backspace, 8);
    }
}
BENCHMARK(BM_typing_far)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    Bench_recorder rec;
    benchmark::RunSpecifiedBenchmarks(&rec);
    bool ok = true;
    // A run's name goes on after its argument when it sets its iterations.
    auto run = [&](const std::string &name) {
        const auto it = rec.us.lower_bound(name);
        return it != rec.us.end() && it->first.compare(0, name.size(), name) == 0 ? it : rec.us.end();
    };
    auto ratio = [&](const char *name, double bound) {
        const auto off = run(std::string(name) + "/0"), on = run(std::string(name) + "/1");
        if (off == rec.us.end() || on == rec.us.end()) return;  // a filter left one out
        const double r = on->second / off->second;
        std::printf("%s: %.1f us with wrap, %.1f us without, %.2f times (bound %.1f)\n", name, on->second,
                    off->second, r, bound);
        ok = ok && r <= bound;
    };
    auto under = [&](const char *name, double per_key_us) {
        const auto on = run(std::string(name) + "/1");
        if (on == rec.us.end()) return;
        std::printf("%s with wrap: %.1f us a key (bound 1000)\n", name, on->second / per_key_us);
        ok = ok && on->second / per_key_us < 1000;
    };
    ratio("BM_open", 1.2);
    ratio("BM_page_down", 1.2);
    ratio("BM_long_line", 1.5);
    under("BM_down", 1);
    under("BM_typing", 2);
    under("BM_typing_far", 2);
    if (ok) return 0;
    std::printf("FAIL: past a bound\n");
    return 1;
}
