// A host for the fuzzers: no window, no dialogs; warning boxes are counted
// and dismissed at once. fatal_exit aborts, so the fuzzer reports it.
#pragma once
#include <cstdio>
#include <cstdlib>
#include "platform/host.h"

// Plays the platform for a run with no window or user: queries give fixed values, and dialogs,
// printing and the clipboard report cancel or failure. Only message_box changes state, and
// fatal_exit ends the process. quiet_host builds one instance on its first call and registers it,
// so a harness calls it before any code that needs a host.
class Quiet_host : public Host {
public:
    // Never reset here, so a harness compares the count before and after a call, not with zero.
    int boxes = 0;

    q_ui32 create_window(q_ui16, q_ui16, const char *, bool, Q_wndproc) override { return 1; }
    void show_window() override {}
    q_ui16 client_width() const override { return 640; }
    q_ui16 client_height() const override { return 480; }
    void present() override {}
    bool get_message(Q_msg &) override { return false; }
    q_si32 dispatch_message(const Q_msg &) override { return 0; }
    bool peek_message(Q_msg &, q_ui32, q_ui32, bool) override { return false; }
    void wait_message() override {}
    void post_quit(int) override {}
    void set_timer(q_ui32, q_ui32) override {}
    void kill_timer(q_ui32) override {}
    bool key_is_down(q_ui8, bool) override { return false; }
    void message_box(const char *, const char *) override { ++boxes; }
    [[noreturn]] void fatal_exit(const char *text) override
    {
        std::fprintf(stderr, "fatal exit: %s\n", text);
        std::abort();
    }
    bool file_dialog(bool, std::string &) override { return false; }
    Unsaved_answer ask_unsaved(const char *) override { return Unsaved_answer::cancel; }
    Print_sink *open_print_job(const char *, q_ui16) override { return nullptr; }
    bool clipboard_get(std::string &) override { return false; }
    bool clipboard_set(const std::string &) override { return false; }
    std::int64_t utc_millis() override { return 0; }
};

// Installs one Quiet_host for the whole run.
inline Quiet_host &quiet_host()
{
    static Quiet_host h;
    // The static makes set_host run once, and h comes first so that it is already built.
    static bool installed = (set_host(&h), true);
    (void)installed;
    return h;
}
