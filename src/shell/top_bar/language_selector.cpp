#include "shell/top_bar/language_selector.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>

#include "engine/localization.h"
#include "engine/ui/dropdown.h"
#include "model/checked_prefs.h"
#include "shell/audio_controller.h"
#include "shell/top_bar/bar_widgets.h"

namespace qv {
namespace {

struct Language {
  std::string_view code;
  const char* option;
  // Each in its own tongue, for a player who cannot read the current one.
  const char* name;
};
constexpr Language kLanguages[] = {{"en", "EN", "English"},   {"de", "DE", "Deutsch"},
                                   {"es", "ES", "Español"},   {"fr", "FR", "Français"},
                                   {"pt", "PT", "Português"}, {"ro", "RO", "Română"},
                                   {"ru", "RU", "Русский"}};
constexpr float kEntryPitch = 112;

// Keeps the caption, and the lit entry, on the current language.
class LanguageSelector : public Component {
 public:
  LanguageSelector(Dropdown& dropdown, Object& list) : dropdown_(dropdown), list_(list) {}

 private:
  void OnEnable() override {
    Listen(Localization::LanguageChanged, [this] { Refresh(); });
    Refresh();
  }

  void Refresh() {
    for (int index = 0; index < list_.childCount(); ++index) {
      const bool current = kLanguages[index].code == Localization::instance->language();
      if (current) dropdown_.SetValue(index);
      ui::Recolor(*list_.child(index).GetInChildren<Image>(),
                  current ? ui::kPrimary : Tint(ColorCode::Theme));
    }
  }

  Dropdown& dropdown_;
  Object& list_;
};

Object& AddList(Object& selector) {
  const float height = kEntryPitch * std::size(kLanguages) + 68;
  Object& list =
      ui::Picture(selector, "LanguageList", "ui/kit/panel", {-530, 818, 428, height}, ui::kSheet)
          .object();
  list.Pivoted(Anchor::TopLeft).Tagged(ui::kButtonTag).Add<HitArea>();
  auto& animator = list.Add<Animator>();
  animator.Add(Clip("Open").Key("", Property::Scale, {{0, 0.4f}, {0.2f, 1}}, Ease::Overshoot));
  animator.defaultState = "Open";
  return list;
}

}  // namespace

Object& AddLanguageSelector(Object& bar) {
  Object& selector = ui::Group(bar, "LanguageSelector").Hidden();
  Button& opener =
      ui::Key(selector, "LanguageButton", {-400, bar::kLine, 248, 116}, AudioController::ButtonTap);
  ui::Icon(opener.object(), "Icon", "language", {-68, 6}, 74);
  Text& caption = ui::Value(opener.object(), "Text", {12, 5, 80, 60}, 44);
  ui::Icon(opener.object(), "Chevron", "chevronDown", {80, 4}, 46);

  // A line under the selector that nothing shows; SetLanguage still writes it.
  ui::Value(selector, "AuthWarning", {-400, 650, 440, 60}, 30).object().Hidden();

  Object& list = AddList(selector);
  auto& dropdown = selector.Add<Dropdown>(opener, caption, list);
  float y = kEntryPitch * (std::size(kLanguages) - 1) / 2 + 5;
  for (const Language& language : kLanguages) {
    // The choice itself sounds the tap.
    Button& entry =
        ui::Key(list, fmt::format("Language{}", language.option), {0, y, 360, 102}, [] {});
    ui::Value(entry.object(), "Text", {0, 6, 320, 70}, 44).text = language.name;
    dropdown.AddOption(language.option, entry);
    y -= kEntryPitch;
  }
  dropdown.Picked.Bind([](int) { OptionsController::instance->OnLanguageSelect(); });
  selector.Add<LanguageSelector>(dropdown, list);
  return selector;
}

std::string SelectedLanguage(const Object& selector) {
  const Dropdown& dropdown = *selector.Get<Dropdown>();
  std::string code = dropdown.options().at(dropdown.value());
  std::ranges::transform(code, code.begin(),
                         [](unsigned char letter) { return std::tolower(letter); });
  return code;
}

bool ChooseLanguage(std::string_view code) {
  if (code == Localization::instance->language()) return false;
  Localization::instance->ChangeLanguage(code);
  CheckedPrefs::SetString(PrefKey::GameLanguage, code);
  return true;
}

}  // namespace qv
