/*
 * Checks the text of an override tunable by parsing it into its record and testing each entry
 * until one is at fault. Both TryValidate methods share this path and differ only in the list they
 * name and the test they pass.
 */
#include "gameplay/progress/level_overrides.h"

namespace belay::gameplay {
namespace {

// `findFault` names what is wrong with an entry, or gives null.
template <class Record, class Entry, class FindFault>
bool Validate(std::string_view name, std::optional<std::vector<Entry>> Record::*list, std::string_view text,
              bool debuggingEnabled, FindFault findFault) {
  // Gives false in every case, so a caller can log and fail in one return; the flag governs only
  // the logging.
  const auto refuse = [&](std::string_view reason) {
    if (debuggingEnabled) Log::Error("Failed to parse {}: {}", name, reason);
    return false;
  };
  try {
    const Record record = FromJson<Record>(text);
    // A record without its list fails without a log line, while an empty list passes.
    if (!(record.*list)) return false;
    for (const Entry& entry : *(record.*list)) {
      if (const char* fault = findFault(entry)) return refuse(fault);
    }
    return true;
  } catch (const JsonError& error) {
    return refuse(error.what());
  }
}

}  // namespace

bool LevelTimeOverrides::TryValidate(const std::string& text, bool debuggingEnabled) {
  return Validate("LevelTimeOverrides", &LevelTimeOverrides::levelTimeOverrides, text, debuggingEnabled,
                  [](const LevelTimeOverride& entry) -> const char* {
                    // Zero is refused as well as negative numbers, since level files count from 1.
                    if (entry.level <= 0) return "Level is less than 0";
                    return entry.levelTime <= 0 ? "LevelTime is less than 0" : nullptr;
                  });
}

bool MoveCountOverrides::TryValidate(const std::string& text, bool debuggingEnabled) {
  return Validate(
      "MoveCountOverrides", &MoveCountOverrides::moveCountOverrides, text, debuggingEnabled,
      [](const MoveCountOverride& entry) { return entry.moveCount <= 0 ? "MoveCount is less than 0" : nullptr; });
}

}  // namespace belay::gameplay
