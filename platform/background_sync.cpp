/*
 * Off Windows, one worker thread, started by the first request, swaps out the whole waiting list
 * and syncs it with the lock released, so requests are held up only briefly. The mutex guards the
 * list and both flags.
 */
#include "platform/background_sync.h"
#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>
#include "platform/replace_file.h"

#ifdef _WIN32
void sync_soon(const std::string &path) { sync_written(path); }
void sync_wait() {}
#else
namespace {
struct Syncer {
    std::mutex m;
    std::condition_variable asked, done;
    std::vector<std::string> waiting;
    bool busy = false, stop = false;
    std::thread worker;

    void run()
    {
        std::unique_lock<std::mutex> l(m);
        for (;;) {
            asked.wait(l, [this] { return stop || !waiting.empty(); });
            // A stop alone does not end the loop: paths still waiting are synced first.
            if (waiting.empty()) return;  // stopped, nothing left
            std::vector<std::string> now;
            now.swap(waiting);
            // Covers paths already swapped out; without it sync_wait would return while they are
            // still being synced.
            busy = true;
            l.unlock();
            for (const std::string &p : now) sync_written(p);
            l.lock();
            busy = false;
            done.notify_all();
        }
    }
    // The run's end waits for the syncs asked for: they are what a power
    // cut right after would need.
    ~Syncer()
    {
        {
            const std::lock_guard<std::mutex> l(m);
            stop = true;
        }
        asked.notify_all();
        if (worker.joinable()) worker.join();
    }
};

Syncer &syncer()
{
    static Syncer s;
    return s;
}
}  // namespace

void sync_soon(const std::string &path)
{
    Syncer &s = syncer();
    const std::lock_guard<std::mutex> l(s.m);
    if (!s.worker.joinable()) s.worker = std::thread([&s] { s.run(); });
    // A path now being synced is no longer in the list, so asking again queues it again and later
    // writes are not missed.
    if (std::find(s.waiting.begin(), s.waiting.end(), path) == s.waiting.end()) s.waiting.push_back(path);
    s.asked.notify_one();
}

void sync_wait()
{
    Syncer &s = syncer();
    std::unique_lock<std::mutex> l(s.m);
    s.done.wait(l, [&s] { return s.waiting.empty() && !s.busy; });
}
#endif
