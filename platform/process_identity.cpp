#include "platform/process_identity.h"
#include <cstdio>
#include <cstring>
#ifdef _WIN32
#include <process.h>
#else
#include <cerrno>
#include <signal.h>
#include <unistd.h>
#endif

namespace {
#ifndef _WIN32
// Field 22 of /proc/PID/stat, after the name in parentheses (which may
// hold blanks and parentheses itself).
unsigned long long start_of(unsigned pid)
{
    char path[40];
    std::snprintf(path, sizeof path, "/proc/%u/stat", pid);
    std::FILE *f = std::fopen(path, "r");
    if (!f) return 0;
    char buf[1024];
    const std::size_t n = std::fread(buf, 1, sizeof buf - 1, f);
    std::fclose(f);
    buf[n] = 0;
    const char *p = std::strrchr(buf, ')');
    if (!p) return 0;
    unsigned long long v = 0;
    // After ") ": state, then fields 4..21, then the start.
    int field = 2;
    for (++p; *p && field < 22; ++p)
        if (*p == ' ') ++field;
    if (field == 22) std::sscanf(p, "%llu", &v);
    return v;
}
#endif

std::string host_name()
{
#ifdef _WIN32
    return {};
#else
    char name[256] = {};
    if (gethostname(name, sizeof name - 1) != 0) return {};
    return name;
#endif
}
}  // namespace

Process_identity process_of(unsigned pid)
{
    Process_identity p;
    p.pid = pid;
#ifndef _WIN32
    p.start = start_of(pid);
#endif
    p.host = host_name();
    return p;
}

Process_identity this_process()
{
#ifdef _WIN32
    return process_of(unsigned(_getpid()));
#else
    return process_of(unsigned(getpid()));
#endif
}

bool is_running(const Process_identity &p)
{
#ifdef _WIN32
    // Without the process calls of the system here, only this process is
    // known to run.
    return p == this_process();
#else
    if (p.host != host_name() || p.pid == 0) return false;
    if (kill(pid_t(p.pid), 0) != 0 && errno != EPERM) return false;
    return p.start != 0 && start_of(p.pid) == p.start;
#endif
}
