#include <gtest/gtest.h>
#include <string>
#include "hosts/sdl/sdl_typing.h"
#include "platform/scan_codes.h"

namespace {

SDL_Keysym keysym(SDL_Keycode sym, Uint16 mod)
{
    SDL_Keysym k{};
    k.sym = sym;
    k.mod = mod;
    return k;
}

// The characters queued, with the scan code each carries.
struct Typed {
    std::u32string chars;
    std::string codes;
};

Typed typed(std::deque<Q_msg> &q)
{
    Typed t;
    for (const Q_msg &m : q) {
        EXPECT_EQ(m.msg, QM_UNICHAR);
        t.chars += char32_t(m.wparam);
        t.codes += char(key_scan_code(m.lparam));
    }
    return t;
}

}  // namespace

TEST(SdlTyping, AKeysTextIsTypedOnceWithItsScanCodeUnlessCtrlOrPlainAltHoldIt)
{
    const struct {
        SDL_Keycode sym;
        Uint16 mod;
        const char *text;
        std::u32string chars;
    } cases[] = {
        {'q', 0, "q", U"q"},
        {0x439, KMOD_LSHIFT, "\xD0\x99", U"\x419"},  // Й of the Russian layout
        {'q', KMOD_RALT, "@", U"@"},                 // German AltGr+Q
        {'x', KMOD_MODE, "\xC5\xBA", U"\x17A"},      // Polish AltGr+X, ź
        {'q', KMOD_RALT, "q", U""},                  // a right Alt that is plain Alt: Alt+Q
        {'q', KMOD_RALT | KMOD_LSHIFT, "Q", U""},
        {'q', KMOD_LALT, "q", U""},
        {'q', KMOD_LCTRL | KMOD_RALT, "@", U""},  // Ctrl with it: the command
        {'q', KMOD_LCTRL, "q", U""},
        {'h', 0, "\x7F\x08h", U"h"},  // control codes act by their keys only
    };
    for (const auto &c : cases) {
        Sdl_typing t;
        std::deque<Q_msg> q;
        t.key_down(keysym(c.sym, c.mod), sc_q);
        t.text(c.text, q);
        const Typed got = typed(q);
        EXPECT_EQ(got.chars, c.chars) << c.text;
        EXPECT_EQ(got.codes, std::string(c.chars.size(), char(sc_q))) << c.text;
    }
}

TEST(SdlTyping, AnInputMethodsCommitArrivesWholeAndBelongsToNoKey)
{
    Sdl_typing t;
    std::deque<Q_msg> q;
    // The commit comes after the editing events, with the keys long up.
    t.key_down(keysym('p', 0), sc_p);
    t.other_event();
    t.text("\xD0\xBF\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82 \xF0\x9F\x98\x80", q);
    const Typed got = typed(q);
    EXPECT_EQ(got.chars, U"привет \U0001F600");
    EXPECT_EQ(got.codes, std::string(8, '\0'));
    // Text right after a key that typed already is no longer the key's.
    q.clear();
    t.key_down(keysym('a', KMOD_LALT), sc_a);
    t.text("a", q);
    t.text("b", q);
    EXPECT_EQ(typed(q).chars, U"b");
    // A key held since before the window had the focus types nothing.
    q.clear();
    t.key_down(keysym('a', 0), sc_a, true);
    t.text("a", q);
    EXPECT_TRUE(q.empty());
}
