// What the keys draw, step by step, is what a full repaint draws: a random
// walk of editing and block keys over a text, with the screen after each
// key compared to a repaint of it.
#include <gtest/gtest.h>
#include <cstdio>
#include <memory>
#include <random>
#include <set>
#include <string>
#include "app/main_window.h"
#include "graphics/framebuffer.h"
#include "platform/scan_codes.h"
#include "tests/unit/fake_host.h"
#include "tests/unit/main_window_fixture.h"
#include "tests/unit/scratch_dir.h"

namespace {
// A mods value of 1 holds Shift, 2 holds Ctrl and 3 holds both.
struct Key {
    q_ui8 sc, mods;
};

// The first differing pixel's place, or "" when the two are the same.
std::string first_difference(const std::vector<q_ui32> &a, const std::vector<q_ui32> &b, int width)
{
    // Room for the longest result: 22 fixed characters, two colours of up to 8 digits when the top
    // byte is set, and the ending zero make 39.
    char hex[40];
    std::size_t n = 0, first = 0, last = 0;
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
        if (a[i] == b[i]) continue;
        if (n++ == 0) first = i;
        last = i;
    }
    if (n) {
        std::snprintf(hex, sizeof hex, ": #%06X drawn, #%06X repainted", unsigned(a[first]), unsigned(b[first]));
        // The width turns an index into a place: at 640, pixel 1285 is (5, 2).
        return std::to_string(n) + " pixels from (" + std::to_string(first % width) + ", " +
               std::to_string(first / width) + ")" + hex + " to (" + std::to_string(last % width) + ", " +
               std::to_string(last / width) + ")";
    }
    // Reached when the common length is equal, so "size" means one screen merely goes on longer.
    return a.size() == b.size() ? "" : "size";
}
}  // namespace

TEST(Repaint_walk, EveryKeyDrawsWhatARepaintDraws)
{
    Fake_host fake;
    Scratch_dir dir(true);
    auto w = open_main_window(fake);
    std::string text;
    for (int i = 1; i <= 60; ++i)
        text += (i % 7 == 0 ? std::string() : "line " + std::to_string(i) + " \xa0\xa1\xa2, word") +
                std::string(i % 5 * 9, 'x') + "\r\n";
    dir.write("t.txt", text);
    std::string name = dir.file("t.txt");
    w->in_command(61, name.data(), 0, 0, 0, 0, 0);

    // The four plain arrows and plain F7 stand here twice, so they are picked twice as often as
    // the others.
    const Key keys[] = {
        {sc_up, 0},      {sc_down, 0},      {sc_left, 0},    {sc_right, 0},     {sc_up, 0},      {sc_down, 0},
        {sc_left, 0},    {sc_right, 0},     {sc_page_up, 0}, {sc_page_down, 0}, {sc_page_up, 1}, {sc_page_down, 1},
        {sc_page_up, 2}, {sc_page_down, 2}, {sc_home, 0},    {sc_end, 0},       {sc_home, 2},    {sc_end, 2},
        {sc_tab, 0},     {sc_tab, 1},       {sc_left, 2},    {sc_right, 2},     {sc_enter, 0},   {sc_backspace, 0},
        {sc_delete, 0},  {sc_backspace, 2}, {sc_delete, 2},  {sc_a, 0},         {sc_b, 1},       {sc_space, 0},
        {sc_f7, 0},      {sc_f7, 0},        {sc_f7, 1},      {sc_f9, 2},        {sc_f9, 0},      {sc_f10, 0},
        {sc_f10, 2},     {sc_y, 2},         {sc_z, 2},       {sc_z, 3},         {sc_a, 2},       {sc_x, 2},
    };
    // The fixed seed repeats the walk on each run with the same standard library.
    std::mt19937 random(2024);
    std::uniform_int_distribution<std::size_t> pick(0, std::size(keys) - 1);
    std::string walk;
    for (int step = 0; step < 2000; ++step) {
        const Key k = keys[pick(random)];
        // Noted before the key is sent, so the failing key ends the list.
        walk += " " + std::to_string(k.sc) + "/" + std::to_string(k.mods);
        std::set<int> held;
        if (k.mods & 1) held.insert(sc_lshift);
        if (k.mods & 2) held.insert(sc_ctrl);
        // The modifiers go in through the host's held keys, as key() gets 0 either way; they are
        // released before key_test().
        fake.keys_down = held;
        w->key(k.sc, 0);
        fake.keys_down.clear();
        w->key_test(0);
        w->end_message();
        // A copy, since refresh() paints the same framebuffer. The next step starts from that
        // repainted screen, so a difference comes from the latest key, not an earlier one.
        const std::vector<q_ui32> drawn = screen_fb().pixels();
        w->refresh();
        const std::string at = first_difference(drawn, screen_fb().pixels(), 640);
        ASSERT_EQ(at, "") << "after step " << step << ", keys (scan code/modifiers):"
                          << walk.substr(walk.size() > 400 ? walk.size() - 400 : 0);
    }
    // The window goes while its host is still set, and the host is cleared before fake leaves
    // scope.
    w.reset();
    set_host(nullptr);
}
