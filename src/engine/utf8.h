// Texts are UTF-8 everywhere; these are for the few places that must count or cut letters.
#pragma once

#include <string>
#include <string_view>

namespace qv::Utf8 {

// Takes the first letter off a text that is not empty. A broken sequence reads as U+FFFD.
char32_t TakeFirst(std::string_view& text);
int Length(std::string_view text);
// The first `letters` letters.
std::string_view Prefix(std::string_view text, int letters);

// Any of Unicode's spaces, the no-break and zero-width ones too, and the line and tab controls.
bool IsSpace(char32_t letter);
// Without the spaces at either end.
std::string_view Trim(std::string_view text);

}  // namespace qv::Utf8
