#include "editor/page_guess.h"
#include <array>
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
        std::uint32_t count = letters[p];
        for (q_ui16 i = 0; i < n; ++i) {
            const q_ui8 k = cl[p][c[i].c[1]];
            if (k < 32) {
                s += before >= 0 ? pair_log[before][k] : letter_log[k];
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
