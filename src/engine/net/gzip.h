#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace belay::inline engine {

std::string Gzip(std::string_view bytes);

// Nothing when the bytes are damaged, cut short, or would unpack to more than the limit, which every caller sets: a few
// bytes may inflate to gigabytes.
std::optional<std::string> Gunzip(std::string_view bytes, size_t maximumBytes);

}  // namespace belay::inline engine
