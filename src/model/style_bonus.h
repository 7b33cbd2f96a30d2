// The texts that describe the bonuses of the style items, and the countdown that one of them
// lengthens. The rules themselves are Profile's.
#pragma once

#include <string>
#include <string_view>

namespace qv {

struct Profile;

namespace Util {

// When the extractor runs out, or the localised "Sys.Inactive" once it has.
std::string ExtractorStatusText();

// The text key for item `set` of a ShopCategory; empty when there is no such item.
std::string_view StyleItemDescriptionKey(const Profile& profile, int set, int category);
std::string GetStyleItemDescription(int set, int category);

}  // namespace Util
}  // namespace qv
