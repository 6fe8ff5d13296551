/*
 * Supplies a GUID that is read from the preferences once per run, and is first made and stored if
 * the saved text is empty.
 */
#include "framework/persistence/vanu_id_helper.h"

#include "engine/core/random.h"
#include "engine/storage/preferences.h"

namespace belay::inline framework {

const std::string& VanuIdHelper::GetID() {
  static const std::string cachedID = [] {
    constexpr std::string_view kKey = "VanuUserId";
    if (Preferences::GetString(kKey).empty()) Preferences::SetString(kKey, NewGuid());
    return Preferences::GetString(kKey);
  }();
  return cachedID;
}

}  // namespace belay::inline framework
