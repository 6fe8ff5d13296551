#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/file_faults.h"

namespace belay::test {

// A disk that fails on request, beneath SQLite and the game's whole-file writer alike. It counts every open for
// writing, write, sync, rename, link and removal; the one numbered `first` fails, and every later one too when it
// lasts.
class FaultyDisk {
 public:
  // Once per process, before anything is opened.
  static void Install();
  // 0 fails none. With `only`, other steps go through; with `databaseOnly`, so do the game's own files.
  static void Fail(int first, bool lasts, std::optional<FileStep> only = {}, bool databaseOnly = false);
  // A full disk from the operation numbered `first` on: every write and sync fails for want of room, while opens,
  // renames and reads go through.
  static void Fill(int first);
  // Kills the process just before the operation numbered `first`, once `lastWords` has run.
  static void KillAt(int first, std::function<void()> lastWords);
  static void Heal() { Fail(0, false); }
  // Ends the process with SIGKILL just before the operation numbered so; 0 never does.
  static void KillAt(int operation);
  static int Operations();
  // One letter for each operation so far: o, w, s, r, l or u (for unlink).
  static const std::string& Steps();
  // Whether any operation has failed since Install.
  static bool HasFailed();
};

}  // namespace belay::test
