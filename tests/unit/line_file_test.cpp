#include <gtest/gtest.h>
#include <filesystem>
#include <cctype>
#include <atomic>
#include <fstream>
#include <string>
#include <thread>
#include <vector>
#include "editor/line_store.h"
#include "platform/memory.h"
#include "tests/unit/fake_host.h"
#include "tests/unit/line_list.h"
#include "tests/unit/scratch_dir.h"
#include "tests/unit/text_model.h"
#ifdef __unix__
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

using Lines = std::vector<std::string>;
namespace fs = std::filesystem;

TEST(TextFile, LineEndsPiecesAndBytes)
{
    const std::string s40000 = std::string(15000, 'a') + std::string(15000, 'b') + std::string(10000, 'c');
    const std::string s15000(15000, 'e');
    const std::string bytes{"\0\t\x01\x7f\xff z", 7};
    struct Case {
        std::string file;
        Lines lines;
        std::string saved;
    } cases[] = {
        {"xyz\r\nuvw", {"xyz", "uvw"}, "xyz\r\nuvw\r\n"},
        {"a\n\nb", {"a", "", "b"}, "a\r\n\r\nb\r\n"},
        {"a\r\n\r\nb", {"a", "", "b"}, "a\r\n\r\nb\r\n"},
        {"a\rb", {"a", "b"}, "a\r\nb\r\n"},
        {"a\n\rb", {"a", "b"}, "a\r\nb\r\n"},
        {"a\r\rb\n\n", {"a", "", "b", ""}, "a\r\n\r\nb\r\n\r\n"},
        {"a\n\r\n\rb", {"a", "", "b"}, "a\r\n\r\nb\r\n"},
        {"", {}, ""},
        {"\r\n", {""}, "\r\n"},
        {"\n", {""}, "\r\n"},
        {s40000 + "\r\n",
         {std::string(15000, 'a') + "~", std::string(15000, 'b') + "~", std::string(10000, 'c')},
         s40000 + "\r\n"},
        {s40000,
         {std::string(15000, 'a') + "~", std::string(15000, 'b') + "~", std::string(10000, 'c')},
         s40000 + "\r\n"},
        {s15000 + "\r\nz", {s15000, "z"}, s15000 + "\r\nz\r\n"},
        {s15000 + "\n\rz", {s15000, "z"}, s15000 + "\r\nz\r\n"},
        {s15000, {s15000}, s15000 + "\r\n"},
        {s15000 + "f", {s15000 + "~", "f"}, s15000 + "f\r\n"},
        {std::string(30000, 'g') + "\r",
         {std::string(15000, 'g') + "~", std::string(15000, 'g')},
         std::string(30000, 'g') + "\r\n"},
        {bytes + "\r\n" + bytes, {bytes, bytes}, bytes + "\r\n" + bytes + "\r\n"},
    };
    Scratch_dir dir;
    int i = 0;
    for (const Case &c : cases) {
        SCOPED_TRACE("case " + std::to_string(i++));
        dir.write("in", c.file);
        Text_list t;
        EXPECT_EQ(t.head.load(dir.file("in").c_str()), c.lines.size());
        EXPECT_EQ(t.lines(), c.lines);
        EXPECT_EQ(t.head.save(dir.file("out").c_str()), 0);
        EXPECT_EQ(dir.read("out"), c.saved);
    }
}

TEST(TextFile, LoadsBelowTheLineItIsCalledOn)
{
    Scratch_dir dir;
    dir.write("in", "x\ny");
    struct Case {
        int line;  // the line load is called on; 3 is the bottom sentinel
        Lines after;
    } cases[] = {
        {0, {"x", "y", "a", "b"}},
        {1, {"a", "x", "y", "b"}},
        {2, {"a", "b", "x", "y"}},
        {3, {"a", "b", "x", "y"}},
    };
    for (const Case &c : cases) {
        Text_list t({"a", "b"});
        EXPECT_EQ(t.line(c.line)->load(dir.file("in").c_str()), 2u);
        EXPECT_EQ(t.lines(), c.after) << c.line;
        EXPECT_TRUE(t.line(5)->is_bottom());
        EXPECT_EQ(t.line(5)->up->down, t.line(5));
    }
}

TEST(TextFile, SaveBlock)
{
    Scratch_dir dir;
    Text_list t({"0123456", "012", "", "abcdefgh~", "ij"});
    struct Case {
        q_ui16 x1;
        q_ui32 y1;
        q_ui16 x2;
        q_ui32 y2;
        q_ui8 columns;
        std::string file;
    } cases[] = {
        {2, 1, 5, 3, 1, "2345\r\n2   \r\n    \r\n"},
        {0, 2, 0, 2, 0, "012\r\n"},
        {0, 0, 0, 99, 0, "0123456\r\n012\r\n\r\nabcdefghij\r\n"},  // sentinels skipped
        {6, 4, 7, 5, 1, "gh  \r\n"},                               // a cut piece has no line end
        {0, 5, 3, 5, 1, "ij  \r\n"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(t.head.save_blk(dir.file("b").c_str(), c.x1, c.y1, c.x2, c.y2, c.columns), 0);
        EXPECT_EQ(dir.read("b"), c.file) << c.y1 << "-" << c.y2;
    }
    EXPECT_EQ(t.line(3)->save_blk(dir.file("none").c_str(), 0, 3, 5, 2, 0), 2);
    EXPECT_FALSE(fs::exists(dir.file("none")));
}

TEST(TextFile, DumpListsEveryNode)
{
    Scratch_dir dir;
    Text_list t({"ab"});
    t.head.print_all(dir.file("1.dmp").c_str());
    std::string dump = dir.read("1.dmp");
    // Addresses differ from run to run: each becomes P, null stays 0.
    std::string form;
    for (std::size_t i = 0; i < dump.size();) {
        form += dump[i];
        if (dump[i++] != '=') continue;
        std::size_t j = i;
        while (j < dump.size() && std::isxdigit(static_cast<unsigned char>(dump[j]))) ++j;
        if (j - i >= 8) {
            form += dump.substr(i, j - i).find_first_not_of('0') == std::string::npos ? "0" : "P";
            i = j;
        }
    }
    EXPECT_EQ(form,
              "\r\n this=P  up=0  down=P  buf=P  size=00015  len=00015  flg_end=001\r\n'< Top of File >'"
              "\r\n this=P  up=P  down=P  buf=P  size=00120  len=00002  flg_end=001\r\n'ab'"
              "\r\n this=P  up=P  down=0  buf=P  size=00018  len=00018  flg_end=001\r\n'< Bottom of File >'");
    EXPECT_EQ(dump.find("this=00000000"), std::string::npos);
    EXPECT_NE(dump.find(" up=00000000 "), std::string::npos);
}

TEST(TextFile, NamesThatCannotBeReadLeaveTheListAsItWas)
{
    Fake_host_scope h;
    Scratch_dir dir;
    fs::create_directory(dir.path / "sub");
    std::vector<std::string> names = {dir.file("missing"), dir.file("sub")};
#ifdef __unix__
    ASSERT_EQ(mkfifo(dir.file("fifo").c_str(), 0600), 0);
    names.push_back(dir.file("fifo"));
    names.push_back("/dev/zero");
#endif
    for (const std::string &name : names) {
        h.fake.boxes.clear();
        Text_list t({"keep"});
        EXPECT_EQ(t.head.load(name.c_str()), 0u) << name;
        EXPECT_EQ(t.lines(), Lines{"keep"});
        ASSERT_EQ(h.fake.boxes.size(), 1u) << name;
        EXPECT_EQ(h.fake.boxes[0].text,
                  "q_ui16 Q_str::load(q_pchr fname)\\Can't open\\" + name + "\\\\\\ Point=0 Str=0");
    }
#ifdef __linux__
    // A file whose read fails midway.
    h.fake.boxes.clear();
    Text_list t({"keep"});
    EXPECT_EQ(t.head.load("/proc/self/mem"), 0u);
    EXPECT_EQ(t.lines(), Lines{"keep"});
    ASSERT_EQ(h.fake.boxes.size(), 1u);
    EXPECT_NE(h.fake.boxes[0].text.find("\\Can't read\\/proc/self/mem\\"), std::string::npos);
#endif
}

TEST(TextFile, SaveReplacesTheFileOnlyWhenAllIsWritten)
{
    Fake_host_scope h;
    Scratch_dir dir;
    Text_list t({"new text"});
    // A name that is a directory cannot be saved over.
    fs::create_directory(dir.path / "sub");
    EXPECT_EQ(t.head.save(dir.file("sub").c_str()), 1);
    ASSERT_EQ(h.fake.boxes.size(), 1u);
    EXPECT_NE(h.fake.boxes[0].text.find("\\Can't open\\" + dir.file("sub") + "\\"), std::string::npos);
    // Nor can a file in a directory that does not exist.
    EXPECT_EQ(t.head.save(dir.file("no/such").c_str()), 1);
    EXPECT_EQ(t.head.save_blk(dir.file("no/such").c_str(), 0, 1, 1, 1, 0), 1);
#ifdef __unix__
    // The permissions of the replaced file stay.
    dir.write("kept", "old");
    fs::permissions(dir.file("kept"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(t.head.save(dir.file("kept").c_str()), 0);
    EXPECT_EQ(dir.read("kept"), "new text\r\n");
    EXPECT_EQ(fs::status(dir.file("kept")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // A file without write permission stays (root may write any file).
    if (geteuid() != 0) {
        dir.write("read-only", "old");
        fs::permissions(dir.file("read-only"), fs::perms::owner_read);
        EXPECT_EQ(t.head.save(dir.file("read-only").c_str()), 1);
        EXPECT_EQ(dir.read("read-only"), "old");
    }
    // Saving through a symbolic link writes the file it names.
    fs::create_symlink(dir.file("kept"), dir.file("link"));
    Text_list other({"via link"});
    EXPECT_EQ(other.head.save(dir.file("link").c_str()), 0);
    EXPECT_TRUE(fs::is_symlink(dir.file("link")));
    EXPECT_EQ(dir.read("kept"), "via link\r\n");

    // A full disk: writes past the size limit fail. The old file stays whole
    // and no temporary is left behind.
    h.fake.boxes.clear();
    std::string old(5000, 'o');
    dir.write("full", old);
    Text_list big({std::string(20000, 'n')});
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    rlimit small = saved;
    small.rlim_cur = 4096;
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &small);
    q_ui16 r = big.head.save(dir.file("full").c_str());
    q_ui16 rb = big.head.save_blk(dir.file("full").c_str(), 0, 1, 20000, 1, 1);
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previous);
    EXPECT_EQ(r, 1);
    EXPECT_EQ(rb, 1);
    EXPECT_EQ(dir.read("full"), old);
    ASSERT_EQ(h.fake.boxes.size(), 2u);
    EXPECT_EQ(h.fake.boxes[0].text,
              "q_ui16 Q_str::save(q_pchr fname)\\Can't write\\" + dir.file("full") + "\\\\\\ Point=0 Str=0");
    int entries = 0;
    for (auto &e : fs::directory_iterator(dir.path)) entries += e.path().filename().string().find("full") == 0;
    EXPECT_EQ(entries, 1);
#endif
}

TEST(TextFile, DumpThatCannotBeWrittenWarns)
{
    Fake_host_scope h;
    Scratch_dir dir;
    Text_list t({"x"});
    t.head.print_all(dir.file("no/1.dmp").c_str());
    ASSERT_EQ(h.fake.boxes.size(), 1u);
    EXPECT_EQ(h.fake.boxes[0].text,
              "void Q_str::print_all(q_pchr fname)\\Can't open dump file\\\\\\\\ Point=0 Str=0");
}

TEST(TextFile, TwoByteCharacters)
{
    Scratch_dir dir;
    // High byte first; a line ends at a character whose low byte is CR or
    // LF, and 7500 characters make a piece.
    const std::string file = std::string("\x04\x10\x00\r\x00\n\x0D\x41", 8) + std::string(15002, 'z');
    dir.write("in", file);
    Text_list t;
    t.head.set_unicode(1);
    EXPECT_EQ(t.head.load(dir.file("in").c_str()), 3u);
    Q_str *first = t.line(1);
    ASSERT_EQ(first->len, 1);
    EXPECT_EQ(q_ui16(first->buf()[0]), 0x0410);
    EXPECT_EQ(t.line(2)->len, 7500);
    EXPECT_EQ(q_ui16(t.line(2)->buf()[0]), 0x0D41);  // a CR as the high byte is text
    EXPECT_EQ(t.line(2)->flg_end, 0);
    EXPECT_EQ(t.line(3)->len, 2);
    EXPECT_TRUE(t.line(4)->is_bottom());
    EXPECT_EQ(t.head.save(dir.file("out").c_str()), 0);
    EXPECT_EQ(dir.read("out"),
              std::string("\x04\x10\x00\r\x00\n", 6) + file.substr(6) + std::string("\x00\r\x00\n", 4));
}

TEST(TextFile, LinesAcrossTheReadBlocksOfALargeFile)
{
    Scratch_dir dir;
    const std::size_t block = 1 << 20;  // the loader reads this much at a time
    struct Case {
        std::string at_boundary;  // placed so that its second byte is the block's first
    } cases[] = {{"\r\n"}, {"\n\r"}, {"\r\r"}, {"x\r"}, {std::string(20000, 'q')}};
    for (const Case &c : cases) {
        for (std::size_t shift : {0u, 1u}) {
            std::string file;
            while (file.size() + 100 < block - 1 - shift) file += std::string(99, 'f') + "\n";
            file += std::string(block - 1 - shift - file.size(), 'p') + c.at_boundary;
            file += "tail\r\n" + std::string(block + 50, 'r');
            dir.write("big", file);
            Text_list t;
            Model expected = parse(file);
            EXPECT_EQ(t.head.load(dir.file("big").c_str()), expected.size());
            ASSERT_TRUE(model_of(t.head) == expected) << c.at_boundary.size() << " shift " << shift;
        }
    }
}

TEST(TextFile, AFileThatGrowsWhileReadIsReadToItsSizeAtOpen)
{
    // A writer appends far faster than lines can be built; chasing it would
    // read all it writes (up to 256 MB here, until memory runs out in life).
    Fake_host_scope h;
    Scratch_dir dir;
    const std::string chunk = [] {
        std::string c;
        while (c.size() < (1u << 20)) c += "0123456789abcde\n";
        return c;
    }();
    dir.write("log", chunk);
    std::atomic<bool> stop{false};
    std::atomic<int> written{0};
    std::thread writer([&] {
        std::ofstream f(dir.file("log"), std::ios::binary | std::ios::app);
        for (int i = 0; i < 256 && !stop; ++i) {
            f.write(chunk.data(), std::streamsize(chunk.size())).flush();
            ++written;
        }
    });
    while (written < 1) std::this_thread::yield();
    // Bounds from the size just before the load, so that a loaded machine
    // holding this thread back while the writer runs on fails nothing.
    const auto before = fs::file_size(dir.file("log"));
    Text_list t;
    q_ui32 n = t.head.load(dir.file("log").c_str());
    stop = true;
    writer.join();
    EXPECT_GE(n, before / 16);
    EXPECT_LT(n, (before + 32 * chunk.size()) / 16);
    EXPECT_TRUE(h.fake.boxes.empty());
}

#ifdef __linux__
// The read position of the first descriptor of this process open on path,
// or -1 while there is none.
long long read_position(const fs::path &path)
{
    std::error_code ec;
    for (auto &e : fs::directory_iterator("/proc/self/fd", ec)) {
        if (fs::read_symlink(e.path(), ec) != path) continue;
        std::ifstream info("/proc/self/fdinfo/" + e.path().filename().string());
        std::string key;
        long long pos = -1;
        if (info >> key >> pos && key == "pos:") return pos;
    }
    return -1;
}

TEST(TextFile, AFileThatShrinksWhileReadIsReadToItsNewEnd)
{
    // Cut to nothing once the loader has read its first block: the lines
    // read so far are the text, and a warning says the file shrank.
    Fake_host_scope h;
    Scratch_dir dir;
    const std::string line = std::string(998, 'x') + "\r\n";
    std::string text;
    while (text.size() < (32u << 20)) text += line;
    dir.write("log", text);
    const fs::path path = fs::canonical(dir.file("log"));
    std::atomic<bool> stop{false};
    std::thread cutter([&] {
        while (!stop && read_position(path) <= 0) {}
        if (!stop) fs::resize_file(path, 0);
    });
    Text_list t;
    const q_ui32 n = t.head.load(path.c_str());
    stop = true;
    cutter.join();
    EXPECT_GT(n, 0u);
    EXPECT_LT(n, text.size() / line.size());
    ASSERT_EQ(h.fake.boxes.size(), 1u);
    EXPECT_EQ(h.fake.boxes[0].text, "q_ui16 Q_str::load(q_pchr fname)\\File shrank while read\\" + path.string() +
                                        "\\\\\\ Point=0 Str=0");
    EXPECT_EQ(t.line(1)->len, 998);
}
#endif

// A loaded line holds only its characters, yet grows as any line: its
// first growth moves it to a node of the capacity the rule gave it, a
// longer one to a larger node.
TEST(TextFile, LoadedLinesGrowAsAnyLine)
{
    Fake_host_scope h;
    Scratch_dir dir;
    dir.write("in", "abc\r\n\r\n" + std::string(300, 'x') + "\r\nend");
    Text_list t;
    ASSERT_EQ(t.head.load(dir.file("in").c_str()), 4u);
    Q_str *abc = t.line(1), *empty = t.line(2), *xs = t.line(3);
    EXPECT_EQ(abc->size, 120);
    EXPECT_EQ(empty->size, 120);
    EXPECT_EQ(xs->size, 400);

    const std::string more(100, 'm');
    abc = abc->ins_c(1, more.data(), 0, 100);
    EXPECT_EQ(abc, t.line(1));
    EXPECT_EQ(abc->size, 120);                // its capacity, now on the heap
    EXPECT_EQ(abc->ins_c(1, "", 0, 0), abc);  // nothing more: the same node
    EXPECT_EQ(empty->set_c(3, "e", 0, 1)->size, 120);
    EXPECT_EQ(xs->right(0)->size, 400);
    EXPECT_EQ(t.line(4)->append(), t.line(4));          // the last line: nothing joins
    Q_str *grown = abc->ins_c(0, more.data(), 0, 100);  // past 120: a new node
    EXPECT_NE(grown, abc);
    EXPECT_EQ(grown->size, 270);
    EXPECT_EQ(t.lines(), (Lines{more + "a" + more + "bc", "   e", " " + std::string(300, 'x'), "end"}));
    EXPECT_TRUE(h.fake.boxes.empty());

    // No memory for the first growth: a warning, the line as it was.
    Q_str *end = t.line(4);
    q_fail_allocation(0);
    EXPECT_EQ(end->ins_c(3, "!", 0, 1), end);
    q_fail_allocation(-1);
    EXPECT_EQ(line_text(t.line(4)), "end");
    ASSERT_EQ(h.fake.boxes.size(), 1u);
    EXPECT_NE(h.fake.boxes[0].text.find("\\No memory for string 1\\"), std::string::npos);
    ASSERT_EQ(t.head.save(dir.file("out").c_str()), 0);
    EXPECT_EQ(dir.read("out"), more + "a" + more + "bc\r\n   e\r\n " + std::string(300, 'x') + "\r\nend\r\n");
}
