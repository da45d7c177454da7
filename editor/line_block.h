// Lines packed into one large block, node and buffer side by side, so that
// a loaded or pasted text costs no heap bookkeeping per line. The block goes
// back to the heap with the last of its lines.
#pragma once
#include <cstdint>
#include <new>
#include "editor/line_store.h"

class alignas(16) Line_block {
public:
    // Every block takes this many bytes at an address that is a multiple of
    // it, so a line finds its block from its own address and holds no
    // pointer to it.
    static constexpr q_ui32 bytes = 1u << 20;
    // A block; null when memory is short.
    static Line_block *create();
    // The block that holds the node of a line carved from a block.
    static Line_block *of(const Q_str *s)
    {
        return reinterpret_cast<Line_block *>(reinterpret_cast<std::uintptr_t>(s) & ~std::uintptr_t(bytes - 1));
    }
#ifdef __SANITIZE_ADDRESS__
    // The sanitizers' checks of alignment and the leak checker's search for
    // pointers want the nodes' pointers aligned.
    static constexpr q_ui32 node_align = 8;
#else
    static constexpr q_ui32 node_align = 1;
#endif
    // Bytes a line of n characters takes in a block: the node and its n
    // characters, unpadded (the node is packed), so an empty line is its
    // node alone.
    static constexpr q_ui32 line_bytes(q_ui16 n)
    {
        return (q_ui32(sizeof(Q_str)) + 2u * n + node_align - 1) & ~(node_align - 1);
    }
    // A detached line of n characters with its flg_end and flg_unicode, left
    // to fill; null when full. The
    // block's last bytes stay free, so the character an empty line's
    // get_char points at is always in the block.
    Q_pstr carve(q_ui16 n, q_ui8 end = 1, q_ui8 unicode = 0)
    {
        const q_ui32 need = line_bytes(n);
        if (bytes - q_ui32(sizeof(Line_block)) - sizeof(Q_char) - used < need) return nullptr;
        unsigned char *at = reinterpret_cast<unsigned char *>(this + 1) + used;
        used += need;
        ++live;
        return ::new (at) Q_str(n, end, unicode);
    }
    // A line of the block was destroyed.
    void release();

private:
    Line_block() = default;
    q_ui32 live = 0;  // lines carved and not yet destroyed
    q_ui32 used = 0;  // bytes carved after this header
};
static_assert(Line_block::line_bytes(Q_str::size_max) <= Line_block::bytes - sizeof(Line_block) - sizeof(Q_char),
              "the longest piece fits a block");

// Lines made one after another into blocks, linked to each other but not
// yet into a list: first..last is a chain for link_chain or free_chain.
class Line_chain {
public:
    Q_pstr first = nullptr, last = nullptr;
    q_ui32 count = 0;

    // A compact line of n characters (at most Q_str::size_max) copied from
    // p (bytes when flg is 0, Q_char values otherwise, which it then holds:
    // flg_unicode) with flg_end `end`, added at the end; null when memory
    // is short.
    Q_pstr add(const void *p, q_ui16 n, q_ui8 flg, q_ui8 end = 1)
    {
        Q_pstr s = block ? block->carve(n, end, flg) : nullptr;
        if (!s) {
            Line_block *b = Line_block::create();
            if (!b) return nullptr;
            block = b;
            s = b->carve(n, end, flg);
        }
        if (n) Q_str::copy_chars(s->buf(), p, n, flg);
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

private:
    Line_block *block = nullptr;
};
