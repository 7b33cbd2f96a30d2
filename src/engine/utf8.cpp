#include "engine/utf8.h"

#include <bit>

namespace qv::Utf8 {

char32_t TakeFirst(std::string_view& text) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  const int bytes = std::countl_one(lead);
  if (bytes == 0) return lead;
  if (bytes == 1 || bytes > 4) return kReplacement;

  char32_t letter = lead & (0x7F >> bytes);
  for (int i = 1; i < bytes; ++i) {
    if (text.empty() || (text.front() & 0xC0) != 0x80) return kReplacement;
    letter = letter << 6 | (text.front() & 0x3F);
    text.remove_prefix(1);
  }
  return letter;
}

int Length(std::string_view text) {
  int letters = 0;
  for (; !text.empty(); ++letters) TakeFirst(text);
  return letters;
}

std::string_view Prefix(std::string_view text, int letters) {
  std::string_view rest = text;
  for (; letters > 0 && !rest.empty(); --letters) TakeFirst(rest);
  return text.substr(0, text.size() - rest.size());
}

}  // namespace qv::Utf8
