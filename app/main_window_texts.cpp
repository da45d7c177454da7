// M_win and its texts: opening, switching and closing them, the question
// before the window closes with several changed, the exit keys, the
// auto-save of each and the emergency save of all.
#include <algorithm>
#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <system_error>
#include <utility>
#include "app/main_window.h"
#include "app/main_window_labels.h"
#include "editor/text_window_consts.h"
#include "platform/call_trace.h"
#include "platform/file_dialog.h"
#include "platform/host.h"
#include "platform/scan_codes.h"

namespace {
const q_si16 au_ts = 700;  // seconds between automatic saves

// The text's name as its field shows it (or will, once loaded).
std::string shown_name(const T_win &t)
{
    const char *n = t.file_name();
    return n ? n : !t.waiting_file.empty() ? t.waiting_file : reinterpret_cast<const char *>(s_non);
}

// The same file under another spelling (a path, a link) counts as the same.
bool same_file(const char *a, const char *b)
{
    std::error_code ec;
    return std::filesystem::equivalent(a, b, ec) && !ec;
}
}  // namespace

void M_win::switch_text(std::size_t i)
{
    if (i >= texts.size()) return;
    if (i != current) {
        after_event();  // a file the text loaded or saved is noted while it is current
        // The typing run ends here: back in this text, the next letters
        // are a step of their own.
        tw.end_typing_run();
        tw.take_text(*texts[i]);
        std::swap(texts[i], texts[current]);
        current = i;
    }
    const std::size_t n = texts.size();
    tw.set_place(n > 1 ? std::to_string(i + 1) + "/" + std::to_string(n) + " " : std::string());
    if (!tw.waiting_file.empty()) {
        std::string name = std::move(tw.waiting_file);
        tw.waiting_file.clear();
        if (start_page >= 0) {
            tw.flg_code = q_ui8(start_page);
            tw.keep_page_on_load = true;
        }
        in_command(61, name.data(), 0, 0, 0, 0, 0);
    }
}

void M_win::show_text(std::size_t i)
{
    const Call_trace trace("void M_win::show_text(std::size_t i)");
    switch_text(i);
    tw.refresh();
    tw.show_title();  // the window names the text shown, as its name field does
    view_code();
}

std::unique_ptr<T_win> M_win::new_window() const
{
    auto t = std::make_unique<T_win>();
    // A new text is shown in the page the user works in.
    t->flg_code = tw.flg_code;
    t->undo_bounds(Undo_history::steps_default, undo_bytes);
    return t;
}

void M_win::add_text()
{
    texts.push_back(new_window());
    switch_text(texts.size() - 1);
}

void M_win::new_text()
{
    add_text();
    show_text(current);
}

void M_win::open_in_new_text()
{
    std::array<q_ui8, name_max + 1> name{};
    if (get_fname(reinterpret_cast<q_pchr>(name.data()), q_ui16(name_max), 0))
        open_file_in_new_text(reinterpret_cast<const char *>(name.data()));
}

bool M_win::open_file_in_new_text(const std::string &wanted)
{
    for (std::size_t i = 0; i < texts.size(); ++i) {
        const T_win &t = i == current ? tw : *texts[i];
        const char *has = t.file_name() ? t.file_name() : t.waiting_file.c_str();
        if (*has && same_file(has, wanted.c_str())) {
            show_text(i);
            return true;
        }
    }
    std::string name = wanted;
    const std::size_t before = current;
    const bool made = fresh_text();
    in_command(61, name.data(), 0, 0, 0, 0, 0);
    // A file that could not be read leaves no empty text behind (the load
    // has said why).
    const bool opened = tw.file_name() != nullptr;
    if (made && !opened) drop_new_text(before);
    return opened;
}

bool M_win::fresh_text()
{
    // An empty unnamed text, as the start leaves one, is taken.
    if (!tw.file_name() && !tw.changed() && tw.line_count() == 0) return false;
    new_text();
    return true;
}

void M_win::drop_new_text(std::size_t back_to)
{
    switch_text(back_to);
    texts.pop_back();
    show_text(back_to);
}

void M_win::recover_unnamed()
{
    for (const std::string &j : T_win::unnamed_journals_left()) {
        const std::size_t before = current;
        const bool made = fresh_text();
        if (!tw.offer_unnamed(j) && made) drop_new_text(before);
    }
}

void M_win::close_text()
{
    const Call_trace trace("void M_win::close_text(void)");
    if (!tw.may_drop_text()) return;
    if (tw.file_name()) memory.update(recent_of(tw));
    if (texts.size() == 1) {
        // The last text leaves an empty unnamed one.
        tw.take_text(*new_window());
        show_text(0);
        return;
    }
    const std::size_t closing = current;
    switch_text(closing + 1 < texts.size() ? closing + 1 : closing - 1);
    texts.erase(texts.begin() + std::ptrdiff_t(closing));
    if (current > closing) --current;
    show_text(current);
}

bool M_win::all_may_close()
{
    std::vector<std::size_t> changed;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if ((i == current ? tw : *texts[i]).changed()) changed.push_back(i);
    if (changed.empty()) return true;
    if (changed.size() == 1) {
        // One question about one text, with that text on the screen.
        if (changed[0] != current) show_text(changed[0]);
        return tw.may_drop_text();
    }
    std::string what = std::to_string(changed.size()) + " texts:";
    for (std::size_t i : changed) what += " " + shown_name(i == current ? tw : *texts[i]);
    const Unsaved_answer a = host().ask_unsaved(what.c_str());
    if (a == Unsaved_answer::discard)
        for (std::size_t i : changed) (i == current ? tw : *texts[i]).drop_journal();  // the changes are given up
    if (a != Unsaved_answer::save) return a == Unsaved_answer::discard;
    // Each shown in turn: an unnamed one is asked for its name.
    for (std::size_t i : changed) {
        if (i != current) show_text(i);
        if (!tw.save_text()) return false;
    }
    return true;
}

void M_win::exit_key(q_ui8 sc)
{
    if (sc != sc_q) {
        // Leaving without saving: every text's changes are given up.
        tw.drop_journal();
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (i != current) texts[i]->drop_journal();
    } else {
        // The current text as the key saves it, then every other changed one.
        if (!tw.save_text()) return;
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (i == current || !texts[i]->changed()) continue;
            show_text(i);
            if (!tw.save_text()) return;
        }
    }
    q_exit();
}

bool M_win::only_unnamed(const T_win &t) const
{
    const auto unnamed = [](const T_win &u) { return !u.file_name() && u.waiting_file.empty(); };
    if (!unnamed(t)) return false;
    std::size_t n = 0;
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (unnamed(i == current ? tw : *texts[i])) ++n;
    return n == 1;
}

void M_win::auto_save_due()
{
    const q_si16 now = q_si16(dt.sec + 60 * dt.min);
    const bool counting = tw.due.armed;
    std::vector<std::size_t> due;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        T_win &t = i == current ? tw : *texts[i];
        T_win::Auto_save_due &d = t.due;
        if (d.armed && d.hour == dt.hour && now <= d.sec) continue;
        const bool was_armed = d.armed;
        d = {true, dt.hour, q_si16(now + au_ts)};
        // An unchanged text is in its file already; of several unnamed
        // texts none is saved, so that none writes over another's file.
        if (was_armed && t.changed() && (t.file_name() || only_unnamed(t))) due.push_back(i);
    }
    const std::size_t shown = current;
    for (std::size_t i : due) {
        switch_text(i);
        tw.auto_save();
    }
    if (current != shown) {
        switch_text(shown);
        tw.view_name();
    }
    if (counting) {
        std::snprintf(reinterpret_cast<char *>(b16_s), sizeof b16_s, " Au %5.5d ", tw.due.sec - now);
        b[16].refresh();
    }
}

void M_win::open_more_files()
{
    if (more_files.empty()) return;
    for (std::string &f : more_files) {
        auto t = new_window();
        t->waiting_file = std::move(f);
        texts.push_back(std::move(t));
    }
    more_files.clear();
    show_text(current);
}

void M_win::open_texts_menu()
{
    // Of many texts, those around the current one: a pop-up holds 30.
    const std::size_t shown = 30;
    popup_first = texts.size() > shown ? std::min(current - std::min(current, shown / 2), texts.size() - shown)
                                       : 0;
    popup_items.clear();
    for (std::size_t i = popup_first; i < texts.size() && i < popup_first + shown; ++i) {
        const T_win &t = i == current ? tw : *texts[i];
        popup_items.push_back(" " + std::to_string(i + 1) + (t.changed() ? " *" : "  ") + shown_name(t));
    }
    open_popup(pop_texts);
}

void M_win::open_popup(Popup which)
{
    popup_labels.clear();
    for (std::string &s : popup_items) popup_labels.push_back(reinterpret_cast<q_pchr>(s.data()));
    // A row as high as a command menu's, the whole no higher than it.
    const q_ui16 rows = q_ui16(popup_labels.size()), h = q_ui16(std::min(rows * 22, y_max * 3 / 4));
    if (menu.make(x_max / 8, y_max / 8, x_max - x_max / 8, q_ui16(y_max / 8 + h), rows, popup_labels.data(),
                  Col_rgb(0, 0, 0), Col_rgb(0, 0, 0)) < 2) {
        menu.refresh();
        flg_menu = 1;
        menu_fun = which;
    }
}

void M_win::journal_tick()
{
    tw.journal_tick();
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (i != current) texts[i]->journal_tick();
}

void M_win::rescue_all()
{
    tw.rescue();
    for (std::size_t i = 0; i < texts.size(); ++i)
        if (i != current) texts[i]->rescue();
}
