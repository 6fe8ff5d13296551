/*
 * Parses a log held in memory in one pass at construction; the accessors and the replay then work
 * from what that pass recorded. The header is checked first, and its checksum seeds that of the
 * first frame. Frames then wait in a map of their own until a commit adopts them, so a transaction
 * cut short never shows in the result. A second loop looks past the stopping point for commits
 * that would be lost.
 */
#include "engine/storage/write_ahead_log.h"

#include <utility>

namespace belay::inline engine {
namespace {

constexpr size_t kHeaderSize = 32, kFrameHeaderSize = 24;

uint32_t BigEndian(const unsigned char* bytes) {
  return uint32_t{bytes[0]} << 24 | uint32_t{bytes[1]} << 16 | uint32_t{bytes[2]} << 8 | bytes[3];
}

// SQLite's checksum, which runs on from one frame to the next; its words are in the order that the header's magic
// number names.
struct Checksum {
  // Takes whole pairs of words, so the size must be a multiple of 8; the sums wrap at 32 bits.
  void Add(const unsigned char* bytes, size_t size) {
    const auto word = [&](size_t at) {
      const unsigned char* w = bytes + at;
      return bigEndian ? BigEndian(w) : uint32_t{w[3]} << 24 | uint32_t{w[2]} << 16 | uint32_t{w[1]} << 8 | w[0];
    };
    for (size_t at = 0; at + 8 <= size; at += 8) {
      first += word(at) + second;
      second += word(at + 4) + first;
    }
  }
  // The stored pair is big-endian whichever order the summed words have.
  bool Matches(const unsigned char* stored) const {
    return first == BigEndian(stored) && second == BigEndian(stored + 4);
  }

  bool bigEndian;
  uint32_t first = 0, second = 0;
};

}  // namespace

WriteAheadLog::WriteAheadLog(std::string bytes) : _bytes(std::move(bytes)) {
  if (_bytes.size() < kHeaderSize) return;
  const auto* header = reinterpret_cast<const unsigned char*>(_bytes.data());
  const uint32_t magic = BigEndian(header), pageSize = BigEndian(header + 8);
  if ((magic & ~1u) != 0x377f0682) return;
  Checksum checksum{.bigEndian = (magic & 1) != 0};
  checksum.Add(header, 24);
  if (!checksum.Matches(header + 24)) return;
  // Tested only after the checksum holds, so a damaged header does not pass for another format.
  if (BigEndian(header + 4) != 3007000) {
    _isOfAnotherFormat = true;
    return;
  }
  if (pageSize < 512 || pageSize > 65536 || (pageSize & (pageSize - 1)) != 0) return;
  _pageSize = pageSize;
  _replayedEnd = kHeaderSize;

  const size_t frameSize = kFrameHeaderSize + pageSize;
  const auto carriesSalt = [&](const unsigned char* frame) {
    return _bytes.compare(frame - header + 8, 8, _bytes, 16, 8) == 0;
  };
  std::map<uint32_t, size_t> uncommitted;
  size_t at = kHeaderSize;
  for (; at + frameSize <= _bytes.size(); at += frameSize) {
    const unsigned char* frame = header + at;
    checksum.Add(frame, 8);
    // The sum skips the frame's salt, which is why that is compared separately.
    checksum.Add(frame + kFrameHeaderSize, pageSize);
    if (BigEndian(frame) == 0 || !carriesSalt(frame) || !checksum.Matches(frame + 16)) break;
    uncommitted[BigEndian(frame)] = at;
    if (const uint32_t pages = BigEndian(frame + 4)) {
      // Merging keeps the entries already in `uncommitted`, so a page's newer frame wins over the
      // one committed before.
      uncommitted.merge(_pages);
      _pages = std::exchange(uncommitted, {});
      _databasePages = pages;
      _replayedEnd = at + frameSize;
    }
  }
  // With pages of 4096 bytes a frame takes 4120, so stopping at offset 8272 gives frame 3.
  _firstRefused = static_cast<int>((at - kHeaderSize) / frameSize) + 1;
  // Past it, each frame's checksum runs on from the one that its forerunner stored.
  for (at += frameSize; at + frameSize <= _bytes.size() && !_losesCommits; at += frameSize) {
    const unsigned char* frame = header + at;
    Checksum chained{.bigEndian = checksum.bigEndian,
                     .first = BigEndian(frame - frameSize + 16),
                     .second = BigEndian(frame - frameSize + 20)};
    chained.Add(frame, 8);
    chained.Add(frame + kFrameHeaderSize, pageSize);
    _losesCommits = carriesSalt(frame) && BigEndian(frame + 4) != 0 && chained.Matches(frame + 16);
  }
}

std::string WriteAheadLog::Replay() const {
  std::string database;
  for (uint32_t page = 1; page <= _databasePages; ++page) {
    const auto frame = _pages.find(page);
    // With 3 pages in the database and frames for only 1 and 3, page 2 ends it with an empty
    // result.
    if (frame == _pages.end()) return {};
    database.append(_bytes, frame->second + kFrameHeaderSize, _pageSize);
  }
  return database;
}

}  // namespace belay::inline engine
