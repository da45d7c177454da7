#include "editor/word_count.h"
#include "platform/unicode_pages.h"

namespace {
struct Range {
    char32_t from, to;
};
// The letters and digits beyond ASCII, by block; signs inside a block are
// left out by the ranges' gaps.
constexpr Range letters[] = {
    {0xAA, 0xAA},     {0xB5, 0xB5},     {0xBA, 0xBA},     {0xC0, 0xD6},     {0xD8, 0xF6},
    {0xF8, 0x2C1},    {0x370, 0x373},   {0x376, 0x377},   {0x37B, 0x37D},   {0x386, 0x386},
    {0x388, 0x3F5},   {0x3F7, 0x481},   {0x48A, 0x52F},   {0x531, 0x556},   {0x561, 0x587},
    {0x5D0, 0x5EA},   {0x620, 0x64A},   {0x660, 0x669},   {0x1E00, 0x1FFF}, {0x3041, 0x30FF},
    {0x4E00, 0x9FFF}, {0xAC00, 0xD7A3}, {0xFF10, 0xFF19}, {0xFF21, 0xFF3A}, {0xFF41, 0xFF5A},
};
}  // namespace

bool letter_or_digit(char32_t u)
{
    if (u < 0x80) return (u >= '0' && u <= '9') || (u >= 'A' && u <= 'Z') || (u >= 'a' && u <= 'z');
    for (const Range &r : letters)
        if (u >= r.from && u <= r.to) return true;
    return false;
}

void Word_counter::add(char32_t u)
{
    ++chars;
    if (letter_or_digit(u)) {
        if (at == At::blank) ++words;
        at = At::word;
    } else if ((u == '-' || u == '\'') && at == At::word) {
        at = At::joiner;
    } else {
        at = At::blank;
    }
}

void Word_counter::add_utf8(const q_ui8 *p, std::size_t n)
{
    std::size_t i = 0;
    // The sequence the last piece cut finishes first, a byte at a time.
    while (n_pending && i < n) {
        pending[n_pending++] = p[i++];
        std::size_t k = 0;
        const char32_t u = next_utf8(pending, n_pending, k);
        if (u == utf8_short && n_pending < 4) continue;
        add(u == utf8_bad || u == utf8_short ? char32_t(0xFFFD) : u);
        // A malformed sequence takes one byte: the bytes after it start again.
        q_ui8 rest[4];
        const std::size_t n_rest = n_pending - k;
        for (std::size_t j = 0; j < n_rest; ++j) rest[j] = pending[k + j];
        n_pending = 0;
        add_utf8(rest, n_rest);
    }
    while (i < n) {
        const std::size_t start = i;
        const char32_t u = next_utf8(p, n, i);
        if (u == utf8_short) {
            while (start + n_pending < n) pending[n_pending] = p[start + n_pending], ++n_pending;
            return;
        }
        add(u == utf8_bad ? char32_t(0xFFFD) : u);
    }
}

void Word_counter::line_end()
{
    if (n_pending) add(0xFFFD);
    n_pending = 0;
    at = At::blank;
    ++lines;
}

namespace {
// 1 204 567: the thousands apart, as a reader counts them.
std::string grouped(std::uint64_t n)
{
    std::string s = std::to_string(n);
    for (int i = int(s.size()) - 3; i > 0; i -= 3) s.insert(std::size_t(i), " ");
    return s;
}
std::string counted(std::uint64_t n, const char *one, const char *many)
{
    return grouped(n) + " " + (n == 1 ? one : many);
}
}  // namespace

std::string count_message(const Word_counter &c)
{
    return counted(c.words, "word", "words") + ", " + counted(c.chars, "character", "characters") + ", " +
           counted(c.lines, "line", "lines");
}
