// The game's texts by key, from text/<code>.json in the bundle. A key that the current language
// lacks falls back to English.
#pragma once

#include <map>
#include <string>
#include <string_view>

#include "engine/event.h"
#include "platform/bundle.h"
#include "platform/singleton.h"

namespace qv {

class Localization : public Singleton<Localization> {
 public:
  static inline Event<> LanguageChanged;

  explicit Localization(const Bundle& bundle);

  const std::string& language() const { return language_; }
  bool Supports(std::string_view code) const;
  // Raises LanguageChanged, even for the current language. An unsupported code means English.
  void ChangeLanguage(std::string_view code);

  // Null when no language has the key.
  const std::string* Find(std::string_view key) const;

 private:
  using Texts = std::map<std::string, std::string, std::less<>>;

  Texts Load(std::string_view code) const;

  const Bundle& bundle_;
  std::string language_;
  Texts english_;
  Texts translated_;
};

// The text for a key. An unknown key is logged as a missing asset and shown as it is.
std::string Localize(std::string_view key);

// Replaces every `placeholder` in one pass, so `value` is never itself read as a placeholder.
std::string Replace(std::string text, std::string_view placeholder, std::string_view value);

}  // namespace qv
