// The text loader over any bytes: load, save, and the saved file must be
// the normal form of the input (each line as read, CR LF after it, the
// pieces of a long line joined again); loading that gives it back.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include "editor/line_store.h"
#include "fuzz/quiet_host.h"

namespace {
// The lines of the input as the file format reads them, each with CR LF.
std::string normal_form(const std::uint8_t *p, std::size_t n)
{
    std::string out;
    std::size_t i = 0;
    while (i < n) {
        std::size_t e = i;
        while (e < n && p[e] != 13 && p[e] != 10) ++e;
        out.append(reinterpret_cast<const char *>(p + i), e - i);
        out += "\r\n";
        i = e;
        if (i < n) {
            const std::uint8_t c = p[i++];
            if (i < n && (p[i] == 13 || p[i] == 10) && p[i] != c) ++i;
        }
    }
    return out;
}

std::string read_all(const std::string &name)
{
    std::ifstream f(name, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(f), {});
}

const std::string &work_dir()
{
    // In memory where there is a tmpfs: every save syncs its file. Kept
    // alive past the static destructors for the clean-up at exit.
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

q_ui32 load_count(const std::string &name, Q_str &head) { return head.load(name.c_str()); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Quiet_host &h = quiet_host();
    const std::string in = work_dir() + "/in", out = work_dir() + "/out";
    {
        std::ofstream f(in, std::ios::binary | std::ios::trunc);
        f.write(reinterpret_cast<const char *>(data), std::streamsize(size));
    }
    const int boxes = h.boxes;
    Q_str head(nullptr);
    load_count(in, head);
    if (head.save(out.c_str()) != 0 || h.boxes != boxes) std::abort();
    const std::string expected = normal_form(data, size), saved = read_all(out);
    if (saved != expected) std::abort();
    head.erase_all();
    // The normal form is a fixed point.
    load_count(out, head);
    head.save(in.c_str());
    if (read_all(in) != expected) std::abort();
    head.erase_all();
    return 0;
}
