// The options of the Linux process entry and the command line they leave.
#pragma once
#include <string>
#include "platform/types.h"

struct Options {
    bool headless = false;
    std::string script;
    q_ui16 w = 0, h = 0;  // --size; 0: the editor's own window size
    int zoom = 1;
    int code_page = -1;  // --code-page: 0 ansi, 1 1251, 2 koi8, 3 iso, 4 auto; -1 not given
    // The arguments after the options (or after "--"), joined by single blanks.
    std::string command_line;
};

// Options come first; the first argument not starting with "--", or the
// argument "--", ends them. False, with why, on a bad or misplaced option.
bool parse_options(int argc, const char *const *argv, Options &o, std::string &why);

extern const char usage_text[];
