// A fresh directory for one test, removed afterwards; optionally the
// working directory while the test runs (for files the core names itself).
#pragma once
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include "platform/file_names.h"

class Scratch_dir {
public:
    explicit Scratch_dir(bool enter = false)
    {
        std::random_device rd;
        path = std::filesystem::temp_directory_path() /
               ("tamo_test_" + std::to_string(rd()) + std::to_string(rd()));
        std::filesystem::create_directories(path);
        if (enter) {
            old = std::filesystem::current_path();
            std::filesystem::current_path(path);
        }
    }
    ~Scratch_dir()
    {
        if (!old.empty()) std::filesystem::current_path(old);
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    Scratch_dir(const Scratch_dir &) = delete;
    Scratch_dir &operator=(const Scratch_dir &) = delete;

    // Names in UTF-8 on every system, as the editor keeps them.
    std::string file(const std::string &name) const { return path_name(path / file_path(name)); }
    void write(const std::string &name, const std::string &bytes) const
    {
        std::ofstream(file_path(file(name)), std::ios::binary) << bytes;
    }
    std::string read(const std::string &name) const
    {
        std::ifstream f(file_path(file(name)), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // A file written in text mode, with the platform's line ends read as "\n".
    std::string read_text(const std::string &name) const
    {
        std::ifstream f(file_path(file(name)));
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    std::filesystem::path path;

private:
    std::filesystem::path old;
};
