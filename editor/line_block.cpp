#include "editor/line_block.h"
#include <new>
#include "platform/memory.h"

Line_block *Line_block::create(q_ui32 bytes)
{
    void *p = q_alloc(q_ui32(sizeof(Line_block)) + bytes, 1);
    if (!p) return nullptr;
    Line_block *b = ::new (p) Line_block;
    b->room = bytes;
    return b;
}

Q_pstr Line_block::carve(q_ui16 n)
{
    q_ui32 need = line_bytes(n);
    if (room - used < need) return nullptr;
    unsigned char *at = reinterpret_cast<unsigned char *>(this + 1) + used;
    used += need;
    ++live;
    return ::new (at) Q_str(reinterpret_cast<Q_char *>(at + sizeof(Q_str)), n, this);
}

void Line_block::release()
{
    if (--live == 0) q_free(this);
}

Q_pstr Line_chain::add(const void *p, q_ui16 n, q_ui8 flg)
{
    Q_pstr s = block ? block->carve(n) : nullptr;
    if (!s) {
        q_ui32 bytes = next_block < Line_block::line_bytes(n) ? Line_block::line_bytes(n) : next_block;
        if (next_block < largest_block) next_block *= 2;
        Line_block *b = Line_block::create(bytes);
        if (!b) return nullptr;
        block = b;
        s = b->carve(n);
    }
    Q_str::copy_chars(s->buf, p, n, flg);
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
