#include "hosts/headless/key_names.h"
#include <cctype>
#include <charconv>
#include <string>

namespace {

struct Named_key {
    const char *name;
    q_ui8 sc;
};

const Named_key named_keys[] = {
    {"esc", 1},         {"minus", 12},      {"equal", 13},     {"backspace", 14}, {"tab", 15},
    {"lbracket", 26},   {"rbracket", 27},   {"enter", 28},     {"ctrl", 29},      {"semicolon", 39},
    {"quote", 40},      {"grave", 41},      {"lshift", 42},    {"backslash", 43}, {"comma", 51},
    {"period", 52},     {"slash", 53},      {"rshift", 54},    {"alt", 56},       {"space", 57},
    {"capslock", 58},   {"home", 71},       {"up", 72},        {"pgup", 73},      {"left", 75},
    {"right", 77},      {"end", 79},        {"down", 80},      {"pgdn", 81},      {"insert", 82},
    {"delete", 83},     {"f11", 87},        {"f12", 88},
};

// The letters in scan-code order, row by row of the keyboard.
const char letter_rows[] = "qwertyuiop\0\0\0\0asdfghjkl\0\0\0\0\0zxcvbnm";
const q_ui8 first_letter_sc = 16;
// Characters of the keys 2-13, 26-27, 39-41, 43 and 51-53, plain and shifted.
const char plain_symbols[] = "1234567890-=[];'`\\,./";
const char shifted_symbols[] = "!@#$%^&*()_+{}:\"~|<>?";
const q_ui8 symbol_sc[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 26, 27, 39, 40, 41, 43, 51, 52, 53};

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
        sc = n[0] == '0' ? 11 : q_ui8(1 + (n[0] - '0'));
        return true;
    }
    unsigned v = 0;
    const auto number = [&](std::size_t from) {
        const char *b = n.data() + from, *e = n.data() + n.size();
        const auto r = std::from_chars(b, e, v);
        return b != e && r.ec == std::errc() && r.ptr == e;
    };
    if (n.rfind("sc:", 0) == 0) {
        if (!number(3) || v < 1 || v > 255) return false;
        sc = q_ui8(v);
        return true;
    }
    if (n.size() >= 2 && n[0] == 'f' && number(1) && v >= 1 && v <= 10) {
        sc = q_ui8(58 + v);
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
        sc = c == ' ' ? 57 : 15;
        return true;
    }
    if (std::isupper(static_cast<unsigned char>(c))) {
        shift = true;
        return letter_sc(char(std::tolower(static_cast<unsigned char>(c))), sc);
    }
    if (c != 0 && letter_sc(c, sc)) return true;
    for (std::size_t i = 0; i < sizeof symbol_sc; ++i)
        if (c == plain_symbols[i] || c == shifted_symbols[i]) {
            sc = symbol_sc[i];
            shift = c == shifted_symbols[i];
            return true;
        }
    return false;
}
