// A switch between texts (without its repaint) with 2 texts open and with
// 1000, each of 1000 lines, every switch to the next text in turn. Fails
// (status 1) when a switch among 1000 takes 50 us or more, or more than
// 1.2 times a switch between 2: a switch trades two texts and copies no
// line, whatever is open.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include "app/main_window.h"
#include "bench/bench_recorder.h"
#include "graphics/framebuffer.h"
#include "hosts/headless/headless_host.h"

namespace {

std::string text_file()
{
    const std::string path = (std::filesystem::temp_directory_path() / "tamo_bench_texts.txt").string();
    if (FILE *f = std::fopen(path.c_str(), "wb")) {
        for (int i = 0; i < 1000; ++i) std::fprintf(f, "%04d the quick brown fox jumps over the lazy dog\r\n", i);
        std::fclose(f);
    }
    return path;
}

void BM_switch(benchmark::State &state)
{
    Headless_host host(std::vector<Script_step>{}, "bench", 640, 480, nullptr);
    set_host(&host);
    screen_fb().resize(640, 480);
    static const std::string path = text_file();
    {
        auto w = std::make_unique<M_win>();
        w->refresh();
        const std::size_t n = std::size_t(state.range(0));
        std::string name = path;
        w->in_command(61, name.data(), 0, 0, 0, 0, 0);
        w->more_files.assign(n - 1, path);  // as a command line naming n files opens them
        w->open_more_files();
        for (std::size_t k = 1; k < n; ++k) w->switch_text(k);  // each loaded at its first showing
        std::size_t i = 0;
        for (auto _ : state) {
            i = i + 1 == n ? 0 : i + 1;
            w->switch_text(i);
            benchmark::ClobberMemory();
        }
        w->show_text(0);
    }
    set_host(nullptr);
}
BENCHMARK(BM_switch)->Arg(2)->Arg(1000)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    Bench_recorder rec;
    benchmark::RunSpecifiedBenchmarks(&rec);
    const auto two = rec.us.find("BM_switch/2"), many = rec.us.find("BM_switch/1000");
    if (two == rec.us.end() || many == rec.us.end()) return 0;  // a filter left one out
    const double ratio = many->second / two->second;
    std::printf("switch among 1000 texts: %.2f us, %.2f times a switch between 2\n", many->second, ratio);
    if (many->second < 50 && ratio <= 1.2) return 0;
    std::printf("FAIL: the bounds are under 50 us and at most 1.2 times\n");
    return 1;
}
