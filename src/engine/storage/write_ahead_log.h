#pragma once

#include <cstdint>
#include <map>
#include <string>

namespace belay::inline engine {

// An SQLite write-ahead log, read as SQLite replays it when the database opens: frame by frame while each frame
// carries the header's salt and its running checksum holds, up to the last commit among them.
class WriteAheadLog {
 public:
  explicit WriteAheadLog(std::string bytes);

  // Whether SQLite takes the header. One that it refuses is read as no log at all.
  bool HasSoundHeader() const { return _pageSize != 0; }
  // Whether a sound header names another format than the one that SQLite writes, which it refuses to open.
  bool IsOfAnotherFormat() const { return _isOfAnotherFormat; }
  // The size of the database's pages that it holds, as the header says; 0 when it is not sound.
  uint32_t PageSize() const { return _pageSize; }
  // The bytes up to the end of the last commit that SQLite replays.
  size_t ReplayedEnd() const { return _replayedEnd; }
  // The frame, counted from 1, where SQLite stops.
  int FirstRefusedFrame() const { return _firstRefused; }
  // Whether a whole commit of this log lies past the frame where SQLite stops: one that carries the header's salt and
  // whose checksum runs on from its forerunner's. Frames left over from before the log was last begun anew carry
  // another salt, and those of a transaction that failed or was killed hold no whole commit, so only damage leaves
  // one there.
  bool LosesCommits() const { return _losesCommits; }
  // The whole database as of that last commit, when the log holds every page of it; empty otherwise.
  std::string Replay() const;

 private:
  std::string _bytes;
  uint32_t _pageSize = 0;
  size_t _replayedEnd = 0;
  int _firstRefused = 0;
  bool _losesCommits = false;
  bool _isOfAnotherFormat = false;
  // Each page's latest frame, by its offset, and the pages in the database, as of the last commit replayed.
  std::map<uint32_t, size_t> _pages;
  uint32_t _databasePages = 0;
};

}  // namespace belay::inline engine
