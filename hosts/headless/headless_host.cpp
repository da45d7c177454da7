/*
 * Runs the editor from a script instead of a screen: some steps become queued window messages,
 * others set the clock, clipboard and dialog answers that later calls read. get_message and
 * wait_message run the next step once the queue is empty, so a step starts after the messages of
 * earlier steps were taken. Two sets follow the keys: held_queued changes as messages are queued,
 * held as take hands them out, and polling reads held. A script mistake ends the process through
 * script_error.
 */
#include "hosts/headless/headless_host.h"
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <utility>
#include "graphics/framebuffer.h"
#include "platform/key_codes.h"
#include "platform/message_line.h"
#include "platform/scan_codes.h"
#include "platform/unicode_pages.h"
#include "hosts/headless/key_names.h"
#include "platform/png/png_file.h"
#include "widgets/question_box.h"

namespace {

const q_ui32 the_window = 1;
const std::int64_t tick_millis = 5000;
const q_ui32 vk_packet = 0xE7;  // the virtual key of a character that no key types

// Character messages lie in this range too; they carry the lparam of their key's press, so taking
// one leaves the key held.
bool is_key_message(q_ui32 msg) { return msg >= QM_KEYDOWN && msg <= QM_SYSDEADCHAR; }

bool write_file(const std::string &path, const std::string &bytes)
{
    FILE *f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    // fclose comes first so that the file is closed even after a short write; its result also
    // counts, since buffered bytes may fail to reach the disk only then.
    return std::fclose(f) == 0 && written;
}

// The dialogs return a path with a directory part, as a desktop dialog does.
std::string as_dialog_path(const std::string &path)
{
    return path.find_first_of("/\\") == std::string::npos ? "./" + path : path;
}

}  // namespace

Headless_host::Headless_host(std::vector<Script_step> steps_, std::string script_name_, q_ui16 w, q_ui16 h,
                             Pdf_opener open_pdf_)
    : steps(std::move(steps_)), script_name(std::move(script_name_)), cw(w), ch(h),
      clock_ms(utc_millis_of(2024, 1, 1, 0, 0, 0, 0)), open_pdf(open_pdf_)
{
}

q_ui32 Headless_host::create_window(q_ui16 w, q_ui16 h, const char *, bool, Q_wndproc proc_)
{
    if (!cw || !ch) {
        cw = w;
        ch = h;
    }
    proc = proc_;
    return the_window;
}

void Headless_host::show_window()
{
    Q_msg paint{QM_PAINT, 0, 0};
    dispatch_message(paint);
}

void Headless_host::queue(q_ui32 msg, q_ui32 wparam, q_si32 lparam) { msgs.push_back(Q_msg{msg, wparam, lparam}); }

void Headless_host::take(Q_msg &m, std::size_t i)
{
    m = msgs[i];
    msgs.erase(msgs.begin() + std::ptrdiff_t(i));
    // Bit 31 of lparam marks a release. held changes here and not when the message was queued, so
    // polling agrees with the messages the window has received so far.
    if (is_key_message(m.msg)) held[key_scan_code(m.lparam)] = !(q_ui32(m.lparam) >> 31);
    // The clock moves as timer 1's message is taken: "tick 3" adds 15000 ms in three steps of
    // 5000. Timer 2 leaves it alone.
    if (m.msg == QM_TIMER && m.wparam == 1) clock_ms += tick_millis;
}

void Headless_host::script_error(int line, const std::string &why)
{
    std::fprintf(stderr, "%s:%d: %s\n", script_name.c_str(), line, why.c_str());
    std::exit(2);
}

void Headless_host::run_step(const Script_step &st)
{
    using K = Script_step;
    current_line = st.line;
    const auto xy = [](q_ui32 x, q_ui32 y) { return q_si32(x | y << 16); };
    switch (st.kind) {
    case K::held:
        // No message is queued: both sets show the key as down, and focus_keys is told it is
        // stale, as key_is_down leaves stale keys out.
        held_queued.set(st.strokes[0].sc);
        held.set(st.strokes[0].sc);
        focus_keys.mark_stale(st.strokes[0].sc);
        break;
    case K::keys:
        for (const Key_stroke &k : st.strokes) {
            if (!focused) {  // typed into another window: polling still sees the key
                held_queued[k.sc] = held[k.sc] = !k.up;
                continue;
            }
            if (focus_keys.drop(k.sc, k.up)) {  // not ours: the window never sees it
                // A dropped release still clears both sets, or the key would read as down from
                // then on.
                if (k.up) held_queued.reset(k.sc), held.reset(k.sc);
                continue;
            }
            // Alt's state comes from held_queued because the whole step is queued before the
            // window takes its first message: in "key alt+f" F must count as typed with Alt
            // although held does not show it yet. Alt itself counts as held on its press and not
            // on its release.
            const Q_msg m = key_message(k.sc, k.up, k.sc == sc_alt ? !k.up : bool(held_queued[sc_alt]));
            queue(m.msg, m.wparam, m.lparam);
            held_queued[k.sc] = !k.up;
        }
        break;
    case K::text_input: {
        // Each character as a layout sends it: its key's down message, the
        // character (two halves outside the BMP), the key's up message.
        // With Alt held and no Ctrl, the character is the system variant.
        const q_ui8 *t = reinterpret_cast<const q_ui8 *>(st.text.data());
        const bool alt = held_queued[sc_alt], sys = alt && !held_queued[sc_ctrl];
        for (std::size_t i = 0; i < st.text.size();) {
            const char32_t u = next_utf8(t, st.text.size(), i);
            const q_ui8 sc = layout_key_of_char(u);
            const q_ui32 vk = sc ? vk_of_scan_code(sc) : vk_packet;
            const Q_msg down = key_message(sc, false, alt), up = key_message(sc, true, alt);
            queue(down.msg, vk, down.lparam);
            const q_ui32 char_msg = sys ? QM_SYSCHAR : QM_CHAR;
            if (u < 0x10000) {
                queue(char_msg, u, down.lparam);
            } else {
                // The surrogate pair: U+1F600 less 0x10000 is 0xF600, whose upper part 0x3D gives
                // 0xD83D and whose low ten bits 0x200 give 0xDE00.
                queue(char_msg, 0xD800 + ((u - 0x10000) >> 10), down.lparam);
                queue(char_msg, 0xDC00 + ((u - 0x10000) & 0x3FF), down.lparam);
            }
            queue(up.msg, vk, up.lparam);
        }
        break;
    }
    case K::move: queue(QM_MOUSEMOVE, 0, xy(st.x, st.y)); break;
    case K::click:
    case K::press:
    case K::release: {
        const q_ui32 down = st.button == 1 ? QM_LBUTTONDOWN : st.button == 2 ? QM_RBUTTONDOWN : QM_MBUTTONDOWN;
        queue(QM_MOUSEMOVE, 0, xy(st.x, st.y));
        if (st.kind != K::release) queue(down, 0, xy(st.x, st.y));
        // The up message is numbered one above its button's down message; a click queues both, a
        // press or a release its own half.
        if (st.kind != K::press) queue(down + 1, 0, xy(st.x, st.y));
        break;
    }
    case K::drag:
        queue(QM_MOUSEMOVE, 0, xy(st.x, st.y));
        queue(QM_LBUTTONDOWN, 0, xy(st.x, st.y));
        queue(QM_MOUSEMOVE, 0, xy(st.x2, st.y2));
        queue(QM_LBUTTONUP, 0, xy(st.x2, st.y2));
        break;
    case K::wheel: {
        // The key flags as Windows gives them: the keys held at the turn.
        const bool shift = held_queued[sc_lshift] || held_queued[sc_rshift];
        const q_ui32 flags = (shift ? q_ui32(QMK_SHIFT) : 0u) | (held_queued[sc_ctrl] ? q_ui32(QMK_CONTROL) : 0u);
        // The sign is turned round here: "wheel 2" passes -2 * wheel_notch.
        queue(QM_MOUSEWHEEL, wheel_wparam(-st.notches * wheel_notch, flags), 0);
        break;
    }
    case K::tick:
    case K::tick2:
        for (q_ui32 i = 0; i < st.count; ++i) queue(QM_TIMER, st.kind == K::tick ? 1 : 2, 0);
        break;
    case K::clock: clock_ms = st.utc_millis; break;
    case K::resize:
        cw = q_ui16(st.x);
        ch = q_ui16(st.y);
        queue(QM_SIZE, 0, xy(cw, ch));
        queue(QM_PAINT, 0, 0);
        break;
    case K::paint: queue(QM_PAINT, 0, 0); break;
    case K::screenshot: {
        Framebuffer &fb = screen_fb();
        if (!png_write(st.text, fb.w, fb.h, fb.pixels().data())) script_error(st.line, "cannot write " + st.text);
        break;
    }
    case K::quit: queue(QM_DESTROY, 0, 0); break;
    case K::close: queue(QM_CLOSE, 0, 0); break;
    case K::focus:
        // Whatever is down as the focus comes was pressed elsewhere.
        focused = true;
        focus_keys.focus_gained([this](q_ui8 sc) { return bool(held[sc]); });
        queue(QM_SETFOCUS, 0, 0);
        break;
    case K::blur:
        focused = false;
        queue(QM_KILLFOCUS, 0, 0);
        break;
    case K::drop:
        dropped = st.paths;
        queue(QM_DROPFILES, 0, 0);
        break;
    case K::sleep: std::this_thread::sleep_for(std::chrono::milliseconds(st.count)); break;
    case K::answer_open:
    case K::answer_save:
    case K::answer_cancel:
    case K::answer_print: answers.push_back({st.kind, st.text, st.line}); break;
    case K::clipboard: clip = st.text; break;
    case K::clipboard_dump:
        if (!write_file(st.text, clip.value_or(""))) script_error(st.line, "cannot write " + st.text);
        break;
    case K::message_dump:
        if (!write_file(st.text, message_text())) script_error(st.line, "cannot write " + st.text);
        break;
    case K::message:
        // As a command shows one, drawn when the repaint's event ends.
        show_message("%s", st.text.c_str());
        queue(QM_PAINT, 0, 0);
        break;
    }
}

bool Headless_host::get_message(Q_msg &m)
{
    for (;;) {
        // Queued messages go out before the quit request or the end of the script is looked at, so
        // a quit does not lose them. A step that queues nothing, such as clock, just sends the
        // loop round again.
        if (!msgs.empty()) {
            take(m, 0);
            return true;
        }
        if (quit_posted || next_step == steps.size()) {
            m = Q_msg{0, q_ui32(quit_posted ? quit_code : 0), 0};
            return false;
        }
        run_step(steps[next_step++]);
    }
}

q_si32 Headless_host::dispatch_message(const Q_msg &m)
{
    const q_si32 r = proc(the_window, m.msg, m.wparam, m.lparam);
    present();
    return r;
}

bool Headless_host::peek_message(Q_msg &m, q_ui32 first, q_ui32 last, bool remove)
{
    for (std::size_t i = 0; i < msgs.size(); ++i) {
        // first and last both 0 let any message through; otherwise the range includes both ends.
        // No step is run here.
        if ((first || last) && (msgs[i].msg < first || msgs[i].msg > last)) continue;
        // A look without removal leaves the key state and the clock unchanged.
        if (remove)
            take(m, i);
        else
            m = msgs[i];
        return true;
    }
    return false;
}

void Headless_host::wait_message()
{
    while (msgs.empty() && !quit_posted) {
        if (next_step == steps.size()) std::exit(0);  // the script is over while the editor waits
        run_step(steps[next_step++]);
    }
}

void Headless_host::post_quit(int code)
{
    quit_posted = true;
    quit_code = code;
}

bool Headless_host::key_is_down(q_ui8 sc, bool distinguish)
{
    const auto down = [this](q_ui8 s) { return held[s] && !focus_keys.is_stale(s); };
    // Without distinguish, a question about the left Shift also accepts the right one; the reverse
    // does not hold.
    return down(sc) || (!distinguish && sc == sc_lshift && down(sc_rshift));
}

void Headless_host::message_box(const char *text, const char *caption)
{
    std::string line = std::string(caption) + ": " + text;
    // Line breaks and other control characters become blanks, so a box takes one line of stderr.
    // The unsigned cast keeps bytes from 128 up, as in UTF-8 text, from being blanked.
    for (char &c : line)
        if (static_cast<unsigned char>(c) < 32) c = ' ';
    std::fprintf(stderr, "%s\n", line.c_str());
}

void Headless_host::fatal_exit(const char *text)
{
    std::fprintf(stderr, "%s\n", text);
    std::fflush(stderr);
    std::_Exit(3);  // at once: nothing is saved, no destructor runs
}

const Headless_host::Answer *Headless_host::take_answer(Dialog d)
{
    // Both tables are indexed by Dialog and must keep its order.
    static const char *const names[] = {"open dialog", "save dialog", "print dialog"};
    static const Script_step::Kind fitting[] = {Script_step::answer_open, Script_step::answer_save,
                                                Script_step::answer_print};
    // script_error does not return, so front below never meets an empty queue.
    if (answers.empty())
        script_error(current_line, std::string("the ") + names[d] + " opened with no answer queued");
    // Copied because pop_front destroys the entry; the returned pointer points at this copy and
    // holds until the next dialog overwrites it.
    taken = answers.front();
    answers.pop_front();
    // A cancel fits whichever dialog opens, so it is tested before the kind.
    if (taken.kind == Script_step::answer_cancel) return nullptr;
    if (taken.kind != fitting[d])
        script_error(taken.line, std::string("this answer does not fit the ") + names[d]);
    return &taken;
}

bool Headless_host::file_dialog(bool save, std::string &path)
{
    const Answer *a = take_answer(save ? save_dialog : open_dialog);
    if (!a) return false;
    path = as_dialog_path(a->path);
    return true;
}

// The drawn box: the script's keys and clicks answer it, screenshots show it.
Unsaved_answer Headless_host::ask_unsaved(const char *name)
{
    return proc ? run_unsaved_box(name, proc) : Unsaved_answer::cancel;
}

int Headless_host::ask(const Question &q) { return proc ? run_question_box(q, proc) : -1; }

Print_sink *Headless_host::open_print_job(const char *doc_name, q_ui16 dpi)
{
    const Answer *a = take_answer(print_dialog);
    // The answer is used up even when there is no opener; null means no job, as after a cancel.
    return a && open_pdf ? open_pdf(a->path, doc_name, dpi) : nullptr;
}

std::vector<std::string> Headless_host::take_dropped_files() { return std::exchange(dropped, {}); }

bool Headless_host::clipboard_get(std::string &utf8)
{
    if (!clip) return false;
    utf8 = *clip;
    return true;
}

bool Headless_host::clipboard_set(const std::string &utf8)
{
    clip = utf8;
    return true;
}
