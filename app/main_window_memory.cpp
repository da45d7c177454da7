// M_win and what it remembers between runs: the recent files (the Recent
// pop-up, the place a file was left at), the find and replace patterns,
// the case mode and soft wrap.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <system_error>
#include "app/main_window.h"
#include "editor/spelling.h"
#include "platform/host.h"
#include "platform/message_line.h"
#include "platform/unicode_pages.h"

namespace {
const char find_key[] = "find", with_key[] = "replace", exact_key[] = "find_exact", spell_key[] = "spelling";
const char wrap_key[] = "wrap";
const char undo_key[] = "undo_memory";
const char zoom_key[] = "zoom", dpi_key[] = "zoom_dpi", window_key[] = "window";
const std::size_t shown_max = 48;  // a longer recent name loses its start
const char *const page_names[] = {"866 ", "1251", "KOI8", "ISO "};

// A pattern in quotes, so that its blanks at either end stay.
std::string quoted(const q_ui8 *s, q_ui16 n) { return "\"" + page_to_utf8(0, s, n) + "\""; }
}  // namespace

// Brings back the kept settings. memory.start comes first because the reads below, and the folder
// of the personal words, depend on it.
void M_win::start_memory(const std::string &dir, bool zoom_given)
{
    memory.start(dir);
    Window_memory &m = kept_window;
    unsigned w = 0, h = 0;
    // Expects a text such as "1280x800". Anything with fewer than two numbers, or a number too big
    // for 16 bits, leaves kept_window as it was.
    if (std::sscanf(memory.get(window_key).c_str(), "%ux%u", &w, &h) == 2 && w <= 0xFFFF && h <= 0xFFFF)
        m = {0, 0, q_ui16(w), q_ui16(h)};
    // A zoom given on the command line wins over the kept one.
    if (!zoom_given) {
        // atoi turns a missing value into 0.
        m.zoom = std::atoi(memory.get(zoom_key).c_str());
        m.dpi = std::atoi(memory.get(dpi_key).c_str());
    }
    // Undoes quoted(): the text must have a quote at both ends, and the size test keeps a lone
    // quote from passing as both. Otherwise the pattern stays untouched. A long one is cut to the
    // smaller of find_max and the buffer.
    const auto take = [this](const char *key, Find_text &t) {
        std::string v = memory.get(key);
        if (v.size() < 2 || v.front() != '"' || v.back() != '"') return;
        const std::string bytes = utf8_to_page(0, v.substr(1, v.size() - 2));
        t.n = q_ui16(std::min<std::size_t>(bytes.size(), std::min<std::size_t>(T_win::find_max, sizeof t.s)));
        std::copy_n(bytes.begin(), t.n, t.s);
    };
    take(find_key, find_what);
    take(with_key, replace_with);
    find_exact = memory.get(exact_key) == "1";
    tw.set_wrap(memory.get(wrap_key) == "1");
    // Set by hand, never written: the megabytes each text's undo may keep.
    const std::string undo_mb = memory.get(undo_key);
    char *end = nullptr;
    const unsigned long mb = std::strtoul(undo_mb.c_str(), &end, 10);
    // The whole text must be a number, so "64" gives 67108864 bytes while "64MB" is ignored. The
    // upper bound keeps the shift by 20 from overflowing size_t; with 32 bits it is 4095.
    if (!undo_mb.empty() && *end == 0 && mb >= 1 && mb <= (std::numeric_limits<std::size_t>::max() >> 20))
        undo_bytes = std::size_t(mb) << 20;
    tw.undo_bounds(Undo_history::steps_default, undo_bytes);
    read_personal_words();
    if (memory.get(spell_key) == "1") {
        const std::string why = spelling().turn_on();
        if (!why.empty()) show_message("%s", why.c_str());
    }
}

void M_win::recall_window() const { host().recall_window(kept_window); }

// The name is made absolute here and in open_at_place alike, so the lookup matches whatever the
// current folder was.
Recent_file M_win::recent_of(const T_win &t) const
{
    return {Remembered::absolute(t.file_name()), t.text_line(), t.text_column(), t.flg_code};
}

void M_win::after_event()
{
    // A text without a name has nothing to be found by later, so it is not noted. The journal step
    // below runs in either case.
    if (tw.take_file_event() && tw.file_name()) memory.note(recent_of(tw));
    tw.journal_after_command();
}

void M_win::open_at_place()
{
    if (!tw.file_name()) return;
    const Recent_file *f = memory.find(Remembered::absolute(tw.file_name()));
    if (!f) return;
    // A UTF-8 text's page is the editor's own choice.
    if (!tw.is_utf8() && f->page < 4) tw.flg_code = f->page;
    tw.go_to(f->line, f->col);
    tw.refresh();
    view_code();
}

void M_win::open_recent_menu()
{
    // Rows are added in the order of memory.recent(), because recent_chosen uses the row number as
    // an index into that list.
    popup_items.clear();
    for (const Recent_file &f : memory.recent()) {
        std::string name = f.name;
        // Keeps the tail, where the file's own name is: of 60 characters the last 45 remain, and
        // with the dots the row has 48.
        if (name.size() > shown_max) name = "..." + name.substr(name.size() - shown_max + 3);
        popup_items.push_back(std::string(" ") + page_names[f.page < 4 ? f.page : 0] + "  " + name);
    }
    if (popup_items.empty()) {
        show_message("No recent files");
        return;
    }
    open_popup(pop_recent);
}

void M_win::recent_chosen(std::size_t i)
{
    if (i >= memory.recent().size()) return;
    // A copy, since forget and the opening of the file may change the list that a reference would
    // point into.
    const std::string name = memory.recent()[i].name;
    std::error_code ec;
    // With an error code given, exists does not throw; a failed check returns false and is treated
    // as a missing file.
    if (!std::filesystem::exists(name, ec)) {
        show_message("File not found: %s", name.c_str());
        memory.forget(name);
        return;
    }
    open_file_in_new_text(name);
}

// Hands the present state to memory; finish comes last, after the values are set. Without a
// started memory nothing is done.
void M_win::remember_at_exit()
{
    if (!memory.on()) return;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        // The text being edited lives in tw, and its place in texts holds a spare, so the current
        // index must be read from tw.
        const T_win &t = i == current ? tw : *texts[i];
        if (t.file_name()) memory.update(recent_of(t));
    }
    memory.set(find_key, quoted(find_what.s, find_what.n));
    memory.set(with_key, quoted(replace_with.s, replace_with.n));
    memory.set(exact_key, find_exact ? "1" : "0");
    memory.set(wrap_key, tw.wrapped() ? "1" : "0");
    Window_memory m;
    // When the host has no window state to give, the zoom and size entries are left alone.
    if (host().window_memory(m)) {
        memory.set(zoom_key, std::to_string(m.zoom));
        memory.set(dpi_key, std::to_string(m.dpi));
        memory.set(window_key, std::to_string(m.w) + "x" + std::to_string(m.h));
    }
    memory.set(spell_key, spelling().on ? "1" : "0");
    memory.finish();
}
