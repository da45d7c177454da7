// The last chance to keep the user's text: on SIGTERM or SIGHUP (a shutdown,
// a closed session), on SIGSEGV, SIGBUS or SIGABRT, and on an exception
// nobody caught, rescue runs once, then the process ends as the signal
// would have ended it. rescue may only make the calls that are safe in a
// signal handler (platform/rescue_file.h).
#pragma once

void install_crash_guard(void (*rescue)());
