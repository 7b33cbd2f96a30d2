/*
 * Links the calendar to the rest of the game: it opens and closes the popup together with the
 * panel state, the sounds and the ad button, and turns a collected day into a payout. A tap on a
 * ready day goes from the popup to CalendarManager, which moves the day on and then calls the
 * listener registered in Start; that listener picks the reward, pays it and shows a receipt. Bombs
 * and glimos go through RewardPayout, while extractor days extend an expiry date in the profile.
 */
#include "progression/calendar/calendar_controller.h"

#include <fmt/core.h>

#include "engine/localization.h"
#include "model/game_variables.h"
#include "model/user_controller.h"
#include "platform/log.h"
#include "progression/calendar/calendar_manager.h"
#include "progression/calendar/calendar_popup.h"
#include "progression/calendar/reward_payout.h"
#include "progression/lives_manager.h"
#include "progression/quests/story_controller.h"
#include "progression/rewards/unified_ad_controller.h"
#include "progression/shop/developer_controller.h"
#include "shell/active_board.h"
#include "shell/audio_controller.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/game_controller.h"
#include "shell/loader_controller.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

// Keeps the paying method and the toast mode of a day together, so that the receipt cannot name a
// different kind of reward from the one paid.
struct DayReward {
  std::string (CalendarController::*grant)(int amount, int storyMode);
  int toastMode;
};

// Days count from 1 here. Days without a case of their own, such as 1, 2 and 15, fall through to
// glimos. The extractor days 7 and 14 are also written into IsTall in day_button_script.cpp, so
// the two have to change together.
DayReward RewardOfDay(int dayNumber) {
  switch (dayNumber) {
    case 3:
      return {&CalendarController::RewardUndoBombs, ToastMode::UndoBomb};
    case 5:
    case 11:
      return {&CalendarController::RewardHintBombs, ToastMode::HintBomb};
    case 7:
    case 14:
      return {&CalendarController::RewardExtractor, ToastMode::Extractor};
    case 8:
      return {&CalendarController::RewardTimeBombs, ToastMode::TimeBomb};
    case 12:
      return {&CalendarController::RewardWinBombs, ToastMode::WinBomb};
    default:
      return {&CalendarController::RewardGlimos, ToastMode::Glimos};
  }
}

// For the extractor the amount is a number of days, and the text ends with the expiry date read
// from the profile. The reward must therefore be granted before this is called, or the old date is
// shown. Other rewards end in a count, such as "(x3)".
std::string Receipt(std::string_view name, int amount, int toastMode) {
  const std::string received = fmt::format("{} {}", Localize("__Sys.YouReceived"), name);
  if (toastMode != ToastMode::Extractor) return fmt::format("{} (x{})", received, amount);
  return fmt::format("{} ({} {}) ->{}", received, amount, Localize("__Sys.Days"),
                     GameVariables::instance->bonusExpiryDate.ToDisplayText());
}

}  // namespace

// Pay uses payout_ without a null check, so this has to run before any bomb or glimo reward is
// given.
void CalendarController::Awake() { payout_ = &object().Add<RewardPayout>(); }

void CalendarController::Start() {
  Calendar::AddClickListener([this](int dayNumber, int rewardValue, const std::string& sprite) {
    CalendarButtonClicked(dayNumber, rewardValue, sprite);
  });
  Calendar::SetValueFormatter(FormatValue);
}

void CalendarController::OnEnable() {
  // A scene change uses Dismiss and not HideCalendar, so it plays no closing sounds and leaves
  // calendarDontAutoOpen as it was.
  Listen(LoaderController::BeforeSceneChanged, [this](std::string_view) { Dismiss(); });
  // A profile put in place of another starts the calendar's first-day check again.
  Listen(UserController::ProfileReplaced, [this] { ResetInit(); });
}

bool CalendarController::IsRewardReady() const { return CalendarManager::instance->TimeExpired(); }

TimeSpan CalendarController::GetRemainingTimeSpan() const {
  return CalendarManager::instance->GetRemainingTimeSpan();
}

void CalendarController::ResetCalendar() { Calendar::Reset(); }

void CalendarController::ResetInit() { Calendar::ResetInit(); }

void CalendarController::ShowCalendar() {
  if (CalendarManager::instance->calendarPopup()) return;
  Calendar::Show(object(), [this] { HideCalendar(); });
  // A calendar that did not come up would leave the input held for a popup that is not there.
  if (!CalendarManager::instance->calendarPopup()) return;
  AudioController::PanelIn();
  PanelsController::instance->calendarOnScreen = true;
  PanelsController::instance->RaisePanelIn();
  // kFoot is the lower edge of the panel: -20 - 1440 / 2 = -740.
  UnifiedAdController::instance->PlayAdButton(RewardPanel::kButtonIn, CalendarPopup::kFoot);
}

// The player's way out, given to the popup as its close action. The flag is set when a ready
// reward is left uncollected and cleared when the calendar is closed during a wait.
void CalendarController::HideCalendar() {
  if (!CalendarManager::instance->calendarPopup()) return;
  AudioController::ButtonTap();
  AudioController::PanelOut();
  GameVariables::instance->calendarDontAutoOpen = IsRewardReady();
  Dismiss();
}

// Undoes what ShowCalendar set up. Calendar::Hide lets go of the popup at once, even though its
// closing animation still runs, so a second call stops at the check and does not raise the
// panel-out event twice.
void CalendarController::Dismiss() {
  if (!CalendarManager::instance->calendarPopup()) return;
  Calendar::Hide();
  PanelsController::instance->calendarOnScreen = false;
  PanelsController::instance->RaisePanelOut();
  UnifiedAdController::instance->PlayAdButton(RewardPanel::kButtonOut);
}

// Runs after the manager has moved to the next day, so the day must be taken from dayNumber and
// not from GetCurrentDay.
void CalendarController::CalendarButtonClicked(int dayNumber, int rewardValue,
                                               const std::string& /*rewardSprite*/) {
  if (dayNumber < 1 || dayNumber > 15) return;
  const DayReward reward = RewardOfDay(dayNumber);
  // Pays first and keeps the returned name, because Receipt may need the expiry date that this
  // call has just changed.
  const std::string name = (this->*reward.grant)(rewardValue, StoryMode::None);
  GameController::ShowMessage(Receipt(name, rewardValue, reward.toastMode), reward.toastMode);
  AudioController::Collect();
}

// An amount of 0 or less pays nothing and gives an empty name. RewardAll relies on this to pass on
// every field of a reward, including those that hold nothing.
std::string CalendarController::Pay(int type, const char* nameKey, int amount, int storyMode) {
  if (amount <= 0) return {};
  payout_->Pay(type, amount, storyMode);
  return Localize(nameKey);
}

std::string CalendarController::RewardHintBombs(int amount, int storyMode) {
  return Pay(BombTypeCode::Hint, "__Sys.HintBomb", amount, storyMode);
}

std::string CalendarController::RewardUndoBombs(int amount, int storyMode) {
  return Pay(BombTypeCode::Undo, "__Sys.UndoBomb", amount, storyMode);
}

std::string CalendarController::RewardTimeBombs(int amount, int storyMode) {
  return Pay(BombTypeCode::Time, "__Sys.TimeBomb", amount, storyMode);
}

std::string CalendarController::RewardWinBombs(int amount, int storyMode) {
  return Pay(BombTypeCode::Win, "__Sys.WinBomb", amount, storyMode);
}

std::string CalendarController::RewardGlimos(int amount, int storyMode) {
  return Pay(BombTypeCode::Glimos, "Sys.Glimos", amount, storyMode);
}

std::string CalendarController::RewardExtractor(int days, int storyMode) {
  if (days <= 0) return {};
  // A reference into the profile: the assignment below changes the stored date itself.
  DateTime& expiry = GameVariables::instance->bonusExpiryDate;
  // Days are added to whichever is later, the current expiry or now. With 2 days left, a reward of
  // 3 gives 5 days from now; if the extractor ran out yesterday, it gives 3 days from now and not
  // 2.
  const DateTime base = std::max(expiry, DateTime::Now());
  LogInfo("{}", base.ToDisplayText());
  expiry = base + TimeSpan::FromDays(days);
  // Extractor days paid with StoryMode::Daily do not advance this quest; other modes do.
  if (storyMode != StoryMode::Daily) {
    StoryController::instance->UpdateQuest(QuestId::DailyExtendExtractor);
  }
  LivesManager::instance->RestartRegeneration();
  // There may be no active board when the reward is paid; the new expiry date is stored either
  // way.
  if (ActiveBoard::instance) ActiveBoard::instance->AddAndPickupExtractor();
  if (DeveloperController::instance) {
    DeveloperController::instance->UpdateDisplayedUserValues();
  } else {
    OptionsController::instance->EnabledWhenBotArrives();
  }
  // Queued last, after the expiry date and the quest have been updated.
  UserController::SaveInQueue();
  return Localize("__Sys.BombExtractor");
}

void CalendarController::RewardAll(const Reward& reward, int storyMode) {
  RewardHintBombs(reward.hintBombs, storyMode);
  RewardUndoBombs(reward.undoBombs, storyMode);
  RewardWinBombs(reward.winBombs, storyMode);
  RewardTimeBombs(reward.timeBombs, storyMode);
  RewardGlimos(reward.glimos, storyMode);
  RewardExtractor(reward.extractorDays, storyMode);
}

}  // namespace qv
