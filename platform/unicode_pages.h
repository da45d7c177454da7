// The four code pages of a text (numbered as flg_code) against Unicode and
// UTF-8: for UTF-8 files and for exchanging text with the system clipboard.
#pragma once
#include <cstddef>
#include <string>
#include "platform/types.h"

enum : q_ui8 { page_cp866 = 0, page_win1251 = 1, page_koi8r = 2, page_iso8859_5 = 3 };
inline constexpr q_ui8 pages_all = 0x0F;  // a mask with the bit 1 << page of each page

// The character of byte b in page. Every byte is a character of its own, so
// a page's text goes through Unicode and back unchanged (Windows-1251's
// unassigned 98 is the control character U+0098).
char32_t page_to_unicode(q_ui8 page, q_ui8 b);
// The byte of u in page: 0 when the page lacks it (and for U+0000 itself).
q_ui8 page_byte(q_ui8 page, char32_t u);
// The byte of u in page, or '?' when the page lacks it.
q_ui8 unicode_to_page(q_ui8 page, char32_t u);
// The mask of the pages that hold u (pages_all for ASCII, 0 for none).
q_ui8 pages_holding(char32_t u);

// The page for characters the pages of `fit` hold: `page` when it can,
// else (unless keep_page) Windows-1251, else the first that can; -1 for none.
int choose_page(q_ui8 fit, q_ui8 page, bool keep_page);

// The UTF-8 bytes of one byte of a page: b[0] to b[n - 1].
struct Utf8_seq {
    q_ui8 n;
    char b[3];
};
const Utf8_seq &utf8_of(q_ui8 page, q_ui8 b);

// What next_utf8 gives for no character.
inline constexpr char32_t utf8_bad = 0xFFFFFFFF;    // malformed: one byte taken
inline constexpr char32_t utf8_short = 0xFFFFFFFE;  // a sequence cut by n: nothing taken
// The character of the UTF-8 sequence at p[i] (i < n), moving i past it.
// Overlong forms, surrogates, values beyond U+10FFFF, stray continuation
// bytes and leads without their continuation are malformed.
char32_t next_utf8(const q_ui8 *p, std::size_t n, std::size_t &i);

// The UTF-8 bytes of any character up to U+10FFFF.
std::string utf8_of_char(char32_t u);

std::string page_to_utf8(q_ui8 page, const q_ui8 *p, std::size_t n);
// Each character the page lacks, and each malformed UTF-8 byte, gives '?';
// replaced, when given, counts them.
std::string utf8_to_page(q_ui8 page, const std::string &utf8, std::size_t *replaced = nullptr);
// The same into out, which holds at least n bytes (a page's text is never
// longer than its UTF-8); the bytes written.
std::size_t utf8_to_page(q_ui8 page, const q_ui8 *p, std::size_t n, q_ui8 *out, std::size_t *replaced = nullptr);
