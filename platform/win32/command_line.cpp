/*
 * Unquotes a line whose second quote is its last character; null becomes empty.
 */
#include "platform/win32/command_line.h"

std::string bare_command_line(const char *line)
{
    std::string s = line ? line : "";
    if (s.size() >= 2 && s.front() == '"' && s.find('"', 1) == s.size() - 1)
        return s.substr(1, s.size() - 2);
    return s;
}
