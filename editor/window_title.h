// The window's title: the text's file name without its folder, a `*` in
// front while the text has unsaved changes, and the program's name, which
// also names the window class.
#pragma once
#include <string>

inline constexpr char program_title[] = "Tamo editor  ver 1.02";

// In UTF-8; a byte of the name that is no UTF-8 shows as U+FFFD.
std::string window_title(const char *name, bool changed);
