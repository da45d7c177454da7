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
    show_message(others ? "%s changed on disk (F3 in its text loads a file again)" : "%s changed on disk (F3 loads it again)",
                 names.c_str());
}

void M_win::files_dropped(const std::vector<std::string> &paths)
{
    const Call_trace trace("void M_win::files_dropped(const std::vector<std::string> &paths)");
    if (paths.empty()) return;
    // The reason comes first: a long path is cut at the end of the line.
    // The pop-ups own the keys and the screen under them until they close.
    if (flg_menu) return show_message("Close the open box first, then drop the file again");
    if (paths.size() > 1)
        return show_message("Only one file at a time: %u were dropped, none opened",
                            static_cast<unsigned>(paths.size()));
    std::string name = paths[0];
    std::error_code ec;
    const auto type = std::filesystem::status(name, ec).type();
    if (type == std::filesystem::file_type::directory)
        return show_message("A folder cannot be opened, only a file: %s", name.c_str());
    // F3 of a missing name would start a new file: a drop names one that is there.
    if (type == std::filesystem::file_type::not_found) return show_message("No such file: %s", name.c_str());
    // Cut to the longest name kept, it would name another file.
    if (name.size() > name_max) return show_message("The name is too long to open: %s", name.c_str());
    in_command(61, name.data(), 0, 0, 0, 0, 0);
}
