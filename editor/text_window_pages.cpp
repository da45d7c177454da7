// The code-page keys of the text window: Ctrl+1 to Ctrl+4 convert, Ctrl+5
// turns the file UTF-8 or 8-bit, Ctrl+0 guesses the page.
#include <algorithm>
#include <array>
#include <string>
#include "editor/code_page.h"
#include "editor/page_guess.h"
#include "editor/text_window.h"
#include "platform/clipboard.h"
#include "platform/message_line.h"
#include "platform/unicode_pages.h"

namespace {
const char note_editor_page[] = "Page set by editor";
const char note_too_few[] = "Too few letters";
const char note_to_utf8[] = "File: UTF-8";
const char note_to_8bit[] = "File: 8-bit";
const char *const note_guess[4] = {"Guess: Ansi", "Guess: Win1251", "Guess: Koi8", "Guess: Iso8859"};
}  // namespace

template <class F> void T_win::each_in_range(F f)
{
    bool blk = flg_blk == 2;
    q_ui32 n = blk ? blk_lines() : all_s;
    Q_str *s = line(blk ? blk_s1 : 1);
    bool cols = blk && flg_blk_type == 1;
    for (q_ui32 i = 0; i < n; ++i, s = s->seek_str(1, 1)) {
        q_ui16 len = s->get_len();
        q_ui16 from = cols ? std::min(blk_c1, len) : 0;
        q_ui16 to = cols ? std::min<q_ui16>(blk_c2 + 1, len) : len;
        f(s->get_char(0), from, to);
    }
}

namespace {
// A byte table from one page to another, and the bytes it turns into
// blanks that were none (a character the target page lacks).
struct Page_table {
    std::array<q_ui8, 256> to{};
    std::array<bool, 256> blanked{};
    bool same = true;  // it changes nothing
};

// Each character the target page holds becomes its byte there, any other
// a blank. (The display code's tables would turn CP866's box drawing into
// ISO 8859-5 letters without a word.)
Page_table page_table(q_ui8 from, q_ui8 to)
{
    Page_table t;
    for (q_ui16 v = 0; v < 256; ++v) {
        const q_ui8 b = page_byte(to, page_to_unicode(from, q_ui8(v)));
        t.blanked[v] = b == 0 && v != 0;
        t.to[v] = t.blanked[v] ? q_ui8(' ') : b;
        t.same = t.same && t.to[v] == v;
    }
    return t;
}

std::string blanks_message(q_ui32 n)
{
    return std::to_string(n) + (n == 1 ? " character" : " characters") +
           " the page lacks became blanks; Ctrl+Z takes it back";
}
}  // namespace

bool T_win::convert(Key_pass &kp, q_ui8 target)
{
    if (all_s == 0) return false;
    if (form.utf8) return convert_utf8(kp, target);
    const q_ui8 old = flg_code;
    const Page_table t = page_table(old, target);
    bool blk = flg_blk == 2;
    Recode_range r;
    r.first = blk ? blk_s1 : 1;
    r.n = blk ? blk_lines() : all_s;
    r.cols = blk && flg_blk_type == 1;
    r.c1 = blk_c1;
    r.c2 = blk_c2;
    q_ui32 lost = 0;
    each_in_range([&](Q_char *ch, q_ui16 from, q_ui16 to) {
        for (q_ui16 i = from; i < to; ++i) lost += t.blanked[ch[i].c[1]];
    });
    // A table that changes nothing converts nothing (and is no change to undo).
    if (!t.same) hist.recode(r, t.to);
    flg_code = blk ? old : target;
    if (lost) show_message("%s", blanks_message(lost).c_str());
    kp.flg_ref = 1;
    return true;
}

bool T_win::convert_utf8(Key_pass &kp, q_ui8 target)
{
    // The file stays UTF-8 whatever page holds it: only a page that holds
    // every character will do, and a block is no part to convert alone.
    if (form.raw || !(text_pages() & (1 << target))) {
        show_message("Not converted: %s lacks characters of this UTF-8 text", page_names[target]);
        return true;
    }
    move_to_page(target);
    kp.flg_ref = 1;
    return true;
}

q_ui8 T_win::text_pages()
{
    std::array<bool, 256> seen{};
    for (Q_str *s = str_top.down; s && !s->is_bottom(); s = s->down)
        for (q_ui16 i = 0; i < s->len; ++i) seen[s->buf()[i].c[1]] = true;
    q_ui8 fit = pages_all;
    for (int v = 0x80; v < 256; ++v)
        if (seen[v]) fit &= pages_holding(page_to_unicode(flg_code, q_ui8(v)));
    return fit;
}

int T_win::convert_inserted(Q_str *first, q_ui32 n, q_ui8 text_fit)
{
    Q_str *last = first->seek_str(q_si32(n - 1), 1);
    const int guessed = confident_page_of(first, last, n);
    if (guessed < 0 || guessed == flg_code) return -1;  // taken to be in the text's page
    // A UTF-8 text whose page lacks some of the file's characters moves to
    // a page that holds them and the rest.
    int to = flg_code, moves = -1;
    if (text_fit) {
        std::array<bool, 256> seen{};
        for (Q_str *s = first;; s = s->down) {
            for (q_ui16 i = 0; i < s->len; ++i) seen[s->buf()[i].c[1]] = true;
            if (s == last) break;
        }
        q_ui8 needed = pages_all;
        for (int v = 0x80; v < 256; ++v)
            if (seen[v]) needed &= pages_holding(page_to_unicode(q_ui8(guessed), q_ui8(v)));
        if (!(needed & (1 << flg_code))) moves = choose_page(needed & text_fit, flg_code, false);
        if (moves >= 0) to = moves;
    }
    const Page_table t = page_table(q_ui8(guessed), q_ui8(to));
    q_ui32 lost = 0;
    for (Q_str *s = first;; s = s->down) {
        for (q_ui16 i = 0; i < s->len; ++i) {
            lost += t.blanked[s->buf()[i].c[1]];
            s->buf()[i] = Q_char(t.to[s->buf()[i].c[1]]);
        }
        if (s == last) break;
    }
    show_message("Inserted from %s (guessed) into %s%s%s", page_names[guessed], page_names[to], lost ? ": " : "",
                 lost ? blanks_message(lost).c_str() : "");
    return moves;
}

void T_win::move_around(q_ui32 at, q_ui32 n, q_ui8 page)
{
    const Page_table t = page_table(flg_code, page);
    Recode_range before, after;
    before.n = at - 1;
    after.first = at + n;
    after.n = all_s + 1 - after.first;
    if (before.n) hist.recode(before, t.to);
    if (after.n) hist.recode(after, t.to);
    flg_code = page;
}

bool T_win::toggle_utf8(Key_pass &kp)
{
    // The line ends stay the text's own.
    form.utf8 = !form.utf8;
    hist.form(cur_line());
    note = form.utf8 ? note_to_utf8 : note_to_8bit;
    view_name();
    kp.flg_ref = 1;
    return true;
}

bool T_win::guess_code(Key_pass &kp)
{
    if (form.utf8) {
        note = note_editor_page;
        return true;
    }
    Page_guess g;
    each_in_range([&](Q_char *ch, q_ui16 from, q_ui16 to) {
        g.add(ch + from, q_ui16(to - from));
        g.line_end();
    });
    const int p = g.page();
    if (p < 0) {
        note = note_too_few;
        return true;
    }
    note = note_guess[p];
    if (flg_code != p) {
        flg_code = q_ui8(p);
        kp.flg_ref = 1;
    }
    return true;
}

int T_win::page_holding_with(q_ui8 needed) { return choose_page(needed & text_pages(), flg_code, false); }

void T_win::move_to_page(q_ui8 page)
{
    std::array<q_ui8, 256> table;
    for (int b = 0; b < 256; ++b) table[b] = page_byte(page, page_to_unicode(flg_code, q_ui8(b)));
    Recode_range r;
    r.first = 1;
    r.n = all_s;
    if (all_s) hist.recode(r, table);
    flg_code = page;
}

void T_win::page_lacks(char32_t u)
{
    show_message("%s (U+%04X) not typed: the text's code page %s has no place for it", utf8_of_char(u).c_str(),
                 unsigned(u), page_names[flg_code & 3]);
}

q_ui16 T_win::to_stored(const q_ui8 *display, q_ui16 n, q_ui8 *out)
{
    q_ui16 k = 0;
    for (q_ui16 i = 0; i < n; ++i) {
        // A UTF-8 text that no page holds is kept as UTF-8 bytes: a letter
        // goes in as its own bytes, or the save would break the file.
        if (form.utf8 && form.raw && display[i] >= 0x80) {
            const Utf8_seq &u = utf8_of(page_cp866, display[i]);
            for (q_ui8 j = 0; j < u.n; ++j) out[k++] = q_ui8(u.b[j]);
        } else {
            out[k++] = q_ui8(code(display[i], 1));
        }
    }
    return k;
}

q_ui8 T_win::clip_page() const { return form.utf8 && form.raw ? clip_utf8 : flg_code; }

const char *T_win::note_for_page_button() const { return form.utf8 ? note_editor_page : nullptr; }
