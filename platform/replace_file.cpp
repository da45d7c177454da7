#include "platform/replace_file.h"
#include <cstring>
#include <filesystem>
#include "platform/memory.h"

namespace fs = std::filesystem;

Replacing_file::~Replacing_file() { abandon(); }

bool Replacing_file::open(const char *name)
{
    std::error_code ec;
    fs::path p(name);
    // Through a symbolic link, the file it names is the one replaced.
    if (fs::is_symlink(p, ec)) {
        fs::path real = fs::canonical(p, ec);
        if (!ec) p = real;
    }
    if (fs::is_directory(p, ec)) return false;
    target = p.string();
    // A file that may not be written stays as it is, though its directory
    // would let a new file take its place.
    if (fs::exists(p, ec)) {
        FILE *probe = std::fopen(target.c_str(), "ab");
        if (!probe) return false;
        std::fclose(probe);
    }
    for (int i = 0; i < 100 && !f; ++i) {
        temp = target + ".tamo~" + (i ? std::to_string(i) : std::string());
        if (!fs::exists(temp, ec)) f = std::fopen(temp.c_str(), "wb");
    }
    if (!f) return false;
    out.resize(buffer_size);
    used = 0;
    failed = false;
    return true;
}

bool Replacing_file::flush()
{
    if (!failed && used && q_fwrite(out.data(), 0, q_ui32(used), f) != used) failed = true;
    used = 0;
    return !failed;
}

unsigned char *Replacing_file::reserve(std::size_t n)
{
    if (used + n > out.size() && !flush()) return nullptr;
    return failed ? nullptr : out.data() + used;
}

void Replacing_file::write(const void *p, std::size_t n)
{
    const unsigned char *s = static_cast<const unsigned char *>(p);
    while (n) {
        std::size_t k = n < buffer_size ? n : buffer_size;
        unsigned char *d = reserve(k);
        if (!d) return;
        std::memcpy(d, s, k);
        advance(k);
        s += k;
        n -= k;
    }
}

bool Replacing_file::commit()
{
    if (!f) return false;
    bool ok = flush() && std::fflush(f) == 0 && !std::ferror(f);
    ok = std::fclose(f) == 0 && ok;
    f = nullptr;
    std::error_code ec;
    if (ok) {
        fs::file_status st = fs::status(target, ec);
        if (!ec && fs::exists(st)) fs::permissions(temp, st.permissions(), ec);
        ec.clear();
        fs::rename(temp, target, ec);
        ok = !ec;
    }
    if (!ok) fs::remove(temp, ec);
    temp.clear();
    return ok;
}

void Replacing_file::abandon()
{
    if (f) std::fclose(f);
    f = nullptr;
    std::error_code ec;
    if (!temp.empty()) fs::remove(temp, ec);
    temp.clear();
}
