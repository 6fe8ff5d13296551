#pragma once

#include <map>

#include "driver/driver.h"

namespace belay::driver {

// The words of a command line, taken from the left. A missing or malformed one throws DriverError.
class Arguments {
 public:
  explicit Arguments(std::string_view line);

  bool IsEmpty() const { return _rest.empty(); }
  std::string Word();
  float Number();
  int64_t WholeNumber();
  Vec2 Point();
  // All that is left, blanks included.
  std::string Rest();

 private:
  std::string_view _rest;
};

using Command = void (*)(Driver& game, Arguments& arguments, Parameters& answer);

const std::map<std::string, Command>& Commands();

void ServiceCommand(Driver& game, Arguments& arguments, Parameters& answer);
void PrefCommand(Driver& game, Arguments& arguments, Parameters& answer);
void EventsCommand(Driver& game, Arguments& arguments, Parameters& answer);

// --set, --pref and --service.
void ApplyStartOptions(const Options& options);

}  // namespace belay::driver
