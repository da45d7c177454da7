// Spelling as you go: which words of the rows drawn are unknown to the
// dictionaries. Drawing never waits for a dictionary: a word not met
// before is queued and unmarked until an idle slice of the message loop
// has checked it, its answer then kept in a cache shared by every text.
#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>
#include "editor/spell_words.h"

class Spelling {
public:
    bool on = false;

    // Turns spelling on: empty when it runs, else why it cannot (nothing
    // changes then). With one dictionary missing it runs with the other,
    // and says so.
    std::string turn_on();

    enum class Mark : q_ui8 { known, unknown, waiting };
    // The answer for w, queuing it when it has none yet.
    Mark mark(const Spell_word &w);
    // The unknown words of n characters of a line in page.
    void unknown_words(const Q_char *line, q_ui16 n, q_ui8 page, std::vector<Spell_word> &out);

    bool waiting() const { return !queue.empty(); }
    // Checks queued words for about `ms` milliseconds; true once the queue
    // has emptied in this call with a word found unknown since it was last
    // empty: the rows holding such a word (fresh) were drawn unmarked and
    // need their marks, and clear_fresh follows their drawing.
    bool check_some(double ms);
    bool fresh(const Spell_word &w) const { return found.count(key(w)) != 0; }
    void clear_fresh() { found.clear(); }

    // Whether w is unknown, checked now when it has no answer yet.
    bool unknown_now(const Spell_word &w);

    // Ignored for the rest of the run.
    void ignore(const Spell_word &w);
    // Known from now on (the personal word list's words).
    void add(const Spell_word &w);

    void forget();  // every answer (the dictionaries changed)

private:
    static std::string key(const Spell_word &w);
    std::unordered_map<std::string, Mark> cache;  // key: the language's digit, then the word
    std::vector<std::string> queue;
    std::unordered_set<std::string> kept;   // ignored and added: outlive a dropped cache
    std::vector<Spell_word> words;          // scratch of unknown_words
    std::unordered_set<std::string> found;  // found unknown since the queue was last empty
};

// The one spelling state of the editor.
Spelling &spelling();
