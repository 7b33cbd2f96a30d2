/*
 * Decides when the egg and calendar buttons are shown, when they look ready and when their dialogs
 * open unasked. ShowCalendarAndEgg is the main pass: it repairs the profile's egg, opens ready
 * rewards if their flags allow it, and then refreshes both buttons. An egg is pending by three
 * profile fields together, and ready once its timer has run out too. ShowKinderButtonDelayed
 * serves an egg that is still flying to the bar.
 */
#include "shell/top_bar/reward_buttons.h"

#include "engine/localization.h"
#include "engine/stage.h"
#include "model/game_variables.h"
#include "platform/log.h"
#include "progression/calendar/calendar_controller.h"
#include "progression/quests/story_controller.h"
#include "progression/timer_button.h"
#include "shell/audio_controller.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/game_controller.h"
#include "shell/top_bar/life_requests.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

// The time the egg takes from its cell to the bar.
constexpr float kEggFlightSeconds = 0.33f;

bool IsEggPending(const Profile& profile) {
  return profile.kinder == 0 && profile.kinderType != SurpriseEggType::None &&
         !profile.kinderReward.empty();
}

// An egg with nothing in it could never be opened, and would keep new ones from dropping.
void RepairEgg(Profile& profile) {
  const bool typed = profile.kinderType != SurpriseEggType::None;
  // With a type set, kinder at 0 is suspect; without one, kinder at 1 is. Either is reset only if
  // the reward is empty: an Egg2 with kinder 0 and no reward becomes None, while the same egg with
  // a reward is left alone.
  const bool broken = typed ? profile.kinder == 0 : profile.kinder == 1;
  if (!broken || !profile.kinderReward.empty()) return;
  LogInfo("inconsistency");
  profile.kinderType = SurpriseEggType::None;
  profile.kinder = 0;
}

bool IsPastTitle() {
  return GameVariables::instance->dataLoaded && !Stage::instance->IsLoaded(SceneName::Welcome);
}

bool HasBotArrived() { return GameController::IsMessageDisplayed(MessageFlag::BotArrived); }

}  // namespace

TimedToken::TimedToken(Object& row, std::string_view name, const Sprite* picture, ui::Action action)
    : Token(row, name, picture, std::move(action)),
      waiting_(ui::Icon(object, "Waiting", "hourglass", {27, -22}, 48).object()),
      wriggle_(icon.object().Add<Animator>()) {
  // Three times, and then its colour says enough: a screen at rest is not drawn again.
  std::vector<Keyframe> keys;
  // A wriggle takes half a second and starts on the whole second, so the clip rests between them
  // and ends at 2.5 seconds.
  for (const float start : {0.0f, 1.0f, 2.0f}) {
    keys.insert(keys.end(), {{start, 0},
                             {start + 0.1f, 12},
                             {start + 0.25f, -12},
                             {start + 0.4f, 7},
                             {start + 0.5f, 0}});
  }
  wriggle_.Add(Clip("Wriggle").Key("", Property::Rotation, std::move(keys)));
}

void TimedToken::SetReady(bool ready) {
  waiting_.SetActive(!ready);
  // Restart plays from the beginning, so a refresh of a token that is already ready makes it
  // wriggle again.
  ready ? wriggle_.Restart("Wriggle") : wriggle_.Stop();
  icon.object().alpha = ready ? 1 : 0.6f;
  ui::Recolor(face, ready ? ui::kPrimary : ui::kSheet);
}

RewardButtons::RewardButtons(Object& row)
    : kinderButton_(row, "KinderButton", nullptr,
                    bar::Does(&OptionsController::ShowKinderDialogWithAClick)),
      statusCalendar_(row, "StatusCalendar", bar::IconSprite("calendar"),
                      bar::Does(&OptionsController::ShowCalendar)) {
  kinderButton_.icon.object().Sized(78, 78).At(0, 7);
}

bool RewardButtons::IsKinderReady() {
  // Without a pending egg neither the panels nor the timer are touched.
  if (!IsEggPending(*GameVariables::instance)) return false;
  PanelsController::instance->InitKinderButtons();
  return TimerButton::TimeExpired(TimerButtonIDs::Kinder1);
}

void RewardButtons::ShowKinderDialog() {
  if (!IsPastTitle()) return;
  PanelsController::instance->ShowActiveKinderButton();
  PanelsController::instance->ShowDialog(DialogType::SurpriseEgg);
}

void RewardButtons::ShowKinderButton() {
  const Profile& profile = *GameVariables::instance;
  const int type = profile.kinderType;
  const bool shown =
      IsEggPending(profile) && type >= SurpriseEggType::Egg1 && type <= SurpriseEggType::Egg3;
  kinderButton_.object.SetActive(shown);
  // A hidden button keeps its old picture and look; both are set again when it is next shown.
  if (!shown) return;
  kinderButton_.icon.sprite = ui::BombSprite(BombTypeCode::SurpriseEgg, 1, type);
  kinderButton_.SetReady(IsKinderReady());
}

// Unlike ShowKinderButton, this lights the egg without asking the timer, and it does not make a
// hidden button visible.
void RewardButtons::SetActiveIcon() {
  const int type = GameVariables::instance->kinderType;
  if (type < SurpriseEggType::Egg1 || type > SurpriseEggType::Egg3) return;
  kinderButton_.icon.sprite = ui::BombSprite(BombTypeCode::SurpriseEgg, 1, type);
  kinderButton_.SetReady(true);
}

Routine RewardButtons::ShowKinderButtonDelayed() {
  AudioController::EggLands();
  co_await Seconds{kEggFlightSeconds};
  GameController::ShowMessage(Localize("_03_EggActivated"), ToastMode::EggCurrent);
  StoryController::instance->UpdateQuest(QuestId::DailySurpriseEgg);
  // The profile is read here, after the wait, so the button shows the egg as it stands at landing.
  ShowKinderButton();
}

void RewardButtons::ShowCalendar() {
  if (!HasBotArrived()) return;
  AudioController::ButtonTap();
  CalendarController::instance->ShowCalendar();
}

void RewardButtons::UpdateCalendarButton() {
  statusCalendar_.object.SetActive(HasBotArrived());
  statusCalendar_.SetReady(CalendarController::instance->IsRewardReady());
}

void RewardButtons::ShowCalendarAndEgg() {
  if (!IsPastTitle()) return;
  Profile& profile = *GameVariables::instance;
  RepairEgg(profile);
  if (HasBotArrived()) {
    // The calendarOnScreen test keeps a new layout of the bar from opening the calendar again
    // while it is up.
    if (CalendarController::instance->IsRewardReady() && !profile.calendarDontAutoOpen &&
        !PanelsController::instance->calendarOnScreen) {
      CalendarController::instance->ShowCalendar();
    }
    // A board that cannot be played opens the profile instead.
    if (IsKinderReady() && !profile.kinderDontAutoOpen &&
        (!Stage::instance->IsLoaded(SceneName::Board) || LifeRequests::CanPlay())) {
      ShowKinderDialog();
    }
  }
  // Both buttons are refreshed last, and also before the bot has arrived, so they reflect the
  // repaired egg.
  UpdateCalendarButton();
  ShowKinderButton();
}

}  // namespace qv
