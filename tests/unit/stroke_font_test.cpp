#include <gtest/gtest.h>
#include "fonts/builtin_fonts.h"

TEST(BuiltinFonts, LittIsCurrentAfterStartUp) { EXPECT_EQ(Font_chr::p_chr, &f_litt); }
