#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Nothing here depends on the locale.
namespace belay::inline engine {

std::string_view Trim(std::string_view text);
std::vector<std::string_view> Split(std::string_view text, char separator);
std::string Join(const std::vector<std::string>& items, std::string_view separator);
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);

// Malformed bytes decode as U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view text);

// The whole text must be the number.
std::optional<int> ParseInt(std::string_view text);
std::optional<int64_t> ParseInt64(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);
std::optional<double> ParseDouble(std::string_view text);

// The shortest text that reads back as the same number: 1.1, 2, -0.25.
std::string FormatNumber(float value);
std::string FormatNumber(double value);
// Exactly that many decimals, rounding the number as written half away from zero: 2.675f gives "2.68".
std::string FormatFixed(float value, int decimals);
std::string FormatFixed(double value, int decimals);
// As FormatFixed, without trailing zeros.
std::string FormatUpTo(float value, int decimals);
// 1234567 gives "1,234,567".
std::string FormatGrouped(int64_t value);

}  // namespace belay::inline engine
