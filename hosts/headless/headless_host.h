// The scripted host: no display; the steps of a script (script.h) become
// messages, screenshots, dialog answers and clipboard contents.
#pragma once
#include <bitset>
#include <deque>
#include <optional>
#include <string>
#include <vector>
#include "hosts/headless/script.h"
#include "hosts/pdf/pdf_sink.h"
#include "platform/focus_keys.h"
#include "platform/host.h"

class Headless_host : public Host {
public:
    // steps from parse_script of the script named script_name; the client
    // size at start (0 x 0: as the window asks); the opener of print jobs.
    Headless_host(std::vector<Script_step> steps, std::string script_name, q_ui16 w, q_ui16 h,
                  Pdf_opener open_pdf);

    q_ui32 create_window(q_ui16 w, q_ui16 h, const char *title, bool hide_cursor, Q_wndproc proc) override;
    void show_window() override;
    q_ui16 client_width() const override { return cw; }
    q_ui16 client_height() const override { return ch; }
    void present() override {}  // screenshots read the framebuffer itself

    // Runs the next steps when the queue is empty; false at the quit
    // request or at the end of the script (quit code 0).
    bool get_message(Q_msg &m) override;
    q_si32 dispatch_message(const Q_msg &m) override;
    bool peek_message(Q_msg &m, q_ui32 first, q_ui32 last, bool remove) override;
    // Runs steps until a message is queued; the end of the script ends the run.
    void wait_message() override;
    void post_quit(int code) override;
    void set_timer(q_ui32, q_ui32) override {}
    void kill_timer(q_ui32) override {}

    bool key_is_down(q_ui8 sc, bool distinguish) override;

    void message_box(const char *text, const char *caption) override;
    [[noreturn]] void fatal_exit(const char *text) override;
    bool file_dialog(bool save, std::string &path) override;
    Unsaved_answer ask_unsaved(const char *name) override;
    int ask(const Question &q) override;
    Print_sink *open_print_job(const char *doc_name, q_ui16 dpi) override;

    std::vector<std::string> take_dropped_files() override;

    bool clipboard_get(std::string &utf8) override;
    bool clipboard_set(const std::string &utf8) override;

    std::int64_t utc_millis() override { return clock_ms; }
    void set_utc_millis(std::int64_t ms) override { clock_ms = ms; }

private:
    struct Answer {
        Script_step::Kind kind;
        std::string path;
        int line;
    };

    enum Dialog { open_dialog, save_dialog, print_dialog };

    // The next queued answer, checked against dialog d; null for a cancel.
    const Answer *take_answer(Dialog d);
    void run_step(const Script_step &st);
    void queue(q_ui32 msg, q_ui32 wparam, q_si32 lparam);
    void take(Q_msg &m, std::size_t i);  // removes queued message i into m
    [[noreturn]] void script_error(int line, const std::string &why);

    std::vector<Script_step> steps;
    std::string script_name;
    std::size_t next_step = 0;
    int current_line = 0;
    std::deque<Q_msg> msgs;
    bool quit_posted = false;
    int quit_code = 0;
    q_ui16 cw, ch;
    Q_wndproc proc = nullptr;
    std::bitset<256> held_queued, held;  // keys down after the queued / the delivered messages
    Focus_keys focus_keys;               // keys held since before the run, or since before the focus came
    bool focused = true;                 // after blur, keys go to another window
    std::vector<std::string> dropped;    // the last drop's paths, until the window takes them
    std::int64_t clock_ms;
    std::optional<std::string> clip;
    std::deque<Answer> answers;
    Answer taken{};
    Pdf_opener open_pdf;
};
