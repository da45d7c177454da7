// The recovery journal: typing with it against typing without it, and
// the size of the journal of a 100 MB text after a few edits. Fails
// (status 1) past the bounds: typing at most 1.2 times, the journal under
// 1 MB.
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include "bench/bench_recorder.h"
#include "editor/text_window.h"
#include "graphics/framebuffer.h"
#include "hosts/headless/headless_host.h"
#include "platform/background_sync.h"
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

// The headless host's clock moves only when told.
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

// A fast typist's second, as the editor lives it: ten characters typed
// into a 16 000-line (1 MB) text, the clock a second on, and the second
// timer's journal tick when the journal is on (written without a sync; to
// the disk every fifth second, on the sync thread); the five-second timer
// ends the typing run. So that every variant does the same work, the text
// goes back to the file (not timed) every 50 seconds.
void typing(benchmark::State &state)
{
    auto tw = editor_on(16000);
    Headless_host &h = quiet_host();
    const bool journal = state.range(0) != 0;
    int second = 0;
    double tick_us = 0;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) tw->in_chr(sc_a, 'a');
        h.set_utc_millis(h.utc_millis() + 1000);
        const auto t0 = std::chrono::steady_clock::now();
        if (journal) tw->journal_tick();
        tick_us += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        if (++second % 5 == 0) tw->end_typing_run();
        if (second % 50 == 0) {
            state.PauseTiming();
            while (tw->changed()) tw->in_upr_chr(sc_z, 0, 1, 0);
            if (journal) tw->journal_tick();
            state.ResumeTiming();
        }
    }
    state.counters["per_key"] = benchmark::Counter(10, benchmark::Counter::kIsIterationInvariantRate |
                                                           benchmark::Counter::kInvert);
    state.counters["tick_us"] = tick_us / second;  // the tick's own time
    sync_wait();
}

// A few edits of a 100 MB text (1.6 million lines): the journal's bytes.
double journal_mb = -1;
void journal_of_a_big_text(benchmark::State &state)
{
    auto tw = editor_on(1600000);
    std::uintmax_t size = 0;
    for (auto _ : state) {
        for (int i = 0; i < 5; ++i) tw->in_chr(sc_a, 'x');
        tw->journal_tick();
    }
    sync_wait();
    const std::string j = text_file(1600000) + journal_suffix;
    std::error_code ec;
    size = fs::file_size(j, ec);
    fs::remove(j, ec);
    journal_mb = ec ? -1 : double(size) / (1 << 20);
    state.counters["journal_MB"] = journal_mb;
}
}  // namespace

BENCHMARK(typing)->Arg(0)->Arg(1)->ArgName("journal")->Unit(benchmark::kMicrosecond);
BENCHMARK(journal_of_a_big_text)->Iterations(1)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    Bench_recorder rec;
    benchmark::RunSpecifiedBenchmarks(&rec);
    bool ok = true;
    if (rec.has("typing/journal:0") && rec.has("typing/journal:1")) {
        const double r = rec.of("typing/journal:1") / rec.of("typing/journal:0");
        std::printf("typing, journal on / off: %.3f times (bound 1.20)\n", r);
        ok &= r <= 1.2;
    }
    if (journal_mb >= 0) {
        std::printf("journal of a 100 MB text after 5 edits: %.6f MB (bound 1)\n", journal_mb);
        ok &= journal_mb < 1;
    }
    if (ok) return 0;
    std::printf("FAIL: past a bound\n");
    return 1;
}
