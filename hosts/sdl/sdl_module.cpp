// The entry of tamo-sdl.so (hosts/modules/modules.h).
#include <memory>
#include "hosts/modules/modules.h"
#include "hosts/sdl/sdl_host.h"

Host *tamo_sdl_host(int zoom, Pdf_opener open_pdf, std::string &why)
{
    auto h = std::make_unique<Sdl_host>(zoom, open_pdf);
    // On failure h still owns the host and destroys it, leaving the reason in why.
    return h->open_display(why) ? h.release() : nullptr;
}
