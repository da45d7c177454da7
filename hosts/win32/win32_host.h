// The Win32 host: one window over USER and GDI whose native messages reach
// the core's window procedure unchanged (our message numbers are Win32's),
// with the framebuffer shown through a DIB section, zoomed by Ctrl with =,
// -, the keypad's + and - or the wheel (the core never sees those).
#pragma once
#include <string>
#include <utility>
#include <vector>
#include "hosts/win32/win_api.h"
#include "platform/focus_keys.h"
#include "platform/host.h"

class Win32_host : public Host {
public:
    // zoom 0: the last run's, else as the monitor's DPI asks.
    Win32_host(HINSTANCE inst, int cmd_show, int zoom = 0);
    ~Win32_host() override;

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
    void wait_message() override { WaitMessage(); }
    void post_quit(int code) override { PostQuitMessage(code); }
    void set_timer(q_ui32 id, q_ui32 ms) override { SetTimer(hwnd, id, ms, nullptr); }
    void kill_timer(q_ui32 id) override { KillTimer(hwnd, id); }

    bool key_is_down(q_ui8 sc, bool distinguish) override;
    bool is_nt_family() const override;

    void message_box(const char *text, const char *caption) override;
    [[noreturn]] void fatal_exit(const char *text) override;
    bool file_dialog(bool save, std::string &path) override;
    Unsaved_answer ask_unsaved(const char *name) override;
    int ask(const Question &q) override;
    Print_sink *open_print_job(const char *doc_name, q_ui16 dpi) override;

    bool clipboard_get(std::string &utf8) override;
    bool clipboard_set(const std::string &utf8) override;

    std::int64_t utc_millis() override;
    std::vector<std::string> take_dropped_files() override { return std::exchange(dropped, {}); }

private:
    static LRESULT CALLBACK native_proc(HWND w, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT handle(HWND w, UINT msg, WPARAM wp, LPARAM lp);
    LRESULT while_ending(HWND w, UINT msg, WPARAM wp, LPARAM lp);
    void fit_to_client(q_ui16 w, q_ui16 h);  // the framebuffer (and so the DIB) follows
    void blit(HDC dc);
    q_si32 call_core(const Q_msg &m);
    Q_msg to_core(UINT msg, WPARAM wp, LPARAM lp) const;  // mouse positions in picture pixels
    bool zoom_message(UINT msg, WPARAM wp);               // Ctrl with = - or the wheel: zooms, true
    void change_zoom(int step);
    void dpi_changed(int dpi, const RECT &suggested);
    void zoom_followed();  // the picture and the layout follow a new zoom
    RECT work_area() const;
    SIZE client_room() const;                                // the most client area the work area has room for
    void take_drop(HDROP drop);                              // the dropped names into `dropped`; the drop is done
    static bool async_key_down(q_ui8 sc, bool distinguish);  // the keyboard's own state

    HINSTANCE inst;
    int cmd_show;
    HWND hwnd = nullptr;
    HDC own_dc = nullptr;      // the class's own context, kept for the window's life
    HCURSOR cursor = nullptr;  // invisible, or null for the standard arrow
    HDC dib_dc = nullptr;      // memory context holding the DIB section
    HBITMAP dib = nullptr, dib_old = nullptr;
    void *dib_bits = nullptr;
    q_ui16 dib_w = 0, dib_h = 0;
    q_ui16 cw = 0, ch = 0;   // the picture's size, not below the smallest layout
    Window_memory recalled;  // the size the window opens at, when kept
    int zoom;                // window pixels a picture pixel, each way; 0 until the window is made
    Q_wndproc core_proc = nullptr;
    MSG last{};  // the native message behind the last Q_msg taken
    bool last_valid = false;
    bool ending = false;    // the fatal exit's box is open
    Focus_keys focus_keys;  // keys held since before the window had the focus
    std::string class_name;
    std::vector<std::string> dropped;  // the last drop's paths, until the core takes them
};
