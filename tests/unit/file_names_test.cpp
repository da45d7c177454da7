// Names in UTF-8 on every system: the conversions at the edge, Windows'
// device names, the window's title, and a Cyrillic name in a Cyrillic
// folder loaded, saved, saved as and rescued (under Wine this runs the
// Windows calls).
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include "editor/window_title.h"
#include "platform/file_names.h"
#include "tests/unit/text_window_probe.h"

namespace fs = std::filesystem;
using Lines = std::vector<std::string>;

TEST(FileNames, Utf16BothWays)
{
    struct Case {
        std::string utf8;
        std::u16string utf16;
        std::string back;  // what utf8_of gives again
    };
    const Case cases[] = {
        {"a.txt", u"a.txt", "a.txt"},
        {"Письмо.txt", u"Письмо.txt", "Письмо.txt"},
        {"\xF0\x9F\x98\x80", u"\xD83D\xDE00", "\xF0\x9F\x98\x80"},  // beyond the BMP: a surrogate pair
        {"a\xFF"
         "b",
         u"a\xFFFD"
         "b",
         "a\xEF\xBF\xBD"
         "b"},                                // no UTF-8: U+FFFD
        {"\xD0", u"\xFFFD", "\xEF\xBF\xBD"},  // cut short at the end
    };
    for (const Case &c : cases) {
        EXPECT_EQ(utf16_of(c.utf8), c.utf16) << c.utf8;
        EXPECT_EQ(utf8_of(c.utf16), c.back) << c.utf8;
    }
    EXPECT_EQ(utf8_of(u"a\xD800"
                      "b"),
              "a\xEF\xBF\xBD"
              "b");  // a lone surrogate

    char16_t out[4];
    EXPECT_TRUE(utf16_into("Жук", out, 4));
    EXPECT_EQ(std::u16string(out), u"Жук");
    EXPECT_FALSE(utf16_into("Жуки", out, 4));
    EXPECT_EQ(std::u16string(out), u"Жук");  // cut, still ended
}

TEST(FileNames, WindowsDeviceNames)
{
    for (const char *n : {"CON", "nul", "Nul.txt", "C:\\docs\\aux.c", "com1", "LPT9.log", "prn ", "dir/CON"})
        EXPECT_TRUE(is_device_name(n)) << n;
    for (const char *n : {"CONS", "con1", "com0", "COM10", "nul_", "a.nul", "Письмо.txt", ""})
        EXPECT_FALSE(is_device_name(n)) << n;
}

TEST(FileNames, TheTitleNamesTheFileWithoutItsFolder)
{
    EXPECT_EQ(window_title("Мои тексты/Письмо.txt", false), "Письмо.txt - Tamo editor  ver 1.02");
    EXPECT_EQ(window_title("Письмо.txt", true), "*Письмо.txt - Tamo editor  ver 1.02");
    EXPECT_EQ(window_title("a\xFF", false), "a\xEF\xBF\xBD - Tamo editor  ver 1.02");
#ifdef _WIN32
    EXPECT_EQ(window_title("C:\\users\\Иван\\Письмо.txt", false), "Письмо.txt - Tamo editor  ver 1.02");
#endif
}

namespace {
std::vector<std::string> names_in(const fs::path &dir)
{
    std::vector<std::string> v;
    for (auto &e : fs::directory_iterator(dir)) v.push_back(path_name(e.path().filename()));
    std::sort(v.begin(), v.end());
    return v;
}
}  // namespace

TEST_F(Text_window_test, ACyrillicNameInACyrillicFolderLoadsSavesAndIsRescued)
{
    const std::string folder = "Мои тексты", name = folder + "/Письмо.txt";
    fs::create_directory(file_path(folder));
    const std::string bytes = "\xcf\xf0\xe8\xe2\xe5\xf2\r\nline 2\r\n";  // "Привет" in Windows-1251
    dir.write(name, bytes);
    tw.in_command(61, const_cast<char *>(name.c_str()), 0, 0, 0, 0, 0);
    EXPECT_EQ(pr.lines(), (Lines{"\xcf\xf0\xe8\xe2\xe5\xf2", "line 2"}));
    EXPECT_EQ(hs.fake.title, "Письмо.txt - Tamo editor  ver 1.02");
    EXPECT_TRUE(hs.fake.boxes.empty());

    key(sc_f2);  // unchanged: written byte for byte
    EXPECT_EQ(dir.read(name), bytes);
    pr.place(1, 0);
    type("x");
    EXPECT_EQ(hs.fake.title, "*Письмо.txt - Tamo editor  ver 1.02");

    hs.fake.dialog_answers.push_back(folder + "/Ответ другу.txt");
    key(sc_f2, 1);
    EXPECT_EQ(dir.read(folder + "/Ответ другу.txt"), "x" + bytes);
    EXPECT_EQ(hs.fake.title, "Ответ другу.txt - Tamo editor  ver 1.02");

    pr.place(1, 0);
    type("y");
    tw.rescue();
    EXPECT_EQ(dir.read(folder + "/Ответ другу.txt.save"), "yx" + bytes);

    // A file standing where the folder should be: the save says so and
    // leaves nothing, and the text keeps its changes.
    dir.write(folder + "/Файл", "");
    hs.fake.dialog_answers.push_back(folder + "/Файл/Ответ.txt");
    key(sc_f2, 1);
    ASSERT_EQ(hs.fake.boxes.size(), 1u);
    EXPECT_NE(hs.fake.boxes[0].text.find("Файл/Ответ.txt"), std::string::npos) << hs.fake.boxes[0].text;
    EXPECT_TRUE(tw.changed());
    EXPECT_EQ(names_in(file_path(folder)),
              (Lines{"Ответ другу.txt", "Ответ другу.txt.save", "Письмо.txt", "Файл"}));
}
