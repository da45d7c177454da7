// A file of any bytes opened as the editor opens one: loaded, recognised
// as UTF-8 or not, and saved in the form found. What that writes is a fixed
// point: opened and saved again, it is written the same, byte for byte. The
// input's length picks the page a UTF-8 text would rather take.
#include <cstdint>
#include <cstdlib>
#include <string>
#include "editor/file_form.h"
#include "editor/line_store.h"
#include "editor/utf8_file.h"
#include "fuzz/quiet_host.h"
#include "fuzz/work_files.h"

namespace {
// Opens from and saves it to to; false when the save fails or warns.
bool open_and_save(const std::string &from, const std::string &to, q_ui8 &page)
{
    Quiet_host &h = quiet_host();
    Q_str head(nullptr);
    Q_str *bottom = head.down;
    Line_ends ends;
    const q_ui32 n = head.load(from.c_str(), &ends);
    Utf8_reading u{File_form(), page, false};
    if (n) {
        if (!bottom) bottom = head.seek_str(0, 2);
        u = read_utf8(head.down, bottom->up, page, false);
    }
    u.form.take(ends);
    page = u.page;
    const int boxes = h.boxes;
    const bool ok = head.save(to.c_str(), write_form(u.form, u.page)) == 0 && h.boxes == boxes;
    head.erase_all();
    return ok;
}
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string in = work_dir() + "/in", once = work_dir() + "/once", twice = work_dir() + "/twice";
    write_all(in, data, size);
    q_ui8 page = q_ui8(size % 4);
    if (!open_and_save(in, once, page) || !open_and_save(once, twice, page)) std::abort();
    if (read_all(once) != read_all(twice)) std::abort();
    return 0;
}
