// Saves that keep what the file is: its other names, owner, links, and
// the files around it. POSIX file systems only: Windows has no owners to
// keep and its links are another matter.
#include <gtest/gtest.h>
#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>
#include "editor/line_store.h"
#include "platform/replace_file.h"
#include "tests/unit/fake_host.h"
#include "tests/unit/line_list.h"
#include "tests/unit/scratch_dir.h"
#ifdef __unix__
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {
// The names in the directory: a save leaves no temporary behind.
std::vector<std::string> names_in(const fs::path &dir)
{
    std::vector<std::string> v;
    for (auto &e : fs::directory_iterator(dir)) v.push_back(e.path().filename().string());
    std::sort(v.begin(), v.end());
    return v;
}
}  // namespace

TEST(SafeSave, HardLinksAndLinksSeeTheNewText)
{
    Fake_host_scope h;
    Scratch_dir dir;
    Text_list t({"new"});

    // Another name of the same file sees the new text; the file stays one.
    dir.write("a", "old");
    fs::create_hard_link(dir.file("a"), dir.file("b"));
    EXPECT_EQ(t.head.save(dir.file("a").c_str()), 0);
    EXPECT_EQ(dir.read("b"), "new\r\n");
    EXPECT_EQ(fs::hard_link_count(dir.file("a")), 2u);
    EXPECT_TRUE(fs::equivalent(dir.file("a"), dir.file("b")));

    // A shorter text over a longer file leaves nothing of the old one.
    dir.write("c", std::string(100, 'o'));
    fs::create_hard_link(dir.file("c"), dir.file("d"));
    EXPECT_EQ(t.head.save(dir.file("c").c_str()), 0);
    EXPECT_EQ(dir.read("d"), "new\r\n");

    // Save-as onto a dangling link writes the file it names; the link stays.
    fs::create_directory(dir.path / "sub");
    fs::create_symlink("sub/target", dir.file("dangling"));
    EXPECT_EQ(t.head.save(dir.file("dangling").c_str()), 0);
    EXPECT_TRUE(fs::is_symlink(dir.file("dangling")));
    EXPECT_EQ(dir.read("sub/target"), "new\r\n");

    // A chain of links that loops is refused.
    fs::create_symlink("loop2", dir.file("loop1"));
    fs::create_symlink("loop1", dir.file("loop2"));
    EXPECT_EQ(t.head.save(dir.file("loop1").c_str()), 1);

    EXPECT_EQ(names_in(dir.path),
              (std::vector<std::string>{"a", "b", "c", "d", "dangling", "loop1", "loop2", "sub"}));
    EXPECT_EQ(names_in(dir.path / "sub"), std::vector<std::string>{"target"});
}

TEST(SafeSave, ASaveGivenUpLeavesTheFileAndNoTemporary)
{
    Fake_host_scope h;
    Scratch_dir dir;
    dir.write("a", "old");
    {
        Replacing_file out;
        ASSERT_TRUE(out.open(dir.file("a").c_str()));
        out.write("new", 3);
    }  // never committed: a save that stopped halfway
    EXPECT_EQ(dir.read("a"), "old");
    EXPECT_EQ(names_in(dir.path), std::vector<std::string>{"a"});
}

// The journal's writes of every second: without a sync, by an exchange of
// names over an existing file (no temporary left), and in place where
// that is as safe against a kill.
TEST(SafeSave, UnsyncedWritesReplaceTheFileWhole)
{
    Fake_host_scope h;
    Scratch_dir dir;
    for (const bool existed : {false, true}) {
        if (existed) dir.write("j", std::string(5000, 'o'));
        Replacing_file out;
        ASSERT_TRUE(out.open(dir.file("j").c_str(), false));
        out.write("new", 3);
        ASSERT_TRUE(out.commit());
        EXPECT_EQ(dir.read("j"), "new");
        EXPECT_EQ(names_in(dir.path), std::vector<std::string>{"j"});
    }
    const std::string page(4096, 'p');
    const struct {
        std::string was, bytes;
        bool in_place;
    } cases[] = {
        {"old", "longer", true},             // grows within a page
        {"same", "SAME", true},              // the same size
        {"longer than it", "short", false},  // old bytes would be left after it
        {"old", page, true},                 // one page whole
        {"old", page + "p", false},          // past a page: a kill could stop it half-way
    };
    for (const auto &c : cases) {
        dir.write("k", c.was);
        EXPECT_EQ(overwrite_small(dir.file("k"), c.bytes.data(), c.bytes.size()), c.in_place) << c.was;
        EXPECT_EQ(dir.read("k"), c.in_place ? c.bytes : c.was) << c.was;
    }
    // Another name of the file would see it change: never in place.
    dir.write("l", "old");
    fs::create_hard_link(dir.file("l"), dir.file("l2"));
    EXPECT_FALSE(overwrite_small(dir.file("l"), "longer", 6));
    EXPECT_EQ(dir.read("l2"), "old");
}

TEST(SafeSave, NeverWritesThroughAPlantedTemporaryName)
{
    Fake_host_scope h;
    Scratch_dir dir;
    fs::create_directory(dir.path / "elsewhere");
    dir.write("victim", "victim");
    dir.write("f", "old");
    // Links under the names a temporary of "f" might take.
    fs::create_symlink(dir.file("elsewhere/new"), dir.file("f.tamo~"));
    fs::create_symlink(dir.file("victim"), dir.file("f.tamo~1"));
    Text_list t({"new"});
    EXPECT_EQ(t.head.save(dir.file("f").c_str()), 0);
    EXPECT_EQ(dir.read("f"), "new\r\n");
    EXPECT_EQ(dir.read("victim"), "victim");
    EXPECT_TRUE(fs::is_empty(dir.path / "elsewhere"));
    EXPECT_EQ(names_in(dir.path), (std::vector<std::string>{"elsewhere", "f", "f.tamo~", "f.tamo~1", "victim"}));
}

TEST(SafeSave, LongestNames)
{
    Fake_host_scope h;
    Scratch_dir dir;
    Text_list t({"new"});
    for (std::size_t n : {250u, 254u, 255u}) {
        std::string name(n, 'x');
        EXPECT_EQ(t.head.save(dir.file(name).c_str()), 0) << n;
        EXPECT_EQ(dir.read(name), "new\r\n") << n;
        dir.write(name, "old");
        EXPECT_EQ(t.head.save(dir.file(name).c_str()), 0) << n;
        EXPECT_EQ(dir.read(name), "new\r\n") << n;
        fs::remove(dir.file(name));
    }
    EXPECT_TRUE(fs::is_empty(dir.path));
    EXPECT_TRUE(h.fake.boxes.empty());
}

#ifdef __linux__
TEST(SafeSave, FullDeviceReportsTheFailure)
{
    Fake_host_scope h;
    Scratch_dir dir;
    Text_list t({"new"});
    // As root, a private node of the full device: were the save to replace
    // the device instead of writing into it, the system's /dev/full is safe.
    std::string full = "/dev/full";
    if (mknod(dir.file("full").c_str(), S_IFCHR | 0666, makedev(1, 7)) == 0) full = dir.file("full");
    EXPECT_EQ(t.head.save(full.c_str()), 1);
    ASSERT_EQ(h.fake.boxes.size(), 1u);
    EXPECT_EQ(h.fake.boxes[0].text,
              "q_ui16 Q_str::save(q_pchr fname)\\Can't write\\" + full + "\\\\\\ Point=0 Str=0");
    struct stat st;
    ASSERT_EQ(stat(full.c_str(), &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));
    const fs::path around = fs::path(full).parent_path();
    for (auto &e : fs::directory_iterator(around))
        EXPECT_EQ(e.path().filename().string().find("full.tamo~"), std::string::npos);
}

namespace {
// Runs f in a child process under the user "nobody" (the tests run as root
// in CI); the child's exit status is f's result, 99 when it cannot switch.
int as_nobody(int (*f)(const std::string &), const std::string &arg)
{
    pid_t pid = fork();
    if (pid == 0) {
        if (setgid(65534) != 0 || setuid(65534) != 0) _exit(99);
        Fake_host_scope h;
        _exit(f(arg));
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 98;
}

int save_new_text(const std::string &name)
{
    Text_list t({"new"});
    return t.head.save(name.c_str());
}
}  // namespace

TEST(SafeSave, OwnerGroupAndModeStay)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root to hand files to other users";
    Fake_host_scope h;
    Scratch_dir dir;
    Text_list t({"new"});
    // Owned by someone else: the file keeps its owner, group and mode.
    dir.write("theirs", "old");
    ASSERT_EQ(chown(dir.file("theirs").c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(dir.file("theirs").c_str(), 0640), 0);
    EXPECT_EQ(t.head.save(dir.file("theirs").c_str()), 0);
    struct stat st;
    ASSERT_EQ(stat(dir.file("theirs").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 65534u);
    EXPECT_EQ(st.st_gid, 65534u);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
    EXPECT_EQ(dir.read("theirs"), "new\r\n");
}

TEST(SafeSave, WritesInPlaceWhereNoRenameCanKeepTheFile)
{
    if (geteuid() != 0) GTEST_SKIP() << "needs root to switch to another user";
    Scratch_dir dir;
    fs::permissions(dir.path, fs::perms::all);
    struct stat st;

    // A file the user may write but whose owner a new file could not keep.
    dir.write("roots", std::string(50, 'o'));
    ASSERT_EQ(chmod(dir.file("roots").c_str(), 0666), 0);
    ASSERT_EQ(as_nobody(save_new_text, dir.file("roots")), 0);
    EXPECT_EQ(dir.read("roots"), "new\r\n");
    ASSERT_EQ(stat(dir.file("roots").c_str(), &st), 0);
    EXPECT_EQ(st.st_uid, 0u);
    EXPECT_EQ(st.st_mode & 07777, 0666u);

    // A writable file in a directory where no temporary can be made.
    fs::create_directory(dir.path / "closed");
    dir.write("closed/mine", "old");
    ASSERT_EQ(chown(dir.file("closed/mine").c_str(), 65534, 65534), 0);
    ASSERT_EQ(chmod(dir.file("closed").c_str(), 0755), 0);
    ASSERT_EQ(as_nobody(save_new_text, dir.file("closed/mine")), 0);
    EXPECT_EQ(dir.read("closed/mine"), "new\r\n");
    // A new file there still cannot be made, nor a read-only one written.
    EXPECT_EQ(as_nobody(save_new_text, dir.file("closed/other")), 1);
    dir.write("closed/ro", "old");
    EXPECT_EQ(as_nobody(save_new_text, dir.file("closed/ro")), 1);
    EXPECT_EQ(dir.read("closed/ro"), "old");
    EXPECT_EQ(names_in(dir.path / "closed"), (std::vector<std::string>{"mine", "ro"}));
    EXPECT_EQ(names_in(dir.path), (std::vector<std::string>{"closed", "roots"}));
}
#endif
#endif
