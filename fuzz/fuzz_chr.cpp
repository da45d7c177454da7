// A CHR font image of any bytes: parsing, drawing, measuring and fitting
// never read outside the image nor overflow (the sanitizers watch). The
// first bytes choose the scale and the box sizes of the fits.
#include <cstdint>
#include <cstring>
#include <vector>
#include "fonts/stroke_font.h"
#include "fuzz/quiet_host.h"
#include "graphics/framebuffer.h"
#include "graphics/primitives.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    quiet_host();
    if (size < 6) return 0;
    const q_fl64 scale = 0.25 + data[0] / 16.0;  // 0.25 to 16
    const q_si16 bw = q_si16(data[1] << 7 | data[2] >> 1), bh = q_si16(data[3] << 7 | data[4] >> 1);
    const q_si16 precis = q_si16(data[5] % 101);
    const q_ui8 flags = data[0];
    data += 6;
    size -= 6;
    static bool once = (screen_fb().resize(256, 256), true);
    (void)once;
    // An exactly sized copy, so that any read past it is seen.
    std::vector<q_ui8> image(data, data + size);
    Font_chr f(image.data(), q_ui32(image.size()));
    f.set_scale(scale, scale);
    draw_set_color_rgb(255, 255, 255);
    for (int code = 0; code < 256; ++code) {
        f.set_xy(100, 100);
        f.put_char(q_ui16(code));
        q_si16 a = 0, b = 0, c = 0, d = 0;
        f.get_real_size(q_ui16(code), &a, &b, &c, &d);
        f.get_standart_size(q_ui16(code), &a, &b);
    }
    char text[] = "AB\nab\r\n01";
    q_fl64 mx = 1, my = 1;
    q_si16 x0 = 0, y0 = 0;
    f.calc_mas(bw, bh, reinterpret_cast<q_pchr>(text + 7), mx, my, x0, y0, precis, q_ui8(flags & 1));
    f.calc_mass(bw, bh, reinterpret_cast<q_pchr>(text), mx, my, x0, y0, precis, q_ui8(flags >> 1 & 1));
    f.set_angle(q_si16(flags * 3));
    f.set_xy(100, 100);
    f.put_char('A');
    return 0;
}
