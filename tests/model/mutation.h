// Damages a JSON text in the ways that disks, old versions and curious players do.
#pragma once

#include <algorithm>
#include <string>

#include "platform/random.h"

namespace qv {

// Makes one to three edits with the static Random functions, so a caller that wants a repeatable
// run must seed a Random first. Range leaves out its upper bound, which keeps the position inside
// the text.
inline std::string Mutated(std::string text) {
  const char* const oddValues[] = {"-1",
                                   "0",
                                   "9",
                                   "15",
                                   "33",
                                   "2147483647",
                                   "-2147483648",
                                   "1e30",
                                   "-1e300",
                                   "0.5",
                                   "null",
                                   "true",
                                   "\"\"",
                                   "\"9\"",
                                   "\"-7\"",
                                   "\"a\\\"b\"",
                                   "\"9223372036854775807\"",
                                   "\"-9223372036854775808\"",
                                   "[]",
                                   "{}",
                                   "[[]]"};
  for (int edits = Random::Range(1, 4); edits > 0 && !text.empty(); --edits) {
    const auto at = static_cast<std::size_t>(Random::Range(0, static_cast<int>(text.size())));
    // When no colon follows, the min turns npos into the end of the text, and the new value is
    // appended. The loop's check for empty text keeps size() - 1 from wrapping.
    const std::size_t value = std::min(text.find(':', at), text.size() - 1) + 1;
    const std::size_t comma = std::min(text.find(',', at), text.size());
    switch (Random::Range(0, 8)) {
      case 0:
        text[at] = static_cast<char>(Random::Range(0, 256));
        break;
      case 1:
        text.erase(at, Random::Range(1, 40));
        break;
      case 2:
        // Removes a field together with the comma before it. Without a second comma the count is
        // huge, and erase stops at the end of the text.
        text.erase(comma, text.find(',', comma + 1) - comma);
        break;
      default:
        // Five draws in eight come here: "rows":2, may turn into "rows":-1, and stay readable
        // JSON.
        text.replace(value, text.find_first_of(",}", value) - value, Random::Pick(oddValues));
    }
  }
  return text;
}

}  // namespace qv
