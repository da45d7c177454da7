// The four code pages of a text (numbered as flg_code) against Unicode,
// for exchanging text with the system clipboard.
#pragma once
#include <cstddef>
#include <string>
#include "platform/types.h"

enum : q_ui8 { page_cp866 = 0, page_win1251 = 1, page_koi8r = 2, page_iso8859_5 = 3 };

// The character of byte b in page; U+FFFD for the one byte Windows-1251
// leaves undefined (98).
char32_t page_to_unicode(q_ui8 page, q_ui8 b);
// The byte of u in page, or '?' when the page lacks it.
q_ui8 unicode_to_page(q_ui8 page, char32_t u);

std::string page_to_utf8(q_ui8 page, const q_ui8 *p, std::size_t n);
// Each character the page lacks, and each malformed UTF-8 byte, gives '?'.
std::string utf8_to_page(q_ui8 page, const std::string &utf8);
