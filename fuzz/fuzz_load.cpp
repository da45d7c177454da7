// The text loader over any bytes: load, save, and the saved file must be
// the normal form of the input (each line as read, CR LF after it, the
// pieces of a long line joined again); loading that gives it back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include "editor/line_store.h"
#include "fuzz/quiet_host.h"
#include "fuzz/work_files.h"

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

q_ui32 load_count(const std::string &name, Q_str &head) { return head.load(name.c_str()); }
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    Quiet_host &h = quiet_host();
    const std::string in = work_dir() + "/in", out = work_dir() + "/out";
    write_all(in, data, size);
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
