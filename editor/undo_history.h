// The undo history of one text. A step is what one key or command changed:
// a list of records, each a range of lines of the text's line list. Undo
// and redo swap the lines a record holds with the lines now in its place,
// so deleted lines move into the history and back without a copy. A
// code-page conversion keeps its table, an inverse, and the few characters
// the inverse cannot give back (those the table merges with others).
//
// The text window records every change of the text here, in one of three
// ways, and the changes between entry() and close() form one step:
//   keep(first, n)   before changing lines first..first+n-1 in place (copies
//                    them); now(m) afterwards when they have become m lines
//   inserted(first, n) after inserting n lines that now start at first
//   take(first, n)   deletes lines first..first+n-1 into the history
//   recode(...)      converts characters through a table (done here)
//   form(line)       the file's form changed (UTF-8 or 8-bit), no line did
#pragma once
#include <array>
#include <cstddef>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "editor/file_form.h"
#include "editor/line_store.h"

// What a step puts back with the text: the view and the cursor in it, the
// line count, the block marks, the code page and the file's form. The page
// and the form go back with every step: the bytes of a step are only the
// text it was made in when read in its page and form.
struct Edit_state {
    q_ui32 n_est = 0, all_s = 0;
    q_ui16 n_left = 0;
    q_si16 k_x = 0, k_y = 0;
    q_ui8 flg_blk = 0, flg_blk_type = 0, flg_code = 0;
    q_ui32 blk_s1 = 0, blk_s2 = 0;
    q_ui16 blk_c1 = 0, blk_c2 = 0;
    File_form form;  // how the file is written (UTF-8 or 8-bit, kept as bytes)
};

// The state an undo or redo reached, and what it changed.
struct Undo_result {
    Edit_state state;
    bool one_line = false;  // only line `line` changed, in place
    q_ui32 line = 0;
    q_ui32 from = 0, to = 0;  // the lines the step changed lie between these
};

// Characters of columns c1..c2 (every column when cols is false) of a
// range of lines, mapped through a 256-entry table.
struct Recode_range {
    q_ui32 first = 1, n = 0;
    bool cols = false;
    q_ui16 c1 = 0, c2 = 0;
};

class Undo_history {
public:
    static constexpr q_ui32 steps_default = 1000;
    static constexpr std::size_t bytes_default = std::size_t(256) << 20;

    explicit Undo_history(Q_str &text);
    ~Undo_history();
    Undo_history(const Undo_history &) = delete;
    Undo_history &operator=(const Undo_history &) = delete;
    // Two texts trade their histories; each history stays bound to its own
    // list head, which trades its lines along (T_win::take_text).
    void trade(Undo_history &o);

    // A key or command begins: s is what a step it makes restores on undo.
    void entry(const Edit_state &s);
    // It ended in state s; the step (if any) is complete.
    void close(const Edit_state &s);

    // at, where the caller has it, is the node of line first: it spares a
    // walk from the top of the text (keys on the cursor's line).
    // keep and take refuse (false, 0 lines) when the change is too large
    // for any history and the user, asked, said no: the change is not made.
    bool keep(q_ui32 first, q_ui32 n, Q_str *at = nullptr);
    // keep(ln, 1, s) for the one line ln at node s, but the history takes
    // the node itself and the text gets the copy in its place: s becomes
    // the node to change. A loaded line moves out of its block into a
    // buffer of its own at its first change anyway, so what the history
    // holds then costs no memory of its own.
    bool keep_line(q_ui32 ln, Q_str *&s);
    void now(q_ui32 n);
    void inserted(q_ui32 first, q_ui32 n);                     // after n new lines came to stand at first
    q_ui32 take(q_ui32 first, q_ui32 n, Q_str *at = nullptr);  // the lines deleted
    void recode(const Recode_range &r, const std::array<q_ui8, 256> &table);
    // The next save writes another form: a step with no lines, placed at
    // line (the cursor's) for the view.
    void form(q_ui32 line);
    // A typed character, an erase or a word erase inside line ln: keeps
    // the line, unless it continues the run of the same kind that made the
    // last step.
    enum : q_ui8 { run_typing = 1, run_erase = 2, run_word_erase = 3 };
    void keep_run(q_ui8 kind, q_ui32 ln, Q_str *at);
    void end_run();  // the next keep_run starts a new step

    // Asked before a change too large for any history goes on without one:
    // 1 go on, 0 refuse, -1 no question can be put (it goes on, and the
    // warning says so afterwards).
    std::function<int()> ask_unrecorded;
    bool refused() const { return refused_; }  // this command's change was refused

    // The changes from the saved state to now, in order, as ranges of lines:
    // op(first, cut, from, put) says that the cut lines at line first
    // became the put lines that now start at node from. False, and no op,
    // when the saved state is gone from the history or lies ahead of it.
    // The text is the same afterwards. near, where given, is the node of
    // line near_line, from which the lines are found (the cursor's: the
    // changes are mostly around it).
    bool replay_since_saved(const std::function<void(q_ui32, q_ui32, const Q_str *, q_ui32)> &op,
                            Q_str *near = nullptr, q_ui32 near_line = 0);

    bool undo(Undo_result &r);  // false when there is nothing to undo
    bool redo(Undo_result &r);

    void clear();                                // a new text: no history, and unchanged
    void saved();                                // the text as it is now is in its file
    void unsaved() { saved_id = 0; }             // the text as it is now is in no file (recovered); no id is 0
    q_ui32 edits() const { return edit_count; }  // grows with every change of the text, undo and redo too
    // Lines the command since entry() changed, once for each change (a
    // replace all counts every match), undo and redo too; a new form
    // counts as every line.
    q_ui32 command_lines() const { return lines_changed; }
    bool changed() const;  // the text differs from the one loaded or saved last

    // Bounds: the oldest steps go when either is passed. 0 steps switches
    // recording off (a benchmark's baseline).
    void set_bounds(q_ui32 steps, std::size_t bytes);
    std::size_t bytes() const { return total; }
    q_ui32 undo_steps() const { return q_ui32(pos); }
    q_ui32 redo_steps() const { return q_ui32(steps.size() - pos); }

    // The history's own invariants against the text it is bound to: every
    // record's range inside the text it would apply to, each chain's count
    // and bytes as recorded, the byte total their sum, step ids increasing.
    // Empty when all hold, else what broke first (for tests and fuzzers: an
    // edit that forgot its record shows here before an undo goes wrong).
    std::string check(const Q_str &text) const;

private:
    struct Free_chain {
        void operator()(Q_str *p) const { Q_str::free_chain(p); }
    };
    struct Codes {
        std::array<q_ui8, 256> table, inverse;
        Recode_range range;
        // Characters the inverse gets wrong, by line of the range and column.
        struct Odd {
            q_ui32 line;
            q_ui16 col;
            q_ui16 was;
        };
        std::vector<Odd> odd;
        bool undone = false;
    };
    struct Record {
        q_ui32 first = 0;                          // first line of the range
        q_ui32 n = 0;                              // lines of the range in the text now
        std::unique_ptr<Q_str, Free_chain> lines;  // the lines it puts back
        Q_str *last = nullptr;
        q_ui32 count = 0;  // lines in that chain
        std::size_t bytes = 0;
        std::unique_ptr<Codes> codes;  // a conversion instead of lines
    };
    struct Step {
        q_ui32 id = 0;
        Edit_state before, after;
        std::vector<Record> records;
    };

    bool recording();              // a step is open or opened now; false when off or lost
    bool fits(std::size_t bytes);  // the open step may grow by bytes; else asks, loses or refuses
    void lose(const char *why);    // the change goes on without history
    // Where the records of one step are applied: the line above the last
    // one's first, from which the next is found by a short walk (a step
    // of a replace all holds a record for each changed line).
    struct Walk {
        Q_str *at = nullptr;
        q_ui32 line = 0;
    };
    void apply(Record &r, Walk &w);  // swaps the record with the text
    Q_str *above(q_ui32 first, Walk &w);
    void trim();  // drops the oldest steps past the bounds
    Q_str *above(q_ui32 first);
    static std::size_t line_bytes(const Q_str *s);

    Undo_history(Undo_history &&) = default;
    Undo_history &operator=(Undo_history &&) = default;
    Q_str *text;
    std::deque<Step> steps;
    std::size_t pos = 0;    // steps done; the rest can be redone
    std::size_t total = 0;  // bytes of lines held
    q_ui32 steps_max = steps_default;
    std::size_t bytes_max = bytes_default;
    Edit_state pending;          // the state at the last entry()
    bool open = false;           // steps[pos - 1] takes the records
    bool lost = false;           // this command went on without history
    bool refused_ = false;       // this command's change was refused
    std::size_t step_bytes = 0;  // bytes held by the open step
    q_ui32 edit_count = 0;
    q_ui32 lines_changed = 0;  // command_lines()
    void count_lines(q_ui32 n) { lines_changed = n > ~0u - lines_changed ? ~0u : lines_changed + n; }
    void count_record(const Record &r);  // the lines an undo or redo of r changes
    q_ui32 merged = 0;                   // lines the last keep left to the record covering them
    q_ui8 run_kind = 0;
    q_ui32 run_line = 0;
    q_ui32 next_id = 0;
    q_ui32 base_id = 0;   // the state before the oldest step
    q_ui32 saved_id = 0;  // the state last loaded or saved
};
