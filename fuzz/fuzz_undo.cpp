// Edits, undo and redo in a text window over any text and key sequence: the
// undo history's self-check holds after every key, and undoing every step
// gives back the text as loaded (unchanged).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include "editor/text_window.h"
#include "fuzz/quiet_host.h"
#include "fuzz/work_files.h"
#include "graphics/framebuffer.h"
#include "platform/scan_codes.h"

namespace {
// One key or command of every kind that edits, marks, converts or moves.
void press(T_win &tw, std::uint8_t b)
{
    const std::uint8_t arg = b >> 4;
    switch (b & 15) {
    case 0:
    case 1: tw.in_chr(sc_a, std::uint8_t(arg & 1 ? 0xE0 + arg : 'a' + arg)); break;
    case 2: tw.in_chr(arg & 1 ? sc_delete : sc_backspace, 0); break;
    case 3: tw.in_upr_chr(sc_enter, 0, 0, 0); break;
    case 4: tw.in_upr_chr(sc_y, 0, 1, 0); break;                          // delete the line
    case 5: tw.in_upr_chr(sc_f7, arg & 1, 0, 0); break;                   // mark: lines or columns
    case 6: tw.in_upr_chr(arg & 1 ? sc_f9 : sc_f10, 0, 0, 0); break;      // copy or move the block
    case 7: tw.in_upr_chr(sc_f9, 0, 1, 0); break;                         // unmark
    case 8: tw.in_upr_chr(std::uint8_t(sc_1 + arg % 4), 0, 1, 0); break;  // convert
    case 9: tw.in_upr_chr(arg & 1 ? sc_0 : sc_5, 0, 1, 0); break;         // guess the page, switch the form
    case 10: tw.in_upr_chr(sc_f10, 0, 1, 0); break;                       // delete the block
    case 11: tw.undo(); break;
    case 12: tw.redo(); break;
    default: {
        const std::uint8_t moves[] = {sc_up,   sc_down, sc_left,    sc_right,
                                      sc_home, sc_end,  sc_page_up, sc_page_down};
        tw.in_upr_chr(moves[arg % 8], 0, 0, 0);
    }
    }
    tw.end_typing_run();
}
}  // namespace

// The text comes before the first NUL byte, the keys after it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    quiet_host();
    static T_win &tw = []() -> T_win & {
        screen_fb().resize(640, 480);
        static T_win t;
        t.set_size(2, 31, 637, 463);
        t.refresh();
        return t;
    }();
    std::size_t cut = 0;
    while (cut < size && data[cut]) ++cut;
    if (cut > 20000 || size - cut > 600) return 0;
    const std::string name = work_dir() + "/undo.txt";
    write_all(name, data, cut);
    tw.in_command(61, const_cast<char *>(name.c_str()), 0, 0, 0, 0, 0);
    for (std::size_t i = cut + 1; i < size; ++i) {
        press(tw, data[i]);
        const std::string fault = tw.check_history();
        if (!fault.empty()) {
            std::fprintf(stderr, "undo history after key %zu: %s\n", i - cut, fault.c_str());
            std::abort();
        }
    }
    for (std::size_t i = cut; i < size; ++i) tw.undo();
    if (tw.changed() || !tw.check_history().empty()) std::abort();
    return 0;
}
