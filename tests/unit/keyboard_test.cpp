/*
 * Runs test_key and bioskeyq against a fake host whose held keys and message queue are set by
 * hand. The argument of bioskeyq picks the action: 1 takes one key message and tells whether there
 * was one, 2 discards waiting input, and 0 reads a key as scan code * 256 + character.
 */
#include <gtest/gtest.h>
#include "platform/keyboard.h"
#include "platform/scan_codes.h"
#include "tests/unit/fake_host.h"

namespace {
Q_msg key_msg(q_ui32 msg, q_ui8 sc, q_ui32 vk = 0, bool alt = false)
{
    // The last argument marks a release, so it is true for the two key-up messages only.
    return Q_msg{msg, vk, key_lparam(sc, alt, msg == QM_KEYUP || msg == QM_SYSKEYUP)};
}
}  // namespace

TEST(Keyboard, TestKeyTellsTheShiftKeysApartOnlyWhenAsked)
{
    Fake_host_scope scope;
    scope.fake.keys_down = {sc_rshift};  // right Shift
    EXPECT_EQ(test_key(sc_lshift, 1), 0);
    EXPECT_EQ(test_key(sc_rshift, 1), 1);
    EXPECT_EQ(test_key(sc_lshift, 0), 1);  // either Shift
    EXPECT_EQ(test_key(sc_ctrl, 0), 0);
}

TEST(Keyboard, TakingOneKeyMessage)
{
    Fake_host_scope scope;
    scope.fake.queue = {Q_msg{QM_PAINT, 0, 0}, key_msg(QM_KEYDOWN, sc_a)};
    EXPECT_NE(bioskeyq(1), 0);
    EXPECT_EQ(bioskeyq(1), 0);
    ASSERT_EQ(scope.fake.queue.size(), 1u);  // the paint stays for the window
    EXPECT_EQ(scope.fake.queue.front().msg, QM_PAINT);
}

TEST(Keyboard, DiscardingInputKeepsOtherMessages)
{
    Fake_host_scope scope;
    scope.fake.queue = {key_msg(QM_KEYDOWN, sc_a), Q_msg{QM_MOUSEMOVE, 0, 5}, Q_msg{QM_TIMER, 1, 0},
                        key_msg(QM_KEYUP, sc_a)};
    EXPECT_EQ(bioskeyq(2), 0);
    ASSERT_EQ(scope.fake.queue.size(), 1u);
    EXPECT_EQ(scope.fake.queue.front().msg, QM_TIMER);
}

TEST(Keyboard, ReadingKeysPacksScanCodeAndCharacter)
{
    Fake_host_scope scope;
    Fake_host &f = scope.fake;
    f.queue = {key_msg(QM_KEYDOWN, sc_a), key_msg(QM_KEYUP, sc_a)};
    EXPECT_EQ(bioskeyq(0), sc_a * 256 + 'a');
    f.queue = {key_msg(QM_KEYDOWN, sc_space)};
    EXPECT_EQ(bioskeyq(0), sc_space * 256);  // Space is a control key here
    f.queue = {key_msg(QM_KEYDOWN, sc_f11), key_msg(QM_KEYDOWN, sc_q)};
    EXPECT_EQ(bioskeyq(0), sc_q * 256 + 'q');  // F11 has no character: lost
    // Shift is taken from the held keys, not from the queue, and turns 2 into '@'. It has to be
    // cleared before the next case.
    f.keys_down = {sc_lshift};
    f.queue = {key_msg(QM_KEYDOWN, sc_2)};
    EXPECT_EQ(bioskeyq(0), sc_2 * 256 + '@');
    f.keys_down.clear();
    // 0x78 is the virtual key code of F9 but also the character code of 'x', so a check that mixes
    // the two would end the program here.
    f.queue = {key_msg(QM_SYSKEYDOWN, sc_f9, 0x78, true)};
    EXPECT_EQ(bioskeyq(0), sc_f9 * 256);  // Alt+F9 is no Alt+X
}

TEST(Keyboard, AltXEndsTheProgramWhileWaiting)
{
    Fake_host_scope scope;
    for (q_ui32 msg : {QM_SYSKEYDOWN, QM_SYSKEYUP, QM_SYSCHAR}) {
        scope.fake.queue = {key_msg(msg, sc_x, 'X', true)};
        try {
            bioskeyq(0);
            // Reached only if bioskeyq returns; the loop still goes on to the other messages.
            ADD_FAILURE() << "no exit for message " << msg;
        } catch (const Fake_host::Fatal &e) {
            EXPECT_EQ(e.text, " User Alt-X pressed (bioskeyq) , programm terminated.");
        }
    }
}
