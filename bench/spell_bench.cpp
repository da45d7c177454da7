// Spelling's costs, with Debian's dictionaries: the rows of a 1920 x 1080
// window checked with the cache warm, typing with spelling on against off,
// and opening a 100 MB text with spelling on against off. Fails (status 1)
// past the bounds: the rows under 5 ms, typing at most 1.2 times, the
// opening at most 1.05 times.
#include <benchmark/benchmark.h>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include "bench/bench_recorder.h"
#include "editor/line_store.h"
#include "editor/spelling.h"
#include "editor/text_window.h"
#include "graphics/framebuffer.h"
#include "hosts/headless/headless_host.h"
#include "hosts/spell/hunspell_speller.h"
#include "platform/scan_codes.h"
#include "platform/unicode_pages.h"

namespace {
const char prose[] =
    "Мороз и солнце; день чудесный! Ещё ты дремлешь, друг прелестный - пора, красавица, проснись: "
    "открой сомкнуты негой взоры навстречу северной Авроры, звездою севера явись! Вечор, ты помнишь, "
    "вьюга злилась, на мутном небе мгла носилась; луна, как бледное пятно, сквозь тучи мрачные "
    "желтела, и ты печальная сидела - the quick brown fox jumps over the lazy dog, превет, wrold. ";

// A row of the 1920-pixel window: 190 cells of the prose from `from`.
std::string row_of(std::size_t from)
{
    const std::string cp866 = utf8_to_page(0, prose);
    std::string row;
    while (row.size() < 190) row += cp866[(from + row.size()) % cp866.size()];
    return row;
}

// A text of rows of the prose, made once in the temporary directory.
std::string text_file(const char *name, std::size_t lines)
{
    const std::string path = (std::filesystem::temp_directory_path() / name).string();
    std::error_code ec;
    // file_size gives -1 for a file that is not there.
    const std::uintmax_t size = std::filesystem::file_size(path, ec);
    if (!ec && size >= lines * 64) return path;
    if (FILE *f = std::fopen(path.c_str(), "wb")) {
        for (std::size_t i = 0; i < lines; ++i) std::fprintf(f, "%s\r\n", row_of(i * 37).substr(0, 62).c_str());
        std::fclose(f);
    }
    return path;
}

Hunspell_speller &dictionaries()
{
    static Hunspell_speller s("/usr/share/hunspell");
    set_speller(&s);
    return s;
}

Headless_host &quiet_host()
{
    static Headless_host h(std::vector<Script_step>{}, "bench", 1920, 1080, nullptr);
    set_host(&h);
    screen_fb().resize(1920, 1080);
    return h;
}

// The 60 rows a 1920 x 1080 window shows, checked from a warm cache.
void rows_in_view(benchmark::State &state)
{
    dictionaries();
    Spelling s;
    s.turn_on();
    std::vector<std::vector<Q_char>> rows;
    for (std::size_t r = 0; r < 60; ++r) {
        rows.emplace_back();
        for (char c : row_of(r * 53)) rows.back().emplace_back(q_ui8(c));
    }
    std::vector<Spell_word> unknown;
    for (const auto &r : rows) s.unknown_words(r.data(), q_ui16(r.size()), 0, unknown);
    while (s.waiting()) s.check_some(100);
    std::size_t marked = 0;
    for (auto _ : state)
        for (const auto &r : rows) {
            s.unknown_words(r.data(), q_ui16(r.size()), 0, unknown);
            marked += unknown.size();
        }
    benchmark::DoNotOptimize(marked);
}

std::unique_ptr<T_win> editor_on(const std::string &name, bool spell)
{
    quiet_host();
    dictionaries();
    spelling().forget();
    spelling().on = false;
    if (spell) spelling().turn_on();
    auto tw = std::make_unique<T_win>();
    tw->set_size(2, 31, 1917, 1063);
    std::string n = name;
    tw->in_command(61, n.data(), 0, 0, 0, 0, 0);
    return tw;
}

// Words typed into a line in view: the keys' own time, which the idle
// checks of what they queued (and the rows then drawn with their marks)
// follow when the keys pause, timed apart.
void typing(benchmark::State &state)
{
    const bool spell = state.range(0) != 0;
    auto tw = editor_on(text_file("tamo_bench_spell.txt", 2000), spell);
    tw->in_command(241, nullptr, 30, 0, 0, 0, 0);
    const std::string typed = utf8_to_page(0, "мама мыла раму и превет ");
    std::size_t i = 0;
    double idle = 0;
    for (auto _ : state) {
        for (int k = 0; k < 10; ++k, ++i) tw->in_chr(sc_a, q_ui8(typed[i % typed.size()]));
        state.PauseTiming();
        const auto t0 = std::chrono::steady_clock::now();
        if (spell && spelling().check_some(100)) tw->refresh_fresh_marks();
        idle += std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - t0).count();
        state.ResumeTiming();
    }
    state.counters["idle_us_per_key"] = idle / double(i ? i : 1);
    tw->undo_bounds(0, 0);
    spelling().on = false;
}

// A 100 MB text opened and shown; its rows' words wait for idle time.
void opening(benchmark::State &state)
{
    const bool spell = state.range(0) != 0;
    const std::string name = text_file("tamo_bench_spell_100mb.txt", 1600000);
    q_ui32 lines = 0;
    for (auto _ : state) {
        auto tw = editor_on(name, spell);
        lines = tw->line_count();
        state.PauseTiming();
        tw.reset();
        state.ResumeTiming();
    }
    state.counters["lines"] = lines;
    spelling().on = false;
}

}  // namespace

BENCHMARK(rows_in_view)->Unit(benchmark::kMicrosecond);
BENCHMARK(typing)->Arg(0)->Arg(1)->ArgName("spelling")->Unit(benchmark::kMicrosecond);
BENCHMARK(opening)->Arg(0)->Arg(1)->ArgName("spelling")->Iterations(3)->Unit(benchmark::kMillisecond);

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    Bench_recorder rec;
    benchmark::RunSpecifiedBenchmarks(&rec);
    bool ok = true;
    const auto bound = [&](const char *what, double value, double most, const char *unit) {
        std::printf("%s: %.3f %s (bound %.2f)\n", what, value, unit, most);
        ok &= value <= most;
    };
    const auto &u = rec.us;
    if (u.count("rows_in_view")) bound("the rows in view, cache warm", u.at("rows_in_view") / 1000, 5, "ms");
    if (u.count("typing/spelling:0") && u.count("typing/spelling:1"))
        bound("typing, spelling on / off", u.at("typing/spelling:1") / u.at("typing/spelling:0"), 1.2, "times");
    const char *o0 = "opening/spelling:0/iterations:3", *o1 = "opening/spelling:1/iterations:3";
    if (u.count(o0) && u.count(o1)) bound("opening 100 MB, spelling on / off", u.at(o1) / u.at(o0), 1.05, "times");
    if (ok) return 0;
    std::printf("FAIL: past a bound\n");
    return 1;
}
