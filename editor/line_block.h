// Lines packed into one large block, node and buffer side by side, so that
// a loaded or pasted text costs no heap bookkeeping per line. The block goes
// back to the heap with the last of its lines.
#pragma once
#include "editor/line_store.h"

class alignas(16) Line_block {
public:
    // A block with room for bytes of lines; null when memory is short.
    static Line_block *create(q_ui32 bytes);
    // Bytes a line of n characters takes in a block: the node and its n
    // characters, or one slot for an empty line (get_char still points at
    // one), rounded so that the next node's pointers stay aligned.
    static q_ui32 line_bytes(q_ui16 n) { return (q_ui32(sizeof(Q_str)) + 2u * (n ? n : 1u) + 7u) & ~7u; }
    // A detached compact line of n characters, left to fill; null when full.
    Q_pstr carve(q_ui16 n);
    // A line of the block was destroyed.
    void release();

private:
    Line_block() = default;
    q_ui32 live = 0;  // lines carved and not yet destroyed
    q_ui32 used = 0;  // bytes carved
    q_ui32 room = 0;  // bytes for lines after this header
};

// Lines made one after another into blocks of growing size, linked to each
// other but not yet into a list: first..last is a chain for link_chain or
// free_chain.
class Line_chain {
public:
    Q_pstr first = nullptr, last = nullptr;
    q_ui32 count = 0;

    // A compact line of n characters copied from p (bytes when flg is 0,
    // Q_char values otherwise) added at the end; null when memory is short.
    Q_pstr add(const void *p, q_ui16 n, q_ui8 flg);

private:
    static constexpr q_ui32 first_block = 64 << 10, largest_block = 4 << 20;
    Line_block *block = nullptr;
    q_ui32 next_block = first_block;
};
