// UTF-8 files among loaded texts: a file read as bytes into lines is
// recognised as UTF-8 and decoded in place into one of the four pages.
#pragma once
#include "editor/file_form.h"
#include "editor/line_store.h"

struct Utf8_reading {
    File_form form;        // UTF-8 or not, the mark and raw bytes (not the line ends)
    q_ui8 page = 0;        // the page the lines are now in
    bool no_page = false;  // valid UTF-8 that the lines keep as bytes: no usable page holds it
};

// Lines first to last (a run just loaded) that are valid UTF-8 with a character beyond ASCII are
// decoded into the page `page` when it holds every character, else
// Windows-1251, else any page that does; a leading byte-order mark is
// dropped. With keep_page only `page` will do. Other lines are not touched.
Utf8_reading read_utf8(Q_str *first, Q_str *last, q_ui8 page, bool keep_page);
