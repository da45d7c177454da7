// Large zeroed blocks with a header, small heap blocks, and stream
// transfers of long byte runs.
#pragma once
#include <cstdio>
#include "platform/types.h"

#pragma pack(push, 1)
// Header in front of every q_alloc block; 32 bytes on 32- and 64-bit builds
// (a 64-bit address takes the place of the last reserved word).
struct Q_mem {
    void *p;            // the block's own address
    q_ui32 size;        // the request's element size
    q_ui32 num;         // the request's element count
    q_ui32 ssize;       // bytes reserved: size x num + 37
    q_ui32 r1, r2, r3;  // reserved, zero
#if UINTPTR_MAX == 0xFFFFFFFFu
    q_ui32 r4;  // reserved, zero (32-bit builds)
#endif
};
#pragma pack(pop)
static_assert(sizeof(Q_mem) == 32, "Q_mem keeps its 32-byte layout");

// size x num zeroed bytes after a Q_mem header, or null when the total does
// not fit in 32 bits or memory is short.
void q_huge *q_alloc(q_ui32 size, q_ui32 num);
void q_free(void q_huge *p);  // p from q_alloc, or null
void *q_malloc(q_ui16 size);  // run-time heap
// size bytes (a power of two) at an address that is a multiple of size, not
// zeroed; null when memory is short.
void *q_alloc_aligned(q_ui32 size);
void q_free_aligned(void *p, q_ui32 size);  // p from q_alloc_aligned(size), or null
void q_mfree(void *p);                      // p from q_malloc, or null

// Test hook for the out-of-memory paths: the n-th q_alloc, q_malloc or
// q_alloc_aligned call from now (0: the next one) returns null, once. A
// negative n cancels.
void q_fail_allocation(q_si32 n);

// Move l bytes between p and F in pieces that never span a 64 KB address
// boundary; r is not read. Return the bytes the stream took or gave.
q_ui32 q_fread(void q_huge *p, q_ui16 r, q_ui32 l, FILE *F);
q_ui32 q_fwrite(const void q_huge *p, q_ui16 r, q_ui32 l, FILE *F);
