// Drawing a full text screen in 8x14 and fitting one button label in LITT.
// Goals: a 62 x 22 screen under 1 ms, one label fit under 0.5 ms.
#include <benchmark/benchmark.h>
#include "fonts/builtin_fonts.h"
#include "graphics/framebuffer.h"
#include "graphics/primitives.h"

namespace {

void BM_TextScreen62x22(benchmark::State &state)
{
    Framebuffer &fb = screen_fb();
    fb.resize(640, 480);
    const char line[] = "The quick brown fox jumps over the lazy dog. \x91\xEA\xA5\xE8\xEC \xA6\xA5 \xA5\xE9\xF1 "
                        "\xED\xE2\xA8\xE5 \xAC\xEF\xA3\xAA\xA8\xE5";
    const int len = int(sizeof line) - 1;
    f_8x14.set_scale(1.0, 1.0);
    draw_set_color_rgb(0, 0, 0);
    for (auto _ : state) {
        for (int row = 0; row < 22; ++row)
            for (int col = 0; col < 62; ++col) {
                f_8x14.set_xy(q_ui16(27 + col * 10 + 1), q_ui16(40 + row * 18 + 7));
                f_8x14.put_char(q_ui8(line[(row * 7 + col) % len]));
            }
        benchmark::DoNotOptimize(fb.pixels().data());
    }
    state.SetItemsProcessed(state.iterations() * 62 * 22);
}
BENCHMARK(BM_TextScreen62x22)->Unit(benchmark::kMicrosecond);

void BM_FitButtonLabel(benchmark::State &state)
{
    // A status field of the text window, fitted as a button fits its label.
    char label[] = "Str 00042";
    for (auto _ : state) {
        q_fl64 mx = 1, my = 1;
        q_si16 x0, y0;
        benchmark::DoNotOptimize(f_litt.calc_mass(76, 10, reinterpret_cast<q_pchr>(label), mx, my, x0, y0, 10, 1));
    }
}
BENCHMARK(BM_FitButtonLabel)->Unit(benchmark::kMicrosecond);

void BM_FitLongLabel(benchmark::State &state)
{
    char label[] = "\x91\xAE\xE5\xE0\xA0\xAD\xA8\xE2\xEC \xE4\xA0\xA9\xAB \xAA\xA0\xAA";  // Save file as
    for (auto _ : state) {
        q_fl64 mx = 1, my = 1;
        q_si16 x0, y0;
        benchmark::DoNotOptimize(
            f_litt.calc_mass(150, 30, reinterpret_cast<q_pchr>(label), mx, my, x0, y0, 10, 1));
    }
}
BENCHMARK(BM_FitLongLabel)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
