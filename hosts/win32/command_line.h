// The command line as the editor takes it: the whole line is one file name.
#pragma once
#include <string>

// What follows the program's name on the process's command line, as the C
// runtime gives it to a native WinMain: the name (quoted or not) and the
// blanks after it are skipped.
const char *program_arguments(const char *line);

// Windows quotes a name with blanks (Explorer passes "C:\My texts\a.txt"):
// one pair of quotes around the whole line goes; anything else, blanks
// included, stays as it is.
std::string bare_command_line(const char *line);
