/*
 * Builds, links, detaches and frees the nodes of a doubly linked list of text lines that runs from
 * a head to a bottom sentinel. Nodes other than heads come from make or from a block, and destroy
 * gives their memory back to wherever it came from. Operations that rewire up and down also raise
 * the shared relink_count, so a record of node positions can tell that it is stale. A sentinel is
 * recognised by its size alone, 15 or 18, so an ordinary line must never get either value as its
 * capacity.
 */
#include "editor/line_store.h"
#include <cstdint>
#include <cstring>
#include <new>
#include <utility>
#ifdef __SSE2__
#include <emmintrin.h>
#endif
#include "editor/line_block.h"
#include "platform/call_trace.h"
#include "platform/diagnostics.h"
#include "platform/memory.h"

const char Q_str::top[16] = "< Top of File >";
const char Q_str::bottom[19] = "< Bottom of File >";
std::uint64_t Q_str::relink_count = 0;

namespace {
// The buffer of a heap line whose own could not be allocated: never
// written, long enough for a sentinel's reads.
Q_char no_room[18];

void set_heap_buf(Q_str *s, Q_char *p)
{
    // The address lies past the declared fields, so it is copied as bytes. With 8-byte pointers
    // the fields take 21 bytes and heap_buf_at is 28 rounded down to a multiple of 8, which is 24.
    std::memcpy(reinterpret_cast<unsigned char *>(s) + Q_str::heap_buf_at, &p, sizeof p);
}
}  // namespace

Q_char *Q_str::head_label()
{
    static Q_char label[15] = {};
    // The static initialiser fills the label on the first call only. All heads share this array,
    // so a write through one head's buf() would show in every list.
    static const bool made = [] {
        copy_chars(label, top, 15, 0);
        return true;
    }();
    (void)made;
    return label;
}

void Q_str::init()
{
    Call_trace t("void Q_str::init(void)");
    up = down = nullptr;
    size = len = 0;
    flg_end = 1;
    flg_unicode = 0;
    in_block = 0;
    is_head = 0;
}

Q_str::Q_str(const void *p, q_ui16 n, q_ui8 flg, q_ui16 room)
{
    static const char p_name[] = "Q_str::Q_str(void q_huge *p,q_ui16 n,q_ui8 flg)";
    Call_trace t(p_name);
    init();
    // Addresses are compared, not characters: a text line that happens to read like a label stays
    // an ordinary line.
    bool label = p == top || p == bottom;
    if (!label && n > len_max) {
        qwarning(p_name, "Line too long", "", "", "", 0, 0);
        n = len_max;
    }
    if (label) room = n;
    // The byte count must fit 16 bits. At len_max the capacity is 24574 + 8191 = 32765, and 2 *
    // 32765 + 5 gives 65535, the largest value that fits.
    Q_char *b = static_cast<Q_char *>(q_malloc(q_ui16(2 * room + 5)));
    if (!b) {
        // An empty line that grows through expand like any other.
        qwarning(p_name, "No memory for string 1", "", "", "", 0, 0);
        set_heap_buf(this, no_room);
        // len stays 0 from init. The bottom label still gets its size of 18, so the list keeps a
        // recognisable end even without a buffer.
        size = label ? n : 0;
        return;
    }
    set_heap_buf(this, b);
    size = room;
    len = n;
    if (p) copy_chars(b, p, n, flg);
}

Q_str::Q_str(Q_pstr)
{
    static const char p_name[] = "Q_str::Q_str(Q_pstr s)";
    Call_trace t(p_name);
    init();
    is_head = 1;
    size = len = 15;
    Q_pstr b = make(bottom, 18, 0);
    if (!b) {
        qwarning(p_name, "No memory for string 3", "", "", "", 0, 0);
        return;
    }
    link_below(b);
}

Q_str::~Q_str()
{
    Call_trace t("Q_str::~Q_str(void)");
    if (up || down) ++relink_count;  // a detached line leaves every list as it was
    if (up) up->down = down;
    if (down) down->up = up;
    up = down = nullptr;
    // Only a buffer of the line's own goes back to the heap: a block line's characters lie behind
    // its node, and the head label and no_room are static.
    if (!in_block && !is_head && buf() != no_room) q_mfree(buf());
    size = len = 0;
}

void Q_str::copy_chars(Q_char *d, const void *p, q_ui16 n, q_ui8 flg)
{
    if (flg) {
        std::memcpy(d, p, std::size_t(n) * sizeof(Q_char));
        return;
    }
    const q_ui8 *s = static_cast<const q_ui8 *>(p);
    q_ui8 *o = reinterpret_cast<q_ui8 *>(d);
    q_ui16 i = 0;
#ifdef __SSE2__
    // Sixteen bytes at a time: interleaved with zeros, each byte becomes the
    // low (second) byte of its character.
    const __m128i zero = _mm_setzero_si128();
    // The three loops share i, each taking what the wider one left: 23 characters go as 16, then
    // 4, then 3 single ones.
    for (; i + 16 <= n; i += 16) {
        const __m128i x = _mm_loadu_si128(reinterpret_cast<const __m128i *>(s + i));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(o + 2 * i), _mm_unpacklo_epi8(zero, x));
        _mm_storeu_si128(reinterpret_cast<__m128i *>(o + 2 * i + 16), _mm_unpackhi_epi8(zero, x));
    }
#endif
    // Four bytes at a time become four characters: each byte moves to the
    // low (second) byte of its character.
    for (; i + 4 <= n; i += 4) {
        std::uint32_t x;
        std::memcpy(&x, s + i, 4);
        std::uint64_t y = x;
        // For the bytes 41 42 43 44, x is 0x44434241 on a little-endian machine. The two spreads
        // give 0x0044004300420041, and the shift by 8 makes the stored bytes 00 41 00 42 00 43 00
        // 44.
        y = (y | (y << 16)) & 0x0000FFFF0000FFFFu;
        y = (y | (y << 8)) & 0x00FF00FF00FF00FFu;
        y <<= 8;
        std::memcpy(o + 2 * i, &y, 8);
    }
    for (; i < n; ++i) d[i] = Q_char(s[i]);
}

Q_pstr Q_str::make(const void *p, q_ui16 n, q_ui8 flg, q_ui16 room)
{
    void *node = q_malloc(heap_buf_at + sizeof(Q_char *));
    return node ? ::new (node) Q_str(p, n, flg, room) : nullptr;
}

void Q_str::destroy(Q_pstr s)
{
    // Read before the destructor runs, as the node's fields may not be used afterwards.
    const bool in_block = s->in_block;
    s->~Q_str();
    if (in_block)
        Line_block::of(s)->release();
    else
        q_mfree(s);
}

void Q_str::trade_heads(Q_str &a, Q_str &b)
{
    ++relink_count;
    // Both are list heads: their characters are the one label.
    std::swap(a.down, b.down);
    std::swap(a.size, b.size);
    std::swap(a.len, b.len);
    const q_ui8 end = a.flg_end, unicode = a.flg_unicode;
    a.flg_end = b.flg_end;
    a.flg_unicode = b.flg_unicode;
    b.flg_end = end;
    b.flg_unicode = unicode;
    // The first line of each list still points up at its former head; without this, head() would
    // climb to the wrong one.
    if (a.down) a.down->up = &a;
    if (b.down) b.down->up = &b;
}

Q_pstr Q_str::head()
{
    Q_pstr s = this;
    while (s->up) s = s->up;
    return s;
}

void Q_str::link_below(Q_str *s)
{
    ++relink_count;
    s->up = this;
    // The old down must be copied before it is overwritten below, or the rest of the list would be
    // lost.
    s->down = down;
    if (down) down->up = s;
    down = s;
}

void Q_str::link_above(Q_str *s)
{
    ++relink_count;
    s->down = this;
    s->up = up;
    if (up) up->down = s;
    up = s;
}

q_ui32 Q_str::c_fread(Q_char &cc, q_ui32, q_ui32, FILE *F)
{
    Call_trace t("q_ui32 Q_str::c_fread(Q_char &cc,q_ui32 s,q_ui32 l,FILE *F)");
    if (flg_unicode) return q_ui32(std::fread(cc.c, 1, 2, F));
    q_ui8 b = 0;
    q_ui32 n = q_ui32(std::fread(&b, 1, 1, F));
    if (n) cc = Q_char(b);
    return n;
}

q_ui32 Q_str::c_fwrite(Q_char &cc, q_ui32, q_ui32, FILE *F)
{
    Call_trace t("q_ui32 Q_str::c_fwrite(Q_char &cc,q_ui32 s,q_ui32 l,FILE *F)");
    if (flg_unicode) return q_ui32(std::fwrite(cc.c, 1, 2, F));
    return q_ui32(std::fwrite(&cc.c[1], 1, 1, F));
}

Q_pstr Q_str::del_chain()
{
    Call_trace t("Q_pstr Q_str::del_chain(void)");
    // The walk starts from the head, so the line this was called on may be destroyed too; callers
    // go on with the returned head. Each destroy moves h->down to the following line.
    Q_pstr h = head();
    while (h->down && !h->down->is_bottom()) destroy(h->down);
    return h;
}

Q_pstr Q_str::erase_all()
{
    Call_trace t("Q_pstr Q_str::erase_all(void)");
    Q_pstr h = del_chain();
    if (h->down) destroy(h->down);
    return h;
}

Q_pstr Q_str::seek_str(q_si32 n, q_ui8 flg)
{
    Call_trace t("Q_pstr Q_str::seek_str(q_si32 n,q_ui8 flg)");
    Q_pstr s = this;
    if (flg == 0) s = head();
    if (flg == 2)
        while (s->down) s = s->down;
    for (; n > 0 && s->down; --n) s = s->down;
    for (; n < 0 && s->up; ++n) s = s->up;
    return s;
}

Q_pstr Q_str::del()
{
    Call_trace t("Q_pstr Q_str::del(void)");
    if (is_sentinel()) return this;
    // Picked before the node is freed. Deleting the last text line gives the line above, which is
    // the head once no text is left.
    Q_pstr next = down && !down->is_bottom() ? down : up;
    destroy(this);
    return next;
}

Q_pstr Q_str::ins(const void *p, q_ui16 n, q_ui8 flg)
{
    static const char p_name[] = "Q_pstr Q_str::ins(void q_huge *p,q_ui16 n,q_ui8 flg)";
    Call_trace t(p_name);
    if (n > len_max) {
        qwarning(p_name, "Line too long", "", "", "", 0, 0);
        return this;
    }
    // The characters are copied before anything is linked, so p may point into this line's own
    // buffer, as it does in split. Failure is told by returning this.
    Q_pstr s = make(p, n, flg);
    if (!s) {
        qwarning(p_name, "No memory for string 5", "", "", "", 0, 0);
        return this;
    }
    if (is_bottom())
        link_above(s);
    else
        link_below(s);
    return s;
}

Q_pstr Q_str::split(q_ui16 n)
{
    Call_trace t("Q_pstr Q_str::split(q_ui16 n)");
    // A sentinel is never cut: with n at len the new line is empty and the label keeps its
    // characters.
    if (is_sentinel() || n > len) n = len;
    Q_pstr s = ins(buf() + n, q_ui16(len - n), 1);
    if (s == this) return this;  // no memory: the line stays whole
    // The cut gives the upper part a line end of its own; the lower part
    // ends as the whole line did.
    s->flg_end = flg_end;
    flg_end = 1;
    len = n;
    return s;
}

q_ui32 Q_str::cut_below(q_ui32 n, Q_pstr &first, Q_pstr &last)
{
    Call_trace t("q_ui32 Q_str::cut_below(q_ui32 n,Q_pstr &first,Q_pstr &last)");
    first = last = nullptr;
    q_ui32 count = 0;
    // last trails s by one step, so it ends on the last line counted.
    for (Q_pstr s = down; count < n && s && !s->is_bottom(); s = s->down, ++count) last = s;
    if (!count) return 0;
    ++relink_count;
    first = down;
    down = last->down;
    if (down) down->up = this;
    first->up = nullptr;
    last->down = nullptr;
    return count;
}

void Q_str::link_chain(Q_pstr first, Q_pstr last)
{
    Call_trace t("void Q_str::link_chain(Q_pstr first,Q_pstr last)");
    if (!first) return;
    ++relink_count;
    // Below a bottom sentinel there is no place for text, so there the chain goes between it and
    // the line above.
    Q_pstr above = is_bottom() ? up : this, below = is_bottom() ? this : down;
    first->up = above;
    last->down = below;
    if (above) above->down = first;
    if (below) below->up = last;
}

void Q_str::free_chain(Q_pstr first)
{
    while (first) {
        Q_pstr next = first->down;
        destroy(first);
        first = next;
    }
}

void Q_str::unlink_chain(Q_pstr first, Q_pstr last)
{
    ++relink_count;
    // Both outer neighbours are joined while the chain's ends still point at them. first must not
    // come after last, which is not checked.
    if (first->up) first->up->down = last->down;
    if (last->down) last->down->up = first->up;
    first->up = nullptr;
    last->down = nullptr;
}

Q_pstr Q_str::clone() const
{
    Q_pstr s = make(buf(), len, 1);
    // A line built without a buffer has length 0, which gives the failure away.
    if (s && s->len != len) {  // its buffer failed, already reported
        destroy(s);
        return nullptr;
    }
    if (s) {
        s->flg_end = flg_end;
        s->flg_unicode = flg_unicode;
    }
    return s;
}

std::uint64_t Q_str::get_size()
{
    Call_trace t("q_ui32 Q_str::get_size(void)");
    std::uint64_t total = 0;
    // Lines of 3 and 0 characters count as 5 + 2 = 7 bytes, one byte a character.
    for (Q_pstr s = head(); s; s = s->down)
        if (!s->is_sentinel()) total += s->len + 2u;
    return total;
}
