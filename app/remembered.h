// What the editor remembers from one run to the next, in its settings file
// (platform/settings_file.h): the recent files with the place each was left
// at, the last find and replace patterns and the case mode.
#pragma once
#include <string>
#include <vector>
#include "platform/settings_file.h"
#include "platform/types.h"

struct Recent_file {
    std::string name;  // an absolute path
    q_ui32 line = 0;   // the cursor's text line, 0 the top
    q_ui16 col = 0;
    q_ui8 page = 0;  // the code page it was shown in
};

class Remembered {
public:
    static constexpr std::size_t recent_max = 20;

    // Reads the settings of dir (none when empty): a file that may not be
    // used says so once on the message line, and the run keeps the
    // defaults and writes nothing.
    void start(const std::string &dir);
    bool on() const { return file.usable(); }
    const std::string &folder() const { return where; }  // empty while not on

    // The recent files, newest first.
    const std::vector<Recent_file> &recent() const { return files; }
    // The file loaded or saved goes to the front, with its place; the list
    // is written at once.
    void note(const Recent_file &f);
    const Recent_file *find(const std::string &name) const;  // by any spelling of the path
    void forget(const std::string &name);
    // The place of each file still open, written with the rest at the end
    // of the run; a failure is said on standard error (the window is gone).
    void update(const Recent_file &f);

    std::string get(const char *key) const { return file.get(key); }
    void set(const char *key, const std::string &value) { file.set(key, value); }
    // Writes now; false when it failed, said once on the message line.
    bool write();
    void finish();

    static std::string absolute(const std::string &name);

private:
    void store();
    Settings_file file;
    std::vector<Recent_file> files;
    bool warned = false;
    std::string where;
};
