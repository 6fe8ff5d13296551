/*
 * Cuts, converts and formats text byte by byte, with letter case known only for ASCII. Trim and
 * Split return views into the caller's text, which must outlive them. Numbers are read through
 * Parse and written through Shortest, whose digits Fixed then rounds as text.
 */
#include "engine/core/strings.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace belay::inline engine {
namespace {

constexpr char32_t kReplacementCharacter = 0xFFFD;

std::string ShiftLetters(std::string_view text, char from, char to) {
  std::string result(text);
  for (char& c : result) {
    if (c >= from && c < from + 26) c = static_cast<char>(c - from + to);
  }
  return result;
}

template <class T>
std::optional<T> Parse(std::string_view text) {
  T value{};
  const char* end = text.data() + text.size();
  const auto result = std::from_chars(text.data(), end, value);
  // Trailing text fails the second test: "12a" stops at the a. Empty text, a leading blank or
  // plus, or a number out of range fails the first.
  return result.ec == std::errc() && result.ptr == end ? std::optional(value) : std::nullopt;
}

template <class T>
std::string Shortest(T value) {
  // Fixed notation gets long for a double: 1e308 has 309 digits, and the tiniest values need over
  // 320 decimals.
  char buffer[400];
  return {buffer, std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr};
}

// Rounds on the decimal digits, where a half is exact.
template <class T>
std::string Fixed(T value, int decimals) {
  if (!std::isfinite(value)) return Shortest(value);
  std::string digits = Shortest(std::abs(value));
  // A whole number has no point; its length then stands in, and the erase below removes nothing.
  const size_t wholeDigits = std::min(digits.find('.'), digits.size());
  digits.erase(wholeDigits, 1);
  // One digit beyond those kept decides the rounding. 9.96 to one decimal is "996" here: the 6
  // carries through both nines, and the inserted 1 makes "100", which ends as "10.0".
  digits.resize(wholeDigits + decimals + 1, '0');

  bool carry = digits.back() >= '5';
  digits.pop_back();
  for (auto digit = digits.rbegin(); carry && digit != digits.rend(); ++digit) {
    carry = *digit == '9';
    *digit = carry ? '0' : static_cast<char>(*digit + 1);
  }
  if (carry) digits.insert(0, 1, '1');

  // Keeps -0.001 to two decimals from reading "-0.00".
  const bool isZero = digits.find_first_not_of('0') == std::string::npos;
  if (decimals > 0) digits.insert(digits.size() - decimals, 1, '.');
  return value < 0 && !isZero ? '-' + digits : digits;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kBlanks = " \t\r\n";
  const size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> items;
  for (size_t end; (end = text.find(separator)) != std::string_view::npos; text.remove_prefix(end + 1)) {
    items.push_back(text.substr(0, end));
  }
  // What follows the last separator counts even when empty: "a," gives "a" and "", and an empty
  // text gives one empty item.
  items.push_back(text);
  return items;
}

std::string Join(const std::vector<std::string>& items, std::string_view separator) {
  std::string result;
  for (const std::string& item : items) {
    // Compares addresses, not contents, so a later item equal to the first still gets its
    // separator.
    if (&item != &items.front()) result += separator;
    result += item;
  }
  return result;
}

std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
  // An empty pattern would match at every position, and the loop would never end.
  if (from.empty()) return text;
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size()) {
    text.replace(at, from.size(), to);
  }
  return text;
}

std::string ToLower(std::string_view text) { return ShiftLetters(text, 'A', 'a'); }

std::string ToUpper(std::string_view text) { return ShiftLetters(text, 'a', 'A'); }

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return ToLower(a) == ToLower(b); }

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string result;
  for (size_t i = 0; i < text.size();) {
    const auto lead = static_cast<unsigned char>(text[i++]);
    if (lead < 0x80) {
      result += lead;
      continue;
    }
    const bool isLead = lead >= 0xC2 && lead <= 0xF4;
    int missing = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : 1;
    // The mask keeps the lead's own bits of the code. In E2 82 AC two bytes are missing, so E2
    // leaves 2, and the loop makes that 0x82 and then 0x20AC.
    char32_t code = lead & (0x3F >> missing);
    // A byte that does not continue the sequence is left for the next round: C3 41 gives the
    // replacement character and then A.
    for (; isLead && missing > 0 && i < text.size() && (text[i] & 0xC0) == 0x80; --missing) {
      code = code << 6 | (text[i++] & 0x3F);
    }
    result += missing == 0 && code <= 0x10FFFF ? code : kReplacementCharacter;
  }
  return result;
}

std::string EncodeUtf8(std::u32string_view text) {
  std::string result;
  for (char32_t code : text) {
    const int trailing = code < 0x80 ? 0 : code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
    constexpr unsigned kLeads[] = {0x00, 0xC0, 0xE0, 0xF0};
    result += static_cast<char>(kLeads[trailing] | code >> 6 * trailing);
    for (int i = trailing - 1; i >= 0; --i) result += static_cast<char>(0x80 | (code >> 6 * i & 0x3F));
  }
  return result;
}

std::optional<int> ParseInt(std::string_view text) { return Parse<int>(text); }
std::optional<int64_t> ParseInt64(std::string_view text) { return Parse<int64_t>(text); }
std::optional<float> ParseFloat(std::string_view text) { return Parse<float>(text); }
std::optional<double> ParseDouble(std::string_view text) { return Parse<double>(text); }

std::string FormatNumber(float value) { return Shortest(value); }
std::string FormatNumber(double value) { return Shortest(value); }
std::string FormatFixed(float value, int decimals) { return Fixed(value, decimals); }
std::string FormatFixed(double value, int decimals) { return Fixed(value, decimals); }

std::string FormatUpTo(float value, int decimals) {
  std::string text = Fixed(value, decimals);
  // Without a point the zeros belong to the whole number: 100 must not shrink to 1.
  if (text.find('.') == std::string::npos) return text;
  text.erase(text.find_last_not_of('0') + 1);
  if (text.back() == '.') text.pop_back();
  return text;
}

std::string FormatGrouped(int64_t value) {
  std::string text = std::to_string(value);
  const int firstDigit = value < 0 ? 1 : 0;
  // Stopping at the first digit keeps a comma from following the sign: -123456 gives "-123,456".
  for (int at = static_cast<int>(text.size()) - 3; at > firstDigit; at -= 3) text.insert(at, 1, ',');
  return text;
}

}  // namespace belay::inline engine
