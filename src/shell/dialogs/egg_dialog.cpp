/*
 * Shows the egg either as hatching, with a countdown and a Later button, or as ready, with a list
 * of its contents and a Collect button. ToggleKinderItems switches between the two sets, and a
 * TimerButtonScript on the nest is handed the parts it works with. The contents are kept as a
 * string in the profile; EggRewards turns it into a Reward, which ListRewards displays and
 * GiveKinderReward pays out. Both go through the same parser, so what is listed is what is paid.
 */
#include "shell/dialogs/egg_dialog.h"

#include <fmt/core.h>

#include "engine/localization.h"
#include "engine/ui/layout_group.h"
#include "model/game_variables.h"
#include "model/user_controller.h"
#include "progression/calendar/calendar_controller.h"
#include "progression/timer_button_script.h"
#include "shell/audio_controller.h"
#include "shell/dialogs/dialog_outcomes.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/dialogs/egg_rewards.h"
#include "shell/small_components.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

using DialogParts::AddAnswer;

constexpr float kNestY = 290;
constexpr ui::Box kCardBox{0, -152, 740, 430};

struct Row {
  const char* name;
  const char* sprite;
  const char* nameKey;
  // Points at the field of Reward that this row counts, so one loop can serve all kinds of reward.
  int Reward::*count;
};
constexpr Row kRows[] = {
    {"RewardHintBombs", "board/bombs/hint", "__Sys.HintBomb", &Reward::hintBombs},
    {"RewardTimeBombs", "board/bombs/time", "__Sys.TimeBomb", &Reward::timeBombs},
    {"RewardUndoBombs", "board/bombs/undo", "__Sys.UndoBomb", &Reward::undoBombs},
    {"RewardWinBombs", "board/bombs/win", "__Sys.WinBomb", &Reward::winBombs},
    {"RewardGlimos", "board/bombs/glimo", "Sys.Glimos", &Reward::glimos},
    {"RewardExtractor", "ui/icons/extractorOn", "__Sys.BombExtractor", &Reward::extractorDays}};

Object& AddGlow(Object& sheet) {
  Object& glow =
      ui::Picture(sheet, "Glow", "ui/kit/rays", {0, kNestY, 560, 560}, ColorCode::Yellow).object();
  glow.Add<Rotator>(14.0f);
  return glow;
}

Image& AddEgg(Object& nest, std::string_view name) {
  Image& egg = ui::Picture(nest, name, "", {0, -86, 352, 352});
  // The egg turns about a point a fifth of its height from the bottom, so the rocking moves its
  // top more than its base.
  egg.object().Pivoted({0.5f, 0.2f});
  return egg;
}

TimerButtonScript& AddTimer(Object& nest, Object& hatching, Object& glow) {
  Image& waiting = AddEgg(nest, "WaitingEgg");
  Image& ready = AddEgg(nest, "ReadyEgg");
  // The swings die away from 7 to 3 degrees by 0.7 seconds, and the egg then stays still until
  // 1.4, which leaves a pause before each repeat.
  const std::vector<Keyframe> rock{{0, 0},      {0.1f, 7}, {0.25f, -7}, {0.4f, 5},
                                   {0.55f, -3}, {0.7f, 0}, {1.4f, 0}};
  ui::Loop(ready.object(), Clip("Rock").Key("", Property::Rotation, rock));
  ui::Picture(nest, "Twigs", "ui/dialogs/nest", {0, -125, 380, 150});

  ui::Label(hatching, "Subtitle", "Dialog.EggOpensIn", {0, 155, 640, 70}, 44);
  ui::Label(hatching, "Note", "Dialog.EggNote", {0, -115, 640, 150}, 36);
  Text& countdown = ui::Value(hatching, "Countdown", {0, 45, 640, 150}, 120);
  countdown.style.minSize = 50;  // a clock set back makes it days
  return nest.Add<TimerButtonScript>(
      TimerButtonIDs::Kinder1, TimerButtonScript::Parts{countdown, waiting, ready, hatching, glow});
}

}  // namespace

// Zero rows, or more than four, get the full 315; two rows get 170.
float EggDialog::RewardsHeight(int rows) {
  constexpr float kHeights[] = {130, 170, 220, 280};
  return rows >= 1 && rows <= std::ssize(kHeights) ? kHeights[rows - 1] : 315;
}

// Members are initialised in the order in which the class declares them, not in the order written
// here. The timer takes the nest, the countdown card and the glow, so pulse_, hatching_ and glow_
// must stay declared before kinderButton1_.
EggDialog::EggDialog(Object& sheet)
    : glow_(AddGlow(sheet)),
      pulse_(DialogParts::AddPulse(sheet.AddChild("Nest").At(0, kNestY),
                                   DialogParts::PulseTrigger::OnKinder,
                                   DialogParts::PulseTrigger::OffKinder)),
      hatching_(DialogParts::AddCard(sheet, "Hatching", kCardBox)),
      kinderButton1_(AddTimer(pulse_.object(), hatching_, glow_)),
      rewards_(DialogParts::AddCard(sheet, "Rewards", kCardBox)),
      collectButton_(AddAnswer(
                         sheet, "CollectButton", "Dialog.Collect", 0,
                         [this] { GiveKinderReward(); }, ui::kPrimary, 480)
                         .object()),
      laterButton_(AddAnswer(sheet, "LaterButton", "Dialog.Later", 0, DialogOutcomes::OnCancelClick)
                       .object()) {
  // Linked here because the collect button is created after the timer.
  kinderButton1_.buttonScript = collectButton_.Get<Button>();
  rewards_.Add<LayoutGroup>(Axis::Vertical);
  for (const Row& row : kRows) {
    // The height of 0 is a placeholder: ListRewards sets it once it knows how many rows are shown.
    Object& line = ui::Group(rewards_, row.name, {0, 0, 640, 0});
    ui::Picture(line, "Icon", row.sprite, {-250, 0, 110, 0}).object().Stretched(265, 0);
    DialogParts::LeftAligned(ui::Value(line, "Text", {75, 0, 490, 64}, 46));
    rows_.push_back(&line);
  }
  DialogParts::AddClose(sheet, "CloseButton", DialogParts::CloseCorner(sheet.size));
}

// Starts from the ready state, which also lists the contents, and then lets the timer correct it.
// InitButton has to come last, or the two steps before it would undo what it sets.
void EggDialog::OnEnable() {
  HideKinderButtons();
  // The timer only turns the list on or off while its countdown is on show.
  hatching_.SetActive(true);
  InitKinderButtons();
}

void EggDialog::HideKinderButtons() {
  hatching_.SetActive(false);
  ToggleKinderItems(false);
}

void EggDialog::InitKinderButtons() {
  // Does nothing while the dialog is not running; OnEnable makes the call again when it next comes
  // in.
  if (isRunning()) kinderButton1_.InitButton();
}

// Later and Collect share the same place on the sheet, so exactly one of them may be active. The
// list is written afresh each time it is shown, since the stored reward may have changed.
void EggDialog::ToggleKinderItems(bool value) {
  laterButton_.SetActive(value);
  collectButton_.SetActive(!value);
  rewards_.SetActive(!value);
  if (!value) ListRewards();
}

void EggDialog::ListRewards() {
  const Reward reward = EggRewards::ParseResultRewards(GameVariables::instance->kinderReward);
  // Counts the rows first, because the height of the card and of each row depends on the total.
  const auto shown = std::ranges::count_if(kRows, [&](auto& row) { return reward.*row.count > 0; });
  rewards_.size.y = RewardsHeight(static_cast<int>(shown));
  for (int i = 0; i < std::ssize(kRows); ++i) {
    const int count = reward.*kRows[i].count;
    rows_[i]->SetActive(count > 0);
    // The rows share the card's height less 20, up to 100 each: two rows get (170 - 20) / 2 = 75,
    // six get about 49, and a single one is held to 100 instead of 110.
    rows_[i]->size.y = std::min(100.0f, (rewards_.size.y - 20) / shown);
    rows_[i]->GetInChildren<Text>()->text =
        fmt::format("{} (x{})", Localize(kRows[i].nameKey), count);
  }
}

// Pays only when the countdown value is 0 and there is still an egg. Clearing the type makes a
// second tap harmless to the balance: it finds no egg and just closes the dialog. The save is
// queued after the payout, so it holds both the missing egg and the reward.
void EggDialog::GiveKinderReward() {
  Profile& profile = *GameVariables::instance;
  if (profile.kinder == 0 && profile.kinderType != SurpriseEggType::None) {
    // The egg goes first, so that no save made during the payout still holds it.
    const Reward reward = EggRewards::ParseResultRewards(std::exchange(profile.kinderReward, ""));
    profile.kinderType = SurpriseEggType::None;
    CalendarController::instance->RewardAll(reward);
    AudioController::Collect();
    OptionsController::instance->HideKinderButton();
    UserController::SaveInQueue();
  }
  DialogOutcomes::OnCancelClick();
}

}  // namespace qv
