// The one interface between the core and a window system (SDL, Win32,
// headless). The core never sees native events: a host turns them into
// Q_msg values, hands them to the window procedure, and presents the
// framebuffer (graphics/framebuffer.h) after each handled message.
#pragma once
#include <string>
#include <vector>
#include "platform/messages.h"

class Print_sink;  // graphics/print_sink.h

enum class Unsaved_answer { save, discard, cancel };

// A question with a few answers, each chosen by its key (a set-1 scan
// code) or its button; Esc gives the last one.
struct Question {
    struct Answer {
        q_ui8 sc;
        std::string label;  // " O-Overwrite"
    };
    std::string caption;  // " File changed"
    std::string text;     // the question
    std::string name;     // a file name under it, standing out; may be empty
    std::vector<Answer> answers;
};

// The window as the desktop shows it, kept for the next run: the zoom
// (screen pixels a pixel), the DPI of the display it was chosen at (0 when
// unknown) and the client size.
struct Window_memory {
    int zoom = 0;  // 0: none kept
    int dpi = 0;
    q_ui16 w = 0, h = 0;  // 0: none kept
};

class Host {
public:
    virtual ~Host() = default;

    // Window. create_window returns a non-zero handle, or 0 on failure; the
    // system pointer is invisible over the window when hide_cursor is set.
    virtual q_ui32 create_window(q_ui16 w, q_ui16 h, const char *title, bool hide_cursor, Q_wndproc proc) = 0;
    // Shows the window and delivers its first paint before returning.
    virtual void show_window() = 0;
    virtual q_ui16 client_width() const = 0;  // 0 before the window exists
    virtual q_ui16 client_height() const = 0;
    // The window to keep for the next run; false where none is kept (no
    // desktop window).
    virtual bool window_memory(Window_memory &) const { return false; }
    // Before create_window: the window of the last run, its zoom only when
    // the display has the DPI it was chosen at.
    virtual void recall_window(const Window_memory &) {}
    virtual void present() = 0;  // copies the framebuffer to the screen
    // The window's title, in UTF-8; a host without a title bar keeps none.
    virtual void set_title(const char *utf8) { (void)utf8; }

    // Message queue. get_message blocks; false once the quit request is taken.
    virtual bool get_message(Q_msg &m) = 0;
    // Sends m through the window procedure, then presents.
    virtual q_si32 dispatch_message(const Q_msg &m) = 0;
    // Takes (remove) or looks at the first queued message in [first, last].
    virtual bool peek_message(Q_msg &m, q_ui32 first, q_ui32 last, bool remove) = 0;
    virtual void wait_message() = 0;  // blocks until a message is queued
    virtual void post_quit(int code) = 0;
    virtual void set_timer(q_ui32 id, q_ui32 ms) = 0;
    virtual void kill_timer(q_ui32 id) = 0;

    // Whether the key of set-1 scan code sc is down now. With distinguish,
    // 42/54 are the left/right Shift and 29/56 the left Ctrl/Alt only;
    // without it 42, 29 and 56 stand for either Shift, Ctrl and Alt.
    virtual bool key_is_down(q_ui8 sc, bool distinguish) = 0;
    virtual bool is_nt_family() const { return true; }

    // Modal boxes and dialogs; each keeps paint and timer messages flowing
    // to the window procedure while it is open.
    virtual void message_box(const char *text, const char *caption) = 0;
    [[noreturn]] virtual void fatal_exit(const char *text) = 0;
    // path: in, the offered name; out, the chosen full path. False on cancel.
    virtual bool file_dialog(bool save, std::string &path) = 0;
    // Asks what to do with the unsaved changes of the text named name
    // before they would be lost.
    virtual Unsaved_answer ask_unsaved(const char *name) = 0;
    // The index of the answer chosen; -1 where no question can be put (no
    // window to draw it on).
    virtual int ask(const Question &) { return -1; }
    // Opens a print job (destination chosen by the host), or null on cancel.
    virtual Print_sink *open_print_job(const char *doc_name, q_ui16 dpi) = 0;

    // System clipboard as Unicode text in UTF-8; false when unavailable.
    virtual bool clipboard_get(std::string &utf8) = 0;
    virtual bool clipboard_set(const std::string &utf8) = 0;
    // The X primary selection (what is marked anywhere, pasted by a middle
    // click), likewise; false on a system without one.
    virtual bool primary_get(std::string &) { return false; }
    virtual bool primary_set(const std::string &) { return false; }

    // The paths of the files last dropped on the window, each drop once:
    // the handler of QM_DROPFILES takes them (none where nothing drops).
    virtual std::vector<std::string> take_dropped_files() { return {}; }

    // UTC wall clock in milliseconds since 1970 (headless: a fake clock).
    virtual std::int64_t utc_millis() = 0;
    virtual void set_utc_millis(std::int64_t) {}
};

// The host picked at start; tests install their own.
Host &host();
void set_host(Host *h);
bool has_host();  // false until a host is installed
