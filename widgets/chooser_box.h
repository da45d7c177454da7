// The common body of the file-name and print dialogs: a title, an
// information line, a list with a highlighted row, a second information
// line, an editable name field, a note line, and OK and Cancel.
// Keys: Up/Down/PgUp/PgDn/Home/End move in the list, Enter or OK accepts,
// Esc or Cancel cancels, Backspace edits the field, other keys type into it.
// A marked field goes whole at the first typed character or Backspace;
// Left, Right, Home, End or a click on the field keep it for editing.
// A click selects a row; a click on the selected row accepts it.
#pragma once
#include <string>
#include <vector>
#include "widgets/modal_box.h"

class Chooser_box : public Modal_box {
public:
    Coord place(q_ui16 w, q_ui16 h) const override;
    void draw() override;
    bool key(q_ui8 sc, bool shift) override;
    bool takes_text() const override { return !asking; }
    bool text(char32_t u, q_ui8 sc, bool shift) override;
    bool click(q_ui16 x, q_ui16 y) override;
    bool accepted() const { return done; }

protected:
    explicit Chooser_box(std::string title_text);

    // Enter or OK. from_list: the user last moved in the list rather than
    // typed. Returns false once the box is finished (see finish).
    virtual bool enter(bool from_list) = 0;
    virtual void moved() {}                        // the user moved the selection
    virtual bool back_on_empty() { return true; }  // Backspace with an empty field

    bool finish()
    {
        done = true;
        return false;
    }
    // Puts the replace question; Enter or OK then finishes, Esc drops it.
    bool ask_replace(const std::string &name);
    void select(int row);

    std::string title, info, info2, field_caption;
    std::vector<std::string> rows;
    int sel = 0;
    std::string field;    // UTF-8
    bool marked = false;  // the whole field is marked: a typed character replaces it
    std::string note;

private:
    struct Frame {
        Coord list, field, ok, cancel;
        q_ui16 info_y, info2_y, note_y, n_rows, n_cells;
    };
    Frame frame() const;
    bool move_by(int d);
    void pop_char();
    void type_in(const std::string &utf8);  // a typed character, over the name when marked

    int top = 0;
    bool from_list = false;
    bool asking = false;
    bool done = false;
};
