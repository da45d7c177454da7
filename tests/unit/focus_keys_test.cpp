/*
 * Checks that a key already held when the focus arrives is swallowed up to and including its
 * release, while later presses pass.
 */
#include "platform/focus_keys.h"
#include <gtest/gtest.h>
#include "platform/scan_codes.h"

TEST(FocusKeys, KeysHeldAsTheFocusCameAreDroppedUntilReleased)
{
    Focus_keys f;
    f.focus_gained([](q_ui8 sc) { return sc == sc_alt || sc == sc_q; });
    EXPECT_TRUE(f.is_stale(sc_alt));
    EXPECT_FALSE(f.is_stale(sc_lshift));
    EXPECT_TRUE(f.drop(sc_q, false)) << "a repeat of the held key";
    EXPECT_FALSE(f.drop(sc_lshift, false)) << "a key pressed here";
    EXPECT_TRUE(f.drop(sc_alt, true)) << "the key-up of a press made elsewhere";
    EXPECT_FALSE(f.is_stale(sc_alt));
    EXPECT_FALSE(f.drop(sc_alt, false)) << "pressed again here: the editor's";
    EXPECT_FALSE(f.drop(sc_alt, true));
    // The next focus starts afresh: only what is down then counts.
    f.focus_gained([](q_ui8) { return false; });
    // Q was not released under the first focus, so this holds just because focus_gained forgets
    // the old keys.
    EXPECT_FALSE(f.drop(sc_q, true));
}
