// Drops files on an X window as a file manager does, through the XDND
// protocol: x11_drop WINDOW_ID PATH... (absolute paths). Exits 0 once the
// window has taken the drop, 1 when it refused or did not answer.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

namespace {
// The one connection, used by atom and send; main opens it before calling either.
Display *d;
Atom atom(const char *name) { return XInternAtom(d, name, False); }

// A file: URI of an absolute path, its bytes past the safe ones escaped.
std::string uri_of(const char *path)
{
    static const char hex[] = "0123456789ABCDEF";
    std::string u = "file://";
    for (const unsigned char *p = reinterpret_cast<const unsigned char *>(path); *p; ++p) {
        // The test goes byte by byte, so each byte of a UTF-8 letter is escaped by itself. The
        // slash stays plain to keep the path's parts apart.
        if ((*p >= 'a' && *p <= 'z') || (*p >= 'A' && *p <= 'Z') || (*p >= '0' && *p <= '9') ||
            std::string("/-._~").find(char(*p)) != std::string::npos) {
            u += char(*p);
        } else {
            u += '%';
            // The byte is unsigned, so both halves lie within 0 to 15: a space, 0x20, becomes %20.
            u += hex[*p >> 4];
            u += hex[*p & 15];
        }
    }
    return u;
}

// With an empty event mask X delivers the message to the client that created the window, whatever
// events it selected.
void send(Window to, Atom type, long l0, long l1, long l2, long l3, long l4)
{
    XEvent e{};
    e.xclient.type = ClientMessage;
    e.xclient.window = to;
    e.xclient.message_type = type;
    e.xclient.format = 32;
    e.xclient.data.l[0] = l0;
    e.xclient.data.l[1] = l1;
    e.xclient.data.l[2] = l2;
    e.xclient.data.l[3] = l3;
    e.xclient.data.l[4] = l4;
    XSendEvent(d, to, False, NoEventMask, &e);
    XFlush(d);
}
}  // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: x11_drop WINDOW_ID PATH...\n");
        return 2;
    }
    d = XOpenDisplay(nullptr);
    if (!d) {
        std::fprintf(stderr, "x11_drop: no display\n");
        return 2;
    }
    const Window target = Window(std::strtoul(argv[1], nullptr, 0));
    std::string list;
    // In text/uri-list each line ends with CR LF, the last one too.
    for (int i = 2; i < argc; ++i) list += uri_of(argv[i]) + "\r\n";

    const Atom aware = atom("XdndAware"), uri_list = atom("text/uri-list"), selection = atom("XdndSelection");
    Atom type;
    int format;
    unsigned long n, left;
    unsigned char *value = nullptr;
    // Stays 0 when the property is missing or empty, so the one test below covers both no XDND and
    // too old a version.
    long version = 0;
    // Xlib returns items of format 32 as an array of long, even where long has 64 bits, hence the
    // cast below.
    if (XGetWindowProperty(d, target, aware, 0, 1, False, XA_ATOM, &type, &format, &n, &left, &value) == Success &&
        value && n == 1)
        version = *reinterpret_cast<long *>(value);
    if (value) XFree(value);
    if (version < 3) {
        std::fprintf(stderr, "x11_drop: the window takes no drops\n");
        return 1;
    }
    if (version > 5) version = 5;

    // Never mapped: it exists to own the selection and to be the address the target answers to.
    const Window source = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 1, 1, 0, 0, 0);
    XSetSelectionOwner(d, selection, source, CurrentTime);
    int x, y;
    Window child;
    XWindowAttributes wa;
    XGetWindowAttributes(d, target, &wa);
    // XdndPosition carries root coordinates, x in the high 16 bits and y in the low ones. A centre
    // at 300, 200 is sent as 300 * 65536 + 200 = 19661000.
    XTranslateCoordinates(d, target, DefaultRootWindow(d), wa.width / 2, wa.height / 2, &x, &y, &child);
    // The version sits in the top byte. Bit 0 stays clear, which says that the types are all in
    // this message.
    send(target, atom("XdndEnter"), long(source), version << 24, long(uri_list), None, None);
    send(target, atom("XdndPosition"), long(source), 0, (long(x) << 16) | y, CurrentTime,
         long(atom("XdndActionCopy")));

    const Atom status = atom("XdndStatus"), finished = atom("XdndFinished");
    const std::time_t end = std::time(nullptr) + 10;
    bool dropped = false;
    while (std::time(nullptr) < end) {
        // XNextEvent would block past the deadline when nothing comes, so the loop looks first and
        // sleeps 10 ms.
        if (!XPending(d)) {
            struct timespec pause {
                0, 10 * 1000 * 1000
            };
            nanosleep(&pause, nullptr);
            continue;
        }
        XEvent e;
        XNextEvent(d, &e);
        // A target may send more than one status; the flag keeps the drop from being sent twice.
        if (e.type == ClientMessage && e.xclient.message_type == status && !dropped) {
            if (!(e.xclient.data.l[1] & 1)) {
                std::fprintf(stderr, "x11_drop: the window refused the drop\n");
                return 1;
            }
            send(target, atom("XdndDrop"), long(source), 0, CurrentTime, 0, 0);
            dropped = true;
        } else if (e.type == SelectionRequest) {
            XSelectionRequestEvent &r = e.xselectionrequest;
            XEvent reply{};
            reply.xselection.type = SelectionNotify;
            reply.xselection.requestor = r.requestor;
            reply.xselection.selection = r.selection;
            reply.xselection.target = r.target;
            reply.xselection.time = r.time;
            reply.xselection.property = None;
            if (r.target == uri_list) {
                XChangeProperty(d, r.requestor, r.property, uri_list, 8, PropModeReplace,
                                reinterpret_cast<const unsigned char *>(list.data()), int(list.size()));
                reply.xselection.property = r.property;
            }
            XSendEvent(d, r.requestor, False, NoEventMask, &reply);
            XFlush(d);
        } else if (e.type == ClientMessage && e.xclient.message_type == finished) {
            // The connection must last until here, since closing it takes away the source window
            // and the selection the target reads from.
            XCloseDisplay(d);
            return 0;
        }
    }
    std::fprintf(stderr, "x11_drop: no answer from the window\n");
    return 1;
}
