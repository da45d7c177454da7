/*
 * Finds the scan code for a script's key name, for a character on the US keyboard and for a code
 * point of typed text. letter_sc serves the first two; layout_key_of_char turns a Cyrillic letter
 * into the Latin character of its key and then asks us_key_of_char. Scan code 0 means no key
 * there, so a key name given as a number cannot be 0.
 */
#include "hosts/headless/key_names.h"
#include "platform/code_tables.h"
#include "platform/unicode_pages.h"
#include <cctype>
#include <charconv>
#include <string>
#include "platform/scan_codes.h"

namespace {

struct Named_key {
    const char *name;
    q_ui8 sc;
};

// Names are in lower case because the lookup lowers its input. F11 and F12 are listed because
// their scan codes do not follow on from F10's.
const Named_key named_keys[] = {
    {"esc", sc_esc},
    {"minus", sc_minus},
    {"equal", sc_equal},
    {"backspace", sc_backspace},
    {"tab", sc_tab},
    {"lbracket", sc_lbracket},
    {"rbracket", sc_rbracket},
    {"enter", sc_enter},
    {"ctrl", sc_ctrl},
    {"semicolon", sc_semicolon},
    {"quote", sc_quote},
    {"grave", sc_grave},
    {"lshift", sc_lshift},
    {"backslash", sc_backslash},
    {"comma", sc_comma},
    {"period", sc_period},
    {"slash", sc_slash},
    {"rshift", sc_rshift},
    {"alt", sc_alt},
    {"space", sc_space},
    {"capslock", sc_capslock},
    {"home", sc_home},
    {"up", sc_up},
    {"pgup", sc_page_up},
    {"left", sc_left},
    {"right", sc_right},
    {"end", sc_end},
    {"down", sc_down},
    {"pgdn", sc_page_down},
    {"insert", sc_insert},
    {"delete", sc_delete},
    {"f11", sc_f11},
    {"f12", sc_f12},
};

// The letters in scan-code order, row by row of the keyboard.
const char letter_rows[] = "qwertyuiop\0\0\0\0asdfghjkl\0\0\0\0\0zxcvbnm";
// A letter's index in letter_rows is its distance from Q, the zero bytes filling the codes between
// the rows: 'a' at index 14 is Q's code plus 14.
const q_ui8 first_letter_sc = sc_q;
// Characters of the digit row and the punctuation keys, plain and shifted.
const char plain_symbols[] = "1234567890-=[];'`\\,./";
const char shifted_symbols[] = "!@#$%^&*()_+{}:\"~|<>?";
// One entry for each character of the two strings above, in the same order: index 0 is '1', '!'
// and sc_1.
const q_ui8 symbol_sc[] = {sc_1,         sc_2,     sc_3,     sc_4,         sc_5,     sc_6,        sc_7,
                           sc_8,         sc_9,     sc_0,     sc_minus,     sc_equal, sc_lbracket, sc_rbracket,
                           sc_semicolon, sc_quote, sc_grave, sc_backslash, sc_comma, sc_period,   sc_slash};

bool letter_sc(char c, q_ui8 &sc)
{
    for (std::size_t i = 0; i + 1 < sizeof letter_rows; ++i)
        if (letter_rows[i] == c) {
            sc = q_ui8(first_letter_sc + i);
            return true;
        }
    return false;
}

}  // namespace

bool scan_code_of_key_name(std::string_view name, q_ui8 &sc)
{
    std::string n(name);
    for (char &ch : n) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    if (n.size() == 1 && std::islower(static_cast<unsigned char>(n[0]))) return letter_sc(n[0], sc);
    if (n.size() == 1 && std::isdigit(static_cast<unsigned char>(n[0]))) {
        // The 0 key comes after 9 on the keyboard, so it cannot be counted from sc_1 like the
        // rest.
        sc = n[0] == '0' ? q_ui8(sc_0) : q_ui8(sc_1 + (n[0] - '1'));
        return true;
    }
    unsigned v = 0;
    const auto number = [&](std::size_t from) {
        // The whole rest must be digits, so "f5x" and "sc:" fail.
        const char *b = n.data() + from, *e = n.data() + n.size();
        const auto r = std::from_chars(b, e, v);
        return b != e && r.ec == std::errc() && r.ptr == e;
    };
    if (n.rfind("sc:", 0) == 0) {
        if (!number(3) || v < 1 || v > 255) return false;
        sc = q_ui8(v);
        return true;
    }
    // "f5" gives sc_f1 + 4; "f11" falls through to the table.
    if (n.size() >= 2 && n[0] == 'f' && number(1) && v >= 1 && v <= 10) {
        sc = q_ui8(sc_f1 - 1 + v);
        return true;
    }
    for (const Named_key &k : named_keys)
        if (n == k.name) {
            sc = k.sc;
            return true;
        }
    return false;
}

bool us_key_of_char(char c, q_ui8 &sc, bool &shift)
{
    shift = false;
    if (c == ' ' || c == '\t') {
        sc = c == ' ' ? sc_space : sc_tab;
        return true;
    }
    if (std::isupper(static_cast<unsigned char>(c))) {
        shift = true;
        return letter_sc(char(std::tolower(static_cast<unsigned char>(c))), sc);
    }
    // Character 0 would match the gaps in letter_rows.
    if (c != 0 && letter_sc(c, sc)) return true;
    for (std::size_t i = 0; i < sizeof symbol_sc; ++i)
        if (c == plain_symbols[i] || c == shifted_symbols[i]) {
            sc = symbol_sc[i];
            shift = c == shifted_symbols[i];
            return true;
        }
    return false;
}

q_ui8 layout_key_of_char(char32_t u)
{
    char c = 0;
    if (u < 0x80)
        c = char(u);
    else if ((u >= 0x410 && u <= 0x44F) || u == 0x401 || u == 0x451)
        c = char(Q_code::rus_to_eng(page_byte(page_cp866, u)));
    q_ui8 sc = 0;
    bool shift = false;
    // Shift is dropped, so 'a' and 'A' give the same key.
    return c && us_key_of_char(c, sc, shift) ? sc : 0;
}
