// The recovery journal of the text window: written a second after a
// change, removed by a save, a discard or an unchanged text; offered again
// when the file is opened after a Tamo that kept one ended.
#include <algorithm>
#include <filesystem>
#include <system_error>
#include "editor/recovery_journal.h"
#include "editor/text_window.h"
#include "editor/text_window_consts.h"
#include "platform/host.h"
#include "platform/message_line.h"
#include "platform/rescue_file.h"
#include "platform/rescue_places.h"
#include "platform/background_sync.h"
#include "platform/scan_codes.h"

namespace {
// While the text keeps changing, how often a journal is synced to the
// disk; written every second, it is otherwise only in the system's cache.
constexpr std::int64_t journal_sync_ms = 5000;

std::string in_state_dir(const std::string &name, const char *suffix)
{
    char base[Rescue_file::path_room];
    return state_base(name.c_str(), base, sizeof base) ? std::string(base) + suffix : std::string();
}
}  // namespace

std::string T_win::journal_place()
{
    const char *name = reinterpret_cast<const char *>(name_label());
    // Another running Tamo keeps the journal beside the file: ours goes
    // to the state directory, under our process.
    if (named && other_editor)
        return in_state_dir(name, ("-" + std::to_string(self.pid) + journal_suffix).c_str());
    if (named) return journal_name(name, self.pid);
    // Of several unnamed texts each keeps the first name no other journal
    // of this run holds.
    if (!journal_path.empty()) return journal_path;
    for (unsigned n = 1;; ++n) {
        std::string j = journal_name(nullptr, self.pid, n);
        if (j.empty() || !file_id(j).exists) return j;
    }
}

bool T_win::write_journal_now(bool durable)
{
    Journal_header h;
    h.writer = self;
    h.file = named ? reinterpret_cast<const char *>(name_label()) : "";
    h.disk = disk;
    h.page = flg_code;
    h.utf8 = form.utf8;
    // The changes since the file was loaded or saved, while they are
    // smaller than the text and the file is as it was then.
    std::string ops;
    if (named && disk.exists && form.utf8 == disk_utf8 && !disk_changed()) {
        // Each line holds at least its line end but the last: the text's
        // size is counted, a walk over every line, only when the changes
        // reach that.
        std::uint64_t whole = all_s ? all_s - 1 : 0;
        bool counted = false, small = true;
        // A change of just the lines the one before made (typing on one
        // line, second after second) takes that one's place.
        std::size_t last_at = 0;
        q_ui32 last_first = 0, last_cut = 0, last_put = 0;
        bool any = false;
        h.changes = hist.replay_since_saved(
                        [&](q_ui32 first, q_ui32 cut, const Q_str *from, q_ui32 put) {
                            if (!small) return;
                            if (any && first == last_first && cut == last_put) {
                                ops.resize(last_at);
                                cut = last_cut;
                            } else {
                                last_at = ops.size();
                            }
                            add_change(ops, first, cut, from, put);
                            any = true;
                            last_first = first;
                            last_cut = cut;
                            last_put = put;
                            if (ops.size() >= whole && !counted) {
                                whole = str_top.get_size();
                                counted = true;
                            }
                            small = ops.size() < whole;
                        },
                        s_tek, cur_line()) &&
                    small;
        h.base_page = disk_page;
    }
    auto write_at = [&](const std::string &at) {
        return !at.empty() && (h.changes ? write_journal_changes(at.c_str(), ops, h, durable)
                                         : write_journal(at.c_str(), str_top, writing(), h, durable));
    };
    std::string path = journal_place();
    bool ok = write_at(path);
    if (!ok && named && !other_editor) {
        // The file's directory cannot be written: the state directory.
        path = in_state_dir(h.file, journal_suffix);
        ok = write_at(path);
    }
    if (!ok) {
        if (!journal_warned)
            show_message("No recovery journal can be written: a kill would lose the unsaved changes");
        journal_warned = true;
        return false;
    }
    if (!journal_path.empty() && journal_path != path) remove_file(journal_path);
    journal_path = path;
    journal_edits = hist.edits();
    journal_synced = durable;
    if (durable) journal_synced_at = host().utc_millis();
    return true;
}

void T_win::sync_journal(std::int64_t now)
{
    sync_soon(journal_path);
    journal_synced = true;
    journal_synced_at = now;
}

void T_win::drop_journal()
{
    if (journal_path.empty()) return;
    remove_file(journal_path);
    journal_path.clear();
    journal_synced = true;
}

void T_win::journal_tick()
{
    if (!changed()) return drop_journal();
    const std::int64_t now = host().utc_millis();
    if (!journal_path.empty() && journal_edits == hist.edits()) {
        // Typing paused: the journal goes to the disk, for a power cut.
        if (!journal_synced) sync_journal(now);
        return;
    }
    // A large text's journal takes a while to write: it is written at
    // most a tenth of the time, so editing never waits on it for long.
    if (now < journal_next) return;
    // Each second's journal is left in the system's cache, which a kill
    // cannot undo; while typing goes on, it goes to the disk every few
    // seconds, on a thread of its own.
    if (write_journal_now(false) && now - journal_synced_at >= journal_sync_ms) sync_journal(now);
    journal_next = now + 10 * (host().utc_millis() - now);
}

void T_win::journal_after_command()
{
    if (!std::exchange(journal_due, false)) return;
    if (!changed()) return drop_journal();
    const std::int64_t now = host().utc_millis();
    if (now < journal_next) return;  // the timer writes it
    if (write_journal_now(false)) sync_journal(now);
    journal_next = now + 10 * (host().utc_millis() - now);
}

int T_win::ask_recovery(const char *what, const std::string &name)
{
    const Question q{" Recovery",
                     what,
                     name,
                     {{sc_r, " R-Recover"}, {sc_d, " D-Delete"}, {sc_esc, " Esc-Leave it"}}};
    asking = true;
    const int a = host().ask(q);
    asking = false;
    return a;
}

bool T_win::load_recovered(Key_pass &kp, const std::string &path, bool journal, const std::string &name,
                           const Journal_header &h)
{
    if (journal && h.changes) {
        // The file as the journal's Tamo had it, then the changes.
        if (file_id(name) != h.disk) {
            show_message("%s changed since: the changes kept for it no longer fit, left alone", name.c_str());
            return false;
        }
        flg_code = h.base_page;
        if (!load_file(kp, reinterpret_cast<q_pui8>(const_cast<char *>(name.c_str())), true)) return false;
        if (apply_journal_changes(path.c_str(), str_top, all_s)) return true;
        show_message("%s does not fit the file: left alone", path.c_str());
        load_file(kp, reinterpret_cast<q_pui8>(const_cast<char *>(name.c_str())), true);
        return false;
    }
    std::string from = path;
    if (journal) {
        from = path + ".text";
        if (!journal_text_to(path.c_str(), from.c_str())) {
            remove_file(from);
            show_message("%s cannot be read: left alone", path.c_str());
            return false;
        }
    }
    const bool loaded = load_file(kp, reinterpret_cast<q_pui8>(from.data()), true);
    if (journal) remove_file(from);
    return loaded;
}

void T_win::recover(Key_pass &kp, const std::string &path, bool journal, const std::string &name,
                    const File_id &was)
{
    Journal_header h;
    if (journal && read_journal(path.c_str(), h) != Journal_state::read) return;
    if (!load_recovered(kp, path, journal, name, h)) return;
    // The text as it was, changed; under another name when the file
    // changed since the journal's Tamo loaded or saved it; an unnamed
    // text (name empty) unnamed again.
    const File_id now = name.empty() ? File_id() : file_id(name);
    const bool same = !journal || now == was;
    const std::string as = same || name.empty() ? name : name + ".recovered";
    set_name(as.empty() ? s_non : reinterpret_cast<const q_ui8 *>(as.c_str()));
    named = !as.empty();
    disk = same ? now : file_id(as);
    if (journal && (h.changes || !h.utf8)) flg_code = h.page;  // what 8-bit bytes cannot tell
    hist.unsaved();
    reset_view(kp);
    // Ours is written before the one recovered from goes.
    if (write_journal_now(true) && path != journal_path) remove_file(path);
    if (same)
        show_message("%s recovered: not saved yet", reinterpret_cast<const char *>(name_label()));
    else
        show_message("%s recovered as %s: the file changed since, so it is not saved over", name.c_str(),
                     as.c_str());
}

void T_win::offer_recovery(Key_pass &kp)
{
    other_editor = false;
    if (!named) return;
    const std::string name = reinterpret_cast<const char *>(name_label());
    for (const std::string &j : {journal_name(name.c_str(), self.pid), in_state_dir(name, journal_suffix)}) {
        Journal_header h;
        const Journal_state st = j.empty() ? Journal_state::none : read_journal(j.c_str(), h);
        if (st == Journal_state::none) continue;
        if (st == Journal_state::damaged) {
            show_message("%s is damaged or of another version: left alone", j.c_str());
            continue;
        }
        if (h.writer == self) continue;  // this run's own
        if (is_running(h.writer)) {
            other_editor = true;
            show_message("%s is open in another Tamo", name.c_str());
            return;
        }
        const int a = ask_recovery("Unsaved changes to this file were kept by a Tamo that ended:", name);
        if (a == 0) return recover(kp, j, true, name, h.disk);
        if (a == 1) remove_file(j);
        return;
    }
    const std::string save = name + rescue_suffix;
    if (!file_id(save).exists) return;
    const int a = ask_recovery("An emergency save of this file was left by a Tamo that was killed:", name);
    if (a == 0) return recover(kp, save, false, name, File_id());
    if (a == 1) remove_file(save);
}

std::vector<std::string> T_win::unnamed_journals_left()
{
    std::vector<std::string> left;
    const char *dir = state_dir();
    if (!dir) return left;
    const std::string prefix = std::string(unnamed_base) + "-";
    std::error_code ec;
    for (const auto &e : std::filesystem::directory_iterator(dir, ec)) {
        const std::string leaf = e.path().filename().string(), path = e.path().string();
        if (leaf.rfind(prefix, 0) != 0 || leaf.size() < sizeof journal_suffix ||
            leaf.compare(leaf.size() - (sizeof journal_suffix - 1), std::string::npos, journal_suffix) != 0)
            continue;
        Journal_header h;
        if (read_journal(path.c_str(), h) == Journal_state::read && !is_running(h.writer)) left.push_back(path);
    }
    // Offered in the same order at every start.
    std::sort(left.begin(), left.end());
    return left;
}

bool T_win::offer_unnamed(const std::string &path)
{
    Edit_pass ep(*this);
    Key_pass kp;
    const int a = ask_recovery("Unsaved changes to an unnamed text were kept by a Tamo that ended:", "");
    if (a == 1) remove_file(path);
    if (a != 0) return false;
    recover(kp, path, true, "", File_id());
    closing(kp);
    return changed();
}
