// File names inside the program are UTF-8 on every system (on Linux, the
// bytes the file system holds, whatever they are). These calls hand them to
// the system: on Windows as UTF-16, since its ANSI calls lose every letter
// outside the ANSI code page (Cyrillic under a Western Windows); elsewhere
// unchanged.
#pragma once
#include <cstddef>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

std::filesystem::path file_path(std::string_view name);
std::string path_name(const std::filesystem::path &p);  // the program's form of a system path
std::FILE *open_file(const char *name, const char *mode);

// UTF-16 of UTF-8 text and back; a malformed byte (or a lone surrogate)
// becomes U+FFFD.
std::u16string utf16_of(std::string_view utf8);
std::string utf8_of(std::u16string_view utf16);
// The same into out (room units with the NUL), without allocating, for the
// emergency save of a dying process; false when it does not fit.
bool utf16_into(const char *utf8, char16_t *out, std::size_t room);

// A name Windows takes as a device in every folder (CON, PRN, AUX, NUL,
// COM1-9, LPT1-9, with any extension and in any case): writing there would
// write no file.
bool is_device_name(std::string_view name);
