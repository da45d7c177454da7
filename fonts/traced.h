// Records entry and exit of a traced font function (qcheck 1 and 2).
#pragma once
#include "platform/diagnostics.h"

struct Traced {
    const char *name;
    explicit Traced(const char *n) : name(n) { qcheck(1, 0, name); }
    ~Traced() { qcheck(2, 0, name); }
    Traced(const Traced &) = delete;
    Traced &operator=(const Traced &) = delete;
};
