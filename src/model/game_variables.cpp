/*
 * Resets the live profile and settles the language and theme, taking the first language from the
 * system's when there is a translation for it and English otherwise.
 */
#include "model/game_variables.h"

#include <algorithm>

#include "engine/assets.h"
#include "engine/localization.h"
#include "platform/log.h"
#include "platform/platform.h"

namespace qv {
namespace {

constexpr std::string_view kEnglish = "en";
constexpr std::string_view kTranslations[] = {"fr", "de", "pt", "ro", "ru", "es"};

std::string_view FirstLanguage() {
  const auto* found =
      std::ranges::find(kTranslations, Platform::instance->options().systemLanguage);
  const std::string_view code = found == std::end(kTranslations) ? kEnglish : *found;
  Log(LogLevel::Info, code);
  return Localization::instance->Supports(code) ? code : kEnglish;
}

}  // namespace

GameVariables::GameVariables()
    : integrityKeys_(Assets::instance->bundle().Decode(
          "settings.json", [](const std::string& text) { return IntegrityKeys(text); })) {}

void GameVariables::SetDefaultValues() {
  Profile fresh;
  // Carries the kept fields over into the fresh profile before it replaces this one; after the
  // move their old values would be gone.
  static_cast<KeptFields&>(fresh) = *this;
  static_cast<Profile&>(*this) = std::move(fresh);

  const CheckedPref<std::string> language(PrefKey::GameLanguage);
  const CheckedPref<int> darkMode(PrefKey::DarkMode);
  // Defaults are written only where nothing is stored, so a later reset keeps the player's
  // choices.
  if (!language.Exists()) language.Set(std::string(FirstLanguage()));
  if (!darkMode.Exists()) darkMode.Set(0);
  isDarkMode = darkMode.Get() != 0;
  Localization::instance->ChangeLanguage(language.Get());
}

}  // namespace qv
