/*
 * Shows a message in a centred modal box that Esc, Enter or a click closes. wrap does the line
 * breaking for both place, which counts rows to set the height, and draw, which prints them, so
 * the two must use the same column count.
 */
#include "widgets/warning_box.h"
#include <algorithm>
#include <utility>
#include "platform/scan_codes.h"

namespace {
const q_ui16 cell_w = 10, row_h = 18, caption_h = 20, button_h = 22, margin = 8;
}

Warning_box::Warning_box(std::string t, std::string c) : text(std::move(t)), caption(std::move(c)) {}

std::vector<std::string> Warning_box::wrap(const std::string &t, std::size_t n)
{
    std::vector<std::string> lines;
    // With n = 0 each pass would take no characters and the loop would not end.
    if (n == 0) n = 1;
    std::size_t i = 0;
    while (i < t.size()) {
        std::size_t len = std::min(n, t.size() - i);
        if (i + len < t.size()) {
            // With n = 8, "C:\dir\file.txt" breaks after its second backslash into "C:\dir\" and
            // "file.txt"; the separator stays on the upper line. The search can run back into
            // earlier lines, so a cut not past i is refused and the word is split at n.
            const std::size_t cut = t.find_last_of(" \\", i + len - 1);
            if (cut != std::string::npos && cut > i) len = cut - i + 1;
        }
        lines.push_back(t.substr(i, len));
        i += len;
    }
    // Empty text still yields one row, so the box keeps its space for a line.
    if (lines.empty()) lines.push_back("");
    return lines;
}

q_ui16 Warning_box::columns(q_ui16 w) const
{
    const q_ui16 most = q_ui16(std::max(8, (w * 7 / 8 - 2 * margin) / cell_w));
    // Short text gets 24 columns unless the window allows fewer.
    return q_ui16(std::min<std::size_t>(most, std::max<std::size_t>(text.size(), 24)));
}

Coord Warning_box::place(q_ui16 w, q_ui16 h) const
{
    const q_ui16 n = columns(w);
    const q_ui16 rows = q_ui16(wrap(text, n).size());
    const q_ui16 bw = q_ui16(n * cell_w + 2 * margin);
    const q_ui16 bh = q_ui16(caption_h + rows * row_h + button_h + 3 * margin);
    const q_ui16 x1 = w > bw ? (w - bw) / 2 : 0, y1 = h > bh ? (h - bh) / 2 : 0;
    return Coord(x1, y1, q_ui16(x1 + bw - 1), q_ui16(y1 + bh - 1));
}

void Warning_box::draw()
{
    using namespace box_look;
    panel(area, face);
    label(Coord(area.x1 + 2, area.y1 + 2, area.x2 - 2, area.y1 + caption_h), title_face, title_ink,
          (" " + caption).c_str());
    const q_ui16 n = q_ui16((area.x2 - area.x1 + 1 - 2 * margin) / cell_w);
    q_ui16 y = q_ui16(area.y1 + caption_h + margin);
    for (const std::string &line : wrap(text, n)) {
        cells(q_ui16(area.x1 + margin), y, line, n, ink);
        y = q_ui16(y + row_h);
    }
    const q_ui16 cx = (area.x1 + area.x2) / 2;
    label(Coord(cx - 30, area.y2 - margin - button_h, cx + 30, area.y2 - margin), field_face, field_ink, " OK");
}

// False ends the box, so other keys leave it open.
bool Warning_box::key(q_ui8 sc, bool) { return sc != sc_esc && sc != sc_enter; }

bool Warning_box::click(q_ui16, q_ui16) { return false; }

void show_warning_box(const char *text, const char *caption, Q_wndproc proc)
{
    Warning_box box(text ? text : "", caption ? caption : "");
    run_modal(box, proc);
}
