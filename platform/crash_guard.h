// The last chance to keep the user's text: on SIGTERM or SIGHUP (a shutdown,
// a closed session), SIGINT or SIGQUIT (Ctrl+C, Ctrl+\ in a terminal), on
// SIGSEGV, SIGBUS or SIGABRT, and on an exception
// nobody caught, rescue runs once, then the process ends as the signal
// would have ended it. rescue may only make the calls that are safe in a
// signal handler (platform/rescue_file.h).
#pragma once

// Also finds the state directory (platform/rescue_places.h) while no
// signal can come yet, and ignores SIGXFSZ.
void install_crash_guard(void (*rescue)());
// Runs the rescue now, once, as a fatal signal would (Windows' session end).
void rescue_now();
