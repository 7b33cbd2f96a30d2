/*
 * Loads the texts of a language from the bundle and looks them up by key. English is loaded at
 * construction and kept, and another language is laid over it by ChangeLanguage. Find tries the
 * translation and then English, and Localize turns a miss into a logged error and the key itself.
 */
#include "engine/localization.h"

#include "platform/document.h"
#include "platform/log.h"

namespace qv {
namespace {

constexpr std::string_view kEnglish = "en";

std::string TextFile(std::string_view code) { return fmt::format("text/{}.json", code); }

}  // namespace

// Load reads bundle_, so that member has to stay declared ahead of english_.
Localization::Localization(const Bundle& bundle)
    : bundle_(bundle), language_(kEnglish), english_(Load(kEnglish)) {}

bool Localization::Supports(std::string_view code) const { return bundle_.Has(TextFile(code)); }

void Localization::ChangeLanguage(std::string_view code) {
  if (!Supports(code)) code = kEnglish;
  if (code != language_) {
    // English leaves the translation empty, so that Find goes on to english_. Loading comes before
    // language_ is set, so if it throws, the old language and its texts stay in place.
    translated_ = code == kEnglish ? Texts{} : Load(code);
    language_ = code;
  }
  LanguageChanged.Raise();
}

const std::string* Localization::Find(std::string_view key) const {
  for (const Texts* texts : {&translated_, &english_}) {
    if (const auto entry = texts->find(key); entry != texts->end()) return &entry->second;
  }
  return nullptr;
}

Localization::Texts Localization::Load(std::string_view code) const {
  return bundle_.Decode(TextFile(code), [](const std::string& text) {
    Texts texts;
    const Document::Json document = Document::Parse(text);
    for (const auto& [key, value] : document.items()) {
      texts.emplace(key, Document::As<std::string>(value));
    }
    return texts;
  });
}

std::string Localize(std::string_view key) {
  if (const std::string* text = Localization::instance->Find(key)) return *text;
  LogError("Missing text: {}", key);
  return std::string(key);
}

std::string Replace(std::string text, std::string_view placeholder, std::string_view value) {
  // The search resumes after the inserted value. Replacing "{0}" by "a{0}" in "{0}{0}" gives
  // "a{0}a{0}" and stops, where searching from the start again would go on forever.
  for (std::size_t at = text.find(placeholder); at != text.npos;
       at = text.find(placeholder, at + value.size())) {
    text.replace(at, placeholder.size(), value);
  }
  return text;
}

}  // namespace qv
