// A fresh directory for one test, removed afterwards; optionally the
// working directory while the test runs (for files the core names itself).
#pragma once
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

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

    std::string file(const std::string &name) const { return (path / name).string(); }
    void write(const std::string &name, const std::string &bytes) const
    {
        std::ofstream(file(name), std::ios::binary) << bytes;
    }
    std::string read(const std::string &name) const
    {
        std::ifstream f(file(name), std::ios::binary);
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }
    // A file written in text mode, with the platform's line ends read as "\n".
    std::string read_text(const std::string &name) const
    {
        std::ifstream f(file(name));
        std::stringstream s;
        s << f.rdbuf();
        return s.str();
    }

    std::filesystem::path path;

private:
    std::filesystem::path old;
};
