// The help screen: rows of keys and what they do under group headings, in
// the LITT font on the text window's colours, a page at a time. It keeps
// the picture under it and puts it back when it closes.
#pragma once
#include <vector>
#include "graphics/coord.h"
#include "platform/types.h"

class Help_screen {
public:
    struct Row {
        const char *keys;  // null: a heading
        const char *what;
    };
    // Opens over area on the first page.
    void open(const Coord &area, std::vector<Row> rows);
    // Draws it again over a repainted screen, keeping that picture.
    void refresh();
    // PgUp and PgDn turn the pages; Esc and F1 close. False once closed.
    bool key(q_ui8 sc);
    q_ui16 pages() const;

private:
    q_ui16 per_page() const;
    void save_under();
    void draw();
    Coord area;
    std::vector<Row> rows;
    std::vector<q_ui8> under;
    q_ui16 page = 0;
};
