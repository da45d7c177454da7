// Find and replace on a 100 MB, 1.6 M-line CP866 Russian text, timed inside
// the process (the load is not counted), against grep -c of the same word
// on the same file in the same run (counter x_grep: the find's time over
// grep's). A find of a word on the last line only (case ignored) scans the
// whole text; the replace all changes a word that occurs 100 000 times.
#include <benchmark/benchmark.h>
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include "editor/text_window.h"
#include "graphics/framebuffer.h"
#include "platform/scan_codes.h"
#include "platform/unicode_pages.h"

namespace {
const std::size_t n_lines = 1600000;
const std::string last_word = "ЖЁЛУДЬ";         // on the last line only
const std::string word = "кот", other = "пёс";  // in every 16th line

std::filesystem::path big_text()
{
    std::filesystem::path p = std::filesystem::temp_directory_path() / "tamo_bench_find_866_100mb.txt";
    if (std::filesystem::exists(p)) return p;
    const std::string line = utf8_to_page(page_cp866,
                                          "Мороз и солнце; день чудесный! Ещё ты дремлешь, друг прелестный\r\n");
    const std::string cat = utf8_to_page(page_cp866,
                                         "Мороз и солнце; день чудесный! кот ты дремлешь, друг прелестный\r\n");
    // Written aside first, so that a run cut short leaves no half text to reuse.
    const std::filesystem::path part = p.string() + ".part";
    {
        std::ofstream f(part, std::ios::binary);
        for (std::size_t i = 0; i + 1 < n_lines; ++i) f << (i % 16 == 0 ? cat : line);
        f << utf8_to_page(page_cp866, "последняя строка: жёлудь\r\n");
    }
    std::filesystem::rename(part, p);
    return p;
}

double grep_seconds(const std::filesystem::path &p, const std::string &w)
{
    // The file holds CP866 bytes, not UTF-8: grep reads it as bytes.
    const std::string cmd = "LC_ALL=C grep -c '" + w + "' '" + p.string() + "' >/dev/null";
    double best = 1e9;
    for (int i = 0; i < 3; ++i) {
        const auto t0 = std::chrono::steady_clock::now();
        if (std::system(cmd.c_str()) < 0) return 0;
        best = std::min(best, std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count());
    }
    return best;
}

struct Loaded {
    T_win tw;
    explicit Loaded(const std::filesystem::path &p)
    {
        screen_fb().resize(640, 480);
        tw.set_size(2, 31, 637, 463);
        std::string name = p.string();
        tw.in_command(61, name.data(), 0, 0, 0, 0, 0);
    }
};

T_win::Find_request request(const std::string &display)
{
    return T_win::Find_request{reinterpret_cast<const q_ui8 *>(display.data()), q_ui16(display.size()), false};
}

void find_last_line(benchmark::State &state)
{
    const std::filesystem::path p = big_text();
    Loaded e(p);
    // The same word as grep sees it in the file: lower case, in CP866.
    const double grep_s = grep_seconds(p, utf8_to_page(page_cp866, "жёлудь"));
    const std::string pattern = utf8_to_page(page_cp866, last_word);
    double total = 0;
    for (auto _ : state) {
        state.PauseTiming();
        e.tw.in_upr_chr(sc_home, 0, 1, 0);  // Ctrl+Home
        state.ResumeTiming();
        const auto t0 = std::chrono::steady_clock::now();
        if (e.tw.find(request(pattern), false) != T_win::Find_result::found) state.SkipWithError("not found");
        total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    state.counters["grep_ms"] = grep_s * 1000;
    state.counters["x_grep"] = total / double(state.iterations()) / std::max(grep_s, 1e-9);
}

void replace_all_100k(benchmark::State &state)
{
    Loaded e(big_text());
    bool there = true;
    for (auto _ : state) {
        // Each pass turns the word into the other one and the next one back.
        const std::string from = utf8_to_page(page_cp866, there ? word : other);
        const std::string to = utf8_to_page(page_cp866, there ? other : word);
        state.PauseTiming();
        e.tw.in_upr_chr(sc_home, 0, 1, 0);
        state.ResumeTiming();
        if (e.tw.replace_first(request(from)) != T_win::Find_result::found) state.SkipWithError("not found");
        e.tw.replace_rest(reinterpret_cast<const q_ui8 *>(to.data()), q_ui16(to.size()));
        if (e.tw.replaced() != n_lines / 16) state.SkipWithError("not every match replaced");
        there = !there;
    }
}
// Undoing a replace all: one step that gives back 100 000 lines.
void undo_replace_all_100k(benchmark::State &state)
{
    Loaded e(big_text());
    const std::string from = utf8_to_page(page_cp866, word), to = utf8_to_page(page_cp866, other);
    for (auto _ : state) {
        state.PauseTiming();
        e.tw.in_upr_chr(sc_home, 0, 1, 0);
        e.tw.replace_first(request(from));
        e.tw.replace_rest(reinterpret_cast<const q_ui8 *>(to.data()), q_ui16(to.size()));
        state.ResumeTiming();
        e.tw.undo();
    }
}
}  // namespace

BENCHMARK(undo_replace_all_100k)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(find_last_line)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(replace_all_100k)->Unit(benchmark::kMillisecond)->Iterations(4);
BENCHMARK_MAIN();
