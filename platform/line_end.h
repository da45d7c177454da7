// The line end of this system's own text files: a new text's, and the
// clipboard's.
#pragma once

#ifdef _WIN32
inline constexpr char native_line_end[] = "\r\n";
#else
inline constexpr char native_line_end[] = "\n";
#endif
