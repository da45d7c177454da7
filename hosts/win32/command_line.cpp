/*
 * Splits a Windows command line into UTF-8 arguments, leaving out the program name; a failed split
 * gives none.
 */
#include "hosts/win32/command_line.h"
#include "hosts/win32/text_code.h"
#include "hosts/win32/win_api.h"
// After windows.h, which it needs.
#include <shellapi.h>

std::vector<std::string> split_command_line(const wchar_t *line)
{
    std::vector<std::string> args;
    int n = 0;
    wchar_t **argv = CommandLineToArgvW(line, &n);
    if (!argv) return args;
    for (int i = 1; i < n; ++i) args.push_back(bytes_from(argv[i], CP_UTF8));
    // One block holds the array and its strings, so this frees both.
    LocalFree(argv);
    return args;
}

std::vector<std::string> process_arguments() { return split_command_line(GetCommandLineW()); }
