// Records a traced function's entry on construction and its exit on every
// way out of the function.
#pragma once
#include "platform/diagnostics.h"

class Call_trace {
    const char *name;

public:
    explicit Call_trace(const char *p_name) : name(p_name) { qcheck(1, 0, name); }
    ~Call_trace() { qcheck(2, 0, name); }
    Call_trace(const Call_trace &) = delete;
    Call_trace &operator=(const Call_trace &) = delete;
};
