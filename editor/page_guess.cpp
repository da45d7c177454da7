#include "editor/page_guess.h"
#include <algorithm>
#include <array>
#include <cstdint>
#include "editor/russian_letter_stats.h"
#include "platform/unicode_pages.h"

namespace {
enum : q_ui8 { other_high = 32, other = 33 };  // after the letters 0 to 31
// A byte beyond ASCII that is no Russian letter: as unlikely as a rare pair.
constexpr std::int64_t other_high_log = -700;

// Each page's bytes as letters (а = 0 ... я = 31, capitals and ё alike),
// other_high or other.
using Classes = std::array<std::array<q_ui8, 256>, 4>;

const Classes &classes()
{
    static const Classes t = [] {
        Classes c{};
        for (q_ui8 p = 0; p < 4; ++p)
            for (int b = 0; b < 256; ++b) {
                const char32_t u = page_to_unicode(p, q_ui8(b));
                q_ui8 k = b < 0x80 ? other : other_high;
                if (u >= 0x0410 && u <= 0x042F) k = q_ui8(u - 0x0410);
                if (u >= 0x0430 && u <= 0x044F) k = q_ui8(u - 0x0430);
                if (u == 0x0401 || u == 0x0451) k = 5;  // ё as е
                c[p][b] = k;
            }
        return c;
    }();
    return t;
}
}  // namespace

void Page_guess::add(const Q_char *c, q_ui16 n)
{
    const Classes &cl = classes();
    for (int p = 0; p < 4; ++p) {
        std::int64_t s = score[p];
        int before = prev[p];
        std::uint32_t count = letters[p], paired = pairs[p];
        for (q_ui16 i = 0; i < n; ++i) {
            const q_ui8 k = cl[p][c[i].c[1]];
            if (k < 32) {
                s += before >= 0 ? pair_log[before][k] : letter_log[k];
                paired += before >= 0;
                before = k;
                ++count;
            } else {
                if (k == other_high) s += other_high_log;
                before = -1;
            }
        }
        score[p] = s;
        prev[p] = before;
        letters[p] = count;
        pairs[p] = paired;
    }
}

void Page_guess::line_end()
{
    for (int &b : prev) b = -1;
}

int Page_guess::page() const
{
    int best = 0;
    for (int p = 1; p < 4; ++p)
        if (score[p] > score[best]) best = p;
    return letters[best] >= min_letters ? best : -1;
}

int Page_guess::confident_page() const
{
    // Russian prose scores about -300 a letter in its own page, at least
    // 170 a letter above any other (samples of 40 characters: 4500 in all);
    // stray accented letters of a Latin page come alone, binary bytes score
    // near the cost of a non-letter.
    constexpr std::int64_t least_mean = -500, least_lead_per_letter = 60, least_lead = 1500;
    const int best = page();
    if (best < 0) return -1;
    std::int64_t second = INT64_MIN;
    for (int p = 0; p < 4; ++p)
        if (p != best) second = std::max(second, score[p]);
    const std::int64_t n = letters[best], lead = score[best] - second;
    const bool words = pairs[best] * 2 >= letters[best];
    return words && score[best] >= least_mean * n && lead >= least_lead && lead >= least_lead_per_letter * n ? best
                                                                                                             : -1;
}

int confident_page_of(const Q_str *first, const Q_str *last, q_ui32 n)
{
    constexpr q_ui32 sample_lines = 16384;
    const q_ui32 step = n / sample_lines + 1;
    Page_guess g;
    q_ui32 i = 0;
    for (const Q_str *s = first; s; s = s->down, ++i) {
        if (i % step == 0) {
            g.add(s->buf(), s->len);
            if (s->flg_end) g.line_end();
        }
        if (s == last) break;
    }
    return g.confident_page();
}
