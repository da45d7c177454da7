// Writes a file so that a failure at any point leaves the old one as it
// was. The bytes go to a new temporary file beside the target (created
// exclusively under a random name, mode 0600), which is synced, given the
// target's owner, group and mode, and renamed over it; the directory is
// synced after. Where a rename would change what the file is (more than one
// hard link, an owner that cannot be kept, no temporary possible in its
// directory) the whole text is gathered in memory first and then written
// over the file in place. Through a symbolic link the file it names is
// written, and the link stays.
#pragma once
#include <cstddef>
#include <string>
#include <vector>

class Replacing_file {
public:
    Replacing_file() = default;
    ~Replacing_file();  // drops a temporary that was not committed
    Replacing_file(const Replacing_file &) = delete;
    Replacing_file &operator=(const Replacing_file &) = delete;

    // False when target is a directory, a file that may not be written, or
    // a new file that cannot be made. A file that need not outlive a power
    // cut (durable false: it is synced later, or is rewritten often) skips
    // the syncs, which cost most of a small file's save: a kill cannot undo
    // a write the kernel has taken.
    bool open(const char *target, bool durable = true);
    // Room for n bytes (at most buffer_size) to fill, then advance(n).
    // Null once a write has failed.
    unsigned char *reserve(std::size_t n);
    void advance(std::size_t n) { used += n; }
    void write(const void *p, std::size_t n);
    // Writes out and puts the bytes in the target's place; false on any
    // failure, the target then untouched.
    bool commit();

    static constexpr std::size_t buffer_size = 1 << 20;

private:
    bool flush();
    bool write_in_place();
    void abandon();

    std::string target, temp;
    int fd = -1;            // the temporary file
    bool in_place = false;  // the whole text stays in `out` until commit
    bool durable = true;    // synced before the rename
    bool existed = false;
    bool regular = true;  // a plain file, not a device
    unsigned mode = 0;    // the target's permission bits when it existed
    std::vector<unsigned char> out;
    std::size_t used = 0;
    bool failed = false;
};

// Puts a file written without its syncs (durable false above), and its
// name, on the disk; false when it cannot be opened.
bool sync_written(const std::string &path);

// Writes the n bytes at p over the file at path in place, with no
// temporary and no sync, where that is as safe against a kill as a
// rename: they fit one page (the system never stops a write of one page
// half-way) and the file holds no more bytes than they (none of its old
// ones is left after them). False, and the file as it was, elsewhere.
bool overwrite_small(const std::string &path, const void *p, std::size_t n);
