#include "platform/crash_guard.h"
#include <csignal>
#include <cstdlib>
#include <exception>
#include "platform/rescue_places.h"

namespace {
void (*the_rescue)() = nullptr;
volatile std::sig_atomic_t rescuing = 0;  // a second fault, inside the rescue, just ends

void rescue_once()
{
    if (rescuing) return;
    rescuing = 1;
    if (the_rescue) the_rescue();
}

void on_signal(int sig)
{
    rescue_once();
    std::signal(sig, SIG_DFL);
    std::raise(sig);  // delivered as the handler returns: the end the signal meant
}

[[noreturn]] void on_terminate()
{
    rescue_once();
    std::signal(SIGABRT, SIG_DFL);
    std::abort();
}

const int signals[] = {
    SIGTERM, SIGINT, SIGSEGV, SIGABRT,
#ifdef SIGHUP
    SIGHUP,
#endif
#ifdef SIGQUIT
    SIGQUIT,
#endif
#ifdef SIGBUS
    SIGBUS,
#endif
};

#ifndef _WIN32
// A stack of its own, so that a fault of a stack grown too far can still
// write the text.
alignas(16) char alt_stack[64 * 1024];
#endif
}  // namespace

void rescue_now() { rescue_once(); }

void install_crash_guard(void (*rescue)())
{
    find_state_dir();
    the_rescue = rescue;
    std::set_terminate(on_terminate);
#ifdef _WIN32
    for (int sig : signals) std::signal(sig, on_signal);
#else
    stack_t ss{};
    ss.ss_sp = alt_stack;
    ss.ss_size = sizeof alt_stack;
    sigaltstack(&ss, nullptr);
    struct sigaction sa {};
    sa.sa_handler = on_signal;
    sa.sa_flags = SA_ONSTACK;
    sigemptyset(&sa.sa_mask);
    for (int sig : signals) sigaction(sig, &sa, nullptr);
    // A write past the file-size limit then fails as a full disk does: the
    // save says so and removes its temporary, instead of the editor dying.
    signal(SIGXFSZ, SIG_IGN);
#endif
}
