// Reading a number out of stored text, where anything but the number itself is a fault.
#pragma once

#include <charconv>
#include <optional>
#include <string_view>

namespace qv {

template <class Integer>
std::optional<Integer> ParseInteger(std::string_view text) {
  Integer value{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, value);
  if (error != std::errc() || stop != end) return std::nullopt;
  return value;
}

}  // namespace qv
