/*
 * Carries out what the player chose in a dialog: closing it, travelling to another scene, spending
 * Glimos or quitting. OnCancelClick is the shared way out and picks the consequence by
 * openedDialogType, while the other buttons have functions of their own. TakeTap stands before the
 * actions that must not start again once a scene change has begun, and it also makes the tap's
 * sound, so it is asked once per tap.
 */
#include "shell/dialogs/dialog_outcomes.h"

#include "engine/application.h"
#include "engine/localization.h"
#include "engine/stage.h"
#include "model/game_variables.h"
#include "model/user_controller.h"
#include "platform/log.h"
#include "progression/lives_manager.h"
#include "progression/notification_controller.h"
#include "progression/push_notifications.h"
#include "progression/quests/story_controller.h"
#include "progression/rewards/ads_controller.h"
#include "progression/rewards/unified_ad_controller.h"
#include "progression/shop/shop_controller.h"
#include "shell/active_board.h"
#include "shell/audio_controller.h"
#include "shell/dialogs/dialog_flow.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/game_controller.h"
#include "shell/loader_controller.h"
#include "shell/top_bar/options_controller.h"

namespace qv::DialogOutcomes {
namespace {

GameVariables& Vars() { return *GameVariables::instance; }
bool IsOnBoard() { return Stage::instance->IsLoaded(SceneName::Board); }

// False for a tap that comes after the scene has been left already.
bool TakeTap() {
  if (LoaderController::instance->IsLeavingScene()) return false;
  AudioController::ButtonTap();
  return true;
}

void LeaveBoardFor(std::string_view scene) {
  // Dropped items are gathered before the scene change begins; away from the board there is no
  // instance, and only the event and the scene change remain.
  if (ActiveBoard::instance) ActiveBoard::instance->pickupDroppedItems(true);
  PanelEvents::ResetTimerFromPanel.Raise();
  GameController::ChangeScene(scene);
}

void CloseSettings() {
  if (Vars().dataLoaded) {
    UserController::SaveInQueue();
    // The exchange comes first, so saveGrid is cleared even away from the board. On the board the
    // reload takes the place of PanelXPressed.
    if (std::exchange(Vars().saveGrid, false) && IsOnBoard()) {
      return LeaveBoardFor(SceneName::Board);
    }
  }
  PanelEvents::PanelXPressed.Raise();
}

// True when the level starts again, at a new difficulty.
bool CloseDifficulty(const DialogFlow& flow) {
  // Compares with the difficulty selected when the dialog was asked for, so switching and
  // switching back restarts nothing.
  if (!IsOnBoard() || flow.oldDifficulty() == Vars().selectedDifficulty) return false;
  LeaveBoardFor(SceneName::Board);
  return true;
}

void CloseExit(const DialogFlow& flow) {
  // The difficulty dialog does not come back from under the exit dialog, so a change made in it
  // takes effect here. CloseDifficulty runs only in that case, and PanelXPressed is raised unless
  // it restarts the level.
  if (flow.prevDialogType() != DialogType::Difficulty || !CloseDifficulty(flow)) {
    PanelEvents::PanelXPressed.Raise();
  } else if (UnifiedAdController::instance->adPanelIn) {
    UnifiedAdController::instance->HideAdPanel();
  }
}

void CloseRateGame() {
  CheckedPrefs::SetString("LastRateNotificationTime", DateTime::Now().ToTimerTime());
  CheckedPrefs::SetInt("LastRateGameStartCount", 0);
  PanelEvents::PanelXPressed.Raise();
}

// A complete story keeps its badge until its reward is collected.
void CloseStories() {
  StoryController& stories = *StoryController::instance;
  if (stories.storyDialogMode == StoryMode::Monthly && !stories.IsMonthlyStoryComplete()) {
    NotificationController::instance->RemoveNotification(NotificationCategory::MonthlyStory, 0);
  } else if (!stories.IsDailyStoryComplete()) {
    NotificationController::instance->RemoveNotification(NotificationCategory::DailyStory, 0);
  }
  stories.UpdateNotificationLEDs();
}

void SelectNextLevel(Profile& profile) {
  // With 20 levels in a world, level 18 moves on to 19, which exists, and 19 becomes 20, which
  // turns into level 0 of the next world; the last world leads back to world 0.
  if (++profile.selectedLevel < Const::LEVELS_COUNT[profile.selectedWorld]) return;
  profile.selectedLevel = 0;
  profile.selectedWorld = (profile.selectedWorld + 1) % Const::WORLDS_COUNT_FOR_DATA_REF;
}

// After a quest's level, play goes on where the player had been. A damaged record is passed over.
void ReturnFromQuestLevel(Profile& profile) {
  if (!CheckedPrefs::HasKey(PrefKey::LevelBeforeJump)) return;
  const auto before = LevelChoice::Decode(CheckedPrefs::GetInt(PrefKey::LevelBeforeJump));
  // Deleted before the checks, so a damaged record is dropped for good and a valid one is used
  // once.
  CheckedPrefs::DeleteKey(PrefKey::LevelBeforeJump);
  if (!Const::LevelExists(before.world, before.level) ||
      !std::ranges::count(DifficultyCode::All, before.difficulty)) {
    return;
  }
  profile.selectedWorld = before.world;
  profile.selectedLevel = before.level;
  profile.selectedDifficulty = before.difficulty;
}

// To the world map, which flies on to the next world unless this was the last.
void TravelOn() {
  // World numbers start at 0: with a count of 4, world 2 passes as 3 < 4, while world 3 is the
  // last and gets no flight.
  if (Vars().selectedWorld + 1 < Const::WORLDS_COUNT_FOR_DATA_REF) {
    Vars().worldCompleteAnimation = true;
  }
  GameController::ChangeScene(SceneName::World);
}

bool CanAfford(int price) {
  // An exact balance is enough. This only checks and tells the player of a shortfall; it takes no
  // payment.
  if (Vars().glimos >= price) return true;
  GameController::ShowMessage(Localize("Msg.NotEnoughGlimos"), ToastMode::Error);
  return false;
}

}  // namespace

void OnCancelClick() {
  PanelsController& panels = *PanelsController::instance;
  if (!panels.flow().isShown() || !TakeTap()) return;
  // Types without a case, such as Restart and Extractor, are only hidden.
  switch (panels.openedDialogType) {
    case DialogType::Victory:
    case DialogType::Defeat:
      GameController::ChangeScene(SceneName::Level);
      break;
    case DialogType::WorldComplete:
      TravelOn();
      break;
    case DialogType::ChallengesComplete:
      GameController::ChangeScene(SceneName::World);
      break;
    case DialogType::Profile:
      if (Vars().currentLives == 0 && IsOnBoard()) GameController::ChangeScene(SceneName::Level);
      break;
    case DialogType::SurpriseEgg:
      Vars().kinderDontAutoOpen = OptionsController::instance->IsKinderReady();
      UserController::SaveInQueue();
      break;
    case DialogType::Settings:
      CloseSettings();
      break;
    case DialogType::Difficulty:
      CloseDifficulty(panels.flow());
      break;
    case DialogType::Exit:
      CloseExit(panels.flow());
      break;
    case DialogType::RateGame:
      CloseRateGame();
      break;
    case DialogType::Stories:
      CloseStories();
      break;
  }
  panels.HideDialog();
}

void OnContinueWorldCompleteClick() {
  if (PanelsController::instance->flow().isShown() && TakeTap()) TravelOn();
}

void OnContinueChallengesCompleteClick() {
  if (PanelsController::instance->flow().isShown() && TakeTap()) {
    GameController::ChangeScene(SceneName::World);
  }
}

void OnRestartClick() {
  if (TakeTap()) LeaveBoardFor(SceneName::Board);
}

void OnBackClick() {
  if (TakeTap()) LeaveBoardFor(SceneName::Level);
}

void OnNextClick() {
  if (!TakeTap()) return;
  SelectNextLevel(Vars());
  // Must follow SelectNextLevel, whose choice it replaces if a quest's level was played. Both come
  // before the save, which is to hold the final choice.
  ReturnFromQuestLevel(Vars());
  GameController::ChangeScene(SceneName::Board);
  UserController::SaveInQueue();
}

void OnSaveShopClick(bool saveData) {
  // Saves first, because a refusal changes the previousAction read below.
  if (saveData && ShopController::instance) ShopController::instance->SaveData();
  // The shop takes the action back when it refuses what is being tried on.
  if (OptionsController::instance->previousAction == OptionsController::kBackAction) {
    GameController::ReturnFromTrip();
  }
}

void OnShopNoClick() {
  if (TakeTap()) GameController::ReturnFromTrip();
}

void OnExitOkClick() {
  // Does not go through TakeTap, so quitting works even while a scene is being left.
  AudioController::ButtonTap();
  LogWarning("...App quit!...");
  if (auto* reminders = PushNotificationsController::instance) reminders->ScheduleNotifications();
  Application::Quit();
}

int RefillPrice() {
  // One Glimo for each missing life: 5 at most and 2 left cost 3. Lives above the maximum would
  // give a negative price, which becomes 0.
  return std::max(0, LivesManager::instance->getMaxNumberOfLives() - Vars().currentLives);
}

void RefillAllLives() {
  // Taken before the refill, since the price depends on the lives now missing.
  const int price = RefillPrice();
  if (!TakeTap() || !CanAfford(price)) return;
  Vars().glimos -= price;
  OptionsController::instance->RefillAllLives();
  OptionsController::instance->UpdateGlimosValue();
  GameController::ShowMessage(Localize("_01_EnergyRestored"), ToastMode::Info);
}

void BuyExtraLifeSlot() {
  if (TakeTap()) OptionsController::instance->BuyExtraLifeSlot();
}

void ShowRewardedVideo(int caller) {
  if (TakeTap() && CanAfford(AdsController::PriceOf(caller))) {
    AdsController::instance->RewardUserReward(caller);
  }
}

}  // namespace qv::DialogOutcomes
