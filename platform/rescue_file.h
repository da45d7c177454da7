// Writing the text out when the process is about to die (a fatal signal, a
// shutdown): only calls that are safe inside a signal handler (open, write,
// close), no allocation and no stdio.
#pragma once
#include <cstddef>

class Rescue_file {
public:
    Rescue_file() = default;
    Rescue_file(const Rescue_file &) = delete;
    Rescue_file &operator=(const Rescue_file &) = delete;
    ~Rescue_file() { close(); }

    // Creates the first free name of "BASE.save", "BASE.save.1", ... that
    // nothing has (O_EXCL: never through a link, never over a file). False
    // when none can be made; path() then names the first one tried.
    bool create(const char *base);
    // Room for n bytes (at most buffer_size) to fill, then advance(n); as
    // a Replacing_file gives it (platform/replace_file.h).
    unsigned char *reserve(std::size_t n);
    void advance(std::size_t n) { used += n; }
    void write(const void *p, std::size_t n);
    bool close();  // true when every byte was written
    const char *path() const { return name; }

    // The longest piece of a line as UTF-8, and more.
    static constexpr std::size_t buffer_size = 64 * 1024;
    static constexpr std::size_t path_room = 7100;  // the longest name the editor keeps, and the suffix

private:
    void flush();
    int fd = -1;
    bool failed = false;
    std::size_t used = 0;
    char name[path_room] = {};
};

// Writes the pieces and a line end on standard error, with write alone.
void rescue_say(const char *a, const char *b = "", const char *c = "");
