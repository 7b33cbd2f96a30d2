/*
 * Reads UTF-8 one letter at a time. Counting, cutting and trimming all go through TakeFirst, so
 * they agree on where letters begin, in broken text too. Each call takes at least one byte, which
 * is what ends their loops.
 */
#include "engine/utf8.h"

#include <algorithm>
#include <bit>

namespace qv::Utf8 {

char32_t TakeFirst(std::string_view& text) {
  constexpr char32_t kReplacement = 0xFFFD;
  const auto lead = static_cast<unsigned char>(text.front());
  text.remove_prefix(1);
  // The leading ones give the length of the sequence: 0xE2 is 11100010, so three bytes. E2 82 AC
  // then builds up 0x2, 0x82 and 0x20AC.
  const int bytes = std::countl_one(lead);
  if (bytes == 0) return lead;
  // A single leading one marks a continuation byte, which cannot start a letter, and no sequence
  // is longer than four bytes.
  if (bytes == 1 || bytes > 4) return kReplacement;

  char32_t letter = lead & (0x7F >> bytes);
  for (int i = 1; i < bytes; ++i) {
    // The byte that does not fit stays in the text, as it may start the next letter.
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

bool IsSpace(char32_t letter) {
  switch (letter) {
    case 0x0020:  // space
    case 0x0085:  // next line
    case 0x00A0:  // no-break space
    case 0x1680:  // ogham space mark
    case 0x180E:  // Mongolian vowel separator
    case 0x200B:  // zero width space
    case 0x2028:  // line separator
    case 0x2029:  // paragraph separator
    case 0x202F:  // narrow no-break space
    case 0x205F:  // medium mathematical space
    case 0x3000:  // ideographic space
    case 0xFEFF:  // zero width no-break space
      return true;
    default:
      return (letter >= 0x09 && letter <= 0x0D) || (letter >= 0x2000 && letter <= 0x200A);
  }
}

std::string_view Trim(std::string_view text) {
  // These starting values leave begin past end, or equal to it, when there is nothing but spaces
  // or no text at all, which gives an empty result.
  std::size_t begin = text.size(), end = 0;
  for (std::string_view rest = text; !rest.empty();) {
    const std::size_t at = text.size() - rest.size();
    if (IsSpace(TakeFirst(rest))) continue;
    begin = std::min(begin, at);
    end = text.size() - rest.size();
  }
  return begin < end ? text.substr(begin, end - begin) : std::string_view();
}

}  // namespace qv::Utf8
