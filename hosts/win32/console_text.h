// Text for the user of a window program run from a console: the help, the
// version, a refused command line.
#pragma once
#include <string>

// Writes UTF-8 `text` where the program's standard output (standard error
// when `error`) goes, else to the console it was started from, else shows it
// in a message box. False when it could not be written.
bool tell_user(const std::string &text, bool error);
