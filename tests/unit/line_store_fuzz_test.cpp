// Random files and random edits against a plain model of the text,
// checking the list's invariants after every step.
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>
#include "editor/line_index.h"
#include "editor/line_store.h"
#include "tests/unit/fake_host.h"
#include "tests/unit/line_list.h"
#include "tests/unit/scratch_dir.h"
#include "tests/unit/text_model.h"

namespace {
// Sentinels at both ends, links that agree, lengths within capacity and
// the limit.
void check_invariants(Q_str &head)
{
    ASSERT_EQ(head.up, nullptr);
    // The top sentinel has room for just its own 15 characters, so another size here would mean
    // that an edit had grown it.
    ASSERT_EQ(head.size, 15);
    Q_str *prev = &head;
    // prev trails s by one node, so each up link is compared with the node the walk came from.
    for (Q_str *s = head.down; s; prev = s, s = s->down) {
        ASSERT_EQ(s->up, prev);
        ASSERT_LE(s->len, s->size);
        ASSERT_LE(s->len, Q_str::len_max);
        ASSERT_NE(s->buf(), nullptr);
        // A node with nothing below it must be the bottom; a sentinel anywhere before that fails
        // in the other branch.
        if (!s->down) {
            ASSERT_TRUE(s->is_bottom());
        } else {
            ASSERT_FALSE(s->is_sentinel());
            ASSERT_GE(s->size, Q_str::size_min);
        }
    }
    // If the head has no node below it, the loop does not run and prev is still the head, so the
    // bottom is demanded here too.
    ASSERT_TRUE(prev->is_bottom());
}

// Up to `pieces` runs of text, line ends and long runs.
std::string random_bytes(std::mt19937 &rng, int pieces)
{
    const char alphabet[] = {'a', 'b', '\r', '\n', '\0', '\t', '\xFF', ' '};
    std::string s;
    // rng() % pieces is 0 to pieces - 1, so an empty file comes up as well.
    for (int p = int(rng() % pieces); p > 0; --p) {
        switch (rng() % 4) {
        case 0:  // a long run, sometimes past the piece limit
            s += std::string(Q_str::size_max - 3 + rng() % 20000, char('c' + rng() % 3));
            break;
        case 1: s += (rng() % 2) ? "\r\n" : "\n\r"; break;
        default:
            // 0 to 29 characters. Single CR and LF from the alphabet can land next to each other
            // or next to a pair, which gives mixed line ends.
            for (int k = int(rng() % 30); k > 0; --k) s += alphabet[rng() % sizeof alphabet];
        }
    }
    return s;
}
}  // namespace

TEST(LineStoreFuzz, LoadThenSaveGivesTheNormalForm)
{
    Fake_host_scope h;
    Scratch_dir dir;
    // A fixed seed, so a failing round fails again on the next run.
    std::mt19937 rng(1234);
    for (int round = 0; round < 60; ++round) {
        std::string bytes = random_bytes(rng, 20);
        dir.write("in", bytes);
        Text_list t;
        Model expected = parse(bytes);
        EXPECT_EQ(t.head.load(dir.file("in").c_str()), expected.size());
        check_invariants(t.head);
        ASSERT_EQ(model_of(t.head), expected) << "round " << round;
        ASSERT_EQ(t.head.save(dir.file("out").c_str()), 0);
        // The saved bytes need not be the loaded ones: "a\n\rb" comes back as "a\r\nb\r\n".
        ASSERT_EQ(dir.read("out"), normal_form(expected)) << "round " << round;
    }
    EXPECT_TRUE(h.fake.boxes.empty());
}

TEST(LineStoreFuzz, RandomEditsKeepTheListSound)
{
    Fake_host_scope h;
    Scratch_dir dir;
    // The lookups draw from pick, so changing how many there are leaves the sequence of edits from
    // rng as it is.
    std::mt19937 rng(99), pick(5);
    const q_ui16 max = Q_str::len_max;
    // The index outlives each round's list, so nothing it recorded for one list may turn up in
    // answers about the next.
    Line_index index(2);
    for (int round = 0; round < 12; ++round) {
        Text_list t;
        std::string bytes = random_bytes(rng, 6);
        dir.write("in", bytes);
        t.head.load(dir.file("in").c_str());
        Model m = parse(bytes);
        std::size_t cur = 0;  // index into m of the line `s` holds, when m is not empty
        for (int step = 0; step < 400; ++step) {
            if (m.empty()) {
                t.head.ins("seed", 4, 0);
                m.push_back({"seed", true});
            }
            cur %= m.size();
            Q_str *s = t.line(q_si32(cur + 1));
            Model_line &l = m[cur];
            q_ui16 len = q_ui16(l.text.size());
            // From 0 to len + 29, so edits also fall at the end and past it.
            q_ui16 n = q_ui16(rng() % (len + 30u));
            if (rng() % 8 == 0) n = q_ui16(max - rng() % 40);  // near the limit
            std::string chars(1 + rng() % (rng() % 16 == 0 ? 20000 : 40), char('A' + rng() % 26));
            q_ui16 num = q_ui16(chars.size());
            // The length limit is tested against this sum. For set_c it can exceed the resulting
            // length: len 100, n 0, num 50 needs 150, though the line stays at 100.
            std::size_t need = std::max<std::size_t>(len, n) + num;
            switch (rng() % 9) {
            case 0:
                s = s->ins_c(n, chars.data(), 0, num);
                if (need <= max) {
                    if (n > len) l.text.resize(n, ' ');
                    l.text.insert(n, chars);
                }
                break;
            case 1:
                s = s->set_c(n, chars.data(), 0, num);
                if (need <= max) {
                    if (n > len) l.text.resize(n, ' ');
                    // replace stops at the end of the string, so characters written beyond it
                    // lengthen the line.
                    l.text.replace(n, num, chars);
                }
                break;
            case 2:
                s->del_c(n, num);
                if (n < len) l.text.erase(n, num);
                break;
            case 3: {
                s = s->split(n);
                std::size_t at = std::min<std::size_t>(n, len);
                // The lower part is copied before l is cut, and l is finished before the insert,
                // which may move the vector's elements and leave l dangling.
                Model_line lower{l.text.substr(at), l.end};
                l.text.resize(at);
                l.end = true;
                m.insert(m.begin() + std::ptrdiff_t(cur) + 1, lower);
                ++cur;
                break;
            }
            case 4:
                s = s->append();
                if (cur + 1 < m.size() && len + m[cur + 1].text.size() <= max) {
                    l.text += m[cur + 1].text;
                    l.end = m[cur + 1].end;
                    m.erase(m.begin() + std::ptrdiff_t(cur) + 1);
                }
                break;
            case 5:
                s = s->del();
                m.erase(m.begin() + std::ptrdiff_t(cur));
                // del returns the line below, which now has index cur; after the last line it
                // returns the one above, hence the step back.
                if (cur == m.size() && cur) --cur;
                break;
            case 6:
                s = s->right(n);
                if (n < len && len + 1u <= max) l.text.insert(n, 1, ' ');
                break;
            case 7:
                s->left(n);
                if (n < len) l.text.erase(n, 1);
                break;
            default:
                s = s->ins(chars.data(), num, 0);
                m.insert(m.begin() + std::ptrdiff_t(cur) + 1, {chars, true});
                ++cur;
            }
            check_invariants(t.head);
            ASSERT_EQ(model_of(t.head), m) << "round " << round << " step " << step;
            if (!m.empty()) {
                // An edit may replace the node, so the pointer it returned must be the one now
                // linked at this position.
                ASSERT_EQ(s, t.line(q_si32(cur + 1))) << "round " << round << " step " << step;
            }
            // Lines found through the index, which the edits must never
            // leave pointing at a wrong line.
            for (int k = 0; k < 6; ++k) {
                // want runs from 0, the top sentinel, to one past the bottom: with 5 lines
                // bottom_n is 6 and want is 0 to 7.
                const q_ui32 want = q_ui32(pick() % (m.size() + 3)), bottom_n = q_ui32(m.size() + 1);
                Q_str *known = m.empty() ? nullptr : s;
                ASSERT_EQ(index.line(&t.head, t.head.seek_str(0, 2), bottom_n, want, known, q_ui32(cur + 1)),
                          t.head.seek_str(q_si32(want), 0))
                    << "round " << round << " step " << step;
                ASSERT_TRUE(index.agrees(&t.head)) << "round " << round << " step " << step;
            }
        }
        ASSERT_EQ(t.head.save(dir.file("out").c_str()), 0);
        EXPECT_EQ(dir.read("out"), normal_form(m));
    }
}
