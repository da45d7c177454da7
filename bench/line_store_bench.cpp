// Loading and saving a large CP866 text (about 100 MB in 1.5 million lines
// of random Russian words), against vim loading the same file in the same
// run. Prints seconds and heap bytes per line.
//   line_store_bench [--text FILE] [benchmark options]
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string>
#include "editor/line_store.h"
#include "hosts/headless/headless_host.h"

namespace {
// Both paths are set at start-up, this one first because saved_path is built from it; main
// rebuilds both when --text is given.
std::string text_path = (std::filesystem::temp_directory_path() / "tamo_line_store_bench_cp866.txt").string();
std::string saved_path = text_path + ".saved";
constexpr std::uintmax_t text_bytes = 100'000'000;

// Random words of CP866 letters, lines of 20 to 100 characters, CR LF.
void make_text()
{
    // With ec a missing file reports an error instead of throwing. A file of at least text_bytes
    // is used as it is; a shorter or missing one is written anew.
    std::error_code ec;
    std::uintmax_t have = std::filesystem::file_size(text_path, ec);
    if (!ec && have >= text_bytes) return;
    // The fixed seed makes the same text on every run, so figures stay comparable.
    std::mt19937 rng(866);
    std::string out;
    // The last line starts below text_bytes and adds at most 110 letters and spaces plus CR LF, so
    // the 200 spare bytes prevent a reallocation.
    out.reserve(text_bytes + 200);
    while (out.size() < text_bytes) {
        std::size_t len = 20 + rng() % 81, start = out.size();
        while (out.size() - start < len) {
            if (out.size() > start) out += ' ';
            for (int k = 2 + int(rng() % 9); k > 0; --k) {
                unsigned r = rng() % 32;
                // The 32 letters lie in two ranges of the code page: r = 15 gives 0xAF, r = 16
                // gives 0xE0.
                out += char(r < 16 ? 0xA0 + r : 0xE0 + r - 16);  // а-п, р-я
            }
        }
        // The last word may overshoot: 18 characters, a space and 5 letters make 24, cut back here
        // to a len of 20.
        out.resize(start + len);
        out += "\r\n";
    }
    FILE *f = std::fopen(text_path.c_str(), "wb");
    // fclose is checked too, since buffered bytes may fail to reach the disk only then.
    if (!f || std::fwrite(out.data(), 1, out.size(), f) != out.size() || std::fclose(f) != 0) {
        std::fprintf(stderr, "cannot write %s\n", text_path.c_str());
        std::exit(1);
    }
}

std::size_t heap_in_use()
{
    // uordblks counts the allocated arena bytes and hblkhd the separately mapped blocks, so large
    // allocations are not missed.
    struct mallinfo2 m = mallinfo2();
    return m.uordblks + m.hblkhd;
}

double seconds_since(std::chrono::steady_clock::time_point t0)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

double best_load = 1e9, best_load_save = 1e9, vim_load = 0, vim_load_save = 0;

void BM_load(benchmark::State &state)
{
    double lines = 0, bytes = 0, rule = 0;
    for (auto _ : state) {
        Q_str head(nullptr);
        // Read after head is built and again before erase_all, so the difference covers what load
        // left allocated.
        std::size_t before = heap_in_use();
        auto t0 = std::chrono::steady_clock::now();
        lines = head.load(text_path.c_str());
        double s = seconds_since(t0);
        // UseManualTime reports this value, which leaves the heap reading, the walk and the
        // erasing out of the figure.
        state.SetIterationTime(s);
        best_load = std::min(best_load, s);
        bytes = double(heap_in_use() - before);
        rule = 0;
        // 2 * size + 5 is the buffer size Q_str::hold allocates: 125 bytes for a line of 60. The
        // node itself is not counted.
        for (Q_str *l = head.down; l && !l->is_bottom(); l = l->down) rule += 2.0 * l->size + 5;
        state.PauseTiming();
        head.erase_all();
        state.ResumeTiming();
    }
    state.counters["lines"] = lines;
    state.counters["bytes_per_line"] = bytes / lines;
    state.counters["rule_bytes_per_line"] = rule / lines;
}
BENCHMARK(BM_load)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

void BM_load_save(benchmark::State &state)
{
    for (auto _ : state) {
        Q_str head(nullptr);
        auto t0 = std::chrono::steady_clock::now();
        head.load(text_path.c_str());
        if (head.save(saved_path.c_str()) != 0) state.SkipWithError("save failed");
        double s = seconds_since(t0);
        state.SetIterationTime(s);
        best_load_save = std::min(best_load_save, s);
        state.PauseTiming();
        head.erase_all();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_load_save)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

// Wall time of a shell command, or a negative value when it fails.
double run_timed(const std::string &command)
{
    auto t0 = std::chrono::steady_clock::now();
    int rc = std::system(command.c_str());
    // main takes the negative value as a sign that vim did not run.
    return rc == 0 ? seconds_since(t0) : -1;
}
}  // namespace

int main(int argc, char **argv)
{
    // Runs before make_text so that the named file is the one checked; a --text with nothing after
    // it is ignored.
    for (int i = 1; i + 1 < argc; ++i)
        if (std::string(argv[i]) == "--text") {
            text_path = argv[i + 1];
            saved_path = text_path + ".saved";
        }
    Headless_host quiet({}, "", 0, 0, nullptr);
    set_host(&quiet);
    make_text();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();

    // No vimrc, no viminfo, no swap file and silent Ex mode, so vim's time is mostly start-up and
    // file work.
    std::string vim = "vim -u NONE -i NONE -N -n -es ";
    vim_load = run_timed(vim + "-c q '" + text_path + "' >/dev/null 2>&1");
    vim_load_save = run_timed(vim + "-c 'w! " + saved_path + ".vim' -c q '" + text_path + "' >/dev/null 2>&1");
    std::filesystem::remove(saved_path);
    std::filesystem::remove(saved_path + ".vim");
    std::printf("\ntamo load %.3f s, load and save %.3f s\n", best_load, best_load_save);
    if (vim_load < 0) {
        std::printf("vim did not run (apt-get install vim): no ratio\n");
        return 0;
    }
    std::printf("vim  load %.3f s, load and save %.3f s\n", vim_load, vim_load_save);
    // Below 1 is faster than vim: 0.5 s against 2.5 s prints 0.20.
    std::printf("ratio load %.2f (goal 0.2), load and save %.2f (goal 0.1)\n", best_load / vim_load,
                best_load_save / vim_load_save);
    return 0;
}
