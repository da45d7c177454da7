// The process's command line as the editor reads it: split into arguments
// as Windows splits it, each in UTF-8, the names inside the program.
#pragma once
#include <string>
#include <vector>

// The arguments of `line` after the program's name (CommandLineToArgvW's
// rules: quotes group blanks, backslashes before a quote escape it).
std::vector<std::string> split_command_line(const wchar_t *line);
// The arguments of this process.
std::vector<std::string> process_arguments();
