/*
 * Plays the host from plain fields that a test fills in and reads back. Messages come from queue
 * and go to the stored window procedure, while dialogs and questions record what they were given
 * and then take the next prepared answer. No call waits: an empty list has a fixed reply.
 */
#include "tests/unit/fake_host.h"

q_ui32 Fake_host::create_window(q_ui16 w, q_ui16 h, const char *, bool, Q_wndproc p)
{
    width = w;
    height = h;
    proc = p;
    return 1;
}

void Fake_host::show_window() { dispatch_message(Q_msg{QM_PAINT, 0, 0}); }

bool Fake_host::get_message(Q_msg &m)
{
    // An empty queue reads like a quit, so a message loop under test ends instead of hanging.
    if (quit || queue.empty()) return false;
    m = queue.front();
    queue.pop_front();
    return true;
}

q_si32 Fake_host::dispatch_message(const Q_msg &m)
{
    q_si32 r = proc ? proc(1, m.msg, m.wparam, m.lparam) : 0;
    // Presents after the procedure has run, so its drawing is finished by then.
    present();
    return r;
}

bool Fake_host::peek_message(Q_msg &m, q_ui32 first, q_ui32 last, bool remove)
{
    for (auto it = queue.begin(); it != queue.end(); ++it) {
        // first = last = 0 takes any message, as on Win32.
        if ((first || last) && (it->msg < first || it->msg > last)) continue;
        m = *it;
        if (remove) queue.erase(it);
        return true;
    }
    return false;
}

bool Fake_host::key_is_down(q_ui8 sc, bool distinguish)
{
    if (keys_down.count(sc)) return true;
    // With right_ctrl held, sc_ctrl counts as down only if the caller does not tell the sides
    // apart.
    if (distinguish) return false;
    switch (sc) {
    case sc_lshift: return keys_down.count(sc_rshift) > 0;
    case sc_ctrl: return keys_down.count(right_ctrl) > 0;
    case sc_alt: return keys_down.count(right_alt) > 0;
    default: return false;
    }
}

void Fake_host::message_box(const char *text, const char *caption) { boxes.push_back({text, caption}); }

void Fake_host::fatal_exit(const char *text) { throw Fatal{text}; }

bool Fake_host::file_dialog(bool, std::string &path)
{
    dialogs_offered.push_back(path);
    if (dialog_answers.empty()) return false;
    std::optional<std::string> a = dialog_answers.front();
    dialog_answers.pop_front();
    // A nullopt is used up as one cancelled dialog and leaves path unchanged.
    if (!a) return false;
    path = *a;
    return true;
}

Unsaved_answer Fake_host::ask_unsaved(const char *name)
{
    unsaved_asked.push_back(name);
    if (unsaved_answers.empty()) return Unsaved_answer::discard;
    const Unsaved_answer a = unsaved_answers.front();
    unsaved_answers.pop_front();
    return a;
}

int Fake_host::ask(const Question &q)
{
    asked.push_back(q.text);
    if (answers.empty()) return -1;
    const int a = answers.front();
    answers.pop_front();
    return a;
}

bool Fake_host::clipboard_get(std::string &utf8)
{
    if (!clipboard) return false;
    utf8 = *clipboard;
    return true;
}

bool Fake_host::clipboard_set(const std::string &utf8)
{
    if (!clipboard) return false;
    clipboard = utf8;
    return true;
}
