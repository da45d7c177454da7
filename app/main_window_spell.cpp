// M_win and spelling: F8 turns the marks on and off; the words met in the
// rows drawn are checked in slices of idle time, and the rows drawn again
// with their marks once all are known.
#include "app/main_window.h"
#include "editor/spelling.h"
#include "platform/message_line.h"

namespace {
// A slice short enough that a key pressed meanwhile waits no longer than
// a frame would.
constexpr double slice_ms = 4;
}  // namespace

void M_win::toggle_spelling()
{
    Spelling &s = spelling();
    if (s.on) {
        s.on = false;
        show_note("Spelling off");
    } else {
        const std::string why = s.turn_on();
        if (!why.empty()) show_message("%s", why.c_str());
        if (!s.on) return;
        show_note("Spelling on");
    }
    tw.refresh_str();
    tw.light_cur();
}

void M_win::next_misspelling()
{
    if (!spelling().on) toggle_spelling();
    if (!spelling().on) return;
    switch (tw.next_misspelling()) {
    case T_win::Find_result::not_found: show_note("No misspelling"); break;
    case T_win::Find_result::wrapped: show_note("Wrapped"); break;
    default: break;
    }
}

bool M_win::idle_work() const { return spelling().on && spelling().waiting() && !flg_menu; }

void M_win::idle_slice()
{
    if (spelling().check_some(slice_ms) && !flg_menu) tw.refresh_fresh_marks();
}

const char *M_win::spelling_label()
{
    std::string why = speller().why_not(Spell_lang::russian);
    if (!why.empty() && !speller().why_not(Spell_lang::english).empty())
        spell_label = why.compare(0, 3, "No ") == 0 ? "Spelling: no dictionary" : "Spelling: not in this build";
    else
        spell_label = spelling().on ? "Spelling: on" : "Spelling";
    return spell_label.c_str();
}
