// Screenshots of the headless runs: writing and reading a screen-like
// picture (flat areas with scattered letter pixels) as PNG.
#include <benchmark/benchmark.h>
#include <random>
#include <vector>
#include "platform/png/png_file.h"
#include "tests/unit/scratch_dir.h"

namespace {

// A flat background with a quarter of the pixels set in every fifth 8 x 14 cell; cell column 2,
// row 3 is one, as 2 + 3 divides by 5. The fixed seed repeats the same picture for writing and
// reading.
std::vector<q_ui32> screen_like(q_ui32 w, q_ui32 h)
{
    std::vector<q_ui32> px(std::size_t(w) * h, 0x006699);
    std::mt19937 rnd(5);
    for (q_ui32 y = 0; y < h; ++y)
        for (q_ui32 x = 0; x < w; ++x)
            if ((x / 8 + y / 14) % 5 == 0 && (rnd() & 3) == 0) px[std::size_t(y) * w + x] = 0x3CFA3C;
    return px;
}

void BM_png_write(benchmark::State &state)
{
    const q_ui32 w = q_ui32(state.range(0)), h = q_ui32(state.range(1));
    const std::vector<q_ui32> px = screen_like(w, h);
    Scratch_dir dir;
    // Every pass rewrites the same file; the picture and the directory are made before timing
    // starts.
    for (auto _ : state) benchmark::DoNotOptimize(png_write(dir.file("a.png"), w, h, px.data()));
    state.SetItemsProcessed(state.iterations() * w * h);
}
BENCHMARK(BM_png_write)->Args({640, 480})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

void BM_png_read(benchmark::State &state)
{
    const q_ui32 w = q_ui32(state.range(0)), h = q_ui32(state.range(1));
    const std::vector<q_ui32> px = screen_like(w, h);
    Scratch_dir dir;
    // Written once ahead of the loop, so only reading is timed.
    png_write(dir.file("a.png"), w, h, px.data());
    // Kept across passes, so img is handed to png_read already filled after the first.
    Png_image img;
    std::string error;
    for (auto _ : state) benchmark::DoNotOptimize(png_read(dir.file("a.png"), img, error));
    state.SetItemsProcessed(state.iterations() * w * h);
}
BENCHMARK(BM_png_read)->Args({640, 480})->Args({1920, 1080})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
