#include "shell/font_applyer.h"

#include "engine/localization.h"
#include "engine/ui/text.h"

namespace qv {

void FontApplyer::SetKey(std::string_view key) {
  textKey = key;
  UpdateFont();
}

void FontApplyer::UpdateFont() {
  if (!textKey.empty()) object().Get<Text>()->text = Localize(textKey);
}

void FontApplyer::OnEnable() {
  Listen(Localization::LanguageChanged, [this] { UpdateFont(); });
  UpdateFont();
}

}  // namespace qv
