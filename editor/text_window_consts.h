// Layout constants and texts shared by the parts of the text window.
#pragma once
#include "platform/types.h"

inline constexpr q_ui16 status_top = 2;      // status fields' top below w.y1
inline constexpr q_ui16 status_bottom = 14;  // and their bottom
inline constexpr q_ui32 name_max = 7000;     // longest file name kept
inline constexpr q_ui32 name_buf_size = 7007;
inline constexpr q_ui32 clip_max = 0x80000000u;  // largest clipboard copy, 2 GB
inline q_ui8 s_non[] = "Noname";

// Copies a NUL-terminated name, cut after name_max characters, with its NUL.
inline void copy_name(q_ui8 *dst, const void *src)
{
    const q_ui8 *s = static_cast<const q_ui8 *>(src);
    q_ui32 n = 0;
    for (; n < name_max && s[n]; ++n) dst[n] = s[n];
    dst[n] = 0;
}
