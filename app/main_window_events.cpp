// M_win and the desktop: the keyboard focus coming back, files dropped on
// the window. Names arrive as the host's file calls take them, whichever
// host (SDL, Win32, headless) saw the drop.
#include <filesystem>
#include <string>
#include "app/main_window.h"
#include "editor/text_window_consts.h"
#include "platform/call_trace.h"
#include "platform/message_line.h"

void M_win::focus_gained()
{
    const Call_trace trace("void M_win::focus_gained(void)");
    // Modifiers let go in another window never sent their key-up here: the
    // buttons and labels show the keys as they are now. An open pop-up
    // keeps the screen under it, so the next key polls instead.
    if (!flg_menu) key_test(0);
    // Files other programs changed meanwhile are named, whichever text
    // holds them, the current one first.
    std::string names;
    bool others = false;
    for (std::size_t k = 0; k < texts.size(); ++k) {
        const std::size_t i = (current + k) % texts.size();
        T_win &t = i == current ? tw : *texts[i];
        if (!t.disk_changed()) continue;
        names += (names.empty() ? "" : ", ") + std::string(t.file_name());
        others = others || i != current;
    }
    if (names.empty()) return;
    show_message(others ? "%s changed on disk (F3 in its text loads a file again)"
                        : "%s changed on disk (F3 loads it again)",
                 names.c_str());
}

namespace {
// Why a dropped name cannot be opened: the message of a drop of that name
// alone, and the words after the name among several.
struct Refusal {
    const char *alone, *among;
};
const Refusal is_folder{"A folder cannot be opened, only a file: %s", "a folder"};
const Refusal is_missing{"No such file: %s", "no such file"};
const Refusal too_long{"The name is too long to open: %s", "the name is too long"};

// Null when the name can be opened.
const Refusal *refusal(const std::string &name)
{
    std::error_code ec;
    const auto type = std::filesystem::status(name, ec).type();
    if (type == std::filesystem::file_type::directory) return &is_folder;
    // F3 of a missing name would start a new file: a drop names one that is there.
    if (type == std::filesystem::file_type::not_found) return &is_missing;
    // Cut to the longest name kept, it would name another file.
    if (name.size() > name_max) return &too_long;
    return nullptr;
}
}  // namespace

void M_win::files_dropped(const std::vector<std::string> &paths)
{
    const Call_trace trace("void M_win::files_dropped(const std::vector<std::string> &paths)");
    if (paths.empty()) return;
    // The reason comes first: a long path is cut at the end of the line.
    // The pop-ups own the keys and the screen under them until they close.
    if (flg_menu) return show_message("Close the open box first, then drop the file again");
    if (paths.size() == 1) {
        std::string name = paths[0];
        if (const Refusal *why = refusal(name)) return show_message(why->alone, name.c_str());
        in_command(61, name.data(), 0, 0, 0, 0, 0);
        return;
    }
    // Several: each a text of its own, as the command line opens them; the
    // first one opened is shown.
    std::string refused;
    std::size_t first = texts.size();
    for (const std::string &name : paths) {
        if (const Refusal *why = refusal(name)) {
            refused += (refused.empty() ? "" : ", ") + name + " (" + why->among + ")";
            continue;
        }
        if (open_file_in_new_text(name) && first == texts.size()) first = current;
    }
    if (first < texts.size() && first != current) show_text(first);
    if (!refused.empty()) show_message("Not opened: %s", refused.c_str());
}
