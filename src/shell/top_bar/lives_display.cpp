#include "shell/top_bar/lives_display.h"

#include "model/game_variables.h"
#include "model/user_controller.h"
#include "progression/lives_manager.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

// The texts start at the heart, and share the room up to the centre plate.
constexpr float kTextLeft = -15;

void Fit(Text& text, float size, float left, float rise = -1) {
  text.style.size = size;
  text.object().At(left, rise);
}

Text& AddCount(Object& energy, std::string_view name) {
  // With no width of its own, it is as long as its text.
  Text& text = bar::Number(energy, name, {}, 42);
  text.object().Pivoted(Anchor::Left);
  return text;
}

}  // namespace

LivesDisplay::LivesDisplay(Object& bar)
    : energy_(ui::Hotspot(bar, "Energy", {0, bar::kLine, 186, 110},
                          bar::Does(&OptionsController::OnProfileClick))
                  .object()),
      noLivesHighlight_(ui::Highlight(energy_, "Highlight", {-4, 0, 188, 96})),
      bump_(ui::Picture(energy_, "Icon", "board/bombs/life", {-57, 2, 84, 84}, ColorCode::Life)
                .object()),
      currentLivesText_(AddCount(energy_, "CurrentLivesText")),
      currentLivesMaxText_(AddCount(energy_, "CurrentLivesMaxText")) {}

void LivesDisplay::Place(bool besideRestart) { energy_.position.x = besideRestart ? -193 : -246; }

void LivesDisplay::UpdateProfileValues() {
  Profile& profile = *GameVariables::instance;
  const LivesManager& lives = *LivesManager::instance;
  const bool counted =
      profile.IsMessageDisplayed(MessageFlag::BotArrived) && !lives.isUnlimitedLives();
  currentLivesText_.object().SetActive(counted);
  noLivesHighlight_.SetActive(counted && profile.currentLives == 0);
  if (!counted) {
    currentLivesMaxText_.text = "∞";
    return Fit(currentLivesMaxText_, 76, kTextLeft + 2, 8);
  }

  const int most = lives.getMaxNumberOfLives();
  if (profile.currentLives > most) {
    profile.currentLives = most;
    profile.regenerationTimestamp = "0";
    UserController::SaveInQueue();
  }
  const std::string count = lives.getCurrentLivesMsg();
  if (std::exchange(currentLivesText_.text, count) != count) bump_.Play();
  currentLivesMaxText_.text = "/" + std::to_string(most);
  ui::Recolor(currentLivesText_, profile.currentLives == 0 ? ColorCode::Red : ColorCode::Text);

  const bool twoDigits = most >= 10;
  Fit(currentLivesText_, twoDigits ? 40 : 44, kTextLeft);
  Fit(currentLivesMaxText_, twoDigits ? 32 : 44, kTextLeft + currentLivesText_.Layout().extent().x);
}

}  // namespace qv
