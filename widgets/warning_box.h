// The warning box: a caption, the text broken into lines, and OK. Enter,
// Esc or a click dismisses it.
#pragma once
#include <string>
#include <vector>
#include "widgets/modal_box.h"

class Warning_box : public Modal_box {
public:
    Warning_box(std::string text, std::string caption);
    Coord place(q_ui16 w, q_ui16 h) const override;
    void draw() override;
    bool key(q_ui8 sc, bool shift) override;
    bool click(q_ui16 x, q_ui16 y) override;

    // The text cut into lines of at most n characters, at blanks and
    // backslashes where it can.
    static std::vector<std::string> wrap(const std::string &text, std::size_t n);

private:
    q_ui16 columns(q_ui16 w) const;
    std::string text, caption;
};

// Shows the box over the main window until it is dismissed.
void show_warning_box(const char *text, const char *caption, Q_wndproc proc);
