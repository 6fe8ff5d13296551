#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace belay::inline engine {

std::string Gzip(std::string_view bytes);

// Nothing when the bytes are damaged, cut short, or would unpack to more than the limit.
std::optional<std::string> Gunzip(std::string_view bytes, size_t maximumBytes = 64 << 20);

}  // namespace belay::inline engine
