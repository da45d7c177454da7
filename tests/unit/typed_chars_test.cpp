#include "platform/typed_chars.h"
#include <gtest/gtest.h>
#include "platform/scan_codes.h"
#include "tests/unit/fake_host.h"

// A key makes a character when the next key or character message is one
// that types (or a dead key's): a later key's character is no longer its.
TEST(TypedChars, AKeyMakesACharacterOnlyWhenItsOwnComesNext)
{
    Fake_host_scope scope;
    const q_si32 l = key_lparam(sc_a, false, false);
    const struct {
        std::vector<Q_msg> queued;
        bool makes;
    } cases[] = {
        {{{QM_CHAR, 'a', l}}, true},
        {{{QM_TIMER, 1, 0}, {QM_CHAR, 0x44F, l}}, true},  // other messages between
        {{{QM_UNICHAR, 0x1F600, l}}, true},
        {{{QM_CHAR, 0xD83D, l}}, true},  // the first half of a pair
        {{{QM_DEADCHAR, '^', l}}, true},
        {{{QM_CHAR, 0x08, l}}, false},  // Backspace's, Ctrl+H's
        {{{QM_CHAR, 0x7F, l}}, false},  // Ctrl+Backspace's
        {{{QM_SYSCHAR, 'a', l}}, false},
        {{{QM_KEYUP, 'A', l}, {QM_CHAR, 'b', l}}, false},
        {{}, false},
    };
    for (const auto &c : cases) {
        scope.fake.queue.assign(c.queued.begin(), c.queued.end());
        EXPECT_EQ(key_makes_char(), c.makes) << c.queued.size();
    }
}

TEST(TypedChars, SurrogateHalvesJoinAndControlCodesGiveNothing)
{
    const auto ch = [](q_ui32 msg, q_ui32 w) { return char_of_message(Q_msg{msg, w, 0}); };
    EXPECT_EQ(ch(QM_CHAR, 0x451), U'ё');
    EXPECT_EQ(ch(QM_CHAR, 0xD83D), 0u);
    EXPECT_EQ(ch(QM_CHAR, 0xDE00), U'\U0001F600');
    EXPECT_EQ(ch(QM_CHAR, 0xDE00), 0u);  // a second half alone
    EXPECT_EQ(ch(QM_CHAR, 0xD83D), 0u);
    EXPECT_EQ(ch(QM_CHAR, 'x'), U'x');  // a first half that no second followed goes
    EXPECT_EQ(ch(QM_UNICHAR, 0x1F600), U'\U0001F600');
    for (q_ui32 c : {0x00u, 0x08u, 0x0Du, 0x1Bu, 0x1Fu, 0x7Fu, 0xFFFFu + 0x110000u})
        EXPECT_EQ(ch(QM_UNICHAR, c), 0u);
    EXPECT_EQ(ch(QM_SYSCHAR, 'a'), 0u);
}
