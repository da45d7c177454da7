#include "hosts/sdl/window_icon.h"
#include <string>
#include "platform/png/png_file.h"

namespace {

// package/icons/tamo-64.png, written into the build as bytes.
const unsigned char icon_png[] = {
#include "hosts/sdl/window_icon_png.inc"
};

}  // namespace

void set_window_icon(SDL_Window *window)
{
    Png_image icon;
    std::string why;
    // A window without its icon is still the editor: nothing to say.
    if (!png_decode_argb(icon_png, sizeof icon_png, icon, why)) return;
    SDL_Surface *s = SDL_CreateRGBSurfaceWithFormatFrom(icon.px.data(), int(icon.w), int(icon.h), 32,
                                                        int(icon.w * 4), SDL_PIXELFORMAT_ARGB8888);
    if (!s) return;
    SDL_SetWindowIcon(window, s);
    SDL_FreeSurface(s);
}
