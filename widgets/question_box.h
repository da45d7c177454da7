// A question with a few answers over the main window: each answer is
// chosen by its key or a click on its button, and Esc gives the last one.
// The question before unsaved changes would be lost is one of them: S or
// " S-Save" saves, D or " D-Discard" drops them, Esc or " Esc-Cancel"
// keeps everything as it was.
#pragma once
#include <string>
#include "platform/host.h"
#include "widgets/modal_box.h"

class Question_box : public Modal_box {
public:
    explicit Question_box(Question q);
    Coord place(q_ui16 w, q_ui16 h) const override;
    void draw() override;
    bool key(q_ui8 sc, bool shift) override;
    bool click(q_ui16 x, q_ui16 y) override;
    int answer() const { return chosen; }  // the last one until one is given

private:
    q_ui16 columns(q_ui16 w) const;
    Coord button(int i) const;
    int count() const { return int(q.answers.size()); }
    Question q;
    int chosen;
};

// Asks over the main window until one of the answers is chosen.
int run_question_box(const Question &q, Q_wndproc proc);
Unsaved_answer run_unsaved_box(const char *name, Q_wndproc proc);
