// Widget objects on the small-block heap (q_malloc), so that a failed
// allocation is an ordinary null result the widget can answer.
#pragma once
#include <new>
#include <utility>
#include "platform/memory.h"

// A new T built from args, or null when there is no memory.
template <class T, class... Args> T *q_new(Args &&...args)
{
    static_assert(sizeof(T) <= 0xFFFF, "a small block holds at most 65535 bytes");
    void *p = q_malloc(q_ui16(sizeof(T)));
    return p ? new (p) T(std::forward<Args>(args)...) : nullptr;
}

// Destroys and releases an object from q_new; null does nothing.
template <class T> void q_delete(T *p)
{
    if (!p) return;
    p->~T();
    q_mfree(p);
}
