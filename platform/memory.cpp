#include "platform/memory.h"
#include <cstdint>
#include <cstdlib>
#ifdef _WIN32
#include <malloc.h>
#else
#include <sys/mman.h>
#endif
#include "platform/diagnostics.h"

namespace {
q_si32 calls_to_failure = -1;  // q_fail_allocation's countdown; negative: none due

// True for the one call that q_fail_allocation chose.
bool failure_due()
{
    if (calls_to_failure < 0) return false;
    // The decrement follows the comparison: from 2, two calls succeed, the third fails and leaves
    // -1, which disarms the countdown.
    return calls_to_failure-- == 0;
}
}  // namespace

void q_fail_allocation(q_si32 n) { calls_to_failure = n < 0 ? -1 : n; }

void q_huge *q_alloc(q_ui32 size, q_ui32 num)
{
    static const char p_name[] = "void q_huge *q_alloc(q_ui32 size,q_ui32 num)";
    qcheck(1, 0, p_name);
    // Computed in 64 bits, where even the largest size and num cannot overflow, so the 32-bit
    // limit below sees the true total.
    std::uint64_t total = std::uint64_t(size) * num + 37;
    Q_mem *m = nullptr;
    // failure_due comes first, so an oversized request also uses up a step of the countdown.
    if (!failure_due() && total <= 0xFFFFFFFFu) m = static_cast<Q_mem *>(std::calloc(std::size_t(total), 1));
    if (m) {
        m->p = m;
        m->size = size;
        m->num = num;
        m->ssize = q_ui32(total);
    }
    qcheck(2, 0, p_name);
    // The caller gets the address just past the 32-byte header; q_free steps back by the same
    // amount.
    return m ? m + 1 : nullptr;
}

void q_free(void q_huge *p)
{
    static const char p_name[] = "void q_free(void q_huge *p)";
    qcheck(1, 0, p_name);
    // Null is tested before the step back, which would otherwise turn it into a bad address.
    if (p) std::free(static_cast<Q_mem *>(p) - 1);
    qcheck(2, 0, p_name);
}

void *q_malloc(q_ui16 size)
{
    static const char p_name[] = "void *q_malloc(q_ui16 size)";
    qcheck(1, 0, p_name);
    void *p = failure_due() ? nullptr : std::malloc(size);
    qcheck(2, 0, p_name);
    return p;
}

void q_mfree(void *p)
{
    static const char p_name[] = "void q_mfree(void *p)";
    qcheck(1, 0, p_name);
    std::free(p);
    qcheck(2, 0, p_name);
}

void *q_alloc_aligned(q_ui32 size)
{
    if (failure_due()) return nullptr;
#if defined(_WIN32)
    return _aligned_malloc(size, size);
#elif defined(__SANITIZE_ADDRESS__)
    // The leak checker searches the heap's blocks for pointers, not mappings.
    void *p = nullptr;
    return posix_memalign(&p, size, size) == 0 ? p : nullptr;
#else
    // Twice the size mapped, then all but the aligned run given back, so the
    // address space is the memory the block uses (posix_memalign would keep
    // the rest reserved: twice the resident size in all).
    const std::uintptr_t twice = std::uintptr_t(size) * 2;
    void *m = mmap(nullptr, twice, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (m == MAP_FAILED) return nullptr;
    const std::uintptr_t at = reinterpret_cast<std::uintptr_t>(m),
                         start = (at + size - 1) & ~std::uintptr_t(size - 1);
    if (start > at) munmap(m, start - at);
    if (start + size < at + twice) munmap(reinterpret_cast<void *>(start + size), at + twice - start - size);
        // A block is filled at once: a huge page where the system gives one,
        // made in one call rather than a fault for each small page (a kernel
        // that knows neither advice just faults the pages in as ever).
#ifdef MADV_HUGEPAGE
    madvise(reinterpret_cast<void *>(start), size, MADV_HUGEPAGE);
#endif
#ifdef MADV_POPULATE_WRITE
    madvise(reinterpret_cast<void *>(start), size, MADV_POPULATE_WRITE);
#endif
    return reinterpret_cast<void *>(start);
#endif
}

void q_free_aligned(void *p, q_ui32 size)
{
#if defined(_WIN32)
    (void)size;
    _aligned_free(p);
#elif defined(__SANITIZE_ADDRESS__)
    (void)size;
    std::free(p);
#else
    if (p) munmap(p, size);
#endif
}

namespace {
// Calls move(at, n) over [p, p + l) in pieces that never span a 64 KB
// address boundary: the run up to the byte before the boundary, then that
// byte alone. Returns the sum of what move reports.
template <class Byte, class Move> q_ui32 in_pieces(Byte *p, q_ui32 l, Move move)
{
    q_ui32 done = 0;
    while (l) {
        // Bytes before the last one of this 64 KB segment. At offset 65530 with l = 10, a is 5:
        // five bytes move, then the byte at 65535, then the remaining four from the next segment.
        // At offset 65535 a is 0.
        q_ui32 a = 65535u - q_ui32(reinterpret_cast<std::uintptr_t>(p) % 65536u);
        if (l <= a) return done + move(p, l);
        done += move(p, a);
        done += move(p + a, 1);
        p += a + 1;
        l -= a + 1;
    }
    return done;
}
}  // namespace

q_ui32 q_fread(void q_huge *p, q_ui16, q_ui32 l, FILE *F)
{
    static const char p_name[] = "q_ui32 q_fread(void q_huge *p,q_ui16 r,q_ui32 l,FILE *F)";
    qcheck(1, 0, p_name);
    q_ui32 done = in_pieces(static_cast<unsigned char *>(p), l,
                            [F](unsigned char *at, q_ui32 n) { return q_ui32(std::fread(at, 1, n, F)); });
    qcheck(2, 0, p_name);
    return done;
}

q_ui32 q_fwrite(const void q_huge *p, q_ui16, q_ui32 l, FILE *F)
{
    static const char p_name[] = "q_ui32 q_fwrite(const void q_huge *p,q_ui16 r,q_ui32 l,FILE *F)";
    qcheck(1, 0, p_name);
    q_ui32 done = in_pieces(static_cast<const unsigned char *>(p), l,
                            [F](const unsigned char *at, q_ui32 n) { return q_ui32(std::fwrite(at, 1, n, F)); });
    qcheck(2, 0, p_name);
    return done;
}
