// Layout constants and texts shared by the parts of the text window.
#pragma once
#include "platform/types.h"

namespace tw_const {
inline constexpr q_ui16 status_top = 2;      // status fields' top below w.y1
inline constexpr q_ui16 status_bottom = 14;  // and their bottom
inline constexpr q_ui32 name_max = 7000;     // longest file name kept
inline constexpr q_ui32 name_buf_size = 7007;
inline q_ui8 s_non[] = "Noname";
}  // namespace tw_const
using namespace tw_const;
