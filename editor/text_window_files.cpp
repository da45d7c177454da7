// File, clipboard, code-page and exit keys of the text window.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include "editor/text_window.h"
#include "editor/code_page.h"
#include "editor/line_block.h"
#include "editor/page_guess.h"
#include "editor/text_window_consts.h"
#include "editor/utf8_file.h"
#include "platform/call_trace.h"
#include "platform/clipboard.h"
#include "platform/diagnostics.h"
#include "platform/file_dialog.h"
#include "platform/file_names.h"
#include "platform/file_ops.h"
#include "platform/host.h"
#include "platform/message_line.h"
#include "platform/scan_codes.h"
#include "platform/unicode_pages.h"

namespace {
q_ui8 s_quick_load[] = "a.a";
q_ui8 s_quick_save[] = "b.b";
q_ui8 s_dump_text[] = "1.dmp";
q_ui8 s_dump_block[] = "2.dmp";
const char p_load_file[] = "void T_win::load_file(q_pui8 name)";
const char p_insert_file[] = "void T_win::insert_file(q_pui8 name)";

// A name the user means as a new file: nothing has it (a dangling link is
// written through when saved, so its target counts), and it is not blank.
bool is_new_name(const char *name)
{
    const std::string s = name;
    if (s.find_first_not_of(' ') == std::string::npos) return false;
    std::error_code ec;
    return std::filesystem::status(file_path(s), ec).type() == std::filesystem::file_type::not_found;
}

// The names the editor writes of itself (b.b, the dumps, Noname) are never
// written through a link another user planted there; false, with the
// message, for such a link.
bool may_write_fixed(const q_ui8 *name)
{
    const char *n = reinterpret_cast<const char *>(name);
    if (!foreign_link(n)) return true;
    show_message("%s is another user's link: not written", n);
    return false;
}

// A dialog's work buffer, offered the current name.
struct Name_buf {
    std::array<q_ui8, name_max + 1> s{};
    explicit Name_buf(const q_ui8 *offer) { copy_name(s.data(), offer); }
};
}  // namespace

void T_win::set_name(const q_ui8 *name)
{
    if (b0_s && name != b0_s) copy_name(b0_s, name);
}

q_ui16 T_win::save_as(const q_ui8 *name)
{
    set_name(name);
    q_ui16 rc = str_top.save(name, writing());
    if (rc == 0) {
        hist.saved();
        remember_disk();
        file_event = true;
        drop_journal();
    }
    view_name();
    return rc;
}

void T_win::remember_disk()
{
    disk = file_id(reinterpret_cast<const char *>(name_label()));
    disk_page = flg_code;
    disk_utf8 = form.utf8;
}

bool T_win::disk_changed()
{
    // A file gone since is no other program's text to lose: the save
    // makes it again (and one that cannot be written says why itself).
    if (!named) return false;
    const File_id now = file_id(reinterpret_cast<const char *>(name_label()));
    return now.exists && now != disk;
}

T_win::Changed_answer T_win::ask_changed()
{
    if (asking) return changed_cancel;  // a second request while a question is open
    const Question q{" File changed",
                     "The file changed on disk since it was loaded or saved:",
                     reinterpret_cast<const char *>(name_label()),
                     {{sc_o, " O-Overwrite"}, {sc_n, " N-New name"}, {sc_esc, " Esc-Cancel"}}};
    asking = true;
    const int a = host().ask(q);
    asking = false;
    // No question can be put: nothing is overwritten.
    return a == 0 ? changed_overwrite : a == 1 ? changed_new_name : changed_cancel;
}

bool T_win::key_save(q_ui8 flg_shift, q_ui8 flg_cntrl, q_ui8 flg_alt)
{
    if (flg_shift && flg_cntrl && flg_alt) {
        if (may_write_fixed(s_dump_text)) str_top.print_all(s_dump_text);
        if (may_write_fixed(s_dump_block)) str_blk.print_all(s_dump_block);
    } else if (flg_cntrl && !flg_shift && !flg_alt) {
        if (!may_write_fixed(s_quick_save)) return true;
        named = true;
        save_as(s_quick_save);
    } else if (flg_alt && !flg_shift && !flg_cntrl) {
        if (flg_blk != 2) return false;
        Name_buf nb(reinterpret_cast<const q_ui8 *>(""));
        if (!get_fname(nb.s.data(), name_max, 1)) return false;
        str_top.save_blk(nb.s.data(), blk_c1, blk_s1, blk_c2, blk_s2, flg_blk_type, writing());
    } else if (flg_shift && !flg_cntrl && !flg_alt) {
        return save_chosen() != save_cancelled;
    } else if (!flg_shift && !flg_cntrl && !flg_alt) {
        save_text();
    }
    return true;
}

T_win::Save_result T_win::save_chosen()
{
    Name_buf nb(name_label());
    if (!get_fname(nb.s.data(), name_max, 1)) return save_cancelled;
    named = true;
    return save_as(nb.s.data()) == 0 ? save_written : save_failed;
}

bool T_win::save_text()
{
    // A text that never had a name gets one first, as Shift+F2 gives it.
    if (!named) return save_chosen() == save_written;
    // Another program wrote the file since: the user decides.
    if (disk_changed()) switch (ask_changed()) {
        case changed_overwrite: break;
        case changed_new_name: return save_chosen() == save_written;
        case changed_cancel: return false;
        }
    return save_as(name_label()) == 0;
}

bool T_win::may_drop_text()
{
    if (!changed()) return true;
    if (asking) return false;  // a second request while the question is open
    asking = true;
    const Unsaved_answer a = host().ask_unsaved(reinterpret_cast<const char *>(name_label()));
    asking = false;
    if (a == Unsaved_answer::discard) {
        drop_journal();
        return true;
    }
    return a == Unsaved_answer::save && save_text();
}

void T_win::auto_save()
{
    Call_trace tr("void T_win::auto_save(void)");
    if (asking) return;  // a question is open: its answer decides
    if (named) {
        // Never over a file another program changed: the journal keeps the text.
        if (!disk_changed())
            save_text();
        else if (write_journal_now(true))
            show_message(
                "%s changed on disk: not saved automatically, the text is kept in %s (F2 asks what to do)",
                reinterpret_cast<const char *>(name_label()), journal_path.c_str());
        else
            show_message("%s changed on disk: not saved automatically (F2 asks what to do)",
                         reinterpret_cast<const char *>(name_label()));
        return;
    }
    if (noname_ours && disk_changed()) noname_ours = false;  // another program's now
    // A link planted over the file this run wrote: said once, and the text
    // goes to the next free name.
    if (noname_ours && !may_write_fixed(name_label())) noname_ours = false;
    if (claim_noname() && save_as(name_label()) == 0) noname_ours = true;
}

namespace {
// Whether anything, a dangling link included, already has this name; a
// name that cannot be looked at counts as taken.
bool name_taken(const std::string &name)
{
    std::error_code ec;
    const auto st = std::filesystem::symlink_status(file_path(name), ec);
    return st.type() != std::filesystem::file_type::not_found;
}
}  // namespace

bool T_win::claim_noname()
{
    if (noname_ours || !name_taken(reinterpret_cast<const char *>(name_label()))) return true;
    if (!b0_s) return false;  // no buffer for another name
    const std::string base = reinterpret_cast<const char *>(s_non);
    for (unsigned n = 1; n < 100000; ++n) {
        const std::string next = base + "." + std::to_string(n);
        if (name_taken(next)) continue;
        set_name(reinterpret_cast<const q_ui8 *>(next.c_str()));
        view_name();
        return true;
    }
    return false;
}

bool T_win::key_load(Key_pass &kp, q_ui8 flg_shift, q_ui8 flg_cntrl, q_ui8 flg_alt)
{
    // Inserting a file loses nothing; every other load replaces the text.
    // Shift does not matter (it may be Caps Lock's), as the help says.
    const bool inserts = flg_alt && !flg_cntrl;
    // A page given at start is the first file's only.
    const bool keep_page = keep_page_on_load;
    keep_page_on_load = false;
    if (!inserts && !may_drop_text()) return false;
    if (flg_shift == 255 && flg_cntrl == 255 && flg_alt == 255) {
        q_pui8 name = name_cmd ? name_cmd : name_label();
        if (is_new_name(reinterpret_cast<const char *>(name)))
            start_new_file(kp, name);
        else if (!load_file(kp, name, keep_page))
            return true;
    } else if (flg_cntrl && !flg_alt) {
        if (!load_file(kp, s_quick_load)) return true;
    } else if (inserts) {
        Name_buf nb(reinterpret_cast<const q_ui8 *>(""));
        if (!get_fname(nb.s.data(), name_max, 0)) return false;
        insert_file(kp, nb.s.data());
    } else {
        Name_buf nb(name_label());
        if (!get_fname(nb.s.data(), name_max, 0)) return false;
        if (!load_file(kp, nb.s.data())) return true;
    }
    if (!inserts) offer_recovery(kp);
    return true;
}

namespace {
// An empty file that can be read: the one case where reading no line is
// no failure.
bool readable_empty_file(const char *name)
{
    std::error_code ec;
    const std::filesystem::path p = file_path(name);
    if (!std::filesystem::is_regular_file(p, ec) || std::filesystem::file_size(p, ec) != 0 || ec) return false;
    std::FILE *f = open_file(name, "rb");
    if (f) std::fclose(f);
    return f != nullptr;
}
}  // namespace

bool T_win::load_file(Key_pass &kp, q_pui8 name, bool keep_page)
{
    // The file is read into a list of its own first: a name that cannot be
    // opened or read must not cost the text being edited (the loader has
    // warned), and the text, the name and the view stay as they were.
    Q_str fresh(nullptr);
    Q_str *fresh_bottom = fresh.down;  // the load goes above it: no walk to find it
    Line_ends ends;
    Utf8_scan scanned;
    q_ui32 n = fresh.load(name, &ends, &scanned);
    if (n == 0 && !readable_empty_file(reinterpret_cast<const char *>(name))) {
        fresh.erase_all();
        return false;
    }
    if (!fresh_bottom) fresh_bottom = fresh.seek_str(0, 2);  // its sentinel was never made
    const Utf8_reading u = n ? read_utf8(fresh.down, fresh_bottom->up, flg_code, false, &scanned)
                             : Utf8_reading{File_form(), flg_code, false};
    // An 8-bit file is shown in the page its Russian letters are plainly
    // in, unless the user gave the page for it (ASCII alone holds no
    // Russian letter in any page: no walk over its lines).
    const bool ascii = scanned.valid && !scanned.non_ascii && !scanned.bom;
    const int guessed = n && !u.form.utf8 && !keep_page && !ascii
                            ? confident_page_of(fresh.down, fresh_bottom->up, n)
                            : -1;
    form = u.form;
    // An empty file is written as a new text would be.
    if (n) form.take(ends);
    flg_code = u.page;
    if (guessed >= 0 && guessed != flg_code) {
        flg_code = q_ui8(guessed);
        show_message("Shown as %s (guessed); the code-page button shows it in another page", page_names[guessed]);
    }
    str_top.del_chain();
    if (n) {
        Q_str *first = fresh.down, *last = fresh_bottom->up;
        Q_str::unlink_chain(first, last);
        str_top.link_chain(first, last);
    }
    fresh.erase_all();
    hist.clear();
    drop_journal();  // the text it kept is saved or discarded
    all_s = n;
    set_name(name);
    named = true;
    remember_disk();
    file_event = true;
    reset_view(kp);
    if (u.no_page)
        qwarning(p_load_file, "UTF-8 text that no code page holds: loaded as bytes",
                 reinterpret_cast<const char *>(name), "", "", 0, 0);
    return true;
}

void T_win::start_new_file(Key_pass &kp, q_pui8 name)
{
    str_top.del_chain();
    drop_journal();
    hist.clear();
    all_s = 0;
    form = File_form();
    set_name(name);
    named = true;
    remember_disk();
    note = "New file";  // instead of a warning: nothing is wrong
    reset_view(kp);
}

void T_win::reset_view(Key_pass &kp)
{
    s_e = s_tek = &str_top;
    n_left = 0;
    n_est = 0;
    k_y = k_x = 0;
    flg_blk = 0;
    kp.flg_ref = 1;
    view_name();
}

void T_win::insert_file(Key_pass &kp, q_pui8 name)
{
    // The pages that hold a UTF-8 text, known before the file's lines join it.
    const q_ui8 text_fit = form.utf8 && !form.raw ? text_pages() : 0;
    Utf8_scan scanned;
    const q_ui32 at = below_cursor(), n = s_tek->load(name, nullptr, &scanned);
    int moves = -1;
    // A text kept as UTF-8 bytes takes a file's bytes as they are.
    if (n && !(form.utf8 && form.raw)) {
        // The file's lines went below the current line, or above it when
        // that is the bottom sentinel; the text keeps its page and form.
        Q_str *first = s_tek->is_bottom() ? s_tek->seek_str(-q_si32(n), 1) : s_tek->down;
        const Utf8_reading u = read_utf8(first, first->seek_str(q_si32(n - 1), 1), flg_code, true, &scanned);
        if (!u.form.utf8) moves = convert_inserted(first, n, text_fit);
        if (u.no_page)
            qwarning(p_insert_file, "UTF-8 text that the code page lacks: inserted as bytes",
                     reinterpret_cast<const char *>(name), "", "", 0, 0);
    }
    hist.inserted(at, n);
    all_s += n;
    // After the insert is recorded, so that undo takes the lines out first.
    if (moves >= 0) move_around(at, n, q_ui8(moves));
    flg_blk = 0;
    set_view();
    kp.flg_ref = 1;
}

bool T_win::copy_to(Clip_target to)
{
    static const char p_name[] = "bool T_win::copy_to_clipboard(void)";
    if (all_s == 0) return false;
    bool blk = flg_blk == 2;
    const bool primary = to == Clip_target::primary;
    if (primary && !blk) return false;  // the selection is what is marked
    q_ui32 first = blk ? blk_s1 : 1, n = blk ? blk_lines() : all_s;
    bool cols = blk && flg_blk_type == 1;
    q_ui16 w = q_ui16(blk_c2 - blk_c1 + 1);
    // In 64 bits: a wide column block over many lines, or a text over
    // 4 GB, would wrap a 32-bit count and the copy overrun its area.
    std::uint64_t size = 0;
    Q_str *s = line(first);
    if (cols) {
        size = (std::uint64_t(w) + 2) * n + 7;
    } else if (blk) {
        for (q_ui32 i = 0; i < n; ++i, s = s->seek_str(1, 1)) size += s->get_len() + 2u;
        s = line(first);
    } else {
        size = str_top.get_size();
    }
    if (size == 0) return false;
    // Marking a block offers it as the selection at once: a block of many
    // megabytes is not copied at every mark.
    if (primary && size > primary_max) return false;
    if (size > clip_max) {
        qwarning(p_name, "Too large for the clipboard (2 GB at most)", "", "", "", 0, 0);
        return false;
    }
    // The system's own line ends, whatever the file has: what other
    // programs of the desktop take (none longer than CR LF, so the size
    // holds).
    const char *end = native_line_end;
    q_pchr p = copy_clip_open(q_ui32(size), clip_page(), to);
    if (p) {
        for (q_ui32 i = 0; i < n; ++i, s = s->seek_str(1, 1)) {
            q_ui16 len = s->get_len();
            const Q_char *ch = s->get_char(0);
            if (cols) {
                for (q_ui16 j = 0; j < w; ++j) *p++ = blk_c1 + j < len ? q_ui8(ch[blk_c1 + j]) : q_ui8(' ');
            } else {
                for (q_ui16 j = 0; j < len; ++j) *p++ = q_ui8(ch[j]);
            }
            // The pieces of a long file line join again, as a save joins
            // them; each row of a column block keeps its own line end.
            if (cols || s->flg_end || i + 1 == n)
                for (const char *e = end; *e; ++e) *p++ = q_ui8(*e);
        }
        *p = 0;
    }
    copy_clip_close();
    return true;
}

void T_win::paste_from(Key_pass &kp, Clip_target from)
{
    q_ui32 replaced = 0;
    // A UTF-8 text takes the clipboard's characters into a page that holds
    // them, moving there when its own lacks some.
    const bool moves = form.utf8 && !form.raw;
    const q_ui8 *t = paste_clip_open(moves ? clip_utf8 : clip_page(), &replaced, from);
    if (!t) {
        paste_clip_close();
        return;
    }
    std::string held;
    if (moves) {
        held = into_held_page(t, replaced);
        t = reinterpret_cast<const q_ui8 *>(held.c_str());
    }
    // The lines are made compactly into blocks, as a load makes them, and
    // go into the list in one step.
    Line_chain chain;
    q_ui32 first = below_cursor();
    for (const q_ui8 *p = t;;) {
        const q_ui8 *start = p;
        p += std::strcspn(reinterpret_cast<const char *>(p), "\r\n");
        if (!add_pieces(chain, start, q_ui32(p - start))) {
            qwarning("Q_pstr Q_str::ins(void q_huge *p,q_ui16 n,q_ui8 flg)", "No memory for string 5", "", "", "",
                     0, 0);
            break;
        }
        if (!*p) break;
        q_ui8 e = *p++;
        if ((e == 13 && *p == 10) || (e == 10 && *p == 13)) ++p;
        if (!*p) break;
    }
    s_tek->link_chain(chain.first, chain.last);
    const q_ui32 count = chain.count;
    // With the bottom sentinel in the first row the new lines went above
    // it: the view still starts at the sentinel, now count lines further.
    if (s_e->is_bottom()) n_est += count;
    s_tek = s_e->seek_str(k_y, 1);
    paste_clip_close();
    hist.inserted(first, count);
    all_s += count;
    if (flg_blk == 2) {
        if (cur_line() < blk_s1) {
            blk_s1 += count;
            blk_s2 += count;
        } else if (cur_line() < blk_s2) {
            flg_blk = 0;
        }
    }
    kp.flg_ref = 1;
    if (replaced) {
        // The pasted text is on the screen before the warning names it.
        refresh_str();
        light_cur();
        const std::string n = std::to_string(replaced) + " replaced";
        qwarning("void T_win::paste_from_clipboard(void)", "Characters the code page lacks were pasted as '?'",
                 n.c_str(), "", "", 0, 0);
    }
}

std::string T_win::into_held_page(const q_ui8 *utf8, q_ui32 &replaced)
{
    const std::size_t n = std::strlen(reinterpret_cast<const char *>(utf8));
    q_ui8 needed = pages_all;
    for (std::size_t i = 0; i < n;) {
        const char32_t u = next_utf8(utf8, n, i);
        if (u == utf8_short) break;
        // What no page holds is lost whatever the page: it decides nothing.
        if (u != utf8_bad && pages_holding(u)) needed &= pages_holding(u);
    }
    if (!(needed & (1 << flg_code))) {
        const int p = page_holding_with(needed);
        if (p >= 0) move_to_page(q_ui8(p));
    }
    std::size_t lacked = 0;
    std::string r = utf8_to_page(flg_code, std::string(reinterpret_cast<const char *>(utf8), n), &lacked);
    replaced = q_ui32(lacked);
    return r;
}

bool T_win::add_pieces(Line_chain &chain, const q_ui8 *p, q_ui32 n)
{
    // A line longer than a line may hold is kept as pieces that the
    // writer joins again, as the loader keeps long file lines.
    do {
        q_ui16 piece = q_ui16(std::min<q_ui32>(n, Q_str::size_max));
        Q_pstr s = chain.add(p, piece, 0);
        if (!s) return false;
        p += piece;
        n -= piece;
        if (n) s->flg_end = 0;
    } while (n);
    return true;
}
