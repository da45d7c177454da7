// Statistics of Russian letters, numbered а = 0 ... я = 31 with ё as е:
// natural logarithms x 100 (tools/make_letter_stats.py makes the table).
#pragma once
#include "platform/types.h"

extern const q_si16 letter_log[32];    // of a letter
extern const q_si16 pair_log[32][32];  // of the second letter after the first
