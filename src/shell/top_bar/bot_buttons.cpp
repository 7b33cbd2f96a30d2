#include "shell/top_bar/bot_buttons.h"

#include "engine/localization.h"
#include "engine/stage.h"
#include "model/game_variables.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/game_controller.h"
#include "shell/top_bar/navigation.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

constexpr char kPulse[] = "Pulse";

}  // namespace

std::string FillExtractorMessage(std::string text, const Abilities& abilities) {
  constexpr int kDropPercent = 20, kExtraLives = 2, kRegenerationPercent = 15;
  const auto boosts = [&](int slot) { return abilities[slot] == StyleItemAbility::Extractor; };
  const int drops = kDropPercent * (1 + boosts(ShopCategory::Beard));
  const int lives = kExtraLives * (1 + boosts(ShopCategory::Hat) + boosts(ShopCategory::Weapon));
  const int regeneration = kRegenerationPercent * (1 + boosts(ShopCategory::Glasses));
  text = Replace(std::move(text), "{0}", std::to_string(drops));
  text = Replace(std::move(text), "{1}", std::to_string(lives));
  return Replace(std::move(text), "{2}", std::to_string(regeneration));
}

BotButtons::BotButtons(Object& row)
    : storiesButton_(row, "StoriesButton", bar::IconSprite("stories"),
                     bar::Does(&OptionsController::OnShowStoriesDialog)),
      longStoryArrow_(bar::Arrow(storiesButton_, "LongStoryArrow", ui::ArrowTurn::Stories)),
      questsBadge_(
          ui::Badge(storiesButton_.object, "QuestsButtonNotification", {31, 30}).Scaled(0.8f)),
      pulse_(storiesButton_.object.Add<Animator>()),
      statusExtractor_(row, "StatusExtractor", nullptr,
                       [] { OptionsController::instance->ShowMessage(StatusTap::Extractor); }),
      extractorArrow_(bar::Arrow(statusExtractor_, "ExtractorArrow", ui::ArrowTurn::Extractor)) {
  pulse_.Add(
      Clip(kPulse).Key("", Property::Scale, {{0, 1}, {0.05f, 1.17f}, {0.1f, 1}}, Ease::Linear));
}

void BotButtons::Hide() {
  storiesButton_.object.SetActive(false);
  statusExtractor_.object.SetActive(false);
}

void BotButtons::Show() {
  const Profile& profile = *GameVariables::instance;
  storiesButton_.object.SetActive(Stage::instance->IsLoaded(SceneName::Board));
  longStoryArrow_.SetActive(!profile.IsMessageDisplayed(MessageFlag::StoriesButtonUsed));
  statusExtractor_.object.SetActive(true);
  extractorArrow_.SetActive(!profile.IsMessageDisplayed(MessageFlag::ExtractorButtonUsed));
  statusExtractor_.icon.sprite = profile.IsExtractorActive()
                                     ? OptionsController::statusExtractorOn()
                                     : OptionsController::statusExtractorOff();
}

void BotButtons::OpenExtractor() {
  if (Navigation::IsRefused()) return;
  Navigation::NoteFirstUse(MessageFlag::ExtractorButtonUsed);
  extractorArrow_.SetActive(false);
  PanelsController::instance->ShowDialog(DialogType::Extractor);
}

void BotButtons::OpenStories() {
  if (Navigation::IsRefused()) return;
  GameController::SetMessageDisplayed(MessageFlag::StoriesButtonUsed);
  longStoryArrow_.SetActive(false);
  PanelsController::instance->ShowDialog(DialogType::Stories);
}

bool BotButtons::playQuestAnimation() const { return pulse_.IsPlaying(kPulse); }

void BotButtons::PulseStories() {
  if (pulse_.isRunning() && !pulse_.IsPlaying(kPulse)) pulse_.Restart(kPulse);
}

}  // namespace qv
