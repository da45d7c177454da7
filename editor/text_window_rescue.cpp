// The unsaved text written out as the process dies, with the calls that are
// safe in a signal handler.
#include <algorithm>
#include <cstring>
#include "editor/text_window.h"
#include "editor/text_window_consts.h"
#include "platform/rescue_file.h"
#include "platform/rescue_places.h"

namespace {
Rescue_file out;  // made at start: nothing to build while dying
}

void T_win::rescue()
{
    if (!changed()) return;
    // Beside the file; an unnamed text's in the working directory; when
    // that cannot be written, in the state directory.
    const char *base = reinterpret_cast<const char *>(named ? name_label() : s_non);
    if (!out.create(base)) {
        char beside[Rescue_file::path_room], other[Rescue_file::path_room];
        const std::size_t n = std::min(std::strlen(out.path()), sizeof beside - 1);
        std::memcpy(beside, out.path(), n);
        beside[n] = 0;
        if (!state_base(base, other, sizeof other) || !out.create(other)) {
            rescue_say("tamo: the unsaved text could not be written to ", beside);
            return;
        }
    }
    if (str_top.rescue(out, writing()))
        rescue_say("tamo: the unsaved text is in ", out.path());
    else
        rescue_say("tamo: the unsaved text could not be written whole to ", out.path());
}
