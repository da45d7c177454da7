// The recovery journal: typing with it against typing without it (one
// journal tick per ten keys, a fast typist's second), and the size of the
// journal of a 100 MB text after a few edits.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include "editor/text_window.h"
#include "graphics/framebuffer.h"
#include "hosts/headless/headless_host.h"
#include "platform/rescue_places.h"
#include "platform/scan_codes.h"

namespace {
namespace fs = std::filesystem;

// lines lines of Russian words in code page 866, 40 to 84 characters each.
std::string text_file(int lines)
{
    const fs::path p = fs::temp_directory_path() / ("tamo_journal_bench_" + std::to_string(lines) + ".txt");
    if (!fs::exists(p)) {
        const std::string words[] = {"\xaf\xe0\xa8\xa2\xa5\xe2", "\xac\xa8\xe0", "text", "\xa4\xae\xac",
                                     "\xe1\xab\xae\xa2\xae",     "line"};
        std::string out;
        for (int i = 0; i < lines; ++i) {
            std::string line;
            for (int w = 0; line.size() < std::size_t(40 + i % 45); ++w) line += words[(i + w) % 6] + ' ';
            out += line + "\r\n";
        }
        std::ofstream(p, std::ios::binary) << out;
    }
    return p.string();
}

// The headless host's clock stands still: every tick may write.
Headless_host &quiet_host()
{
    static Headless_host h(std::vector<Script_step>{}, "bench", 640, 480, nullptr);
    set_host(&h);
    return h;
}

std::unique_ptr<T_win> editor_on(int lines)
{
    quiet_host();
    screen_fb().resize(640, 480);
    auto tw = std::make_unique<T_win>();
    tw->set_size(2, 31, 637, 463);
    std::string name = text_file(lines);
    tw->in_command(61, name.data(), 0, 0, 0, 0, 0);
    tw->in_command(241, nullptr, q_ui32(lines / 2), 0, 0, 0, 0);
    return tw;
}

// Ten characters typed into a 16 000-line (1 MB) text, then the second's
// journal tick when the journal is on.
void typing(benchmark::State &state)
{
    auto tw = editor_on(16000);
    const bool journal = state.range(0) != 0;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) tw->in_chr(sc_a, 'a');
        if (journal) tw->journal_tick();
    }
    state.counters["per_key"] = benchmark::Counter(10, benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
    tw->undo_bounds(0, 0);
}

// A few edits of a 100 MB text (1.6 million lines): the journal's bytes.
void journal_of_a_big_text(benchmark::State &state)
{
    auto tw = editor_on(1600000);
    std::uintmax_t size = 0;
    for (auto _ : state) {
        for (int i = 0; i < 5; ++i) tw->in_chr(sc_a, 'x');
        tw->journal_tick();
    }
    const std::string j = text_file(1600000) + journal_suffix;
    std::error_code ec;
    size = fs::file_size(j, ec);
    fs::remove(j, ec);
    state.counters["journal_MB"] = double(size) / (1 << 20);
}
}  // namespace

BENCHMARK(typing)->Arg(0)->Arg(1)->ArgName("journal")->Unit(benchmark::kMicrosecond);
BENCHMARK(journal_of_a_big_text)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
