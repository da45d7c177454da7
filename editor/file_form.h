// The form a text's file has on disk: a page's bytes (the 8-bit form) or
// UTF-8, with the line ends, final line end and byte-order mark of the file
// it was read from.
#pragma once
#include <array>
#include <cstring>
#include "platform/line_end.h"
#include "platform/types.h"

// The line ends a load met, by kind: CR LF, LF, CR, LF CR (the reader's
// pairs); whether the file's last byte ended a line.
struct Line_ends {
    static constexpr const char *kinds[4] = {"\r\n", "\n", "\r", "\n\r"};
    std::array<unsigned long long, 4> count{};
    bool final_end = false;

    // The kind used most (the first of kinds on a tie), or the system's own
    // when the file has none.
    const char *most_used() const
    {
        std::size_t most = 0;
        for (std::size_t k = 1; k < 4; ++k)
            if (count[k] > count[most]) most = k;
        return count[most] ? kinds[most] : native_line_end;
    }
};

struct File_form {
    bool utf8 = false;  // written as UTF-8
    bool raw = false;   // the stored bytes are the file's own UTF-8: no page held it
    bool bom = false;   // UTF-8 with a byte-order mark
    char line_end[3] = {};
    bool final_end = true;  // a line end after the last line

    // A new text: the system's own line end and a final one.
    File_form() { std::strcpy(line_end, native_line_end); }
    // The line ends of the file just read.
    void take(const Line_ends &e)
    {
        std::strcpy(line_end, e.most_used());
        final_end = e.final_end;
    }
};

// What save and save_blk write for a text of code page `page`: each line's
// characters as bytes, or as UTF-8 for a UTF-8 text, and the text's line
// ends. The default is the plain form of a text file: bytes, CR LF after
// every line.
struct Write_form {
    const char *line_end = "\r\n";
    bool final_end = true;
    bool bom = false;
    int utf8_page = -1;  // each character is this page's, written as UTF-8; -1: as bytes
};

inline Write_form write_form(const File_form &f, q_ui8 page)
{
    Write_form w;
    w.line_end = f.line_end;
    w.final_end = f.final_end;
    if (!f.utf8) return w;
    w.bom = f.bom && !f.raw;
    w.utf8_page = f.raw ? -1 : page;
    return w;
}
