// The command line as the editor takes it: the whole line is one file name.
#pragma once
#include <string>

// Windows quotes a name with blanks (Explorer passes "C:\My texts\a.txt"):
// one pair of quotes around the whole line goes; anything else, blanks
// included, stays as it is.
std::string bare_command_line(const char *line);
