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
        this->~Line_block();
        q_free_aligned(this);
    }
}

Q_pstr Line_chain::add(const void *p, q_ui16 n, q_ui8 flg)
{
    Q_pstr s = block ? block->carve(n) : nullptr;
    if (!s) {
        Line_block *b = Line_block::create();
        if (!b) return nullptr;
        block = b;
        s = b->carve(n);
    }
    Q_str::copy_chars(s->buf(), p, n, flg);
    if (last) {
        last->down = s;
        s->up = last;
    } else {
        first = s;
    }
    last = s;
    ++count;
    return s;
}
