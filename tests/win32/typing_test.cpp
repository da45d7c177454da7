// The host's character messages: the window is a Unicode one, so WM_CHAR
// carries UTF-16 whatever the ANSI code page; a key's WM_CHAR, posted by
// TranslateMessage, waits in the queue while its key-down is handled (the
// core peeks at it there); WM_UNICHAR is welcome; Alt with a keypad digit
// key (Windows composing a character) and an input method's keys never
// reach the core.
#include <gtest/gtest.h>
#include <vector>
#include "hosts/win32/win32_host.h"
#include "platform/scan_codes.h"
#include "platform/typed_chars.h"

namespace {

struct Seen {
    q_ui32 msg, wparam;
    bool char_follows;
};
std::vector<Seen> seen;

q_si32 record(q_ui32, q_ui32 msg, q_ui32 wparam, q_si32)
{
    if (msg >= WM_KEYFIRST && msg <= WM_UNICHAR)
        seen.push_back({msg, wparam, (msg == WM_KEYDOWN || msg == WM_SYSKEYDOWN) && key_makes_char()});
    return 0;
}

struct Typing : ::testing::Test {
    Win32_host win{GetModuleHandleA(nullptr), SW_HIDE};
    HWND hwnd = nullptr;
    void SetUp() override
    {
        seen.clear();
        set_host(&win);
        hwnd = HWND(std::uintptr_t(win.create_window(640, 480, "Tamo typing test", false, record)));
        ASSERT_NE(hwnd, nullptr);
    }
    void TearDown() override
    {
        BYTE none[256] = {};
        SetKeyboardState(none);
        set_host(nullptr);
    }
    // Runs the window's queue as the main loop does.
    void pump()
    {
        Q_msg m;
        while (win.peek_message(m, 0, 0, false) && win.get_message(m)) win.dispatch_message(m);
    }
};

LPARAM key_lp(q_ui8 sc, bool extended = false) { return LPARAM(1 | sc << 16 | (extended ? 1 << 24 : 0)); }

}  // namespace

TEST_F(Typing, AKeysCharacterWaitsBehindItsKeyDownAndCarriesUtf16)
{
    PostMessageW(hwnd, WM_KEYDOWN, 'A', key_lp(sc_a));
    pump();
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].msg, q_ui32(WM_KEYDOWN));
    EXPECT_TRUE(seen[0].char_follows) << "the core saw no character behind the key";
    EXPECT_EQ(seen[1].msg, q_ui32(WM_CHAR));
    EXPECT_EQ(seen[1].wparam, q_ui32('a'));
    seen.clear();
    // A Cyrillic letter and the halves of a pair arrive as they were sent.
    for (WPARAM u : {0x439, 0xD83D, 0xDE00}) SendMessageW(hwnd, WM_CHAR, u, key_lp(0));
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].wparam, 0x439u);
    EXPECT_EQ(seen[2].wparam, 0xDE00u);
}

TEST_F(Typing, UnicharIsWelcomedAndComposingKeysStayAway)
{
    EXPECT_EQ(SendMessageW(hwnd, WM_UNICHAR, UNICODE_NOCHAR, 0), TRUE);
    SendMessageW(hwnd, WM_UNICHAR, 0x1F600, 0);
    SendMessageW(hwnd, WM_KEYDOWN, VK_PROCESSKEY, key_lp(sc_a));
    BYTE keys[256] = {};
    keys[VK_MENU] = keys[VK_LMENU] = 0x80;
    SetKeyboardState(keys);
    SendMessageW(hwnd, WM_SYSKEYDOWN, VK_END, key_lp(sc_end));        // keypad 1 with Alt
    SendMessageW(hwnd, WM_SYSKEYDOWN, VK_END, key_lp(sc_end, true));  // the grey End: a key
    ASSERT_EQ(seen.size(), 2u);
    EXPECT_EQ(seen[0].msg, q_ui32(WM_UNICHAR));
    EXPECT_EQ(seen[0].wparam, 0x1F600u);
    EXPECT_EQ(seen[1].msg, q_ui32(WM_SYSKEYDOWN));
}
