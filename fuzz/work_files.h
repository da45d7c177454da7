// Files for the harnesses that load and save: a private folder, in memory
// where there is a tmpfs (every save syncs its file), removed at exit.
#pragma once
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>

inline const std::string &work_dir()
{
    // Kept alive past the static destructors for the clean-up at exit.
    static const std::string *dir = [] {
        char shm[] = "/dev/shm/tamo_fuzz_XXXXXX", tmp[] = "/tmp/tamo_fuzz_XXXXXX";
        const char *d = mkdtemp(shm);
        if (!d) d = mkdtemp(tmp);
        if (!d) std::abort();
        std::atexit([] { std::filesystem::remove_all(work_dir()); });
        return new std::string(d);
    }();
    return *dir;
}

inline std::string read_all(const std::string &name)
{
    std::ifstream f(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

inline void write_all(const std::string &name, const std::uint8_t *data, std::size_t size)
{
    std::ofstream f(name, std::ios::binary | std::ios::trunc);
    f.write(reinterpret_cast<const char *>(data), std::streamsize(size));
}
