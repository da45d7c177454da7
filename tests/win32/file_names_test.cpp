// Saves that Windows refuses: a file another program holds open without
// sharing, and a device name. Each says so and leaves nothing in the folder.
#include <gtest/gtest.h>
#include <filesystem>
#include "hosts/win32/win_api.h"
#include "platform/file_names.h"
#include "platform/replace_file.h"

namespace fs = std::filesystem;

namespace {
// A scratch folder that both tests expect to find empty. The process id keeps test programs
// running side by side apart, and the destructor empties the place for the next test.
struct Folder {
    fs::path path = fs::temp_directory_path() / file_path("Мои тексты " + std::to_string(GetCurrentProcessId()));
    Folder() { fs::create_directories(path); }
    ~Folder() { fs::remove_all(path); }
    std::string file(const char *name) const { return path_name(path / file_path(name)); }
    int entries() const { return int(std::distance(fs::directory_iterator(path), fs::directory_iterator())); }
};
}  // namespace

TEST(RefusedSaves, AFileHeldOpenWithoutSharingStaysAndNoTemporaryIsLeft)
{
    Folder f;
    const std::string name = f.file("Письмо.txt");
    const std::wstring wide(reinterpret_cast<const wchar_t *>(utf16_of(name).c_str()));
    // Share mode 0 shuts out every other open, and CREATE_NEW fails if an earlier run left the
    // file behind.
    HANDLE held = CreateFileW(wide.c_str(), GENERIC_READ | GENERIC_WRITE, 0, nullptr, CREATE_NEW, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    DWORD n;
    WriteFile(held, "old", 3, &n, nullptr);
    Replacing_file out;
    // The refusal may come from open or from commit, and either passes; the result of write is
    // dropped by the comma.
    EXPECT_FALSE(out.open(name.c_str()) && (out.write("new", 3), out.commit()));
    // Released before the check below, which could not open the file while this handle denies
    // sharing.
    CloseHandle(held);
    EXPECT_EQ(f.entries(), 1);
    std::FILE *r = open_file(name.c_str(), "rb");
    ASSERT_NE(r, nullptr);
    char got[8] = {};
    EXPECT_EQ(std::fread(got, 1, sizeof got, r), 3u);
    std::fclose(r);
    EXPECT_STREQ(got, "old");
}

TEST(RefusedSaves, ADeviceNameIsNoFile)
{
    Folder f;
    for (const char *name : {"NUL", "con.txt", "COM1"}) {
        Replacing_file out;
        EXPECT_FALSE(out.open(f.file(name).c_str())) << name;
    }
    EXPECT_EQ(f.entries(), 0);
}
