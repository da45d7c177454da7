// The editor's settings file: "key = value" lines of UTF-8 text
// (docs/settings.md), in $XDG_CONFIG_HOME/tamo/ (~/.config/tamo/ when unset)
// on Linux and %APPDATA%\Tamo\ on Windows. A file that cannot be read, is
// damaged or comes from a later version is left alone: the run keeps the
// defaults and writes nothing. A line this version does not know is kept
// when the file is written again.
#pragma once
#include <string>
#include <utility>
#include <vector>

class Settings_file {
public:
    static constexpr int version = 1;
    static constexpr const char *file_name = "settings.txt";
    static constexpr std::size_t size_max = 1 << 20;  // a larger file is no settings file of ours

    // The folder from the environment; empty when it names none.
    static std::string default_dir();

    // Reads dir's file. True when it was read or is missing (the defaults);
    // false, with why, when it may not be used nor written over.
    bool read(const std::string &dir, std::string &why);
    // Writes every value, and every line it did not know, atomically (the
    // folder made when missing); false, with why, when it failed and the
    // old file is as it was.
    bool write(std::string &why) const;
    bool usable() const { return !dir.empty(); }  // read, and so writable

    // The value of a key ("" when missing), and of every line of a key
    // that may repeat, in their order.
    std::string get(const std::string &key) const;
    std::vector<std::string> get_all(const std::string &key) const;
    void set(const std::string &key, const std::string &value);
    void set_all(const std::string &key, const std::vector<std::string> &values);

private:
    std::string dir;
    // The lines in their order: key and value, or an empty key and a line
    // kept as it was (a comment, a blank line).
    std::vector<std::pair<std::string, std::string>> lines;
};
