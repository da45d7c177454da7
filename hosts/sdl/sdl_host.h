// The SDL2 desktop host: one resizable window showing the framebuffer,
// scaled by an integer zoom without smoothing. Ctrl with =, -, the keypad's
// + and - or the wheel change the zoom while it runs; the core never sees
// those.
#pragma once
#include <SDL.h>
#include <atomic>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>
#include <utility>
#include "platform/focus_keys.h"
#include "platform/host.h"
#include "hosts/pdf/pdf_sink.h"
#include "hosts/sdl/sdl_typing.h"

class Sdl_host : public Host {
public:
    // zoom 0: the last run's, else as the display's DPI asks. Print jobs to
    // PDF files (and to CUPS, through a PDF file) through open_pdf.
    Sdl_host(int zoom, Pdf_opener open_pdf);
    ~Sdl_host() override;
    // Connects to the display; false, with why, when there is none.
    bool open_display(std::string &why);

    q_ui32 create_window(q_ui16 w, q_ui16 h, const char *title, bool hide_cursor, Q_wndproc proc) override;
    void show_window() override;
    q_ui16 client_width() const override { return cw; }
    bool window_memory(Window_memory &m) const override;
    void recall_window(const Window_memory &m) override;
    q_ui16 client_height() const override { return ch; }
    void present() override;
    void set_title(const char *utf8) override;

    bool get_message(Q_msg &m) override;
    q_si32 dispatch_message(const Q_msg &m) override;
    bool peek_message(Q_msg &m, q_ui32 first, q_ui32 last, bool remove) override;
    void wait_message() override;
    void post_quit(int code) override;
    void set_timer(q_ui32 id, q_ui32 ms) override;
    void kill_timer(q_ui32 id) override;

    bool key_is_down(q_ui8 sc, bool distinguish) override;

    void message_box(const char *text, const char *caption) override;  // sdl_dialogs.cpp
    [[noreturn]] void fatal_exit(const char *text) override;
    bool file_dialog(bool save, std::string &path) override;                // sdl_dialogs.cpp
    Unsaved_answer ask_unsaved(const char *name) override;                  // sdl_dialogs.cpp
    int ask(const Question &q) override;                                    // sdl_dialogs.cpp
    Print_sink *open_print_job(const char *doc_name, q_ui16 dpi) override;  // sdl_dialogs.cpp

    bool clipboard_get(std::string &utf8) override;
    bool clipboard_set(const std::string &utf8) override;
    bool primary_get(std::string &utf8) override;
    bool primary_set(const std::string &utf8) override;

    std::int64_t utc_millis() override;
    std::vector<std::string> take_dropped_files() override { return std::exchange(dropped, {}); }

private:
    struct Timer {
        q_ui32 id = 0;
        Uint32 event_type = 0;
        SDL_TimerID sdl_id = 0;
        std::atomic<bool> pending{false};  // one tick waits in the queue at most
    };

    static Uint32 on_timer(Uint32 interval, void *timer);
    void translate(const SDL_Event &e);  // queues the messages of one event
    void queue(q_ui32 msg, q_ui32 wparam, q_si32 lparam);
    void take_client_size();
    bool zoom_key(const SDL_Keysym &k);  // Ctrl with = - or the keypad's + -: zooms, true
    void change_zoom(int step);          // one step larger or smaller, within the limits
    SDL_Rect room() const;               // the most window the display has room for
    int zoom;                            // 0 until the window is made
    Pdf_opener open_pdf;
    Window_memory recalled;  // the size the window opens at, when kept
    bool video_up = false;
    SDL_Window *window = nullptr;
    SDL_Renderer *renderer = nullptr;
    SDL_Texture *texture = nullptr;
    q_ui16 cw = 0, ch = 0, tw = 0, th = 0;  // client size; texture size
    Q_wndproc proc = nullptr;
    std::deque<Q_msg> msgs;
    bool quit_posted = false;
    int quit_code = 0;
    std::map<q_ui32, std::unique_ptr<Timer>> timers;
    Uint32 timer_event = 0;
    std::vector<std::string> dropped;  // the last drop's paths, until the core takes them
    Focus_keys focus_keys;             // keys held since before the window had the focus
    Sdl_typing typing;                 // the text of the last key
};
