// The undo history on a bare line list: records, bounds, the saved state.
#include <gtest/gtest.h>
#include <cstring>
#include <string>
#include <vector>
#include "editor/undo_history.h"
#include "platform/message_line.h"
#include "tests/unit/fake_host.h"
#include "tests/unit/text_model.h"

namespace {

class Undo_history_test : public ::testing::Test {
protected:
    Fake_host_scope hs;
    Q_str head{nullptr};
    Undo_history h{head};

    void SetUp() override
    {
        Q_str *at = &head;
        for (const char *s : {"one", "two", "three", "four"}) at = at->ins(s, q_ui16(std::strlen(s)), 0);
        h.clear();
    }
    void TearDown() override { head.erase_all(); }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> r;
        for (const Model_line &l : model_of(const_cast<Q_str &>(head))) r.push_back(l.text);
        return r;
    }
    Q_str *line(q_ui32 n) { return head.seek_str(q_si32(n), 0); }
    // One step: line n gets ch appended.
    void append_to(q_ui32 n, char ch)
    {
        h.entry({});
        h.keep(n, 1);
        Q_str *s = line(n);
        s->ins_c(s->len, &ch, 0, 1);
        h.close({});
    }
    void undo_all()
    {
        Undo_result r;
        while (h.undo(r)) {}
    }
};

using V = std::vector<std::string>;

TEST_F(Undo_history_test, DeletedLinesMoveOutAndBackWithoutACopy)
{
    Q_str *two = line(2), *three = line(3);
    h.entry({});
    EXPECT_EQ(h.take(2, 2), 2u);
    h.close({});
    EXPECT_EQ(texts(), (V{"one", "four"}));
    Undo_result r;
    ASSERT_TRUE(h.undo(r));
    EXPECT_EQ(texts(), (V{"one", "two", "three", "four"}));
    EXPECT_EQ(line(2), two);  // the very nodes, back in their place
    EXPECT_EQ(line(3), three);
    ASSERT_TRUE(h.redo(r));
    EXPECT_EQ(texts(), (V{"one", "four"}));
    EXPECT_FALSE(h.redo(r));
}

TEST_F(Undo_history_test, RecordsOfOneStepUndoInReverseOrder)
{
    // A move: a copy inserted at the top, then the original deleted.
    h.entry({});
    line(0)->ins("four", 4, 0);
    h.inserted(1, 1);
    h.take(5, 1);
    h.keep(2, 1);  // and an edit in place that splits a line
    line(2)->split(1);
    h.now(2);
    h.close({});
    EXPECT_EQ(texts(), (V{"four", "o", "ne", "two", "three"}));
    Undo_result r;
    ASSERT_TRUE(h.undo(r));
    EXPECT_EQ(texts(), (V{"one", "two", "three", "four"}));
    ASSERT_TRUE(h.redo(r));
    EXPECT_EQ(texts(), (V{"four", "o", "ne", "two", "three"}));
}

TEST_F(Undo_history_test, RunsOfTypingJoinUntilEnded)
{
    for (char c : {'a', 'b'}) {
        h.entry({});
        h.keep_run(Undo_history::run_typing, 1, nullptr);
        line(1)->ins_c(line(1)->len, &c, 0, 1);
        h.close({});
    }
    h.end_run();
    h.entry({});
    h.keep_run(Undo_history::run_typing, 1, nullptr);
    line(1)->ins_c(0, "c", 0, 1);
    h.close({});
    EXPECT_EQ(h.undo_steps(), 2u);
    Undo_result r;
    h.undo(r);
    EXPECT_EQ(texts()[0], "oneab");
    h.undo(r);
    EXPECT_EQ(texts()[0], "one");
}

TEST_F(Undo_history_test, SavedStateFollowsUndoRedoAndLostBranches)
{
    EXPECT_FALSE(h.changed());
    append_to(1, 'x');
    EXPECT_TRUE(h.changed());
    h.saved();
    EXPECT_FALSE(h.changed());
    Undo_result r;
    h.undo(r);
    EXPECT_TRUE(h.changed());
    h.redo(r);
    EXPECT_FALSE(h.changed());
    // Undo, then a new change: the saved state can never come back.
    h.undo(r);
    append_to(2, 'y');
    undo_all();
    EXPECT_TRUE(h.changed());
    EXPECT_EQ(texts(), (V{"one", "two", "three", "four"}));
    h.clear();
    EXPECT_FALSE(h.changed());
}

TEST_F(Undo_history_test, OldestStepsGoPastTheBounds)
{
    h.saved();
    h.set_bounds(2, Undo_history::bytes_default);
    for (char c : {'a', 'b', 'c'}) append_to(1, c);
    EXPECT_EQ(h.undo_steps(), 2u);
    undo_all();
    EXPECT_EQ(texts()[0], "onea");
    EXPECT_TRUE(h.changed());  // the saved state went with the oldest step

    // Bytes: each step keeps one line, of a size that the pointer width
    // sets; room for three and a half of them.
    h.clear();
    append_to(2, 'd');
    const auto bound = h.bytes() * 7 / 2;
    h.clear();
    h.set_bounds(1000, bound);
    for (char c : {'e', 'f', 'g', 'h'}) append_to(2, c);
    EXPECT_LE(h.bytes(), bound);
    EXPECT_LT(h.undo_steps(), 4u);
    EXPECT_GE(h.undo_steps(), 1u);
}

TEST_F(Undo_history_test, AChangeBiggerThanTheBoundGoesOnWithoutHistory)
{
    append_to(1, 'a');
    h.saved();
    h.set_bounds(1000, 60);
    // Refused when asked: nothing is cut, the history stays.
    h.ask_unrecorded = [] { return 0; };
    h.entry({});
    EXPECT_EQ(h.take(1, 3), 0u);
    EXPECT_FALSE(h.keep(1, 1));
    h.close({});
    EXPECT_EQ(texts(), (V{"onea", "two", "three", "four"}));
    EXPECT_EQ(h.undo_steps(), 1u);
    // No question can be put: done, and said.
    h.ask_unrecorded = [] { return -1; };
    h.entry({});
    EXPECT_EQ(h.take(1, 3), 3u);  // deleted all the same
    h.keep(1, 1);                 // the rest of the command is not recorded either
    h.close({});
    EXPECT_EQ(texts(), (V{"four"}));
    EXPECT_STREQ(message_text(), "This change cannot be undone");
    Undo_result r;
    EXPECT_FALSE(h.undo(r));
    EXPECT_TRUE(h.changed());
    EXPECT_EQ(h.bytes(), 0u);
}

// The bound weighs a step whole: records that each fit but pass it together
// are asked about as one change too large would be.
TEST_F(Undo_history_test, AStepIsWeighedWholeAgainstTheBound)
{
    auto three_lines = [&] {
        h.entry({});
        bool kept = true;
        for (q_ui32 n = 1; n <= 3; ++n) kept = h.keep(n, 1) && kept;
        h.close({});
        return kept;
    };
    ASSERT_TRUE(three_lines());
    const std::size_t all = h.bytes();
    h.clear();
    h.set_bounds(1000, all - 1);
    int asked = 0;
    h.ask_unrecorded = [&] { return ++asked, 0; };
    EXPECT_FALSE(three_lines());
    EXPECT_EQ(asked, 1);
}

TEST_F(Undo_history_test, ConversionKeepsTablesOrLines)
{
    std::array<q_ui8, 256> swap_ab{}, merge{};
    for (int v = 0; v < 256; ++v) swap_ab[v] = merge[v] = q_ui8(v);
    swap_ab['a'] = 'b';
    swap_ab['b'] = 'a';
    merge['o'] = 'e';  // o and e become one: no inverse
    Recode_range all{1, 4, false, 0, 0}, cols{1, 4, true, 1, 2};
    h.entry({});
    h.recode(cols, merge);
    h.close({});
    EXPECT_EQ(texts(), (V{"one", "twe", "three", "feur"}));
    Undo_result r;
    h.undo(r);
    EXPECT_EQ(texts(), (V{"one", "two", "three", "four"}));
    h.redo(r);
    EXPECT_EQ(texts(), (V{"one", "twe", "three", "feur"}));
    undo_all();
    EXPECT_EQ(texts(), (V{"one", "two", "three", "four"}));
    h.clear();
    Q_str *at = head.del_chain();
    for (const char *s : {"abba", "cab"}) at = at->ins(s, q_ui16(std::strlen(s)), 0);
    h.entry({});
    h.recode(all, swap_ab);
    h.close({});
    EXPECT_EQ(texts(), (V{"baab", "cba"}));
    const std::size_t table_only = h.bytes();
    h.undo(r);
    EXPECT_EQ(texts(), (V{"abba", "cab"}));
    h.redo(r);
    EXPECT_EQ(texts(), (V{"baab", "cba"}));
    // A merging table keeps the characters it merged, and nothing else.
    h.entry({});
    h.recode(all, merge);  // no o and e in "baab", "cba"
    h.close({});
    EXPECT_EQ(h.bytes(), 2 * table_only);
}

}  // namespace

// The self-check holds through recording, undo and redo, and sees a change
// that an edit path made without its record, or with a wrong count.
TEST_F(Undo_history_test, CheckHoldsThroughUndoAndSeesUnrecordedChanges)
{
    auto lines = [](q_ui32 n) {
        Edit_state s;
        s.all_s = n;
        return s;
    };
    h.entry(lines(4));
    h.take(2, 1);
    h.close(lines(3));
    h.entry(lines(3));
    h.keep(1, 1);
    line(1)->split(1);
    h.now(2);
    h.close(lines(4));
    EXPECT_EQ(h.check(head), "");
    Undo_result r;
    ASSERT_TRUE(h.undo(r));
    EXPECT_EQ(h.check(head), "");
    ASSERT_TRUE(h.redo(r));
    EXPECT_EQ(h.check(head), "");
    // A split recorded as one line stays: its undo would leave a line too many.
    h.entry(lines(4));
    h.keep(1, 1);
    line(1)->split(0);
    h.now(1);
    h.close(lines(5));
    EXPECT_EQ(h.check(head), "step 4: its undo gives other lines than before it");
    // Lines deleted without a record.
    h.clear();
    EXPECT_EQ(texts().size(), 5u);
    h.entry(lines(5));
    line(5)->ins("new", 3, 0);
    h.inserted(6, 1);
    h.close(lines(6));
    EXPECT_EQ(h.check(head), "");
    Q_str *f = nullptr, *l = nullptr;
    line(2)->cut_below(3, f, l);
    Q_str::free_chain(f);
    EXPECT_EQ(h.check(head), "step 6: the text has other lines than after it");
    Q_str other{nullptr};
    EXPECT_EQ(h.check(other), "bound to another text");
    other.erase_all();
}
