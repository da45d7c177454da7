// The text as a doubly linked list of lines between a top sentinel
// ("< Top of File >", line 0) and a bottom sentinel ("< Bottom of File >").
// Operations that can lengthen a line may replace its node: they return the
// node that now holds the line, and the old pointer is dead.
//
// Implementation, by job:
//   line_store.cpp        building and destroying lines, the list operations
//   line_edit.cpp         character edits inside a line and growth
//   line_file.cpp         load, save, save_blk, print_all (the file format)
//   line_block.h/.cpp     lines packed into large blocks (used by load)
#pragma once
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include "editor/file_form.h"
#include "platform/diagnostics.h"
#include "platform/types.h"

#pragma pack(push, 1)
// One stored character: c[0] the high byte, c[1] the low byte.
struct Q_char {
    q_ui8 c[2];  // high byte, low byte (the 8-bit character)
    Q_char() : c{0, 0}
    {
        qcheck(1, 0, "Q_char::Q_char(void)");
        qcheck(2, 0, "Q_char::Q_char(void)");
    }
    Q_char(q_ui8 cc) : c{0, cc}
    {
        qcheck(1, 0, "Q_char::Q_char(q_ui8 cc)");
        qcheck(2, 0, "Q_char::Q_char(q_ui8 cc)");
    }
    Q_char(q_ui16 i) : c{q_ui8(i >> 8), q_ui8(i)}
    {
        qcheck(1, 0, "Q_char::Q_char(q_ui16 i)");
        qcheck(2, 0, "Q_char::Q_char(q_ui16 i)");
    }
    operator q_ui8() const
    {
        qcheck(1, 0, "Q_char::operator q_ui8(void)");
        return c[1];
    }
    operator q_ui16() const
    {
        qcheck(1, 0, "Q_char::operator q_ui16(void)");
        return q_ui16(c[0] * 256 + c[1]);
    }
};

class Line_block;
class Utf8_scan;    // editor/utf8_file.h
class Rescue_file;  // platform/rescue_file.h
class Q_str;
typedef Q_str *Q_pstr;

class Q_str {
public:
    static constexpr q_ui16 size_min = 120;
    static constexpr q_ui16 size_max = 15000;  // longest piece load makes of a file line
    // Longest line: its capacity's buffer byte count still fits 16 bits.
    static constexpr q_ui16 len_max = 24574;
    static const char top[16];     // "< Top of File >"
    static const char bottom[19];  // "< Bottom of File >"

    Q_str *up;              // previous line, null at the head
    Q_str *down;            // next line, null at the tail
    q_ui16 size;            // capacity of buf() in characters
    q_ui16 len;             // characters in the line
    q_ui8 flg_end : 1;      // 0: a piece of a longer file line, continued by the next line
    q_ui8 flg_unicode : 1;  // 1: two bytes per character in files
    q_ui8 in_block : 1;     // 1: the node lives in a large block (Line_block::of finds it)
    q_ui8 is_head : 1;      // 1: a list head, whose characters are the top label

    // The characters. A line in a block keeps them right behind its node,
    // with no room to grow; a heap line behind a pointer that follows its
    // node (aligned, so the leak checker sees it), so an empty loaded line
    // costs its node alone.
    Q_char *buf()
    {
        if (in_block) return reinterpret_cast<Q_char *>(this + 1);
        if (is_head) return head_label();
        Q_char *p;
        std::memcpy(&p, reinterpret_cast<const unsigned char *>(this) + heap_buf_at, sizeof p);
        return p;
    }
    const Q_char *buf() const { return const_cast<Q_str *>(this)->buf(); }
    // Where a heap line keeps its buffer's address: the first aligned place
    // past its node's fields.
    static constexpr std::size_t heap_buf_at = (sizeof(Q_str *) * 2 + 5 + 7) & ~std::size_t(7);

    // A new list: this node becomes the top sentinel, above a heap bottom
    // sentinel. s is always null.
    explicit Q_str(Q_pstr s);
    ~Q_str();  // unlinks the node and frees its buffer
    Q_str(const Q_str &) = delete;
    Q_str &operator=(const Q_str &) = delete;
    // Lines other than a list head are built and destroyed by the list
    // operations only (a line may live inside a large block).
    void operator delete(void *) = delete;

    void init();
    // Capacity of a line built for n characters: n + n/3, at least size_min.
    static q_ui16 capacity(q_ui16 n)
    {
        q_ui16 c = q_ui16(n + n / 3);
        return c < size_min ? size_min : c;
    }
    bool is_sentinel() const { return size == 15 || size == 18; }
    bool is_bottom() const { return size == 18; }

    q_ui32 c_fread(Q_char &cc, q_ui32 s, q_ui32 l, FILE *F);
    q_ui32 c_fwrite(Q_char &cc, q_ui32 s, q_ui32 l, FILE *F);

    // Room for n characters; the node that holds the line (this one, a new
    // one, or this one unchanged after a warning when it cannot grow).
    Q_pstr expand(q_ui16 n);
    // A line of a block (a loaded one) has no room behind its characters;
    // `size` still tells the capacity the line has to grow into. The node
    // that holds room for need characters (need <= size): this one, or for
    // a line of a block a heap node of its full capacity in its place; null,
    // with a warning under p_name, when memory is short.
    Q_pstr hold(q_ui32 need, const char *p_name);
    Q_pstr right(q_ui16 n);  // opens a blank at n (n < len)
    void left(q_ui16 n);     // removes the character at n (n < len)

    // Two list heads trade their lists: each keeps its own place, and the
    // lines below it are the other's now.
    static void trade_heads(Q_str &a, Q_str &b);
    Q_pstr erase_all();  // every line but the head; returns the head
    Q_pstr del_chain();  // every text line; returns the head
    // From the head (flg 0), the tail (flg 2) or this line, n lines down
    // (up when negative), stopping at either end.
    Q_pstr seek_str(q_si32 n, q_ui8 flg);
    Q_pstr del();  // the line now in its place; a sentinel stays
    // A new line linked below this one (above the bottom sentinel).
    Q_pstr ins(const void *p, q_ui16 n, q_ui8 flg);
    Q_pstr split(q_ui16 n);  // the new lower line holding n onwards
    Q_pstr append();         // joins the next line to this one
    void del_c(q_ui16 n, q_ui16 num);

    // Chains of detached lines (the undo history keeps lines this way): the
    // first line's up and the last line's down are null.
    // Detaches up to n lines below this one, never the bottom sentinel;
    // first and last get the chain's ends (null when none). The count taken.
    q_ui32 cut_below(q_ui32 n, Q_pstr &first, Q_pstr &last);
    // Links the chain first..last below this line, or above it when this
    // is the bottom sentinel.
    void link_chain(Q_pstr first, Q_pstr last);
    static void free_chain(Q_pstr first);
    // Detaches first..last, known lines of one list, without a walk.
    static void unlink_chain(Q_pstr first, Q_pstr last);
    // Counts every change to which nodes follow which, in any list: a line
    // linked, unlinked or replaced. A record of nodes stays right while it
    // stays the same.
    static std::uint64_t relinks() { return relink_count; }
    Q_pstr clone() const;  // a detached copy with the same line end; null without memory
    // Insert or overwrite num characters at n, padding with blanks up to n;
    // p must not point into this line.
    Q_pstr ins_c(q_ui16 n, const void *p, q_ui8 flg, q_ui16 num);
    Q_pstr set_c(q_ui16 n, const void *p, q_ui8 flg, q_ui16 num);
    q_ui8 set_unicode(q_ui8 flg);
    Q_char *get_char(q_ui16 n);  // buf[n], n clamped to the last character
    q_ui16 get_len() const
    {
        qcheck(1, 0, "q_ui16 Q_str::get_len(void)");
        return len;
    }
    // Bytes of the text written with CR LF line ends; 64 bits, as a text
    // may pass 4 GB.
    std::uint64_t get_size();

    // The text file format. load returns the lines read (and in ends, when
    // given, the line ends it met; in scan, the bytes of an 8-bit text
    // scanned as UTF-8); save and save_blk
    // return 0 when written, 1 when the file cannot be opened or written,
    // save_blk 2 when y2 is below y1. They write in the 8-bit form unless
    // given another.
    q_ui32 load(const char *fname, Line_ends *ends = nullptr, Utf8_scan *scan = nullptr);
    q_ui16 save(const char *fname, const Write_form &form = Write_form());
    q_ui16 save_blk(const char *fname, q_ui16 x1, q_ui32 y1, q_ui16 x2, q_ui32 y2, q_ui8 flg_b_t,
                    const Write_form &form = Write_form());
    void print_all(const char *fname);  // a dump of every node
    // Writes the whole text as save would, into a file being made while
    // the process dies (signal-safe calls only), and closes it; true when
    // every byte went.
    bool rescue(Rescue_file &out, const Write_form &form);
    // As save, between the bytes before and after, without a word: false
    // on any failure, the file then as it was. Not durable: no sync
    // (platform/replace_file.h).
    bool save_framed(const char *fname, const std::string &before, const std::string &after,
                     const Write_form &form, bool durable = true);
    q_ui32 load(const q_ui8 *fname, Line_ends *ends = nullptr, Utf8_scan *scan = nullptr)
    {
        return load(reinterpret_cast<const char *>(fname), ends, scan);
    }
    q_ui16 save(const q_ui8 *fname, const Write_form &form = Write_form())
    {
        return save(reinterpret_cast<const char *>(fname), form);
    }
    q_ui16 save_blk(const q_ui8 *fname, q_ui16 x1, q_ui32 y1, q_ui16 x2, q_ui32 y2, q_ui8 flg_b_t,
                    const Write_form &form = Write_form())
    {
        return save_blk(reinterpret_cast<const char *>(fname), x1, y1, x2, y2, flg_b_t, form);
    }
    void print_all(const q_ui8 *fname) { print_all(reinterpret_cast<const char *>(fname)); }

private:
    static std::uint64_t relink_count;
    friend class Line_block;
    friend class Line_chain;
    // A detached line of n characters copied from p (bytes when flg is 0,
    // Q_char values otherwise), or left to fill when p is null, with room
    // for room characters (the capacity rule's, or the label's length);
    // built by make only, with its buffer pointer behind it.
    Q_str(const void *p, q_ui16 n, q_ui8 flg, q_ui16 room);
    static Q_char *head_label();  // the top sentinel's characters
    template <class Out> static void write_lines(Out &out, Q_str *from, q_ui8 width, const Write_form &form);
    // A line of n characters inside a large block with its two flags, left
    // to fill.
    Q_str(q_ui16 n, q_ui8 end, q_ui8 unicode)
        : up(nullptr), down(nullptr), size(capacity(n)), len(n), flg_end(end & 1), flg_unicode(unicode & 1),
          in_block(1), is_head(0)
    {
    }
    // A detached heap line of n characters from p (as copy_chars) with
    // room for room characters; null when the node cannot be allocated.
    static Q_pstr make(const void *p, q_ui16 n, q_ui8 flg, q_ui16 room);
    static Q_pstr make(const void *p, q_ui16 n, q_ui8 flg) { return make(p, n, flg, capacity(n)); }
    static void destroy(Q_pstr s);  // unlinks and frees a heap or block line
    // This new heap line takes old's characters, flags and place in its
    // list; old is destroyed.
    void take_place_of(Q_pstr old);
    // Copies n characters from p: bytes when flg is 0, Q_char values otherwise.
    static void copy_chars(Q_char *d, const void *p, q_ui16 n, q_ui8 flg);
    Q_pstr head();
    void link_below(Q_str *s);
    void link_above(Q_str *s);
};
#pragma pack(pop)
static_assert(Q_str::heap_buf_at >= sizeof(Q_str), "a heap line's buffer address follows its fields");
