#include "platform/rescue_file.h"
#include "platform/buffered_write.h"
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <initializer_list>
#include <iterator>
#include "platform/file_names.h"
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {
// One rescue runs at a time, at the end: its buffer is no stack's burden.
unsigned char buf[Rescue_file::buffer_size];

#ifndef O_NOFOLLOW
const int o_nofollow = 0;  // Windows has no links to follow here
#else
const int o_nofollow = O_NOFOLLOW;
#endif
#ifndef O_BINARY
const int o_binary = 0;
#else
const int o_binary = O_BINARY;
#endif
#ifndef O_CLOEXEC
const int o_cloexec = 0;
#else
const int o_cloexec = O_CLOEXEC;
#endif

#ifdef _WIN32
// The name in UTF-16 for the C run-time's wide call (never more units than
// UTF-8 bytes), in a buffer of its own.
wchar_t wide_name[Rescue_file::path_room];
#endif

int open_new(const char *name)
{
    const int flags = O_WRONLY | O_CREAT | O_EXCL | o_nofollow | o_binary | o_cloexec;
#ifdef _WIN32
    static_assert(sizeof(wchar_t) == sizeof(char16_t));
    if (!utf16_into(name, reinterpret_cast<char16_t *>(wide_name), std::size(wide_name))) {
        errno = ENAMETOOLONG;
        return -1;
    }
    return _wopen(wide_name, flags, 0600);
#else
    return ::open(name, flags, 0600);
#endif
}

bool write_all(int fd, const char *p, std::size_t n)
{
    while (n) {
        const auto w = ::write(fd, p, static_cast<unsigned>(n));
        // A signal may interrupt the call before any byte went out; other errors, and a write of
        // zero bytes, end the loop as a failure.
        if (w < 0 && errno == EINTR) continue;
        if (w <= 0) return false;
        p += w;
        n -= std::size_t(w);
    }
    return true;
}

// Appends text to out (room bytes in all), keeping the NUL; false when cut.
bool append(char *out, std::size_t room, const char *text)
{
    std::size_t at = std::strlen(out), n = std::strlen(text);
    if (at + n + 1 > room) return false;
    std::memcpy(out + at, text, n + 1);
    return true;
}

void append_number(char *out, std::size_t room, unsigned v)
{
    // Filled from the end: 42 puts '2' in digits[10] and '4' in digits[9]. Ten digits hold any
    // 32-bit value.
    char digits[12];
    int i = int(sizeof digits) - 1;
    digits[i] = 0;
    do {
        digits[--i] = char('0' + v % 10);
        v /= 10;
    } while (v && i > 0);
    append(out, room, digits + i);
}
}  // namespace

bool Rescue_file::create(const char *base)
{
    for (unsigned n = 0; n < 1000; ++n) {
        name[0] = 0;
        if (!append(name, sizeof name, base) || !append(name, sizeof name, ".save")) return false;
        if (n) {
            append(name, sizeof name, ".");
            append_number(name, sizeof name, n);
        }
        fd = open_new(name);
        if (fd >= 0) return true;
        if (errno != EEXIST) break;
    }
    // The first name tried is the one to report.
    name[0] = 0;
    append(name, sizeof name, base);
    append(name, sizeof name, ".save");
    return false;
}

void Rescue_file::flush()
{
    if (used && fd >= 0 && !write_all(fd, reinterpret_cast<const char *>(buf), used)) failed = true;
    // Emptied even after a failure, so reserve can go on handing out space.
    used = 0;
}

unsigned char *Rescue_file::reserve(std::size_t n)
{
    if (n > buffer_size || fd < 0) return nullptr;
    if (used + n > buffer_size) flush();
    return buf + used;
}

void Rescue_file::write(const void *p, std::size_t n) { write_through_buffer(*this, p, n); }

bool Rescue_file::close()
{
    // A second close, such as the destructor's, changes nothing and returns false.
    if (fd < 0) return false;
    flush();
    if (::close(fd) != 0) failed = true;
    fd = -1;
    return !failed;
}

void rescue_say(const char *a, const char *b, const char *c)
{
    for (const char *s : {a, b, c})
        if (!write_all(2, s, std::strlen(s))) return;
    write_all(2, "\n", 1);
}
