// The clipboard as UTF-8: Cyrillic survives a round trip, a copy replaces
// and owns what the clipboard held, and nothing is read when it holds no
// text.
#include <gtest/gtest.h>
#include "hosts/win32/clipboard.h"

namespace {

// Each test starts from an empty clipboard and has a message-only window of its own, never shown,
// to act as the clipboard's owner.
struct Clipboard : ::testing::Test {
    HWND owner = CreateWindowExA(0, "STATIC", "", 0, 0, 0, 0, 0, HWND_MESSAGE, nullptr, nullptr, nullptr);
    void SetUp() override
    {
        ASSERT_NE(owner, nullptr);
        ASSERT_TRUE(OpenClipboard(owner));
        EmptyClipboard();
        // Closed again at once, since the clipboard can be open for only one window at a time.
        CloseClipboard();
    }
    void TearDown() override { DestroyWindow(owner); }

    void put_bitmap()
    {
        ASSERT_TRUE(OpenClipboard(owner));
        EmptyClipboard();
        // After a successful call the system owns the bitmap, so it is not deleted here.
        SetClipboardData(CF_BITMAP, CreateBitmap(2, 2, 1, 1, nullptr));
        CloseClipboard();
    }
};

TEST_F(Clipboard, CyrillicTextRoundTrips)
{
    const std::string text = "Привет,\r\nмир ё\r\n";
    ASSERT_TRUE(clipboard_write_utf8(owner, text));
    std::string back;
    ASSERT_TRUE(clipboard_read_utf8(owner, back));
    EXPECT_EQ(back, text);
    // A shorter second text shows that nothing of the first remains, on the clipboard or in back.
    ASSERT_TRUE(clipboard_write_utf8(owner, "x"));
    ASSERT_TRUE(clipboard_read_utf8(owner, back));
    EXPECT_EQ(back, "x");
}

TEST_F(Clipboard, ACopyTakesTheClipboardOverFromAPicture)
{
    put_bitmap();
    std::string back;
    EXPECT_FALSE(clipboard_read_utf8(owner, back));
    ASSERT_TRUE(clipboard_write_utf8(owner, "abc"));
    EXPECT_EQ(GetClipboardOwner(), owner);  // so that other programs hear of it
    EXPECT_FALSE(IsClipboardFormatAvailable(CF_BITMAP));
    ASSERT_TRUE(clipboard_read_utf8(owner, back));
    EXPECT_EQ(back, "abc");
}

TEST_F(Clipboard, AnotherProgramsAnsiTextIsRead)
{
    ASSERT_TRUE(OpenClipboard(owner));
    EmptyClipboard();
    const char ansi[] = "plain";
    // SetClipboardData wants movable memory for text. sizeof counts the closing zero, 6 bytes for
    // "plain", and CF_TEXT needs it to mark the end.
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, sizeof ansi);
    memcpy(GlobalLock(mem), ansi, sizeof ansi);
    GlobalUnlock(mem);
    // The memory now belongs to the system and must not be freed here. Windows offers CF_TEXT as
    // Unicode text too, converting it on request.
    SetClipboardData(CF_TEXT, mem);
    CloseClipboard();
    std::string back;
    ASSERT_TRUE(clipboard_read_utf8(owner, back));
    EXPECT_EQ(back, "plain");
}

}  // namespace
