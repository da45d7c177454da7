// Puts files on the disk from a thread of its own, so that the editor
// never waits for the disk over a file that only has to outlive a power
// cut a few seconds later (the recovery journal, written every second
// without a sync). On Windows, where a file held open cannot be renamed
// over, the sync is done at once instead.
#pragma once
#include <string>

// Syncs the file at path, and its name in its folder, soon; a file already
// waiting is synced once. A file gone by then is passed over.
void sync_soon(const std::string &path);
// Returns once every sync asked for so far is done.
void sync_wait();
