/*
 * Allocates aligned blocks and frees each when its live count drops to zero.
 */
#include "editor/line_block.h"
#include <new>
#include "platform/memory.h"

Line_block *Line_block::create()
{
    void *p = q_alloc_aligned(bytes);
    return p ? ::new (p) Line_block : nullptr;
}

void Line_block::release()
{
    if (--live == 0) {
        // Ends the block's own lifetime, so no member may be used afterwards.
        this->~Line_block();
        q_free_aligned(this, bytes);
    }
}
