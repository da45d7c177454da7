/*
 * Pairs each text event with the key-down remembered just before it and queues one message for
 * each typed character. The key-down must be recorded before its text arrives; the text uses up
 * that record whether it is queued or dropped.
 */
#include "hosts/sdl/sdl_typing.h"
#include <cstring>
#include "platform/typed_chars.h"
#include "platform/unicode_pages.h"

namespace {

// Capital Latin and Cyrillic letters as small ones, as a key's own letter.
char32_t small_letter(char32_t u)
{
    if (u >= 'A' && u <= 'Z') return u + 0x20;
    if (u >= 0x410 && u <= 0x42F) return u + 0x20;
    // U+0401 becomes U+0451: these capitals lie 0x50 below their small letters, not 0x20.
    if (u >= 0x400 && u <= 0x40F) return u + 0x50;
    return u;
}

bool is_altgr(const SDL_Keysym &k, char32_t first)
{
    if (k.mod & KMOD_MODE) return true;
    if ((k.mod & KMOD_CTRL) || (k.mod & KMOD_LALT) || !(k.mod & KMOD_RALT)) return false;
    // The right Alt as plain Alt leaves the key's letter as it is.
    const bool own = (k.sym & SDLK_SCANCODE_MASK) == 0;
    // Right Alt with e giving é types; giving e or E does not, since both fold to e.
    return own && small_letter(first) != small_letter(char32_t(k.sym));
}

}  // namespace

void Sdl_typing::key_down(const SDL_Keysym &k, q_ui8 sc, bool hidden)
{
    have_key = true;
    key_hidden = hidden;
    key = k;
    key_sc = sc;
}

void Sdl_typing::text(const char *utf8, std::deque<Q_msg> &out)
{
    const q_ui8 *p = reinterpret_cast<const q_ui8 *>(utf8);
    const std::size_t n = std::strlen(utf8);
    std::size_t i = 0;
    const char32_t first = n ? next_utf8(p, n, i) : 0;
    const bool by_key = have_key;
    // A second text without a new key-down counts as no key's and carries scan code 0.
    have_key = false;
    if (by_key && key_hidden) return;
    if (by_key && (key.mod & (KMOD_CTRL | KMOD_ALT | KMOD_MODE)) && !is_altgr(key, first)) return;
    const q_si32 lparam = key_lparam(by_key ? key_sc : 0, by_key && (key.mod & KMOD_ALT), false);
    for (i = 0; i < n;) {
        const char32_t u = next_utf8(p, n, i);
        if (is_typed_char(u)) out.push_back(Q_msg{QM_UNICHAR, q_ui32(u), lparam});
    }
}
