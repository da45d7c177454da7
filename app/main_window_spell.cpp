// M_win and spelling: F8 turns the marks on and off; the words met in the
// rows drawn are checked in slices of idle time, and the rows drawn again
// with their marks once all are known.
#include "app/main_window.h"
#include <filesystem>
#include <fstream>
#include <system_error>
#include "editor/spelling.h"
#include "platform/message_line.h"
#include "platform/unicode_pages.h"

namespace {
// A slice short enough that a key pressed meanwhile waits no longer than
// a frame would.
constexpr double slice_ms = 4;
}  // namespace

// Flips the marks and redraws the rows so that they appear or vanish at once. If turning on fails,
// it returns before the redraw.
void M_win::toggle_spelling()
{
    Spelling &s = spelling();
    if (s.on) {
        s.on = false;
        show_note("Spelling off");
    } else {
        // The text and the flag are checked separately: a text is shown whenever there is one, but
        // s.on alone decides whether to go on.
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
    // Turning on may have failed, and toggle_spelling has then left spelling off.
    if (!spelling().on) return;
    switch (tw.next_misspelling()) {
    case T_win::Find_result::not_found: show_note("No misspelling"); break;
    case T_win::Find_result::wrapped: show_note("Wrapped"); break;
    default: break;
    }
}

void M_win::open_suggestions()
{
    if (!spelling().on) toggle_spelling();
    if (!spelling().on) return;
    // Fills suggest_for, which suggestion_chosen later uses to find the word to replace, add or
    // ignore.
    if (!tw.word_at_cursor(suggest_for) || !spelling().unknown_now(suggest_for)) {
        show_note("Spelled right");
        return;
    }
    constexpr std::size_t most = 8;
    // Both lists grow together so that a row number is also an index into suggestions. The rows
    // carry a leading blank for display; the words put into the text do not.
    suggestions.clear();
    popup_items.clear();
    for (const std::string &s : speller().suggest(suggest_for.lang, suggest_for.utf8)) {
        if (suggestions.size() == most) break;
        std::size_t lacking = 0;
        std::string shown = utf8_to_page(page_cp866, s, &lacking);
        // A skipped word does not count towards the eight.
        if (lacking) continue;  // no character of the pages for it
        suggestions.push_back(shown);
        popup_items.push_back(" " + shown);
    }
    popup_items.push_back(" Add to dictionary");
    popup_items.push_back(" Ignore");
    open_popup(pop_suggest);
}

// Unlike open_suggestions, this neither turns spelling on nor shows a note; a word not marked
// unknown is simply passed over.
void M_win::suggest_if_marked()
{
    Spell_word w;
    if (spelling().on && tw.word_at_cursor(w) && spelling().mark(w) == Spelling::Mark::unknown) open_suggestions();
}

// Rows past the suggestions are the two fixed ones. With three suggestions, 0 to 2 replace the
// word, 3 adds it to the dictionary and 4 ignores it.
void M_win::suggestion_chosen(std::size_t i)
{
    if (i < suggestions.size()) {
        const std::string &s = suggestions[i];
        tw.replace_word(suggest_for, reinterpret_cast<const q_ui8 *>(s.data()), q_ui16(s.size()));
        return;
    }
    if (i == suggestions.size()) {
        spelling().add(suggest_for);
        // The call above makes the word known in this run; this one writes it to the file for
        // later runs.
        add_personal_word(suggest_for.utf8);
    } else {
        spelling().ignore(suggest_for);
    }
    tw.refresh_str();
    tw.light_cur();
}

namespace {
const char words_file[] = "/words.txt";

Spell_word personal(const std::string &utf8)
{
    Spell_word w;
    w.utf8 = utf8;
    // Cyrillic letters are two-byte sequences led by D0 to D4.
    bool cyrillic = false;
    // One such byte anywhere makes the word Russian. Continuation bytes lie between 80 and BF, so
    // they cannot be mistaken for these lead bytes.
    for (unsigned char c : utf8) cyrillic |= c >= 0xD0 && c <= 0xD4;
    w.lang = cyrillic ? Spell_lang::russian : Spell_lang::english;
    return w;
}
}  // namespace

void M_win::read_personal_words()
{
    if (memory.folder().empty()) return;
    // A missing file needs no check: the stream fails to open and the loop does not run. Binary
    // mode leaves a carriage return in the line, hence the trimming below.
    std::ifstream in(memory.folder() + words_file, std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!line.empty()) spelling().add(personal(line));
    }
}

void M_win::add_personal_word(const std::string &utf8)
{
    if (memory.folder().empty()) {
        show_message("Known in this run only: no settings folder for the word list");
        return;
    }
    std::error_code ec;
    // The error code is not looked at, because a folder that could not be made shows up as a
    // failed write below.
    std::filesystem::create_directories(memory.folder(), ec);
    std::ofstream out(memory.folder() + words_file, std::ios::binary | std::ios::app);
    out << utf8 << '\n';
    // Forces the buffered word out, so that a failed open or a full disk is noticed here and not
    // lost in the destructor.
    if (!out.flush()) show_message("Word list not saved: %s%s", memory.folder().c_str(), words_file);
}

// An open pop-up holds the checking back, and idle_slice likewise leaves the rows undrawn under
// one.
bool M_win::idle_work() const { return spelling().on && spelling().waiting() && !flg_menu; }

void M_win::idle_slice()
{
    if (spelling().check_some(slice_ms) && !flg_menu) tw.refresh_fresh_marks();
}

// A reason is shown just when neither language can be used, and the Russian one picks the wording.
// The text is kept in spell_label so that the returned pointer outlives the call; the next call
// overwrites it.
const char *M_win::spelling_label()
{
    std::string why = speller().why_not(Spell_lang::russian);
    if (!why.empty() && !speller().why_not(Spell_lang::english).empty())
        spell_label = why.compare(0, 3, "No ") == 0 ? "Spelling: no dictionary" : "Spelling: not in this build";
    else
        spell_label = spelling().on ? "Spelling: on" : "Spelling";
    return spell_label.c_str();
}
