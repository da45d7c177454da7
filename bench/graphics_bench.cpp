// The drawing operations the editor repeats: clearing areas with kvd, the
// short lines of stroke-font letters, and the arrow's save and restore.
#include <benchmark/benchmark.h>
#include <vector>
#include "graphics/framebuffer.h"
#include "graphics/graphics.h"

namespace {

void window(q_ui16 w, q_ui16 h)
{
    screen_fb().resize(w, h);
    set_viewport(0xFFFF, 0, 0, 0);
    setcolor_win(0, 102, 153);
}

void BM_kvd_fill(benchmark::State &state)
{
    const q_ui16 w = q_ui16(state.range(0)), h = q_ui16(state.range(1));
    window(w, h);
    for (auto _ : state) {
        kvd(0, 0, w, h - 1);
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * w * h);
}
BENCHMARK(BM_kvd_fill)->Args({640, 480})->Args({1920, 1080})->Unit(benchmark::kMicrosecond);

// 10000 letter strokes of 2 to 9 pixels in every direction.
void BM_short_lines(benchmark::State &state)
{
    window(640, 480);
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) {
            const q_ui16 x = q_ui16(20 + i % 600), y = q_ui16(20 + (i / 600) * 25);
            draw_line(x, y, q_ui16(x + (i % 9) - 4), q_ui16(y + (i % 7) + 2));
        }
        benchmark::ClobberMemory();
    }
    state.SetItemsProcessed(state.iterations() * 10000);
}
BENCHMARK(BM_short_lines)->Unit(benchmark::kMicrosecond);

void BM_image_pair(benchmark::State &state)
{
    window(640, 480);
    std::vector<q_ui8> buf(image_size(0, 0, 30, 25));
    for (auto _ : state) {
        get_image(300, 200, 330, 225, buf.data());
        put_image(300, 200, buf.data(), 0);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_image_pair)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
