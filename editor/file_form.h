// The form a text's file has on disk: the 8-bit form (a page's bytes, CR LF
// after every line), or UTF-8 with the line ends, byte-order mark and final
// line end of the file it was read from.
#pragma once
#include "platform/types.h"

// The line end of this system's own text files.
#ifdef _WIN32
inline constexpr char native_line_end[] = "\r\n";
#else
inline constexpr char native_line_end[] = "\n";
#endif

struct File_form {
    bool utf8 = false;  // written as UTF-8
    bool raw = false;   // the stored bytes are the file's own UTF-8: no page held it
    bool bom = false;   // UTF-8 with a byte-order mark
    char line_end[3] = "\r\n";
    bool final_end = true;  // a line end after the last line
    bool read = false;      // the line ends and the rest are a UTF-8 file's own
};

// What save and save_blk write for a text of code page `page`: the 8-bit
// form unless the text is written as UTF-8.
struct Write_form {
    const char *line_end = "\r\n";
    bool final_end = true;
    bool bom = false;
    int utf8_page = -1;  // each character is this page's, written as UTF-8; -1: as bytes
};

inline Write_form write_form(const File_form &f, q_ui8 page)
{
    Write_form w;
    if (!f.utf8) return w;
    w.line_end = f.line_end;
    w.final_end = f.final_end;
    w.bom = f.bom && !f.raw;
    w.utf8_page = f.raw ? -1 : page;
    return w;
}
