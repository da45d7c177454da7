// Trace hook, the uniform warning box and the fatal exits.
#pragma once
#include "platform/types.h"

#ifndef TAMO_TRACE
#define TAMO_TRACE 0
#endif

// Appends one record to "trace.log"; only built in with TAMO_TRACE=1.
void qcheck_record(q_ui16 pt, q_ui16 nstr, const char *name);

// Trace hook of the object-level functions: pt 1 on entry, 2 before return.
inline void qcheck(q_ui16 pt, q_ui16 nstr, const char *name)
{
    if constexpr (TAMO_TRACE != 0) qcheck_record(pt, nstr, name);
}

// The text qwarning shows: each piece cut at its first control character or
// at 500 characters of content, each followed by a backslash, then the point
// text " Point=%d Str=%d" while room remains. At most 511 characters.
void qwarning_text(char (&out)[512], const char *mes1, const char *mes2, const char *mes3, const char *mes4,
                   const char *mes5, q_ui16 pt, q_ui16 nstr);
// Shows that text in a modal box captioned "Warning"; returns once dismissed.
void qwarning(const char *mes1, const char *mes2, const char *mes3, const char *mes4, const char *mes5, q_ui16 pt,
              q_ui16 nstr);

// Detected memory corruption: records it in "error.log", warns, and ends
// the process with "Programm terminated.".
[[noreturn]] void qabrt(q_ui16 pt, q_ui16 nstr, const char *name);
// Ends the process at once, showing mes.
[[noreturn]] void qabort(const char *mes);
