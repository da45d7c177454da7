/*
 * Keeps what follows the last separator, or the whole name without one; a name ending in a
 * separator leaves that part empty.
 */
#include "editor/window_title.h"
#include "platform/file_names.h"

std::string window_title(const char *name, bool changed)
{
#ifdef _WIN32
    const char *seps = "/\\:";
#else
    const char *seps = "/";
#endif
    const std::string path = name;
    const std::size_t sep = path.find_last_of(seps);
    const std::string file = sep == std::string::npos ? path : path.substr(sep + 1);
    return (changed ? "*" : "") + utf8_of(utf16_of(file)) + " - " + program_title;
}
