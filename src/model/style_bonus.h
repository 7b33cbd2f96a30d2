// The bonuses of the style items that the current player wears, and the texts that describe them.
// The rules themselves are Profile's.
#pragma once

#include <string>
#include <string_view>

namespace qv {

struct Profile;

namespace Util {

bool IsExtractorActive();
// When the extractor runs out, or the localised "Sys.Inactive" once it has.
std::string ExtractorStatusText();
int getEggQualityBonus();

// The text key for item `set` of a ShopCategory; empty when there is no such item.
std::string_view StyleItemDescriptionKey(const Profile& profile, int set, int category);
std::string GetStyleItemDescription(int set, int category);

}  // namespace Util
}  // namespace qv
