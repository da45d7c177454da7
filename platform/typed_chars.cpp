#include "platform/typed_chars.h"
#include "platform/host.h"

namespace {
char16_t high_half = 0;  // the first half of a surrogate pair, until its second comes
}  // namespace

bool key_makes_char()
{
    Q_msg next;
    if (!host().peek_message(next, QM_KEYDOWN, QM_UNICHAR, false)) return false;
    if (next.msg == QM_DEADCHAR) return true;
    if (next.msg == QM_UNICHAR) return is_typed_char(next.wparam);
    // A pair's first half stands for the character it begins.
    return next.msg == QM_CHAR && (is_typed_char(next.wparam) || (next.wparam >= 0xD800 && next.wparam < 0xDC00));
}

char32_t char_of_message(const Q_msg &m)
{
    char32_t u = 0;
    if (m.msg == QM_UNICHAR) {
        u = m.wparam;
    } else if (m.msg == QM_CHAR) {
        const char16_t unit = char16_t(m.wparam);
        if (unit >= 0xD800 && unit < 0xDC00) {
            high_half = unit;
            return 0;
        }
        if (unit >= 0xDC00 && unit < 0xE000)
            u = high_half ? 0x10000 + ((char32_t(high_half) - 0xD800) << 10) + (unit - 0xDC00) : 0;
        else
            u = unit;
    }
    high_half = 0;
    return is_typed_char(u) ? u : 0;
}
