// The question before unsaved changes would be lost (closing the window,
// loading over the text): S or " S-Save" saves, D or " D-Discard" drops
// them, Esc or " Esc-Cancel" keeps everything as it was.
#pragma once
#include <string>
#include "platform/host.h"
#include "widgets/modal_box.h"

class Unsaved_box : public Modal_box {
public:
    explicit Unsaved_box(std::string name);
    Coord place(q_ui16 w, q_ui16 h) const override;
    void draw() override;
    bool key(q_ui8 sc, bool shift) override;
    bool click(q_ui16 x, q_ui16 y) override;
    Unsaved_answer answer() const { return chosen; }  // cancel until one is given

private:
    q_ui16 columns(q_ui16 w) const;
    Coord button(int i) const;  // 0 save, 1 discard, 2 cancel
    std::string name;
    Unsaved_answer chosen = Unsaved_answer::cancel;
};

// Asks over the main window until one of the three is chosen.
Unsaved_answer run_unsaved_box(const char *name, Q_wndproc proc);
