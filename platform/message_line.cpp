#include "platform/message_line.h"
#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include "platform/types.h"
#include "platform/unicode_pages.h"

namespace {
// The message and the start of what followed it: a UTF-8 character across
// the cut is seen whole (at most 4 bytes), so it can go whole.
char text[message_max + 4] = "";
bool shown = false;
int ticks = 0;  // timer ticks since the message came

// Where a text of n bytes is cut: at message_max, or before a UTF-8
// character that crosses it; a text that is not UTF-8 is CP866 bytes.
std::size_t cut_at(std::size_t n)
{
    const q_ui8 *p = reinterpret_cast<const q_ui8 *>(text);
    std::size_t i = 0;
    while (i < message_max && i < n) {
        const std::size_t at = i;
        const char32_t u = next_utf8(p, n, i);
        if (u == utf8_bad || u == utf8_short) break;
        if (i > message_max) return at;
    }
    return std::min(n, message_max);
}
}  // namespace

void show_message(const char *format, ...)
{
    va_list args;
    va_start(args, format);
    const int made = std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    text[made < 0 ? 0 : cut_at(std::strlen(text))] = 0;
    shown = true;
    ticks = 0;
}

const char *message_text() { return shown ? text : ""; }

bool message_end()
{
    const bool was = shown;
    shown = false;
    return was;
}

bool message_tick() { return shown && ++ticks >= 2; }
