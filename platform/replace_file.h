// Writes a file through a temporary file beside it, which takes the
// target's place (and permissions) only once every byte is written, so a
// full disk or an I/O error leaves the old file as it was.
#pragma once
#include <cstddef>
#include <cstdio>
#include <string>
#include <vector>

class Replacing_file {
public:
    Replacing_file() = default;
    ~Replacing_file();  // drops a temporary that was not committed
    Replacing_file(const Replacing_file &) = delete;
    Replacing_file &operator=(const Replacing_file &) = delete;

    // False when target is a directory, a file that may not be written, or
    // the temporary cannot be made.
    bool open(const char *target);
    // Room for n bytes (at most buffer_size) to fill, then advance(n).
    // Null once a write has failed.
    unsigned char *reserve(std::size_t n);
    void advance(std::size_t n) { used += n; }
    void write(const void *p, std::size_t n);
    // Writes out, closes and renames over the target; false on any failure,
    // the target then untouched.
    bool commit();

    static constexpr std::size_t buffer_size = 1 << 20;

private:
    bool flush();
    void abandon();

    std::string target, temp;
    FILE *f = nullptr;
    std::vector<unsigned char> out;
    std::size_t used = 0;
    bool failed = false;
};
