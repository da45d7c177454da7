// The line is split as Windows splits it, and each argument comes out in UTF-8.
#include <gtest/gtest.h>
#include "hosts/win32/command_line.h"

// Passes whole command lines to split_command_line and compares the arguments with UTF-8 strings;
// the program's own name is left out of the result, so a line holding nothing else gives an empty
// list.
TEST(Command_line, SplitAsWindowsDoesIntoUtf8)
{
    using Args = std::vector<std::string>;
    const struct {
        const wchar_t *line;
        // In the sixth case \" gives a plain quote, and two backslashes before a closing quote
        // give one.
        Args args;
    } cases[] = {
        {L"tamo.exe", {}},
        {L"\"C:\\Program Files\\tamo.exe\"  \"C:\\My texts\\a.txt\"", {"C:\\My texts\\a.txt"}},
        {L"tamo.exe my notes.txt", {"my", "notes.txt"}},
        {L"tamo.exe\t-- -z", {"--", "-z"}},
        {L"tamo.exe \"\" \"   \"", {"", "   "}},
        {L"tamo.exe a\\\"b \"c\\\\\"", {"a\"b", "c\\"}},
        {L"tamo.exe \u0437\u0430\u043c\u0435\u0442\u043a\u0438.txt",
         {"\xD0\xB7\xD0\xB0\xD0\xBC\xD0\xB5\xD1\x82\xD0\xBA\xD0\xB8.txt"}},
    };
    for (const auto &c : cases) EXPECT_EQ(split_command_line(c.line), c.args);
}
