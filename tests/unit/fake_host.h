// A Host for unit tests: records what the core shows and asks, and answers
// from values the test sets. Install it with Fake_host_scope.
#pragma once
#include <deque>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>
#include "platform/host.h"
#include "platform/scan_codes.h"

class Fake_host : public Host {
public:
    struct Box {
        std::string text, caption;
    };
    // Thrown by fatal_exit, so a test can watch a fatal path end.
    struct Fatal {
        std::string text;
    };
    // Keys with no scan code of their own (the extended flag is dropped).
    static constexpr int right_ctrl = 0x100 | sc_ctrl;
    static constexpr int right_alt = 0x100 | sc_alt;

    std::vector<Box> boxes;
    std::optional<std::string> clipboard = std::string();  // nullopt: unavailable
    std::int64_t clock_ms = 0;
    q_ui16 width = 640, height = 480;
    std::set<int> keys_down;  // set-1 scan codes, or right_ctrl / right_alt
    bool nt_family = true;
    // Answers of the file dialogs, taken in turn; nullopt or none left:
    // cancel. Each dialog records the name it was offered.
    std::deque<std::optional<std::string>> dialog_answers;
    std::vector<std::string> dialogs_offered;
    // Answers to the unsaved-changes question, taken in turn; none left:
    // discard, so that loads in tests replace the text as before. Each
    // question records the name it showed.
    std::deque<Unsaved_answer> unsaved_answers;
    std::vector<std::string> unsaved_asked;
    // Answers to the other questions (indices), taken in turn; none left:
    // -1, no question can be put. Each records its text.
    std::deque<int> answers;
    std::vector<std::string> asked;
    Print_sink *print_job = nullptr;  // what open_print_job returns
    std::deque<Q_msg> queue;
    std::map<q_ui32, q_ui32> timers;  // id -> period
    Q_wndproc proc = nullptr;
    int presents = 0;
    bool quit = false;
    std::string title;  // the window's title, set by the core

    q_ui32 create_window(q_ui16 w, q_ui16 h, const char *title, bool hide_cursor, Q_wndproc p) override;
    void show_window() override;
    q_ui16 client_width() const override { return width; }
    q_ui16 client_height() const override { return height; }
    void present() override { ++presents; }
    void set_title(const char *utf8) override { title = utf8; }

    bool get_message(Q_msg &m) override;
    q_si32 dispatch_message(const Q_msg &m) override;
    bool peek_message(Q_msg &m, q_ui32 first, q_ui32 last, bool remove) override;
    void wait_message() override {}
    void post_quit(int) override { quit = true; }
    void set_timer(q_ui32 id, q_ui32 ms) override { timers[id] = ms; }
    void kill_timer(q_ui32 id) override { timers.erase(id); }

    bool key_is_down(q_ui8 sc, bool distinguish) override;
    bool is_nt_family() const override { return nt_family; }

    void message_box(const char *text, const char *caption) override;
    [[noreturn]] void fatal_exit(const char *text) override;
    bool file_dialog(bool save, std::string &path) override;
    Unsaved_answer ask_unsaved(const char *name) override;
    int ask(const Question &q) override;
    Print_sink *open_print_job(const char *, q_ui16) override { return print_job; }

    bool clipboard_get(std::string &utf8) override;
    bool clipboard_set(const std::string &utf8) override;

    std::int64_t utc_millis() override { return clock_ms; }
    void set_utc_millis(std::int64_t ms) override { clock_ms = ms; }
};

// Makes a fresh Fake_host the current host for one test; none after it.
class Fake_host_scope {
public:
    Fake_host_scope() { set_host(&fake); }
    ~Fake_host_scope() { set_host(nullptr); }
    Fake_host_scope(const Fake_host_scope &) = delete;
    Fake_host_scope &operator=(const Fake_host_scope &) = delete;
    Fake_host fake;
};
