// Recording, undo and redo of the text's changes, and the history's bounds.
#include "editor/undo_history.h"
#include <algorithm>
#include <cstdint>
#include <utility>
#include "platform/call_trace.h"
#include "platform/message_line.h"

namespace {
const char no_undo[] = "This change cannot be undone";

// Maps the characters of r's columns, r.n lines from s on, through t, and
// calls odd(line, col, was) for each character that back does not give back.
// A character above 255 maps by its low byte, as the code-page keys convert.
template <class Odd>
void map_lines(Q_str *s, const Recode_range &r, const std::array<q_ui8, 256> &t,
               const std::array<q_ui8, 256> &back, Odd odd)
{
    // The walk stops at the bottom sentinel, so a range longer than the text maps just the lines
    // that exist.
    for (q_ui32 i = 0; i < r.n && s && !s->is_bottom(); ++i, s = s->down) {
        q_ui16 len = s->len;
        q_ui16 from = r.cols ? std::min(r.c1, len) : 0;
        // c2 is the last column of the block, itself included; the sum is made in 32 bits so that
        // a c2 of 65535 does not wrap to 0. On a line of 5 characters, columns 3 to 9 give from 3
        // and to 5; on a line of 2, both are 2 and nothing is mapped.
        q_ui16 to = r.cols ? q_ui16(std::min<q_ui32>(r.c2 + 1u, len)) : len;
        for (q_ui16 j = from; j < to; ++j) {
            Q_char &c = s->buf()[j];
            q_ui8 v = t[c.c[1]];
            // Asked before c is overwritten: odd must get the character as it was. A set high byte
            // counts too, since mapping by the low byte drops it.
            if (c.c[0] || back[v] != c.c[1]) odd(i, j, q_ui16(c));
            c = Q_char(v);
        }
    }
}
}  // namespace

Undo_history::Undo_history(Q_str &t) : text(&t) {}

// Exchanges the recorded steps of two histories but leaves each bound to its own list head.
// T_win::take_text trades the lines between the heads, so the steps must follow the lines while
// the head pointers stay.
void Undo_history::trade(Undo_history &o)
{
    Q_str *mine = text, *theirs = o.text;
    Undo_history was(std::move(o));
    o = std::move(*this);
    *this = std::move(was);
    text = mine;
    o.text = theirs;
}

Undo_history::~Undo_history() = default;

// What a line costs against bytes_max: its node and two bytes for each character in use, so 10
// characters count sizeof(Q_str) + 20. Each place that measures a record must use this same sum,
// or total drifts and check() reports it.
std::size_t Undo_history::line_bytes(const Q_str *s) { return sizeof(Q_str) + 2u * s->len; }

Q_str *Undo_history::above(q_ui32 first) { return text->seek_str(q_si32(first) - 1, 0); }

Q_str *Undo_history::above(q_ui32 first, Walk &w)
{
    // The lines above the records applied so far kept their places.
    w.at = w.at ? w.at->seek_str(q_si32(first - 1) - q_si32(w.line), 1) : above(first);
    w.line = first - 1;
    return w.at;
}

// Begins a command: holds the state from before it, without making a step yet. recording() makes
// one at the first change, so a command that changes nothing leaves the undone steps available to
// redo.
void Undo_history::entry(const Edit_state &s)
{
    pending = s;
    refused_ = false;
    lines_changed = 0;
}

// Ends a command: the open step gets its state after, and a step left without records is taken off
// again, since undo would have nothing to apply. describe() counts on this when it reads the first
// record.
void Undo_history::close(const Edit_state &s)
{
    if (open) {
        Step &st = steps[pos - 1];
        st.after = s;
        open = false;
        if (st.records.empty()) {
            steps.pop_back();
            --pos;
        }
        trim();
    }
    // A loss covers the rest of its command only; the next one records again.
    lost = false;
}

// Called for each change about to be recorded. Returns true with a step open at steps[pos - 1],
// making it if need be; false means the change goes ahead unrecorded.
bool Undo_history::recording()
{
    ++edit_count;
    if (lost) return false;
    if (steps_max == 0) {
        base_id = ++next_id;  // off: every change leaves the saved state
        return false;
    }
    if (open) return true;
    // A new change ends the redo branch. If the saved state was in it, changed() stays true from
    // here, because ids are not used twice.
    while (steps.size() > pos) {
        for (const Record &r : steps.back().records) total -= r.bytes;
        steps.pop_back();
    }
    Step &st = steps.emplace_back();
    step_bytes = 0;
    st.id = ++next_id;
    // The state from the command's start, not from this moment: the cursor may have moved since
    // entry().
    st.before = st.after = pending;
    ++pos;
    open = true;
    return true;
}

// Tells whether the open step may grow by so many bytes. It looks at this step alone; older steps
// that no longer fit beside it go in trim(). On false the caller must look at refused_: set, the
// change must not be made; clear, the history was dropped and the change goes on without undo.
bool Undo_history::fits(std::size_t bytes)
{
    if (step_bytes + bytes <= bytes_max) return true;
    // Too large for any history, this step alone: asked first, never lost
    // without a word.
    const int a = ask_unrecorded ? ask_unrecorded() : -1;
    if (a == 0) {
        refused_ = true;
        return false;
    }
    // A negative answer, or nobody to ask, shows the message; a positive one means the user has
    // agreed, so nothing more is said.
    lose(a < 0 ? no_undo : nullptr);
    return false;
}

void Undo_history::lose(const char *why)
{
    if (why) show_message("%s", why);
    steps.clear();
    pos = 0;
    total = 0;
    open = false;
    lost = true;
    run_kind = 0;
    // A fresh id that saved_id cannot equal: with the steps gone, the text counts as changed until
    // it is saved.
    base_id = ++next_id;
}

// Copies n lines before they are changed in place. False means the change was refused and must not
// be made; true comes back also when nothing could be recorded. If the change alters the number of
// lines, now() must follow with the new count.
bool Undo_history::keep(q_ui32 first, q_ui32 n, Q_str *at)
{
    Call_trace tr("void Undo_history::keep(q_ui32 first,q_ui32 n,Q_str *at)");
    run_kind = 0;
    merged = 0;
    if (refused_) return false;
    count_lines(n);
    if (n == 0 || !recording()) return true;
    // Lines the step's last record already covers are kept once: its undo
    // gives them back whatever changed in them since (a replace all makes
    // a change for every match on a line).
    std::vector<Record> &rs = steps[pos - 1].records;
    if (!rs.empty() && !rs.back().codes && rs.back().n && first >= rs.back().first &&
        first + n <= rs.back().first + rs.back().n) {
        merged = n;
        return true;
    }
    Q_str *s = at ? at : above(first)->down;
    std::size_t bytes = 0;
    q_ui32 count = 0;
    for (Q_str *p = s; count < n && p && !p->is_bottom(); p = p->down, ++count) bytes += line_bytes(p);
    if (!fits(bytes)) return !refused_;
    Record r;
    r.first = first;
    for (q_ui32 i = 0; i < count; ++i, s = s->down) {
        Q_str *c = s->clone();
        if (!c) {
            lose("No memory to undo");
            return true;
        }
        if (r.last) {
            r.last->down = c;
            c->up = r.last;
        } else {
            r.lines.reset(c);
        }
        r.last = c;
    }
    // n is how many lines the record's place has in the text, count how many the record holds;
    // apply() exchanges the two.
    r.n = r.count = count;
    r.bytes = bytes;
    total += bytes;
    step_bytes += bytes;
    steps[pos - 1].records.push_back(std::move(r));
    return true;
}

// Keeps one line by putting the copy into the text and the original into the record. s is moved on
// to the copy, so the caller must go on with s and not with an older pointer to the line. When no
// new record was made (merged, lost, recording off), s stays in the text.
bool Undo_history::keep_line(q_ui32 ln, Q_str *&s)
{
    const std::size_t had = open ? steps[pos - 1].records.size() : 0;
    if (!keep(ln, 1, s)) return false;
    if (!open || lost || merged || steps[pos - 1].records.size() != had + 1) return true;
    Record &r = steps[pos - 1].records.back();
    Q_str *copy = r.lines.release(), *above = s->up, *first = nullptr, *last = nullptr;
    above->cut_below(1, first, last);
    above->link_chain(copy, copy);
    r.lines.reset(s);
    r.last = s;
    s = copy;
    return true;
}

// Tells the last record how many lines now stand where the kept ones were. For a merged keep only
// the merged part is exchanged: a record with n 3, of which 2 lines were kept again and became 1,
// ends with 3 - 2 + 1 = 2.
void Undo_history::now(q_ui32 n)
{
    if (!open || lost) return;
    std::vector<Record> &rs = steps[pos - 1].records;
    if (rs.empty() || rs.back().codes) return;
    rs.back().n = merged ? rs.back().n - merged + n : n;
    merged = 0;
    // Nothing held and nothing in the text: left in, it would pass for a form's record.
    if (rs.back().n == 0 && rs.back().count == 0) rs.pop_back();
}

// New lines need no copy: the record holds none, and its undo cuts n lines out and keeps them for
// redo.
void Undo_history::inserted(q_ui32 first, q_ui32 n)
{
    run_kind = 0;
    count_lines(n);
    if (n == 0 || !recording()) return;
    Record r;
    r.first = first;
    r.n = n;
    steps[pos - 1].records.push_back(std::move(r));
}

// Deletes up to n lines and returns how many went. The lines cut are moved into the record, not
// copied. Zero with refused_ set means that the text was not touched.
q_ui32 Undo_history::take(q_ui32 first, q_ui32 n, Q_str *at)
{
    Call_trace tr("q_ui32 Undo_history::take(q_ui32 first,q_ui32 n,Q_str *at)");
    run_kind = 0;
    Q_str *f = nullptr, *l = nullptr;
    if (refused_) return 0;
    Q_str *a = at ? at->up : above(first);
    if (recording()) {
        // Measured before the cut, which a refusal must not make.
        std::size_t bytes = 0;
        q_ui32 i = 0;
        for (Q_str *s = a->down; i < n && s && !s->is_bottom(); s = s->down, ++i) bytes += line_bytes(s);
        if (i && !fits(bytes) && refused_) return 0;
    }
    q_ui32 count = a->cut_below(n, f, l);
    // Owns the lines from here on, so they are freed on return if no record takes them.
    std::unique_ptr<Q_str, Free_chain> chain(f);
    count_lines(count);
    // Asked again because fits() may have dropped the history since; then lost makes this false.
    if (!count || !recording()) return count;
    std::size_t bytes = 0;
    for (Q_str *s = f; s; s = s->down) bytes += line_bytes(s);
    Record r;
    r.first = first;
    r.lines = std::move(chain);
    r.last = l;
    r.count = count;
    r.bytes = bytes;
    total += bytes;
    step_bytes += bytes;
    steps[pos - 1].records.push_back(std::move(r));
    return count;
}

// Maps characters through a table and records the inverse instead of the lines. If the table sends
// both 65 and 97 to 97, the inverse of 97 is 65, and each 97 that stood in the text is kept as an
// odd one with its line and column.
void Undo_history::recode(const Recode_range &range, const std::array<q_ui8, 256> &table)
{
    Call_trace tr("void Undo_history::recode(const Recode_range &range,const q_ui8 *table)");
    run_kind = 0;
    count_lines(range.n);
    auto codes = std::make_unique<Codes>();
    codes->table = table;
    codes->range = range;
    // The inverse gives each character its first source; the sources the
    // table merges into it are kept one by one.
    std::array<bool, 256> hit{};
    for (int v = 0; v < 256; ++v)
        if (!hit[table[v]]) {
            hit[table[v]] = true;
            codes->inverse[table[v]] = q_ui8(v);
        }
    bool rec = recording(), too_big = false;
    std::vector<Codes::Odd> &odd = codes->odd;
    const std::size_t odd_max = bytes_max / sizeof(Codes::Odd);
    map_lines(above(range.first)->down, range, table, codes->inverse, [&](q_ui32 line, q_ui16 col, q_ui16 was) {
        // The mapping itself runs to the end in either case; only the collecting stops.
        if (!rec || too_big) return;
        too_big = odd.size() >= odd_max;
        if (too_big)
            std::vector<Codes::Odd>().swap(odd);
        else
            odd.push_back({line, col, was});
    });
    if (!rec) return;
    if (too_big) return lose(no_undo);
    odd.shrink_to_fit();
    std::size_t bytes = sizeof(Codes) + odd.size() * sizeof(Codes::Odd);
    Record r;
    r.first = range.first;
    r.bytes = bytes;
    total += bytes;
    step_bytes += bytes;
    r.codes = std::move(codes);
    steps[pos - 1].records.push_back(std::move(r));
}

// Records a change of form that touches no line. The empty record keeps close() from dropping the
// step; undo and redo bring the form back through the step's states.
void Undo_history::form(q_ui32 line)
{
    run_kind = 0;
    count_lines(~0u);
    if (!recording()) return;
    Record r;
    r.first = line;
    steps[pos - 1].records.push_back(std::move(r));
}

void Undo_history::keep_run(q_ui8 kind, q_ui32 ln, Q_str *at)
{
    if (kind && kind == run_kind && ln == run_line && pos && pos == steps.size() && !lost) {
        open = true;  // the run's step takes this change too
        ++edit_count;
        // Counted anew, because fits() measures the whole step and this one was closed in between.
        step_bytes = 0;
        for (const Record &r : steps.back().records) step_bytes += r.bytes;
        return;
    }
    keep(ln, 1, at);
    if (open) {
        // Set after keep(), which clears run_kind.
        run_kind = kind;
        run_line = ln;
    }
}

void Undo_history::end_run() { run_kind = 0; }

// Exchanges what the record holds with what the text has in its place, so the same call serves
// undo and redo. For a line split in two (n 2, count 1), undo cuts two lines and links one,
// leaving n 1 and count 2 for the redo.
void Undo_history::apply(Record &r, Walk &w)
{
    if (r.codes) {
        Codes &c = *r.codes;
        Q_str *s = above(r.first, w)->down;
        auto none = [](q_ui32, q_ui16, q_ui16) {};
        c.undone = !c.undone;
        if (!c.undone) return map_lines(s, c.range, c.table, c.table, none);
        map_lines(s, c.range, c.inverse, c.inverse, none);
        // The odd characters were collected from the top down, so one walk downwards reaches them
        // all.
        q_ui32 at = 0;
        for (const Codes::Odd &o : c.odd) {
            for (; at < o.line; ++at) s = s->down;
            s->buf()[o.col] = Q_char(o.was);
        }
        return;
    }
    if (r.n == 0 && r.count == 0) return;  // a form's record: the state holds it
    Q_str *a = above(r.first, w), *f = nullptr, *l = nullptr;
    q_ui32 count = a->cut_below(r.n, f, l);
    std::size_t bytes = 0;
    for (Q_str *s = f; s; s = s->down) bytes += line_bytes(s);
    a->link_chain(r.lines.release(), r.last);
    // An exchange changes the record's size: undoing an insertion, for one, brings the inserted
    // lines into it.
    total = total - r.bytes + bytes;
    r.n = r.count;
    r.lines.reset(f);
    r.last = l;
    r.count = count;
    r.bytes = bytes;
}

namespace {
// What the step st did, going to state to from state from.
template <class Step> void describe(Undo_result &res, const Step &st, const Edit_state &to)
{
    res.state = to;
    const auto &r0 = st.records.front();
    res.one_line = st.records.size() == 1 && !r0.codes && r0.n == 1 && r0.count == 1;
    res.line = res.from = res.to = r0.first;
    // Runs after the records were applied, so n is the number of lines now in the text; a place
    // left without lines counts as its first line.
    for (const auto &r : st.records) {
        q_ui32 n = r.codes ? r.codes->range.n : r.n;
        res.from = std::min(res.from, r.first);
        res.to = std::max(res.to, r.first + (n ? n - 1 : 0));
    }
}
}  // namespace

void Undo_history::count_record(const Record &r)
{
    const bool form_only = !r.codes && r.n == 0 && r.count == 0;
    count_lines(form_only ? ~0u : r.codes ? r.codes->range.n : std::max(r.n, r.count));
}

// Takes back the last step done, its records from last to first, since each one's line numbers
// hold in the text as that change left it. False while a step is open or when none is left.
bool Undo_history::undo(Undo_result &res)
{
    Call_trace tr("bool Undo_history::undo(Undo_result &res)");
    run_kind = 0;
    if (open || pos == 0) return false;
    Step &st = steps[pos - 1];
    ++edit_count;
    Walk w;
    for (auto r = st.records.rbegin(); r != st.records.rend(); ++r) {
        count_record(*r);
        apply(*r, w);
    }
    --pos;
    describe(res, st, st.before);
    return true;
}

bool Undo_history::redo(Undo_result &res)
{
    Call_trace tr("bool Undo_history::redo(Undo_result &res)");
    run_kind = 0;
    if (open || pos == steps.size()) return false;
    Step &st = steps[pos];
    ++edit_count;
    Walk w;
    for (Record &r : st.records) {
        count_record(r);
        apply(r, w);
    }
    ++pos;
    describe(res, st, st.after);
    return true;
}

// Tells op each change since the save, in order: first line, lines replaced, the new lines and
// their number. The text is really taken back and brought forward, and ends with the same line
// nodes, so edit_count does not move. False if the saved state is not among the done steps, as
// after undoing past it or trimming it away.
bool Undo_history::replay_since_saved(const std::function<void(q_ui32, q_ui32, const Q_str *, q_ui32)> &op,
                                      Q_str *near, q_ui32 near_line)
{
    if (open) return false;
    std::size_t from = pos + 1;
    for (std::size_t i = 0; i <= pos && from > pos; ++i)
        if ((i ? steps[i - 1].id : base_id) == saved_id) from = i;
    if (from > pos) return false;
    // Back to the saved text, then forward again, telling each record.
    // One walk serves every step: the line above a record applied stays
    // where it was, so the next step's lines (typing: the same line) are
    // found from it, not from the top.
    const std::size_t now = pos;
    // near must be line near_line of the text as it stands; null starts the walk from the head.
    Walk w{near, near_line};
    for (std::size_t i = now; i > from; --i)
        for (auto r = steps[i - 1].records.rbegin(); r != steps[i - 1].records.rend(); ++r) apply(*r, w);
    for (std::size_t i = from; i < now; ++i) {
        for (Record &r : steps[i].records) {
            if (!r.codes && r.n == 0 && r.count == 0) continue;  // a form's: no line
            // Read before apply(), which exchanges n and count.
            const q_ui32 cut = r.codes ? r.codes->range.n : r.n;
            apply(r, w);
            op(r.first, cut, w.at->down, r.codes ? r.codes->range.n : r.n);
        }
    }
    return true;
}

// Drops the oldest steps over either bound, but not the last one done, even if that alone is too
// large.
void Undo_history::trim()
{
    while (pos > 1 && (steps.size() > steps_max || total > bytes_max)) {
        for (const Record &r : steps.front().records) total -= r.bytes;
        // The state after the dropped step is now the oldest that undo reaches. Taking over its id
        // keeps changed() right if the text was saved just there.
        base_id = steps.front().id;
        steps.pop_front();
        --pos;
    }
}

void Undo_history::clear()
{
    steps.clear();
    pos = 0;
    total = 0;
    open = lost = false;
    run_kind = 0;
    base_id = saved_id = ++next_id;
}

void Undo_history::saved()
{
    // A change joining the saved step would keep its id, and changed() would go on saying false.
    run_kind = 0;
    saved_id = pos ? steps[pos - 1].id : base_id;
}

// Compares ids, not text: undoing back to the saved step makes the text unchanged again, while
// typing the same characters back does not.
bool Undo_history::changed() const { return (pos ? steps[pos - 1].id : base_id) != saved_id; }

void Undo_history::set_bounds(q_ui32 n, std::size_t b)
{
    steps_max = n;
    bytes_max = b;
    if (n == 0) {
        // Dropping the steps must not alter the answer of changed(), so an unchanged text takes
        // its saved id along to the new base.
        bool was = changed();
        steps.clear();
        pos = 0;
        total = 0;
        base_id = ++next_id;
        if (!was) saved_id = base_id;
    } else {
        trim();
    }
}

// Tests the history against the text and returns the first fault found, or an empty string. It
// only counts lines and applies nothing; call it between commands, as an open step is itself
// reported.
std::string Undo_history::check(const Q_str &t) const
{
    if (&t != text) return "bound to another text";
    if (pos > steps.size()) return "more steps done than held";
    if (open) return "a step left open";
    std::size_t sum = 0;
    q_ui32 id = base_id;
    for (const Step &st : steps) {
        if (st.id <= id) return "step ids not increasing at " + std::to_string(st.id);
        id = st.id;
        for (const Record &r : st.records) {
            sum += r.bytes;
            if (r.codes) continue;
            q_ui32 count = 0;
            std::size_t bytes = 0;
            const Q_str *last = nullptr;
            for (const Q_str *s = r.lines.get(); s; last = s, s = s->down, ++count) bytes += line_bytes(s);
            if (count != r.count || last != r.last || bytes != r.bytes)
                return "a record of step " + std::to_string(st.id) + " miscounts its lines";
        }
    }
    if (sum != total) return "byte total " + std::to_string(total) + ", records hold " + std::to_string(sum);
    q_ui32 lines = 0;
    for (const Q_str *s = text->down; s && !s->is_bottom(); s = s->down) ++lines;
    // Each record's range in the text as it stands when the record applies:
    // the done steps backwards from now, the undone ones forwards.
    auto fits = [](const Record &r, q_ui32 &n) {
        q_ui32 first = r.codes ? r.codes->range.first : r.first;
        q_ui32 len = r.codes ? r.codes->range.n : r.n;
        if (!r.codes && r.n == 0 && r.count == 0) return true;  // a form's record: no lines
        // Summed in 64 bits, so that a huge count cannot wrap round and pass.
        if (first == 0 || first - 1 + std::uint64_t(len) > n) return false;
        // The line count after the exchange: 10 lines and a record with n 2 and count 1 leave 9.
        if (!r.codes) n = n - r.n + r.count;
        return true;
    };
    // A step also knows the line counts before and after it: a change that
    // forgot its record, or recorded a wrong count, breaks the chain.
    auto off = [](const Step &st, const char *why) { return "step " + std::to_string(st.id) + ": " + why; };
    q_ui32 n = lines;
    for (std::size_t i = pos; i-- > 0;) {
        const Step &st = steps[i];
        if (n != st.after.all_s) return off(st, "the text has other lines than after it");
        for (auto r = st.records.rbegin(); r != st.records.rend(); ++r)
            if (!fits(*r, n)) return off(st, "a record lies outside the text");
        if (n != st.before.all_s) return off(st, "its undo gives other lines than before it");
    }
    n = lines;
    for (std::size_t i = pos; i < steps.size(); ++i) {
        const Step &st = steps[i];
        if (n != st.before.all_s) return off(st, "the text has other lines than before it");
        for (const Record &r : st.records)
            if (!fits(r, n)) return off(st, "a record lies outside the text");
        if (n != st.after.all_s) return off(st, "its redo gives other lines than after it");
    }
    return {};
}
