#include "fonts/text_output.h"
#include "fonts/stroke_font.h"

q_ui16 limit = 10000;

namespace {

Font_chr *f = nullptr;  // the font of the running call
q_ui16 yl = 2;          // its line advance in pixels

// False when there is no current font (after tear-down): nothing is drawn.
bool calc()
{
    f = Font_chr::p_chr;
    if (!f) return false;
    q_si16 w, h;
    f->get_standart_size('%', &w, &h);
    q_fl64 kx, ky;
    f->get_scale(kx, ky);
    yl = q_ui16(q_si32(h * ky) + f->ylin);
    return true;
}

// The three base forms differ only in the line break and the terminator.
void out(q_ui16 x, q_ui16 y, const q_ui8 *p, q_ui8 line_end, q_ui8 terminator)
{
    if (!calc()) return;
    f->set_xy(x, y);
    for (q_ui16 count = 0; count < limit; ++count, ++p) {
        const q_ui8 c = *p;
        if (c == terminator) return;
        if (c == line_end) {
            y = q_ui16(y + yl);
            f->set_xy(x, y);
            if (line_end == 13 && p[1] == 10) ++p;  // CR LF is one break and one byte
        } else {
            f->put_char(c);
        }
    }
}

// Runs one call with limit lowered to n, then restores it.
template <class Call> void counted(q_ui16 n, Call call)
{
    const q_ui16 old = limit;
    if (n < limit) limit = n;
    call();
    limit = old;
}

}  // namespace

void out_txt(q_ui16 x, q_ui16 y, q_pchr p) { out(x, y, p, 10, 0); }
void out_txt_0d0a(q_ui16 x, q_ui16 y, q_pui8 p) { out(x, y, p, 13, 0); }
void out_txt_s(q_ui16 x, q_ui16 y, q_pui8 p) { out(x, y, p, 10, '@'); }

void out_txt_nn(q_ui16 x, q_ui16 y, q_pui8 p, q_ui16 n)
{
    if (!calc()) return;
    f->set_xy(x, y);
    const q_ui16 m = n < limit ? n : limit;
    for (q_ui16 i = 0; i < m; ++i) f->put_char(p[i]);
}

void out_txt_n(q_ui16 x, q_ui16 y, q_pchr p, q_ui16 n)
{
    counted(n, [&] { out_txt(x, y, p); });
}
void out_txt_n_0d0a(q_ui16 x, q_ui16 y, q_pui8 p, q_ui16 n)
{
    counted(n, [&] { out_txt_0d0a(x, y, p); });
}
void out_txt_n_s(q_ui16 x, q_ui16 y, q_pui8 p, q_ui16 n)
{
    counted(n, [&] { out_txt_s(x, y, p); });
}
