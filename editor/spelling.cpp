/*
 * Keeps dictionary answers in a cache filled in two steps: mark enters a new word as waiting and
 * queues its key, and check_some later asks the dictionary and replaces the waiting entry.
 * unknown_now does both at once for one word. The words in kept are tested first, so they count as
 * known whatever the cache holds.
 */
#include "editor/spelling.h"
#include <chrono>

namespace {
// A long session's cache is dropped whole rather than grown without end:
// the rows in view are checked again in a few idle slices.
constexpr std::size_t cache_max = 400000;
}  // namespace

Spelling &spelling()
{
    static Spelling s;
    return s;
}

// The digit keeps the same spelling in two languages apart, and check_some reads the language back
// from it.
std::string Spelling::key(const Spell_word &w) { return char('0' + int(w.lang)) + w.utf8; }

std::string Spelling::turn_on()
{
    const std::string ru = speller().why_not(Spell_lang::russian), en = speller().why_not(Spell_lang::english);
    if (!ru.empty() && !en.empty()) return ru;
    on = true;
    return ru.empty() ? en : ru;
}

Spelling::Mark Spelling::mark(const Spell_word &w)
{
    std::string k = key(w);
    if (kept.count(k)) return Mark::known;
    const auto it = cache.find(k);
    if (it != cache.end()) return it->second;
    if (cache.size() >= cache_max) {
        cache.clear();
        // Queued keys go with their entries: check_some would skip a key that has none.
        queue.clear();
    }
    cache.emplace(k, Mark::waiting);
    queue.push_back(std::move(k));
    return Mark::waiting;
}

void Spelling::unknown_words(const Q_char *line, q_ui16 n, q_ui8 page, std::vector<Spell_word> &out)
{
    out.clear();
    spell_words(line, n, page, words);
    for (Spell_word &w : words)
        if (mark(w) == Mark::unknown) out.push_back(std::move(w));
}

bool Spelling::check_some(double ms)
{
    if (queue.empty()) return false;
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double, std::milli>(ms);
    // At least one key is taken even when ms is 0.
    do {
        const std::string k = std::move(queue.back());
        queue.pop_back();
        const auto it = cache.find(k);
        // unknown_now may have answered the word while its key stayed queued.
        if (it == cache.end() || it->second != Mark::waiting) continue;
        const Spell_lang l = Spell_lang(k[0] - '0');
        it->second = speller().known(l, k.substr(1)) ? Mark::known : Mark::unknown;
        if (it->second == Mark::unknown) found.insert(k);
    } while (!queue.empty() && std::chrono::steady_clock::now() < end);
    return queue.empty() && !found.empty();
}

bool Spelling::unknown_now(const Spell_word &w)
{
    const Mark m = mark(w);
    if (m != Mark::waiting) return m == Mark::unknown;
    const bool unknown = !speller().known(w.lang, w.utf8);
    cache[key(w)] = unknown ? Mark::unknown : Mark::known;
    return unknown;
}

void Spelling::ignore(const Spell_word &w) { kept.insert(key(w)); }

void Spelling::add(const Spell_word &w)
{
    speller().add(w.lang, w.utf8);
    kept.insert(key(w));
}

void Spelling::forget()
{
    // kept is left alone, so ignored and added words stay known.
    cache.clear();
    queue.clear();
    found.clear();
}
