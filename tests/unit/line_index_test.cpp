// The line index after each kind of change to the list: every line it
// finds is the line asked for, whatever it recorded before the change.
#include <gtest/gtest.h>
#include <functional>
#include <string>
#include <vector>
#include "editor/line_index.h"
#include "tests/unit/fake_host.h"
#include "tests/unit/line_list.h"

namespace {

TEST(LineIndex, FindsEveryLineAfterEachKindOfChange)
{
    Fake_host_scope h;
    const std::string wide(200, 'w');  // past a loaded line's capacity: expand replaces the node
    struct Case {
        const char *name;
        std::function<void(Text_list &)> change;
    } cases[] = {
        {"expand", [&](Text_list &t) { t.line(4)->ins_c(0, wide.data(), 0, q_ui16(wide.size())); }},
        {"ins", [](Text_list &t) { t.line(3)->ins("new", 3, 0); }},
        {"del", [](Text_list &t) { t.line(4)->del(); }},
        {"split", [](Text_list &t) { t.line(2)->split(1); }},
        {"append", [](Text_list &t) { t.line(3)->append(); }},
        {"move lines down",
         [](Text_list &t) {
             Q_str *first, *last;
             t.line(1)->cut_below(3, first, last);
             t.line(5)->link_chain(first, last);
         }},
        {"unlink and free",
         [](Text_list &t) {
             Q_str *first = t.line(2), *last = t.line(5);
             Q_str::unlink_chain(first, last);
             Q_str::free_chain(first);
         }},
    };
    for (const Case &c : cases) {
        Text_list t({"l1", "l2", "l3", "l4", "l5", "l6", "l7", "l8", "l9"});
        Line_index index(2);
        auto bottom = [&] { return t.head.seek_str(0, 2); };
        auto count = [&] { return q_ui32(t.lines().size()); };
        index.line(&t.head, nullptr, count() + 1, 20, nullptr, 0);  // walks from the top: records 2, 4, ... 10
        c.change(t);
        for (q_ui32 n = 0; n <= count() + 2; ++n) {
            ASSERT_EQ(index.line(&t.head, bottom(), count() + 1, n, nullptr, 0), t.line(q_si32(n)))
                << c.name << ", line " << n;
            ASSERT_TRUE(index.agrees(&t.head)) << c.name;
        }
    }
}

}  // namespace
