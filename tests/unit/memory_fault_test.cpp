#include <gtest/gtest.h>
#include "platform/memory.h"

namespace {

TEST(Memory, FailAllocationFailsTheChosenCallOnce)
{
    q_fail_allocation(1);
    void *a = q_malloc(10);
    void *b = q_alloc(10, 1);  // the second call from now
    void *c = q_malloc(10);
    EXPECT_NE(a, nullptr);
    EXPECT_EQ(b, nullptr);
    EXPECT_NE(c, nullptr);
    q_fail_allocation(0);
    q_fail_allocation(-1);  // cancelled before it came due
    void *d = q_alloc(10, 1);
    EXPECT_NE(d, nullptr);
    q_mfree(a);
    q_mfree(c);
    q_free(d);
}

}  // namespace
