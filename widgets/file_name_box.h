// The drawn file-name dialog for opening and saving: the entries of one
// directory (directories first) under the "All Files" filter, and the name
// being edited. Typing a pattern with * or ? and Enter changes the filter,
// which then stays for the later dialogs of the run. The name lives in the
// box until it is accepted.
#pragma once
#include <filesystem>
#include <string>
#include "widgets/chooser_box.h"

class File_name_box : public Chooser_box {
public:
    // offered: the name or path to start from.
    File_name_box(bool save, const std::string &offered);
    const std::string &result() const { return chosen; }  // the full path, once accepted

    static bool matches(const std::string &pattern, const std::string &name);
    static std::string &filter();  // the pattern in use, "*.*" at start

protected:
    bool enter(bool from_list) override;
    void moved() override;
    bool back_on_empty() override;

private:
    struct Entry {
        std::string name;
        bool dir;
    };
    void load(const std::filesystem::path &d);
    bool choose(const std::filesystem::path &p);

    bool save;
    std::filesystem::path dir;
    std::vector<Entry> entries;
    std::string chosen;
};

// Runs the dialog over the main window. path: in, the offered name; out,
// the chosen full path. False when cancelled.
bool run_file_name_box(bool save, std::string &path, Q_wndproc proc);
