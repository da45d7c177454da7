/*
 * Cuts the program's name off a command line and unwraps one quoted file name; null counts as
 * empty.
 */
#include "hosts/win32/command_line.h"

const char *program_arguments(const char *line)
{
    if (!line) return "";
    if (*line == '"') {
        ++line;
        while (*line && *line != '"') ++line;
        if (*line) ++line;
    } else {
        while (*line && *line != ' ' && *line != '\t') ++line;
    }
    while (*line == ' ' || *line == '\t') ++line;
    return line;
}

std::string bare_command_line(const char *line)
{
    std::string s = line ? line : "";
    // The next quote must be the last character, so "a" "b" keeps its quotes.
    if (s.size() >= 2 && s.front() == '"' && s.find('"', 1) == s.size() - 1) return s.substr(1, s.size() - 2);
    return s;
}
