#include "fonts/stroke_font.h"

const q_fl64 Font_chr::pi = 3.141592653589793;
q_fl64 Font_chr::kisk = 0.71;
q_fl64 Font_chr::k05 = 0.5;
q_ui8 Font_chr::kinit = 1;
Font_chr *Font_chr::p_chr = nullptr;

Font_chr::Font_chr(q_pchr) : Font_chr(nullptr, q_ui32(0)) {}
Font_chr::Font_chr(q_pui8 s, q_pui8 e) : Font_chr(s, q_ui32(e - s)) {}
Font_chr::Font_chr(q_pui8 s, q_ui32 l)
    : buf(s), k_buf_file(0), p_end(s + l + 1), off_90h(0x90), name{}, first_sim(0), n_sim(0),
      p_cod(s), h_p(0), h_m(0), x(100), y(100), alf(0), alf_cos(1), alf_sin(0), kx(1), ky(1),
      ylin(0)
{
    first();
}
Font_chr::~Font_chr()
{
    if (p_chr == this) p_chr = nullptr;
}
q_pui8 Font_chr::strokes(q_ui16) const { return nullptr; }
void Font_chr::first() { p_chr = this; }
void Font_chr::set_active() { p_chr = this; }
void Font_chr::set_xy(q_ui16 xx, q_ui16 yy) { x = xx; y = yy; }
void Font_chr::set_angle(q_si16) {}
void Font_chr::set_angle(q_fl64) {}
void Font_chr::set_angle(q_si16, q_si16) {}
q_si16 Font_chr::get_angle() { return 0; }
void Font_chr::set_scale(q_ui16, q_ui16) {}
void Font_chr::set_scale(q_fl64, q_fl64) {}
void Font_chr::set_scale(q_ui16, q_ui16, q_ui16, q_ui16) {}
void Font_chr::get_scale(q_fl64 &xx, q_fl64 &yy) { xx = kx; yy = ky; }
void Font_chr::put_char(q_ui16) {}
void Font_chr::trans_xy(q_psi16, q_psi16) {}
void Font_chr::get_real_size(q_ui16, q_psi16, q_psi16, q_psi16, q_psi16) {}
void Font_chr::get_standart_size(q_ui16, q_psi16 xx, q_psi16 yy) { *xx = 0; *yy = hs(); }
void Font_chr::get_real_size_str(q_si16 &xx, q_si16 &yy, q_pui8, q_ui8) { xx = yy = 0; }
q_ui16 Font_chr::get_real_size_txt(q_si16 &xx, q_si16 &yy, q_pui8, q_si16, q_ui8) { xx = yy = 0; return 0; }
void Font_chr::calc_mas(q_si16, q_si16, q_pchr, q_fl64 &mx, q_fl64 &my, q_si16 &x0, q_si16 &y0, q_si16, q_ui8) { mx = my = 1; x0 = y0 = 0; }
q_ui16 Font_chr::calc_mass(q_si16, q_si16, q_pchr, q_fl64 &mx, q_fl64 &my, q_si16 &x0, q_si16 &y0, q_si16, q_ui8) { mx = my = 1; x0 = y0 = 0; return 2; }
void Font_chr::dump() {}
void Font_chr::dump_sim(q_ui16) {}
void Font_chr::test(q_ui16) {}
