/*
 * Asks a question with a row of answer buttons and returns the index of the one picked by key or
 * click. place() sizes the box from the wrapped text, and draw(), button() and click() work from
 * the area that run_modal then sets. The last answer serves as the cancelling one.
 */
#include "widgets/question_box.h"
#include <algorithm>
#include <utility>
#include <vector>
#include "platform/scan_codes.h"
#include "widgets/warning_box.h"

namespace {
const q_ui16 cell_w = 10, row_h = 18, caption_h = 20, button_h = 22, margin = 8;
}  // namespace

// run_modal can end without a key or click having set chosen, as when the window is destroyed; it
// then still names the last answer.
Question_box::Question_box(Question question) : q(std::move(question)), chosen(int(q.answers.size()) - 1) {}

q_ui16 Question_box::columns(q_ui16 w) const
{
    const q_ui16 most = q_ui16(std::max(12, (w * 7 / 8 - 2 * margin) / cell_w));
    // Lengths are in bytes. In a window 640 wide most is (560 - 16) / 10 = 54, so a text of 40
    // bytes with a shorter name gives 40 columns.
    const std::size_t want = std::max(q.text.size(), q.name.size());
    return q_ui16(std::min<std::size_t>(most, want));
}

Coord Question_box::place(q_ui16 w, q_ui16 h) const
{
    const q_ui16 n = columns(w);
    const q_ui16 rows = q_ui16(Warning_box::wrap(q.text, n).size() + Warning_box::wrap(q.name, n).size());
    const q_ui16 bw = q_ui16(n * cell_w + 2 * margin);
    const q_ui16 bh = q_ui16(caption_h + rows * row_h + button_h + 3 * margin);
    const q_ui16 x1 = w > bw ? (w - bw) / 2 : 0, y1 = h > bh ? (h - bh) / 2 : 0;
    return Coord(x1, y1, q_ui16(x1 + bw - 1), q_ui16(y1 + bh - 1));
}

Coord Question_box::button(int i) const
{
    const int inner = area.x2 - area.x1 + 1 - 2 * margin, gap = margin;
    // Widths are shared out evenly: 40 columns make a box 416 wide, so inner is 400 and three
    // buttons get (400 - 16) / 3 = 128 each. The inner max keeps a count of 0 from dividing by
    // zero.
    const int bw = std::max(1, (inner - (count() - 1) * gap) / std::max(1, count()));
    const int x1 = area.x1 + margin + i * (bw + gap);
    return Coord(q_ui16(x1), q_ui16(area.y2 - margin - button_h), q_ui16(x1 + bw - 1), q_ui16(area.y2 - margin));
}

void Question_box::draw()
{
    using namespace box_look;
    panel(area, face);
    label(Coord(area.x1 + 2, area.y1 + 2, area.x2 - 2, area.y1 + caption_h), title_face, title_ink,
          q.caption.c_str());
    // Gets back the column count place() used, so the text wraps into the number of rows the box
    // was sized for.
    const q_ui16 n = q_ui16((area.x2 - area.x1 + 1 - 2 * margin) / cell_w);
    q_ui16 y = q_ui16(area.y1 + caption_h + margin);
    const std::vector<std::string> asked = Warning_box::wrap(q.text, n), named = Warning_box::wrap(q.name, n);
    for (const std::string &l : asked) {
        cells(q_ui16(area.x1 + margin), y, l, n, ink);
        y = q_ui16(y + row_h);
    }
    for (const std::string &l : named) {  // the name stands out from the question
        cells(q_ui16(area.x1 + margin), y, l, n, title_ink);
        y = q_ui16(y + row_h);
    }
    for (int i = 0; i < count(); ++i) label(button(i), field_face, field_ink, q.answers[i].label.c_str());
}

bool Question_box::key(q_ui8 sc, bool)
{
    // Esc picks the last answer even when that answer has another key.
    for (int i = 0; i < count(); ++i)
        if (sc == q.answers[i].sc || (sc == sc_esc && i == count() - 1)) {
            chosen = i;
            return false;
        }
    return true;
}

bool Question_box::click(q_ui16 x, q_ui16 y)
{
    for (int i = 0; i < count(); ++i)
        if (button(i).in(x, y)) {
            chosen = i;
            return false;
        }
    return true;
}

int run_question_box(const Question &q, Q_wndproc proc)
{
    Question_box box(q);
    run_modal(box, proc);
    return box.answer();
}

Unsaved_answer run_unsaved_box(const char *name, Q_wndproc proc)
{
    const Question q{" Unsaved changes",
                     "The text has changes that are not saved:",
                     name ? name : "",
                     {{sc_s, " S-Save"}, {sc_d, " D-Discard"}, {sc_esc, " Esc-Cancel"}}};
    // Indexed by the answer's position, so the order must match the list in q, with cancel last.
    const Unsaved_answer answers[] = {Unsaved_answer::save, Unsaved_answer::discard, Unsaved_answer::cancel};
    return answers[run_question_box(q, proc)];
}
