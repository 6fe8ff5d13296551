/*
 * Turns names into underscore case and parameter dictionaries into JSON or joined text.
 */
#include "framework/services/extensions.h"

#include "engine/core/record.h"
#include "engine/core/strings.h"

namespace belay::inline framework {

std::string ToUnderscoreCase(std::string_view text) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  std::string result;
  for (size_t i = 0; i < text.size(); ++i) {
    // Every capital starts a word but a run of digits starts just one, so "SDKKey2" gives
    // "s_d_k_key_2" and "A_B" gives "a__b".
    const bool startsWord =
        i > 0 && ((text[i] >= 'A' && text[i] <= 'Z') || (isDigit(text[i]) && !isDigit(text[i - 1])));
    if (startsWord) result += '_';
    result += text[i];
  }
  return ToLower(result);
}

std::string DictionaryToJson(const Parameters& dictionary, bool prettyPrint) { return ToJson(dictionary, prettyPrint); }

std::string DictionaryToString(const Parameters& dictionary, std::string_view separator,
                               std::string_view keyValueSeparator) {
  // Nothing is escaped, so a separator inside a value can't be told from a real one.
  std::vector<std::string> entries;
  for (const auto& [key, value] : dictionary) {
    entries.push_back(fmt::format("{}{}{}", key, keyValueSeparator, value.ToText()));
  }
  return Join(entries, separator);
}

}  // namespace belay::inline framework
