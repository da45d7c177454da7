#include "graphics/window.h"
#include <gtest/gtest.h>
#include "graphics/framebuffer.h"
#include "tests/unit/fake_host.h"
#include "platform/scan_codes.h"

namespace {

std::vector<Q_msg> passed_on;
// The result 7 shows a test that std_wndproc_grf hands back this procedure's answer.
q_si32 recording_proc(q_ui32, q_ui32 msg, q_ui32 wparam, q_si32 lparam)
{
    passed_on.push_back({msg, wparam, lparam});
    return 7;
}

struct Window_fixture : testing::Test {
    Window_fixture()
    {
        passed_on.clear();
        EXPECT_EQ(std_init_grf(0, 0, nullptr, 1, recording_proc, 640, 480, nullptr, 1, 0, 1), 1u);
    }
    ~Window_fixture() override { std_close_grf(); }
    // Built before the constructor body and destroyed after the destructor body, so the fake host
    // is there for both std_init_grf and std_close_grf.
    Fake_host_scope scope;
};

TEST_F(Window_fixture, StartMakesTheWindowAndItsFirstPaint)
{
    EXPECT_EQ(hwnd_main, 1u);
    EXPECT_EQ(hwnd_tek, hwnd_main);
    EXPECT_EQ(screen_fb().w, 640);
    EXPECT_EQ(screen_fb().h, 480);
    ASSERT_EQ(passed_on.size(), 1u);
    EXPECT_EQ(passed_on[0].msg, QM_PAINT);
}

// Only Alt with the X key ends the program; Alt with F9 or Insert (virtual
// keys 0x78 and 0x2D) is an ordinary key.
TEST_F(Window_fixture, AltXEndsTheProgramAndNoOtherAltKey)
{
    const struct {
        q_ui32 msg;
        q_ui8 sc, vk;
        bool alt, ends;
    } cases[] = {
        {QM_SYSKEYDOWN, 45, 'X', true, true},
        {QM_SYSKEYUP, 45, 'X', true, true},
        {QM_SYSCHAR, 45, 'X', true, true},
        {QM_SYSKEYDOWN, 45, 0, true, true},      // the key, whatever its virtual key
        {QM_SYSKEYDOWN, 0, 'X', true, true},     // the virtual key, whatever its scan code
        {QM_KEYDOWN, 45, 'X', false, false},     // X without Alt
        {QM_SYSKEYDOWN, 67, 0x78, true, false},  // Alt+F9
        {QM_SYSKEYDOWN, 82, 0x2D, true, false},  // Alt+Insert
        {QM_SYSKEYDOWN, 56, 0x12, true, false},  // Alt itself
    };
    for (const auto &c : cases) {
        passed_on.clear();
        const q_si32 lparam = key_lparam(c.sc, c.alt, c.msg == QM_SYSKEYUP);
        try {
            EXPECT_EQ(std_wndproc_grf(1, c.msg, c.vk, lparam), 7) << int(c.sc) << "/" << int(c.vk);
            // Reached only when the call returned: the fake host reports a program end by throwing
            // Fatal, which skips to the catch.
            EXPECT_FALSE(c.ends) << int(c.sc) << "/" << int(c.vk) << " should end the program";
            ASSERT_EQ(passed_on.size(), 1u);
            EXPECT_EQ(passed_on[0].lparam, lparam);
        } catch (const Fake_host::Fatal &f) {
            EXPECT_TRUE(c.ends) << int(c.sc) << "/" << int(c.vk) << " ended the program";
            EXPECT_EQ(f.text, " User Alt-X pressed , programm terminated.");
            EXPECT_TRUE(passed_on.empty());
        }
    }
}

// Polish AltGr+X is ź: the key (Ctrl and Alt held) types, its release too
// is no Alt+X; plain Alt+X, whose character is the system variant, is.
TEST_F(Window_fixture, AKeyThatTypesWithAltIsNoAltX)
{
    Fake_host &fake = scope.fake;
    const q_si32 down = key_lparam(sc_x, true, false), up = key_lparam(sc_x, true, true);
    fake.queue.push_back(Q_msg{QM_CHAR, 0x17A, down});
    EXPECT_EQ(std_wndproc_grf(1, QM_KEYDOWN, 'X', down), 7);
    fake.queue.clear();
    EXPECT_EQ(std_wndproc_grf(1, QM_CHAR, 0x17A, down), 7);
    EXPECT_EQ(std_wndproc_grf(1, QM_KEYUP, 'X', up), 7);
    fake.queue.push_back(Q_msg{QM_SYSCHAR, 'x', down});
    EXPECT_THROW(std_wndproc_grf(1, QM_SYSKEYDOWN, 'X', down), Fake_host::Fatal);
}

TEST_F(Window_fixture, SizeMessageResizesTheFramebufferAndPassesOn)
{
    // Width goes in the low 16 bits and height in the high 16; the shift binds tighter than the
    // OR.
    std_wndproc_grf(1, QM_SIZE, 0, 300 | 90 << 16);
    EXPECT_EQ(screen_fb().w, 300);
    EXPECT_EQ(screen_fb().h, 90);
    EXPECT_EQ(passed_on.back().msg, QM_SIZE);
}

}  // namespace
