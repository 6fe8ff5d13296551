/*
 * Lets a run set up and inspect what surrounds the game: service health, stored preferences,
 * config tunables and sent events. ApplyStartOptions handles the start options and ServiceCommand
 * changes health later on; both go through SetHealth, which turns the names into enum values and
 * throws on an unknown one.
 */
#include "config/config_system.h"
#include "driver/commands.h"
#include "driver/events.h"
#include "engine/core/strings.h"
#include "engine/storage/preferences.h"
#include "sdk/services.h"

namespace belay::driver {
namespace {

std::pair<std::string, std::string> SplitAssignment(const std::string& text) {
  // The first sign splits, so A=b=c gives A and b=c. An empty value passes, an empty name does
  // not.
  const size_t sign = text.find('=');
  if (sign == std::string::npos || sign == 0) throw DriverError("expected NAME=value, not " + text);
  return {text.substr(0, sign), text.substr(sign + 1)};
}

template <NamedEnum E>
E Named(std::string_view name, std::string_view what) {
  const std::optional<E> value = ParseEnum<E>(name);
  if (!value) throw DriverError(fmt::format("unknown {} {}", what, name));
  return *value;
}

void SetHealth(std::string_view service, std::string_view health) {
  sdk::SetHealth(Named<sdk::Service>(service, "service"), Named<sdk::ServiceHealth>(health, "health"));
}

}  // namespace

void ServiceCommand(Driver&, Arguments& arguments, Parameters&) {
  // Read in a statement of its own, because C++ does not fix the order in which two Word calls in
  // one argument list would run.
  const std::string service = arguments.Word();
  SetHealth(service, arguments.Word());
}

void PrefCommand(Driver&, Arguments& arguments, Parameters& answer) {
  answer.Set("value", Preferences::GetValue(arguments.Rest()));
}

void EventsCommand(Driver&, Arguments& arguments, Parameters& answer) {
  Value::List events;
  for (const SentEvent& event : SentEvents(arguments.IsEmpty() ? "" : arguments.Word())) {
    events.push_back(Parameters{{"name", event.name}, {"parameters", event.parameters}, {"custom", event.custom}});
  }
  answer.Set("events", std::move(events));
}

void ApplyStartOptions(const Options& options) {
  if (options.recordEvents) RecordEvents();
  for (const std::string& tunable : options.tunables) {
    const auto [name, value] = SplitAssignment(tunable);
    if (!ConfigSystem::OverrideLocalDefault(Named<ConfigKey>(name, "tunable"), value)) {
      throw DriverError(fmt::format("the tunable {} cannot be {}", name, value));
    }
  }
  for (const std::string& preference : options.preferences) {
    const auto [key, value] = SplitAssignment(preference);
    const std::optional<int64_t> number = ParseInt64(value);
    // A value that parses as a whole number is stored as one: level=12 becomes the integer 12,
    // level=hard a string.
    number ? Preferences::SetInt64(key, *number) : Preferences::SetString(key, value);
  }
  for (const std::string& service : options.services) {
    const auto [name, health] = SplitAssignment(service);
    SetHealth(name, health);
  }
}

}  // namespace belay::driver
