/*
 * Takes a command line apart from the left, moving a trimmed view past what has been read. The
 * view owns nothing, so the line's text must outlive the object. The typed reads go through Word
 * and so share its check for a missing argument.
 */
#include "driver/commands.h"
#include "engine/core/strings.h"

namespace belay::driver {

Arguments::Arguments(std::string_view line) : _rest(Trim(line)) {}

std::string Arguments::Word() {
  if (IsEmpty()) throw DriverError("an argument is missing");
  const std::string word(_rest.substr(0, _rest.find(' ')));
  _rest = Trim(_rest.substr(word.size()));
  return word;
}

float Arguments::Number() {
  const std::string word = Word();
  const std::optional<float> number = ParseFloat(word);
  if (!number || !std::isfinite(*number)) throw DriverError(word + " is not a number");
  return *number;
}

int64_t Arguments::WholeNumber() {
  const std::string word = Word();
  // The plus sign is cut off first, so +90 is parsed as 90.
  const std::optional<int64_t> number = ParseInt64(word.starts_with('+') ? word.substr(1) : word);
  if (!number) throw DriverError(word + " is not a whole number");
  return *number;
}

Vec2 Arguments::Point() {
  const float x = Number();
  return {x, Number()};
}

std::string Arguments::Rest() {
  if (IsEmpty()) throw DriverError("an argument is missing");
  return std::string(std::exchange(_rest, {}));
}

}  // namespace belay::driver
