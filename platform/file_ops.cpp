/*
 * Wraps the system's file calls behind one set of functions for Windows and POSIX, the steps from
 * which a caller can build a careful save: inspect the target, create or open a file, reserve,
 * write, sync, close and rename. Failures come back as false, a negative descriptor or an empty
 * result, never as an exception for a failed system call. Descriptors belong to the caller, who
 * must pass them to close_file.
 */
#include "platform/file_ops.h"
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <sys/stat.h>
#include "platform/file_names.h"
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace fs = std::filesystem;

#ifdef _WIN32
namespace {
// The C run-time's wide calls take the names in UTF-16.
int open_wide(const std::string &path, int flags, int mode = 0)
{
    return _wopen(reinterpret_cast<const wchar_t *>(utf16_of(path).c_str()), flags, mode);
}
}  // namespace
#endif

File_facts file_facts(const std::string &path)
{
    File_facts f;
#ifdef _WIN32
    std::error_code ec;
    fs::file_status st = fs::status(file_path(path), ec);
    f.exists = !ec && fs::exists(st);
    f.directory = fs::is_directory(st);
    f.regular = fs::is_regular_file(st);
    f.mode = unsigned(st.permissions()) & 0777u;
#else
    struct stat st;
    // lstat describes a link itself, so a symbolic link exists here but is neither a directory nor
    // a regular file.
    if (lstat(path.c_str(), &st) != 0) return f;
    f.exists = true;
    f.directory = S_ISDIR(st.st_mode);
    f.regular = S_ISREG(st.st_mode);
    f.links = unsigned(st.st_nlink);
    f.uid = unsigned(st.st_uid);
    f.gid = unsigned(st.st_gid);
    // Keeps the set-id and sticky bits along with the nine permission bits.
    f.mode = unsigned(st.st_mode) & 07777u;
#endif
    return f;
}

File_id file_id(const std::string &path)
{
    File_id id;
#ifdef _WIN32
    struct _stat64 st;
    if (_stat64(path.c_str(), &st) != 0 || !(st.st_mode & _S_IFREG)) return id;
    id.mtime_ns = (long long)st.st_mtime * 1000000000LL;
#else
    struct stat st;
    // Follows links, unlike file_facts, so the identity is that of the file behind the name.
    // Anything but a regular file is returned as not existing.
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return id;
    id.dev = st.st_dev;
    id.ino = st.st_ino;
    id.mtime_ns = (long long)st.st_mtim.tv_sec * 1000000000LL + st.st_mtim.tv_nsec;
#endif
    id.exists = true;
    id.size = (unsigned long long)st.st_size;
    return id;
}

std::string resolve_links(const std::string &name)
{
    fs::path p = file_path(name);
    std::error_code ec;
    // As many links as the system itself follows before it calls it a loop.
    for (int hops = 0; fs::is_symlink(p, ec); ++hops) {
        // Forty links are followed; a forty-first gives the empty result, which callers must tell
        // from a path.
        if (hops == 40) return {};
        fs::path to = fs::read_symlink(p, ec);
        if (ec) return {};
        // A relative target counts from the link's own folder: /a/b pointing to c.txt gives
        // /a/c.txt.
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    // A name that is no link comes back unresolved, and a dangling link gives its missing target,
    // so the result need not exist.
    return path_name(p);
}

bool foreign_link(const std::string &name)
{
#ifdef _WIN32
    (void)name;
    return false;
#else
    struct stat st;
    // Compares the owner of the link, not of its target, with the effective user.
    return lstat(name.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && st.st_uid != geteuid();
#endif
}

bool may_write(const std::string &path)
{
#ifdef _WIN32
    int fd = open_wide(path, _O_WRONLY | _O_BINARY);
    if (fd < 0) return false;
    _close(fd);
#else
    // Non-blocking, so a pipe without a reader cannot hang the editor.
    int fd = open(path.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    // Nothing is created or truncated by the test, so a missing file gives false, as does a pipe
    // without a reader.
    if (fd < 0) return false;
    close(fd);
#endif
    return true;
}

int create_exclusive(const std::string &path)
{
#ifdef _WIN32
    return open_wide(path, _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
#else
    // O_EXCL fails if the name is taken, even by a dangling link. Mode 0600 keeps the contents
    // from other users until set_mode widens it.
    return open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
#endif
}

int open_for_writing(const std::string &path)
{
#ifdef _WIN32
    return open_wide(path, _O_WRONLY | _O_BINARY);
#else
    // Without O_TRUNC the old bytes stay until overwritten; a shorter text needs set_size to cut
    // off the old tail.
    return open(path.c_str(), O_WRONLY | O_NOCTTY | O_CLOEXEC);
#endif
}

bool write_all(int fd, const unsigned char *p, std::size_t n)
{
    while (n) {
        // Pieces a 32-bit count takes on every system.
        unsigned piece = n < (1u << 30) ? unsigned(n) : 1u << 30;
#ifdef _WIN32
        int k = _write(fd, p, piece);
#else
        ssize_t k = ::write(fd, p, piece);
        if (k < 0 && errno == EINTR) continue;
#endif
        // A short write is no failure: the loop goes on from where it stopped. Zero counts as one,
        // since retrying it could loop forever.
        if (k <= 0) return false;
        p += k;
        n -= std::size_t(k);
    }
    return true;
}

bool keep_owner(int fd, const File_facts &was)
{
#ifdef _WIN32
    (void)fd;
    (void)was;
    return true;
#else
    // A change of owner can clear the set-id bits, so set_mode belongs after this call.
    return fchown(fd, uid_t(was.uid), gid_t(was.gid)) == 0;
#endif
}

bool reserve_space(int fd, std::size_t size)
{
#ifdef _WIN32
    (void)fd;
    (void)size;
    return true;
#else
    if (size == 0) return true;
    // Returns the error number itself and leaves errno alone. It also lengthens a shorter file to
    // size, so a caller that writes less must cut it with set_size.
    int e = posix_fallocate(fd, 0, off_t(size));
    // Where the file system cannot reserve, the checked writes still tell.
    return e == 0 || e == EINVAL || e == EOPNOTSUPP || e == ENODEV || e == ESPIPE;
#endif
}

bool set_size(int fd, std::size_t size)
{
#ifdef _WIN32
    return _chsize_s(fd, static_cast<long long>(size)) == 0;
#else
    return ftruncate(fd, off_t(size)) == 0;
#endif
}

bool set_mode(int fd, unsigned mode)
{
#ifdef _WIN32
    (void)fd;  // a file the editor may write has no other bit that counts
    (void)mode;
    return true;
#else
    return fchmod(fd, mode_t(mode)) == 0;
#endif
}

bool sync_file(int fd)
{
#ifdef _WIN32
    return _commit(fd) == 0;
#else
    return fsync(fd) == 0;
#endif
}

bool close_file(int fd)
{
#ifdef _WIN32
    return _close(fd) == 0;
#else
    // Some file systems report a failed delayed write only here, so the result matters even after
    // good writes.
    return close(fd) == 0;
#endif
}

unsigned new_file_mode()
{
#ifdef _WIN32
    return 0666;
#else
    // The mask can be read only by replacing it, so it is put back at once. A mask of 022 gives
    // 0644.
    mode_t mask = umask(0);
    umask(mask);
    return 0666u & ~unsigned(mask);
#endif
}

bool rename_file(const std::string &from, const std::string &to)
{
    std::error_code ec;
    // Replaces an existing target file, but fails between file systems, as it does not copy.
    fs::rename(file_path(from), file_path(to), ec);
    return !ec;
}

bool exchange_files(const std::string &a, const std::string &b)
{
#if defined(__linux__) && defined(RENAME_EXCHANGE)
    // Swaps the two names in one atomic step; both must exist. A false result leaves both in
    // place.
    return renameat2(AT_FDCWD, a.c_str(), AT_FDCWD, b.c_str(), RENAME_EXCHANGE) == 0;
#else
    (void)a;
    (void)b;
    return false;
#endif
}

void remove_file(const std::string &path)
{
    std::error_code ec;
    // The error code overload keeps a missing file or a refusal from throwing.
    fs::remove(file_path(path), ec);
}

void sync_directory_of(const std::string &path)
{
#ifdef _WIN32
    (void)path;  // renames reach the disk with the file's own commit
#else
    std::string dir = file_path(path).parent_path().string();
    // A new or renamed entry is stored in the folder, which needs its own fsync to survive a power
    // cut. A bare name has an empty parent, hence the ".".
    int fd = open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return;
    fsync(fd);
    close(fd);
#endif
}
