// The file-system calls behind safe saves, over POSIX descriptors (the C
// run-time's on Windows, where owners and links are not kept). Calls that
// can fail return false or -1.
#pragma once
#include <cstddef>
#include <string>

struct File_facts {
    bool exists = false, directory = false, regular = false;
    unsigned links = 1;  // hard links to the file
    unsigned uid = 0, gid = 0;
    unsigned mode = 0;  // permission bits
};
File_facts file_facts(const std::string &path);  // follows no link

// What tells one state of a file from another: the file a name leads to
// (device and inode, which a rename over the name changes), its size and
// its modification time. Equal for a file nobody wrote since.
struct File_id {
    bool exists = false;  // a regular file is there (anything else counts as none)
    unsigned long long dev = 0, ino = 0, size = 0;
    long long mtime_ns = 0;
    bool operator==(const File_id &) const = default;
};
File_id file_id(const std::string &path);  // follows links, as a save does

// The name a chain of symbolic links ends at, the name itself when it is
// no link; empty when the chain loops. The end need not exist.
std::string resolve_links(const std::string &name);
bool may_write(const std::string &path);  // an existing file opens for writing
// A symbolic link that another user owns: in a shared directory it may
// point at any file of ours (never on Windows, which keeps no owners here).
bool foreign_link(const std::string &name);

// A new file that did not exist (never through a link), mode 0600.
int create_exclusive(const std::string &path);
int open_for_writing(const std::string &path);  // an existing file, unchanged
bool write_all(int fd, const unsigned char *p, std::size_t n);
bool keep_owner(int fd, const File_facts &was);  // the owner and group of `was`
bool reserve_space(int fd, std::size_t size);    // disk room for size bytes
bool set_size(int fd, std::size_t size);
bool set_mode(int fd, unsigned mode);  // permission bits
bool sync_file(int fd);                // to the disk
bool close_file(int fd);
unsigned new_file_mode();  // what a plain new file gets under the umask
bool rename_file(const std::string &from, const std::string &to);
// Swaps two files' names at once (Linux): unlike a rename over a file, it
// never makes the file system write the new file out first. False where
// the system or the file system cannot.
bool exchange_files(const std::string &a, const std::string &b);
void remove_file(const std::string &path);
void sync_directory_of(const std::string &path);  // so a rename survives a power cut
