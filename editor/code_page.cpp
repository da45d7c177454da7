/*
 * Selects a table lookup by page, with flg choosing the direction; a page without a table gets its
 * code straight back.
 */
#include "editor/code_page.h"
#include "platform/code_tables.h"

q_ui16 page_code(q_ui8 page, q_ui16 ic, q_ui8 flg)
{
    q_ui8 c = q_ui8(ic);
    switch (page) {
    case 1: return flg ? Q_code::ansi_to_win1251(c) : Q_code::win1251_to_ansi(c);
    case 2: return flg ? Q_code::ansi_to_koi8(c) : Q_code::koi8_to_ansi(c);
    case 3: return flg ? Q_code::ansi_to_iso8859(c) : Q_code::iso8859_to_ansi(c);
    default: return ic;
    }
}
