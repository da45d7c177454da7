/*
 * Runs Remembered on real folders below a scratch directory and judges it by its list in memory,
 * the bytes on disk and the message line. A test prepares the folder, calls start() on it, feeds
 * entries with note() or update(), and looks at the disk again. The message line outlives a single
 * Remembered, so message_end() clears it before a check that needs a new text. Where nothing may
 * be written, a snapshot from before start() is compared with one from the end.
 */
#include <gtest/gtest.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <random>
#include <string>
#include "app/remembered.h"
#include "platform/message_line.h"
#include "tests/unit/scratch_dir.h"

namespace fs = std::filesystem;

namespace {
// Every file below a folder with its bytes ("/" for a folder).
std::map<std::string, std::string> tree(const Scratch_dir &d)
{
    // Keyed by relative path, so two snapshots compare equal whatever order the iterator gives;
    // folders get an entry too, so a new empty one shows.
    std::map<std::string, std::string> t;
    for (const auto &e : fs::recursive_directory_iterator(d.path)) {
        const std::string rel = fs::relative(e.path(), d.path).string();
        t[rel] = e.is_directory() ? "/" : d.read(rel);
    }
    return t;
}

// The fixed 2 and 1 come after the line number in the file as well: "recent = 1 2 1 /a.txt".
Recent_file recent(const std::string &name, q_ui32 line = 1) { return {name, line, 2, 1}; }
}  // namespace

// A settings file that cannot be used gives one warning and the defaults,
// the editor goes on, and nothing is written over it or beside it.
TEST(Settings, ADamagedOrForeignFileGivesAWarningTheDefaultsAndNoWrite)
{
    std::mt19937 random(7);
    std::string noise(4096, '\0');
    for (char &c : noise) c = char(random());
    noise[0] = char(0xFF);  // never UTF-8
    const struct {
        const char *what;
        std::function<void(const Scratch_dir &)> make;
        std::string dir;  // below the scratch folder
    } cases[] = {
        {"random bytes",
         [&](const Scratch_dir &d) { fs::create_directory(d.file("tamo")), d.write("tamo/settings.txt", noise); },
         "tamo"},
        {"a 10 MB line",
         [](const Scratch_dir &d) {
             // The comma makes the folder first, as write() does not create it. 10 << 20 is
             // 10,485,760 characters.
             fs::create_directory(d.file("tamo")),
                 d.write("tamo/settings.txt", "recent = 1 0 0 /" + std::string(10 << 20, 'x') + "\n");
         },
         "tamo"},
        {"a later version",
         [](const Scratch_dir &d) {
             // The recent line is well formed, so the empty list checked below shows that nothing
             // is taken from a file of a later version.
             fs::create_directory(d.file("tamo")),
                 d.write("tamo/settings.txt", "version = 99\nrecent = 5 0 0 /a.txt\n");
         },
         "tamo"},
        {"a line of no key",
         [](const Scratch_dir &d) {
             // Without an "=" the whole file is refused, unlike an unknown key such as "colour =
             // green", which is kept.
             fs::create_directory(d.file("tamo")), d.write("tamo/settings.txt", "version = 1\nnonsense\n");
         },
         "tamo"},
        {"a file where the folder is", [](const Scratch_dir &d) { d.write("tamo", "mine\n"); }, "tamo"},
        {"a folder where the file is",
         [](const Scratch_dir &d) { fs::create_directories(d.file("tamo/settings.txt")); }, "tamo"},
    };
    for (const auto &c : cases) {
        Scratch_dir d;
        c.make(d);
        const auto before = tree(d);
        // Clears the warning of the case before, which would otherwise pass the check below.
        message_end();
        Remembered r;
        r.start(d.file(c.dir));
        // rfind from position 0 can match only at the start, so this tests the prefix and leaves
        // the rest of the text open.
        EXPECT_EQ(std::string(message_text()).rfind("Settings not used: ", 0), 0u)
            << c.what << ": " << message_text();
        EXPECT_FALSE(r.on()) << c.what;
        EXPECT_TRUE(r.recent().empty()) << c.what;
        r.note(recent("/x.txt"));
        r.finish();
        // A plain comparison, so a failure does not print the 10 MB file.
        EXPECT_TRUE(tree(d) == before) << c.what << ": something was written";
    }
    message_end();
}

TEST(Settings, TheRecentFilesAreKeptNewestFirstWithTheLinesItDoesNotKnow)
{
    Scratch_dir d;
    fs::create_directory(d.file("tamo"));
    d.write("tamo/settings.txt", "# mine\nversion = 1\ncolour = green\nrecent = 7 3 2 /old file.txt\n");
    {
        Remembered r;
        r.start(d.file("tamo"));
        ASSERT_TRUE(r.on());
        ASSERT_EQ(r.recent().size(), 1u);
        EXPECT_EQ(r.recent()[0].name, "/old file.txt");
        EXPECT_EQ(r.recent()[0].line, 7u);
        // With room for 20, the list is now /f24 down to /f5 and the old file is out. The two
        // calls below make it /f20, /f24, /f23 and so on.
        for (int i = 0; i < 25; ++i) r.note(recent("/f" + std::to_string(i), q_ui32(i)));
        r.note(recent("/f20", 300));  // again: to the front, not twice
        r.update(recent("/f24", 9));  // its place changed, its turn did not
        r.finish();
    }
    // A second object knows only what the first one wrote, so the order and the lines come from
    // the file.
    Remembered again;
    again.start(d.file("tamo"));
    const auto &list = again.recent();
    ASSERT_EQ(list.size(), Remembered::recent_max);
    EXPECT_EQ(list[0].name, "/f20");
    EXPECT_EQ(list[0].line, 300u);
    EXPECT_EQ(list[1].name, "/f24");
    EXPECT_EQ(list[1].line, 9u);
    EXPECT_EQ(list[2].name, "/f23");
    const std::string text = d.read("tamo/settings.txt");
    EXPECT_NE(text.find("# mine\n"), std::string::npos);
    EXPECT_NE(text.find("colour = green\n"), std::string::npos);
    EXPECT_EQ(text.find("old file"), std::string::npos) << "pushed out by 20 newer ones";
}

TEST(Settings, AMissingFolderIsMadeAtTheFirstWrite)
{
    Scratch_dir d;
    Remembered r;
    r.start(d.file("config/tamo"));
    ASSERT_TRUE(r.on());
    EXPECT_FALSE(fs::exists(d.file("config"))) << "nothing written before there is something to keep";
    // The read follows with no finish() between, so note() itself must make both folder levels and
    // write the file.
    r.note(recent("/a.txt"));
    EXPECT_EQ(d.read("config/tamo/settings.txt"), "version = 1\nrecent = 1 2 1 /a.txt\n");
}

// A full disk (a 64 KiB tmpfs, mounted as the tests run as root): the write
// fails, once on the message line, and leaves no temporary behind.
TEST(Settings, AFullDiskIsSaidOnceAndLeavesNothing)
{
    Scratch_dir d;
    const std::string full = d.file("full");
    fs::create_directory(full);
    if (std::system(("mount -t tmpfs -o size=64k tmpfs '" + full + "' 2>/dev/null").c_str()) != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here";
    // Locals go in reverse order: r first, then this unmount, and only then the scratch directory
    // that holds the mount point.
    struct Unmount {
        std::string at;
        ~Unmount() { EXPECT_EQ(std::system(("umount '" + at + "'").c_str()), 0); }
    } unmount{full};
    // Made while there is still space, so that what fails later is the write of the file.
    fs::create_directory(full + "/tamo");
    {
        std::ofstream filler(full + "/filler", std::ios::binary);
        const std::string block(4096, 'x');
        // Up to 32 blocks of 4096 bytes are 128 KiB, twice the disk, so the stream fails before
        // the loop ends; leaving the block closes the file before the snapshot.
        for (int i = 0; i < 32 && filler; ++i) filler << block;
    }
    const auto before = tree(d);
    message_end();
    Remembered r;
    r.start(full + "/tamo");
    r.note(recent("/a.txt"));
    EXPECT_EQ(std::string(message_text()).rfind("Settings not saved: ", 0), 0u) << message_text();
    // Emptied so that a second report would show; the next note() must leave it empty.
    message_end();
    r.note(recent("/b.txt"));
    EXPECT_STREQ(message_text(), "") << "said once";
    EXPECT_TRUE(tree(d) == before);
}
