// The command line of both programs, tamo on Linux and tamo.exe on Windows:
// one parser, one table of options, one rule for the file names.
#pragma once
#include <string>
#include <vector>
#include "platform/types.h"

// Which program reads the line: the Windows one has no headless run and no
// font sheet, and refuses their options.
enum class Program : q_ui8 { tamo, tamo_exe };

struct Options {
    bool help = false, version = false;  // print and exit
    bool headless = false;
    std::string script;
    q_ui16 w = 0, h = 0;  // --size; 0: the editor's own window size
    int zoom = 1;
    bool zoom_given = false;  // --zoom: the kept zoom is not used
    int code_page = -1;       // --code-page: 0 ansi, 1 1251, 2 koi8, 3 iso, 4 auto; -1 not given
    std::string font_sheet;   // --font-sheet OUT.png; empty: the editor runs
    std::string font = "8x14";
    int scale = 1;
    bool no_settings = false;                          // --no-settings: none read or written
    std::string settings_dir;                          // --settings DIR: the settings of DIR
    std::string dictionaries = "/usr/share/hunspell";  // --dictionaries DIR (tamo only)
    // The files the arguments after the options name, in their order.
    std::vector<std::string> files;
};

// `args` without the program's name. Options come first: the first argument
// not starting with "-", or "--", ends them; any other argument starting
// with "-" before that is refused. --help and --version end the parse at
// once. False, with why, on a bad, unknown or misplaced option.
bool parse_options(Program p, const std::vector<std::string> &args, Options &o, std::string &why);

// The arguments joined by single blanks are one file when such a file
// exists (tamo my notes.txt); otherwise each argument names a file.
std::vector<std::string> file_names(const std::vector<std::string> &args);

// Before the start: the settings are read (the headless run's only with
// --settings), a --code-page page is the text's page, and the page of
// every file named (auto, as without one, guesses it); the files after the
// first wait to open in texts of their own.
void prepare_start(const Options &o);

// The options of a program as the help lists them: the option with its
// value's name, and what it does (lines split by '\n'); "--" last.
struct Option_line {
    std::string option;
    const char *help;
};
std::vector<Option_line> option_lines(Program p);

std::string usage_text(Program p);
std::string help_text(Program p);  // the usage, the options and the main keys
std::string version_text();        // the name and the version, one line
