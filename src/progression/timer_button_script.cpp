/*
 * Draws the face of one countdown, the egg's or a story's, and hands presses to
 * TimerButtonManager. InitButton asks the manager for the settings, the answer arrives in
 * InitializationComplete, and that draws the first time left. From then on Update redraws at
 * intervals while initialized_ is set. The refresh itself sets that flag: for the egg it is
 * cleared at expiry, and the press that restarts the wait sets it again by way of InitButton.
 */
#include "progression/timer_button_script.h"

#include "engine/time.h"
#include "model/game_variables.h"
#include "progression/quests/story_controller.h"
#include "progression/timer_button.h"
#include "progression/timers/timer_button_manager.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
inline namespace PellumDailyRewards {
namespace {

constexpr float kRefreshSeconds = 0.2f;

const Sprite* LargeEgg(int eggType) {
  return LoadSprite(eggType == SurpriseEggType::Egg3   ? "ui/dialogs/egg3"
                    : eggType == SurpriseEggType::Egg2 ? "ui/dialogs/egg2"
                                                       : "ui/dialogs/egg1");
}

}  // namespace

void TimerButtonScript::InitButton() {
  // The callback runs before Initialize returns, or not at all when the manager refuses; then the
  // face and initialized_ stay as they were.
  TimerButtonManager::instance->Initialize(
      buttonID_,
      [this](const std::string& remainingTime, bool interactable, const std::string& completeText) {
        InitializationComplete(remainingTime, interactable, completeText);
      });
}

void TimerButtonScript::InitializationComplete(const std::string& remainingTime, bool interactable,
                                               const std::string& completeText) {
  completeText_ = completeText;
  parts_.buttonText.text = remainingTime;
  interactable_ = interactable;
  if (buttonScript) buttonScript->interactable = interactable;
  RefreshButton();
}

void TimerButtonScript::RewardButtonClicked() {
  TimerButtonManager::instance->ButtonClicked(buttonID_,
                                              [this](bool expired) { ClickResult(expired); });
}

void TimerButtonScript::ClickResult(bool expired) {
  // The manager has stored the new start by now, so this reads a fresh wait. An early press
  // changes nothing.
  if (expired) InitButton();
}

void TimerButtonScript::Update() {
  if (!initialized_) return;
  currentTime_ += Time::Delta();
  if (currentTime_ <= kRefreshSeconds) return;
  // The surplus is dropped, not carried over: with frames of 0.06 s the redraw comes on the
  // fourth, at 0.24 s, and counting begins again from zero.
  currentTime_ = 0;
  RefreshButton();
}

void TimerButtonScript::RefreshButton() {
  if (!GameVariables::instance->dataLoaded) return;
  if (buttonID_ == TimerButtonIDs::Kinder1) return RefreshEgg();
  RefreshStory(buttonID_ == kMonthlyStory.timer ? kMonthlyStory : kDailyStory);
}

void TimerButtonScript::RefreshEgg() {
  const bool ready = TimerButton::TimeExpired(buttonID_);
  initialized_ = !ready;
  // A face that is not on show leaves the shared controllers alone, but still updates its own
  // parts below.
  if (parts_.buttonText.object().activeInHierarchy()) {
    PanelsController::instance->ToggleKinderItems(!ready);
    if (ready) OptionsController::instance->SetActiveIcon();
  }
  parts_.kinderImage.sprite = parts_.kinderImage2.sprite =
      LargeEgg(GameVariables::instance->kinderType);
  parts_.kinderImage.object().SetActive(!ready);
  parts_.subtitle.SetActive(!ready);
  parts_.kinderImage2.object().SetActive(ready);
  parts_.sides.SetActive(ready);

  parts_.buttonText.text = ready ? "" : TimerButton::GetRemainingText(buttonID_);
  // Several refreshes fall within one second and find the same text, so the comparison gives one
  // pulse for each new text.
  if (!ready && parts_.buttonText.text != lastButtonText_) {
    PanelsController::instance->AnimatePulse();
    lastButtonText_ = parts_.buttonText.text;
  }
}

void TimerButtonScript::RefreshStory(const StoryKind& kind) {
  // Nothing clears this for a story, so its tab keeps polling, and that is how an expiry gets
  // noticed here.
  initialized_ = true;
  // Comes before the state and the text are read, so that one refresh draws both as they are after
  // a renewal.
  StoryController::instance->RenewIfExpired(kind);
  const StoryState state = StoryController::instance->StateOf(kind);
  parts_.buttonText.text = TimerButton::GetRemainingText(buttonID_);
  // Running shows the time and the first image; Complete shows only the sides; Claimed shows the
  // time, the second image and the subtitle.
  parts_.buttonText.object().SetActive(state != StoryState::Complete);
  parts_.kinderImage.object().SetActive(state == StoryState::Running);
  parts_.sides.SetActive(state == StoryState::Complete);
  parts_.kinderImage2.object().SetActive(state == StoryState::Claimed);
  parts_.subtitle.SetActive(state == StoryState::Claimed);
}

}  // namespace PellumDailyRewards
}  // namespace qv
