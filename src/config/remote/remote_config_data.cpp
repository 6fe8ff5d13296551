/*
 * Checks a parsed remote record and looks up single values in it. TryValidate must pass before a
 * record is searched, since it is what establishes that Items is present.
 */
#include "config/remote/remote_config_data.h"

#include "config/config_data_validator.h"

namespace belay::inline config {

bool RemoteConfigContainer::TryValidate(std::string& error) const {
  // Stops at the first value that fails, so the error describes that one.
  return std::ranges::all_of(GetConfigs(), [&](const ConfigItem& item) {
    return ConfigDataValidator::TryValidate(item.Key, item.Value, error);
  });
}

bool IsWithinBound(size_t count, size_t most, std::string_view what, std::string& error) {
  if (count <= most) return true;
  error = fmt::format("The record holds {} {}, more than {}", count, what, most);
  return false;
}

std::optional<std::string> FindConfigValue(const std::vector<RemoteConfigContainer>& containers, ConfigKey key) {
  const std::string name = EnumName(key);
  for (const RemoteConfigContainer& container : containers) {
    // Within a container only the first item of a key is looked at; a repeat is ignored.
    const auto item = std::ranges::find(container.GetConfigs(), name, &ConfigItem::Key);
    if (item == container.GetConfigs().end()) continue;
    if (!ProcessesConditions(container.GetConditions(), container.LogicalOperator)) return item->Value;
  }
  return std::nullopt;
}

size_t CountConfigItems(const std::vector<RemoteConfigContainer>& containers) {
  size_t items = 0;
  for (const RemoteConfigContainer& container : containers) items += container.GetConfigs().size();
  return items;
}

bool RemoteConfigData::TryValidate(std::string& error) const {
  if (!Items) {
    error = "Items is null";
    return false;
  }
  // The bound comes first, so an oversized record is refused before its values are checked. It
  // covers all containers together: 1500 and 600 items make 2100, which is over 2000. A container
  // for another build counts towards it, though its values go unchecked.
  return IsWithinBound(CountConfigItems(*Items), kMostConfigItems, "config items", error) &&
         std::ranges::all_of(*Items, [&](const RemoteConfigContainer& container) {
           return IsForAnotherBuild(container.GetConditions()) || container.TryValidate(error);
         });
}

}  // namespace belay::inline config
