#include "platform/file_dialog.h"
#include <cstring>
#include <string>
#include "platform/call_trace.h"
#include "platform/host.h"

q_ui16 get_fname(q_pchr p, q_ui16 n, q_ui8 flg)
{
    Call_trace tr("q_ui16 get_fname(q_pchr p,q_ui16 n,q_ui8 flg)");
    std::string path(reinterpret_cast<const char *>(p));
    if (!host().file_dialog(flg != 0, path) || path.empty()) return 0;
    // The name's offset is the success signal, so a bare name (a dialog
    // always returns a directory) is taken in the working directory.
    if (path.find_last_of("/\\") == std::string::npos) path = "./" + path;
    if (path.size() + 1 > n) return 0;
    std::memcpy(p, path.c_str(), path.size() + 1);
    std::size_t sep = path.find_last_of("/\\");
    return q_ui16(sep == std::string::npos ? 0 : sep + 1);
}

void q_exit()
{
    Call_trace tr("void q_exit(void)");
    host().post_quit(0);
}
