/*
 * Resizes the pixel store through a background-filled copy and owns the single shared instance.
 */
#include "graphics/framebuffer.h"

void Framebuffer::resize(q_ui16 nw, q_ui16 nh)
{
    if (nw == w && nh == h) return;
    std::vector<q_ui32> next(std::size_t(nw) * nh, background);
    const q_ui16 cw = nw < w ? nw : w, ch = nh < h ? nh : h;
    // Old and new rows differ in stride, so w must stay unchanged until the copy is done.
    for (q_ui16 y = 0; y < ch; ++y)
        for (q_ui16 x = 0; x < cw; ++x) next[std::size_t(y) * nw + x] = px[std::size_t(y) * w + x];
    px.swap(next);
    w = nw;
    h = nh;
}

Framebuffer &screen_fb()
{
    static Framebuffer fb;
    return fb;
}
