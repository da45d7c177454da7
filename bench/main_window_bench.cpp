// The main window's two costs a user feels: a mouse move (the arrow taken
// off and drawn again) and a full repaint of the window with a text loaded.
// Goals: a move under 0.1 ms, a repaint at 1920 x 1080 under 8 ms.
#include <benchmark/benchmark.h>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
#include "app/main_window.h"
#include "graphics/arrow.h"
#include "graphics/framebuffer.h"
#include "hosts/headless/headless_host.h"

namespace {

std::unique_ptr<Headless_host> client(q_ui16 w, q_ui16 h)
{
    auto host = std::make_unique<Headless_host>(std::vector<Script_step>{}, "bench", w, h, nullptr);
    set_host(host.get());
    screen_fb().resize(w, h);
    return host;
}

// The arrow moved along a path over the middle (45 degrees, no
// recalculation) or along the bottom right corner (recalculated each time).
void BM_mouse_move(benchmark::State &state)
{
    auto host = client(640, 480);
    Strelka arrow(30, 25);
    const bool corner = state.range(0) != 0;
    int i = 0;
    for (auto _ : state) {
        const q_ui16 x = q_ui16(corner ? 600 + i % 39 : 100 + i % 400);
        const q_ui16 y = q_ui16(corner ? 440 + i % 39 : 100 + i % 300);
        arrow.put(x, y, 2);
        arrow.put(x, y, 0);
        ++i;
    }
    arrow.put(0, 0, 2);
    set_host(nullptr);
}
BENCHMARK(BM_mouse_move)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// A text of 2000 Russian and Latin lines in CP866.
std::string text_file()
{
    const std::string path = (std::filesystem::temp_directory_path() / "tamo_bench_text.txt").string();
    if (FILE *f = std::fopen(path.c_str(), "wb")) {
        for (int i = 0; i < 2000; ++i)
            std::fprintf(f,
                         "%05d \xaf\xe0\xa8\xa2\xa5\xe2 the quick brown fox jumps over the lazy dog, "
                         "\x8c\xae\xe1\xaa\xa2\xa0 %d\r\n",
                         i, i * 7);
        std::fclose(f);
    }
    return path;
}

void BM_full_repaint(benchmark::State &state)
{
    auto host = client(q_ui16(state.range(0)), q_ui16(state.range(1)));
    static const std::string path = text_file();
    auto w = std::make_unique<M_win>();
    std::string name = path;
    w->in_command(61, name.data(), 0, 0, 0, 0, 0);
    w->refresh();
    for (auto _ : state) {
        w->refresh();
        benchmark::ClobberMemory();
    }
    w.reset();
    set_host(nullptr);
}
BENCHMARK(BM_full_repaint)
    ->Args({640, 480})
    ->Args({1920, 1080})
    ->Args({3840, 2160})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
