// UTF-8 files among loaded texts: a file read as bytes into lines is
// recognised as UTF-8 (scanned as the loader reads it) and decoded in place
// into one of the four pages.
#pragma once
#include <cstddef>
#include <cstdint>
#include "editor/file_form.h"
#include "editor/line_store.h"
#include "platform/unicode_pages.h"

// What a text's bytes are as UTF-8, fed a line (or a piece of a long file
// line) at a time in the order of the text; a sequence may run on from a
// piece into the next one, never across a line end.
class Utf8_scan {
public:
    bool valid = true;        // no malformed sequence so far
    bool bom = false;         // the text starts with a byte-order mark
    bool non_ascii = false;   // a character beyond ASCII, the mark apart
    bool odd = false;         // a character Russian and English texts never use
    q_ui8 pages = pages_all;  // the pages holding every character
    q_ui32 lines = 0;         // the pieces fed

    void piece(const q_ui8 *p, std::size_t n, bool line_end)
    {
        if (n == 0 && carried == 0) {  // an empty line tells nothing
            ++lines;
            return;
        }
        bytes(p, n, line_end);
    }
    void finish();  // after the last piece: a sequence it cut is malformed

private:
    void bytes(const q_ui8 *p, std::size_t n, bool line_end);
    q_ui8 carry[4] = {};  // the start of a sequence the last piece cut
    std::size_t carried = 0;
};

struct Utf8_reading {
    File_form form;        // UTF-8 or not, the mark and raw bytes (not the line ends)
    q_ui8 page = 0;        // the page the lines are now in
    bool no_page = false;  // valid UTF-8 that the lines keep as bytes: no usable page holds it
};

// Lines first to last (a run just loaded) that are valid UTF-8 with a character beyond ASCII are
// decoded into the page `page` when it holds every character, else
// Windows-1251, else any page that does; a leading byte-order mark is
// dropped. With keep_page only `page` will do. Other lines are not touched.
// scanned, when given, is the scan of those lines' bytes the loader made.
Utf8_reading read_utf8(Q_str *first, Q_str *last, q_ui8 page, bool keep_page, const Utf8_scan *scanned = nullptr);
