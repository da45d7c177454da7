/*
 * Appends trace points and failures to log files in the working directory and builds the text of
 * warning boxes. A failed check goes through qabrt, which writes its record before any box opens,
 * then warns the user, then ends the process through the host.
 */
#include "platform/diagnostics.h"
#include <cstdio>
#include <cstdlib>
#include "platform/host.h"

void qcheck_record(q_ui16 pt, q_ui16 nstr, const char *name)
{
    // Opened and closed for each record, so earlier entries are already in the file if the program
    // crashes.
    FILE *f = std::fopen("trace.log", "at");
    if (!f) return;
    std::fprintf(f, "\n\n Trace : \n Module=%s Point=%u Str=%u", name, unsigned(pt), unsigned(nstr));
    std::fflush(f);
    std::fclose(f);
}

namespace {
constexpr int content_limit = 500;

// Copies piece from position i up to its first control character or the
// content limit.
void append_piece(char *out, int &i, const char *piece)
{
    // Read as unsigned, so that letters above 127 are not taken for control characters.
    for (const unsigned char *s = reinterpret_cast<const unsigned char *>(piece); *s >= 32 && i < content_limit;
         ++s)
        out[i++] = char(*s);
}
}  // namespace

void qwarning_text(char (&out)[512], const char *mes1, const char *mes2, const char *mes3, const char *mes4,
                   const char *mes5, q_ui16 pt, q_ui16 nstr)
{
    int i = 0;
    for (const char *piece : {mes1, mes2, mes3, mes4, mes5}) {
        append_piece(out, i, piece ? piece : "");
        // Not held to the limit: at worst 500 characters, five separators and the NUL take 506 of
        // the 512 bytes, and the point text is then dropped.
        out[i++] = '\\';
    }
    char point[100];
    std::snprintf(point, sizeof point, " Point=%u Str=%u", unsigned(pt), unsigned(nstr));
    append_piece(out, i, point);
    out[i] = 0;
}

void qwarning(const char *mes1, const char *mes2, const char *mes3, const char *mes4, const char *mes5, q_ui16 pt,
              q_ui16 nstr)
{
    char text[512];
    qwarning_text(text, mes1, mes2, mes3, mes4, mes5, pt, nstr);
    host().message_box(text, "Warning");
}

void qabrt(q_ui16 pt, q_ui16 nstr, const char *name)
{
    if (FILE *f = std::fopen("error.log", "at")) {
        std::fprintf(f, "\n\n Check : memory destroyed !!!\n Module=%s Point=%u Str=%u", name, unsigned(pt),
                     unsigned(nstr));
        std::fflush(f);
        std::fclose(f);
    }
    qwarning("Check : memory destroyed !!!", name, "", "", "", pt, nstr);
    host().fatal_exit("Programm terminated.");
    qabort("");
}

void qabort(const char *mes)
{
    host().fatal_exit(mes);
    // Keeps this function from returning should the host's exit come back.
    std::abort();
}
