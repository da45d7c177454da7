#include "platform/memory.h"
#include <gtest/gtest.h>
#include <cstdint>
#include <vector>

TEST(QAlloc, ZeroedBlockBehindItsHeader)
{
    for (q_ui32 size : {0u, 1u, 100000u}) {
        auto *p = static_cast<unsigned char *>(q_alloc(size, 1));
        ASSERT_NE(p, nullptr) << size;
        const Q_mem *m = reinterpret_cast<const Q_mem *>(p) - 1;
        EXPECT_EQ(m->p, m);
        EXPECT_EQ(m->size, size);
        EXPECT_EQ(m->num, 1u);
        EXPECT_EQ(m->ssize, size + 37);
        for (q_ui32 i = 0; i < size; ++i) ASSERT_EQ(p[i], 0) << i;
        q_free(p);
    }
    q_free(nullptr);
}

TEST(QAlloc, TotalBeyond32BitsGivesNull)
{
    struct Case {
        q_ui32 size, num;
    } cases[] = {
        {0x10000u, 0x10000u},     // product 2^32
        {0xFFFFFFFFu, 1u},        // the 37 extra bytes overflow
        {0xFFFFFFFFu - 36u, 1u},  // total exactly 2^32
        {0x80000000u, 2u},
    };
    for (const Case &c : cases) EXPECT_EQ(q_alloc(c.size, c.num), nullptr) << c.size << " x " << c.num;
}

namespace {
// A buffer with a window whose address sits at a chosen offset from a
// 64 KB boundary.
struct Boundary_buffer {
    std::vector<unsigned char> storage = std::vector<unsigned char>(4 * 65536);
    unsigned char *at(std::uint32_t before_boundary)
    {
        auto base = reinterpret_cast<std::uintptr_t>(storage.data());
        std::uintptr_t boundary = (base + 65536 * 2) & ~std::uintptr_t(65535);
        return storage.data() + (boundary - before_boundary - base);
    }
};
}  // namespace

TEST(QStreams, RunsAcrossA64KBoundaryKeepEveryByteInOrder)
{
    struct Case {
        std::uint32_t before_boundary, length;
    } cases[] = {
        {1, 1},                  // only the byte just before the boundary
        {1, 2},         {2, 2},  // ends exactly at the boundary
        {100, 70000},            // crosses one boundary
        {65536, 65536},          // starts on a boundary, ends on the next
        {0, 0},                  // nothing to move
    };
    for (const Case &c : cases) {
        Boundary_buffer src, dst;
        unsigned char *s = src.at(c.before_boundary), *d = dst.at(c.before_boundary);
        for (std::uint32_t i = 0; i < c.length; ++i) s[i] = static_cast<unsigned char>(i * 7 + i / 256);
        FILE *f = std::tmpfile();
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(q_fwrite(s, 0, c.length, f), c.length);
        EXPECT_EQ(std::ftell(f), long(c.length));
        std::rewind(f);
        EXPECT_EQ(q_fread(d, 0, c.length, f), c.length);
        std::fclose(f);
        EXPECT_TRUE(std::equal(s, s + c.length, d)) << c.before_boundary << "/" << c.length;
        // Nothing past the run is touched.
        EXPECT_EQ(d[c.length], 0) << c.before_boundary << "/" << c.length;
    }
}

TEST(QStreams, ShortReadReportsWhatArrived)
{
    FILE *f = std::tmpfile();
    ASSERT_NE(f, nullptr);
    std::fputs("abc", f);
    std::rewind(f);
    Boundary_buffer b;
    unsigned char *d = b.at(1);  // the read spans the boundary piecewise
    EXPECT_EQ(q_fread(d, 0, 10, f), 3u);
    std::fclose(f);
    EXPECT_EQ(std::string(reinterpret_cast<char *>(d), 3), "abc");
}
