// The named scan codes are the keys they are named after: each types its US
// character, or has the virtual key Windows gives it.
#include "platform/scan_codes.h"
#include <gtest/gtest.h>
#include "platform/key_codes.h"
#include "platform/keyboard.h"

// Looks up each code without its shifted form, so letters come back in lower case and the number
// row as digits.
TEST(ScanCodes, CharacterKeysTypeTheirUsCharacter)
{
    const struct {
        q_ui8 sc;
        char c;
    } keys[] = {
        {sc_1, '1'},     {sc_9, '9'},         {sc_0, '0'},        {sc_minus, '-'},    {sc_equal, '='},
        {sc_q, 'q'},     {sc_p, 'p'},         {sc_lbracket, '['}, {sc_rbracket, ']'}, {sc_a, 'a'},
        {sc_l, 'l'},     {sc_semicolon, ';'}, {sc_quote, '\''},   {sc_grave, '`'},    {sc_backslash, '\\'},
        {sc_z, 'z'},     {sc_x, 'x'},         {sc_c, 'c'},        {sc_v, 'v'},        {sc_y, 'y'},
        {sc_b, 'b'},     {sc_d, 'd'},         {sc_e, 'e'},        {sc_f, 'f'},        {sc_m, 'm'},
        {sc_comma, ','}, {sc_period, '.'},    {sc_slash, '/'},    {sc_space, ' '},
    };
    // The cast gives both sides the same unsigned type; the plain char is printed on failure, so
    // the message shows the key.
    for (const auto &k : keys) EXPECT_EQ(us_key_char(k.sc, false), q_ui8(k.c)) << k.c;
}

// Both shift keys must give the general shift code 0x10, not separate left and right ones. Codes
// shared with the number pad must give the navigation key, such as 0x24 for Home, not a pad digit.
TEST(ScanCodes, ControlKeysHaveTheirVirtualKey)
{
    // Function keys count up from 0x70, so F10 is 0x70 + 9 = 0x79.
    const struct {
        q_ui8 sc, vk;
    } keys[] = {
        {sc_esc, 0x1B},       {sc_backspace, 0x08}, {sc_tab, 0x09},     {sc_enter, 0x0D},
        {sc_ctrl, 0x11},      {sc_lshift, 0x10},    {sc_rshift, 0x10},  {sc_alt, 0x12},
        {sc_capslock, 0x14},  {sc_f1, 0x70},        {sc_f8, 0x77},      {sc_f10, 0x79},
        {sc_f11, 0x7A},       {sc_f12, 0x7B},       {sc_numlock, 0x90}, {sc_scrolllock, 0x91},
        {sc_home, 0x24},      {sc_up, 0x26},        {sc_page_up, 0x21}, {sc_left, 0x25},
        {sc_kp_5, 0x0C},      {sc_right, 0x27},     {sc_end, 0x23},     {sc_down, 0x28},
        {sc_page_down, 0x22}, {sc_insert, 0x2D},    {sc_delete, 0x2E},  {sc_kp_multiply, 0x6A},
        {sc_kp_minus, 0x6D},  {sc_kp_plus, 0x6B},   {sc_102nd, 0xE2},
    };
    // Without the int cast the scan code would print as a character, often an unreadable one.
    for (const auto &k : keys) EXPECT_EQ(vk_of_scan_code(k.sc), k.vk) << int(k.sc);
}
