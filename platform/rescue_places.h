// The names and places of what the editor writes to keep a text that is
// not saved: the emergency save of a dying process ("BASE.save", made by
// Rescue_file) and the recovery journal ("NAME.tamo-recover"). Both go
// beside the file; an unnamed text's journal, and an emergency save that
// cannot be written beside its file, go to the user's state directory
// ($XDG_STATE_HOME/tamo, else $HOME/.local/state/tamo; %LOCALAPPDATA%\Tamo
// on Windows). The calls marked signal-safe allocate nothing.
#pragma once
#include <cstddef>
#include <string>

inline constexpr char rescue_suffix[] = ".save";
inline constexpr char journal_suffix[] = ".tamo-recover";
inline constexpr char unnamed_base[] = "Noname";

// Looks the state directory up from the environment and keeps its path
// for the calls below: at start, before a signal may come.
void find_state_dir();
// The state directory, made with its parents when missing; null when the
// environment names none or it cannot be made (a file stands in its
// place). Signal-safe.
const char *state_dir();
// out = the state directory and the last part of the name file (unnamed:
// "Noname"): where a text's emergency save goes when it cannot go beside
// the file. False when there is no state directory or out is too small.
// Signal-safe.
bool state_base(const char *file, char *out, std::size_t room);
// The journal of the file named file: "FILE.tamo-recover"; of the unnamed
// text numbered n of process pid, "Noname-PID-N.tamo-recover" in the state
// directory (empty without one).
std::string journal_name(const char *file, unsigned pid, unsigned n = 1);
