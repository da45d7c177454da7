/*
 * Checks the byte-to-byte tables of Q_code (scan codes, Shift forms, the Russian layout, code
 * pages) and the Unicode page functions beside them. Most table tests work in two steps: listed
 * pairs are compared one by one, then changed() counts the altered bytes, so an entry outside the
 * list cannot change unnoticed. The code page tables are compared with a route through Unicode, so
 * they lean on page_to_unicode and unicode_to_page, which the UnicodePages tests check on their
 * own. The "ansi" side of the tables is code page 866 throughout.
 */
#include "platform/code_tables.h"
#include <gtest/gtest.h>
#include <set>
#include <string>
#include "platform/unicode_pages.h"

namespace {
// One signature for all the tables, so that rows can hold them and changed() can take any of them.
typedef q_ui8 (*Lookup)(q_ui8);

// The 66 Russian letters in code page 866: А-Я, а-я, Ё, ё.
std::string russian_letters()
{
    std::string s;
    for (int b = 0x80; b <= 0xAF; ++b) s += char(b);
    // The letters come in two runs, 48 and 18 bytes, with the box characters between them. Where
    // char is signed these values are negative, so callers cast back to q_ui8 before a lookup.
    for (int b = 0xE0; b <= 0xF1; ++b) s += char(b);
    return s;
}

// Ё and ё lie outside the run from А to я and need tests of their own.
bool is_letter(char32_t u) { return (u >= 0x0410 && u <= 0x044F) || u == 0x0401 || u == 0x0451; }
bool is_box(char32_t u) { return u >= 0x2500 && u <= 0x259F; }

// Bytes changed by a table.
int changed(Lookup f)
{
    // The count is a proof only together with checks of the single pairs: if N listed bytes are
    // known to change and the count is N, all the others map to themselves.
    int n = 0;
    for (int c = 0; c < 256; ++c) n += f(q_ui8(c)) != c;
    return n;
}
}  // namespace

TEST(CodeTables, ScanCodesGiveTheUnshiftedUsKeys)
{
    // clang-format off
    const struct {
        // Scan code of the first character in keys; the rest follow one by one, so 0x10 is 'q' and
        // 0x11 is 'w'. A gap needs a new row: the third ends at 0x29, and 0x2A has no character.
        q_ui8 first;
        std::string keys;
    } rows[] = {{0x02, "1234567890-="}, {0x10, "qwertyuiop[]"}, {0x1E, "asdfghjkl;'`"},
                {0x2B, "\\zxcvbnm,./"}, {0x39, " "}};
    // clang-format on
    std::set<int> seen;
    for (const auto &r : rows)
        for (std::size_t i = 0; i < r.keys.size(); ++i) {
            EXPECT_EQ(Q_code::sc_to_key(q_ui8(r.first + i)), q_ui8(r.keys[i])) << r.first + i;
            seen.insert(r.first + int(i));
        }
    for (int sc = 0; sc < 256; ++sc)
        if (!seen.count(sc)) {
            // 0 stands for "no character". This covers all codes outside the rows, those from 0x80
            // up included.
            EXPECT_EQ(Q_code::sc_to_key(q_ui8(sc)), 0) << sc;
        }
}

TEST(CodeTables, ShiftFormsOfKeysAndLetters)
{
    // The two strings pair up by position, 47 characters each, so an insertion in one needs its
    // partner at the same place in the other.
    const std::string down = "`1234567890-=qwertyuiop[]\\asdfghjkl;'zxcvbnm,./";
    const std::string up = "~!@#$%^&*()_+QWERTYUIOP{}|ASDFGHJKL:\"ZXCVBNM<>?";
    for (std::size_t i = 0; i < down.size(); ++i) {
        EXPECT_EQ(Q_code::key_to_up(q_ui8(down[i])), q_ui8(up[i])) << down[i];
        EXPECT_EQ(Q_code::key_to_down(q_ui8(up[i])), q_ui8(down[i])) << up[i];
    }
    // Russian letters by their Unicode case.
    for (char c : russian_letters()) {
        q_ui8 b = q_ui8(c);
        char32_t u = page_to_unicode(page_cp866, b);
        bool lower = u >= 0x0430;
        // Case is 0x20 apart, except for Ё and ё, which are 0x50 apart. For example 0xA0 is
        // U+0430, its other case is U+0410, and that is byte 0x80.
        char32_t other = u == 0x0451 ? 0x0401 : u == 0x0401 ? 0x0451 : lower ? u - 0x20 : u + 0x20;
        q_ui8 ob = unicode_to_page(page_cp866, other);
        EXPECT_EQ(lower ? Q_code::key_to_up(b) : Q_code::key_to_down(b), ob) << int(b);
        // A letter already in the wanted case must stay as it is.
        EXPECT_EQ(lower ? Q_code::key_to_down(b) : Q_code::key_to_up(b), b) << int(b);
    }
    EXPECT_EQ(Q_code::key_to_up(0xFC), '%');  // the numero sign's key
    // Nothing else changes: the pairs above and the 33 letters each way.
    EXPECT_EQ(changed(Q_code::key_to_up), int(down.size()) + 33 + 1);
    // 80, one less than the 81 above: 0xFC goes up to '%', but '%' comes down to '5', so 0xFC has
    // no way back.
    EXPECT_EQ(changed(Q_code::key_to_down), int(down.size()) + 33);
}

TEST(CodeTables, RussianLayoutAndBack)
{
    const std::string keys = "qwertyuiopasdfghjklzxcvbnm[];',.QWERTYUIOPASDFGHJKLZXCVBNM{}:\"<>";
    const std::string letters = utf8_to_page(page_cp866,
                                             "йцукенгшщзфывапролдячсмитьхъжэбюЙЦУКЕНГШЩЗФЫВАПРОЛДЯЧСМИТЬХЪЖЭБЮ");
    // Each letter takes two bytes in UTF-8 but one in the page, so the lengths match only after
    // the conversion. The loop indexes both strings, hence ASSERT.
    ASSERT_EQ(letters.size(), keys.size());
    for (std::size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(Q_code::eng_to_rus(q_ui8(keys[i])), q_ui8(letters[i])) << keys[i];
        EXPECT_EQ(Q_code::rus_to_eng(q_ui8(letters[i])), q_ui8(keys[i])) << keys[i];
    }
    // The grave key is ё's, as on a Russian keyboard.
    const std::string sym_keys = "@$%&^`\\|~", sym_rus = "\";:.,\xF1\xFC%\xF0";
    for (std::size_t i = 0; i < sym_keys.size(); ++i)
        EXPECT_EQ(Q_code::eng_to_rus(q_ui8(sym_keys[i])), q_ui8(sym_rus[i])) << sym_keys[i];
    // Eight pairs against nine on the way out: '$' gives ';', but ';' stays itself on the way
    // back. The counts below, 73 and 72, hold this difference.
    const std::string back_from = "\"%,.:\xF0\xF1\xFC", back_to = "@|^&%~`\\";
    for (std::size_t i = 0; i < back_from.size(); ++i)
        EXPECT_EQ(Q_code::rus_to_eng(q_ui8(back_from[i])), q_ui8(back_to[i])) << back_to[i];
    EXPECT_EQ(changed(Q_code::eng_to_rus), int(keys.size() + sym_keys.size()));
    EXPECT_EQ(changed(Q_code::rus_to_eng), int(letters.size() + back_from.size()));
    EXPECT_EQ(Q_code::eng_to_rus('/'), '/');
    EXPECT_EQ(Q_code::eng_to_rus(0x7F), 0x7F);
}

TEST(CodeTables, CodePagesAgreeWithUnicodeOnLettersAndBoxes)
{
    const struct {
        q_ui8 page;
        Lookup to_ansi, from_ansi;
        bool boxes;  // the page has box drawing characters
    } pages[] = {{page_win1251, Q_code::win1251_to_ansi, Q_code::ansi_to_win1251, false},
                 {page_koi8r, Q_code::koi8_to_ansi, Q_code::ansi_to_koi8, true},
                 {page_iso8859_5, Q_code::iso8859_to_ansi, Q_code::ansi_to_iso8859, false}};
    for (const auto &p : pages) {
        for (int b = 0; b < 256; ++b) {
            char32_t u = page_to_unicode(p.page, q_ui8(b));
            // Only characters that both pages share can be compared through Unicode. KOI8-R 0xC0,
            // for example, is U+044E, which is 0xEE in page 866. The remaining symbols follow no
            // such rule and are listed in the next test.
            if (b < 0x80 || is_letter(u) || (p.boxes && is_box(u))) {
                EXPECT_EQ(p.to_ansi(q_ui8(b)), unicode_to_page(page_cp866, u)) << int(p.page) << " " << b;
            }
            char32_t a = page_to_unicode(page_cp866, q_ui8(b));
            if (b < 0x80 || is_letter(a) || (p.boxes && is_box(a))) {
                EXPECT_EQ(p.from_ansi(q_ui8(b)), unicode_to_page(p.page, a)) << int(p.page) << " " << b;
            }
        }
        for (char c : russian_letters()) EXPECT_EQ(p.to_ansi(p.from_ansi(q_ui8(c))), q_ui8(c));
    }
}

TEST(CodeTables, SymbolsWithoutACounterpart)
{
    // clang-format off
    const struct {
        // The expected bytes are literals because Unicode does not predict them. Some symbols
        // become a space, as Windows-1251 0xA7 does; others pass unchanged, as 0xB0 does on its
        // way to Windows-1251.
        Lookup f;
        q_ui8 from, to;
    } cases[] = {
        {Q_code::win1251_to_ansi, 0xB0, 0xF8}, {Q_code::win1251_to_ansi, 0xB1, 0xF7},
        {Q_code::win1251_to_ansi, 0xB6, 0x14}, {Q_code::win1251_to_ansi, 0xB9, 0xFC},
        {Q_code::win1251_to_ansi, 0xBC, 0xF6}, {Q_code::win1251_to_ansi, 0x80, 0x20},
        {Q_code::win1251_to_ansi, 0xA7, 0x20}, {Q_code::win1251_to_ansi, 0xBF, 0x20},
        {Q_code::ansi_to_win1251, 0xF6, 0xBC}, {Q_code::ansi_to_win1251, 0xFC, 0xB9},
        {Q_code::ansi_to_win1251, 0xB0, 0xB0}, {Q_code::ansi_to_win1251, 0xFF, 0xFF},
        {Q_code::iso8859_to_ansi, 0xF0, 0xF0}, {Q_code::iso8859_to_ansi, 0xA2, 0xA2},
        {Q_code::ansi_to_iso8859, 0xB0, 0xB0}, {Q_code::koi8_to_ansi, 0x9A, 0x20},
        {Q_code::koi8_to_ansi, 0x93, 0xF4},    {Q_code::koi8_to_ansi, 0x9F, 0xF6},
        {Q_code::koi8_to_ansi, 0xBF, 0xF8},    {Q_code::ansi_to_koi8, 0xF2, 0x99},
        {Q_code::ansi_to_koi8, 0xFF, 0x9A},    {Q_code::ansi_to_koi8, 0xFC, 0xBF},
    };
    // clang-format on
    for (const auto &c : cases) EXPECT_EQ(c.f(c.from), c.to) << int(c.from);
    // The run of 40 bytes stops at 0xA7 because 0xA8 is Ё, which has to be kept.
    for (int b = 0x80; b <= 0xA7; ++b) EXPECT_EQ(Q_code::win1251_to_ansi(q_ui8(b)), 0x20) << b;
}

TEST(UnicodePages, EachPageHoldsEveryRussianLetterOnce)
{
    for (q_ui8 page = 0; page < 4; ++page) {
        std::set<char32_t> chars;
        for (int b = 0; b < 256; ++b) chars.insert(page_to_unicode(page, q_ui8(b)));
        // 256 different characters mean that no two bytes share one, without which the way back
        // from Unicode would be ambiguous.
        EXPECT_EQ(chars.size(), 256u) << int(page);
        for (char32_t u = 0x0410; u <= 0x044F; ++u) EXPECT_TRUE(chars.count(u)) << int(page);
        EXPECT_TRUE(chars.count(0x0401) && chars.count(0x0451)) << int(page);
    }
    // The loop accepts the characters in any order; these fixed bytes tie some of them to their
    // places.
    EXPECT_EQ(page_to_unicode(page_cp866, 0xFC), 0x2116u);
    EXPECT_EQ(page_to_unicode(page_koi8r, 0xC0), 0x044Eu);
    EXPECT_EQ(page_to_unicode(page_win1251, 0xB9), 0x2116u);
    EXPECT_EQ(page_to_unicode(page_iso8859_5, 0xF0), 0x2116u);
}

TEST(UnicodePages, Utf8BothWays)
{
    for (q_ui8 page = 0; page < 4; ++page) {
        std::string all;
        for (int b = 0; b < 256; ++b) all += char(b);
        // The string holds a zero byte, so the length is passed and not found by a terminator.
        std::string utf8 = page_to_utf8(page, reinterpret_cast<const q_ui8 *>(all.data()), all.size());
        EXPECT_EQ(utf8_to_page(page, utf8), all) << int(page);
    }
    // clang-format off
    const struct {
        q_ui8 page;
        // A valid character the page lacks gives one '?', however many bytes it has, while
        // malformed input gives one for each byte. The literals are split where a letter after an
        // escape is a hex digit, since "\xFFb" would be read as a single escape.
        std::string utf8, bytes;
    } cases[] = {
        {page_cp866, "Привет, мир!\r\n", "\x8F\xE0\xA8\xA2\xA5\xE2, \xAC\xA8\xE0!\r\n"},
        {page_koi8r, "Ёж", "\xB3\xD6"},
        {page_cp866, "€ и 😀", "? \xA8 ?"},           // characters the page lacks
        {page_cp866, "a\xFF" "b\xD0", "a?b?"},         // malformed bytes
        {page_cp866, "\xE2\x82", "??"},                // a cut sequence
        {page_cp866, "\xC0\xAF" "x", "??x"},           // an overlong form
        {page_win1251, "\xEF\xBF\xBD", "?"},           // the replacement character itself
    };
    // clang-format on
    for (const auto &c : cases) EXPECT_EQ(utf8_to_page(c.page, c.utf8), c.bytes) << c.utf8;
    const q_ui8 unassigned = 0x98;
    // U+0098 takes two bytes in UTF-8: 0xC0 | 0x98 >> 6 is 0xC2, and 0x80 | (0x98 & 0x3F) is 0x98.
    EXPECT_EQ(page_to_utf8(page_win1251, &unassigned, 1), "\xC2\x98");
}

TEST(UnicodePages, MalformedUtf8IsTakenOneByteAtATime)
{
    // clang-format off
    const struct {
        std::string in;
        char32_t u;
        // A bad sequence takes one byte, so a reader moves on and sees the 'x' after 0xD0 again. A
        // short one takes none: "\xE2\x80" could still be completed by a further byte, whereas
        // 0xC0 cannot begin a valid sequence and is bad at once.
        std::size_t taken;
    } cases[] = {
        {"\xD0\x96", 0x0416, 2},          {"\xE2\x80\x94", 0x2014, 3},
        {"\xF0\x9F\x98\x80", 0x1F600, 4}, {"\xC0", utf8_bad, 1},
        {"\xC0\x80", utf8_bad, 1},        {"\xE0\x80\xAF", utf8_bad, 1},  // overlong
        {"\xED\xA0\x80", utf8_bad, 1},    {"\xF4\x90\x80\x80", utf8_bad, 1},  // surrogate, too large
        {"\x80", utf8_bad, 1},            {"\xD0x", utf8_bad, 1},
        {"\xE2\x80", utf8_short, 0},      {"\xFF", utf8_bad, 1},
    };
    // clang-format on
    for (const auto &c : cases) {
        std::size_t i = 0;
        EXPECT_EQ(next_utf8(reinterpret_cast<const q_ui8 *>(c.in.data()), c.in.size(), i), c.u) << c.in;
        EXPECT_EQ(i, c.taken) << c.in;
    }
}

TEST(UnicodePages, WhichPagesHoldACharacter)
{
    // clang-format off
    const struct {
        char32_t u;
        // A bit mask with bit n set when page n has the character; 0 means that none of the four
        // can store it.
        q_ui8 pages;
    } cases[] = {
        {'a', pages_all},
        {0x0416, pages_all},                                   // Ж
        {0x00AB, 1 << page_win1251},                           // «
        {0x2014, 1 << page_win1251},                           // —
        {0x2500, 1 << page_cp866 | 1 << page_koi8r},           // ─
        {0x0452, 1 << page_win1251 | 1 << page_iso8859_5},     // ђ
        {0x03B1, 0}, {0x4E2D, 0}, {0x1F600, 0},                // α, 中, 😀
    };
    // clang-format on
    for (const auto &c : cases) EXPECT_EQ(pages_holding(c.u), c.pages) << std::hex << unsigned(c.u);
}
