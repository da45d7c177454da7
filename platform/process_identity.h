// Which process wrote a file, told apart from a later process that got
// the same id: the process id, when that process started, and the host.
#pragma once
#include <string>

struct Process_identity {
    unsigned pid = 0;
    unsigned long long start = 0;  // the system's own count (Linux: clock ticks after boot); 0 unknown
    std::string host;
    bool operator==(const Process_identity &) const = default;
};

Process_identity this_process();
// The process of id pid as it is now (start 0 when it cannot be read).
Process_identity process_of(unsigned pid);
// Whether the process p is running now: on this host, with that id and
// that start. A process of another host counts as ended (nothing here can
// tell), as does one whose start cannot be read.
bool is_running(const Process_identity &p);
