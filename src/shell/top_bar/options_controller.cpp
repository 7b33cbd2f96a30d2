/*
 * Turns button taps and game events into calls on the parts behind bar_, on Navigation and
 * LifeRequests, and on the game's singletons. OnEnable subscribes to the events that change the
 * bar, and UpdateButtons lays it out for a scene, first from Start and later on SceneChanged.
 * Restart, settings, profile and difficulty taps end in an event raised here, so this class does
 * not know who reacts to them. The clock, the armed modifiers and the menu keep their own state in
 * the parts, and this class mainly forwards to them.
 */
#include "shell/top_bar/options_controller.h"

#include "engine/localization.h"
#include "engine/stage.h"
#include "engine/ui/text.h"
#include "model/game_variables.h"
#include "model/user_controller.h"
#include "progression/calendar/calendar_controller.h"
#include "progression/lives_manager.h"
#include "progression/notification_controller.h"
#include "progression/quests/story_controller.h"
#include "progression/rewards/ads_controller.h"
#include "progression/rewards/unified_ad_controller.h"
#include "shell/active_board.h"
#include "shell/audio_controller.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/game_controller.h"
#include "shell/loader_controller.h"
#include "shell/mascot.h"
#include "shell/top_bar/language_selector.h"
#include "shell/top_bar/life_requests.h"
#include "shell/top_bar/navigation.h"
#include "shell/top_bar/top_bar.h"
#include "tutorial/event_manager.h"

namespace qv {

// The menu folds on three occasions: before a scene change, when a panel's X is pressed and when
// the user's status changes. An unlocked item and freshly loaded notifications both refresh the
// notification lights.
void OptionsController::OnEnable() {
  Listen(LoaderController::SceneChanged, [this](std::string_view scene) { UpdateButtons(scene); });
  Listen(LoaderController::BeforeSceneChanged, [this](std::string_view) { CollapseMenu(); });
  Listen(PanelEvents::PanelXPressed, [this] { CollapseMenuNoParam(); });
  Listen(UserController::UserStatusChanged, [this] { CollapseMenuNoParam(); });
  Listen(ActiveBoard::ItemUnlocked, [this] { UpdateNotificationLEDs(); });
  Listen(NotificationController::NotificationsLoaded, [this] { UpdateNotificationLEDs(); });
  Listen(LivesManager::UpdateValues, [this] { UpdateProfileValues(); });
}

// SceneChanged reports later changes, so the scene that is already active when the bar starts
// needs this first layout.
void OptionsController::Start() { UpdateButtons(Stage::instance->activeScene()); }

// Navigation and layout.

void OptionsController::UpdateButtons(std::string_view sceneName) {
  PanelsController::instance->DisableBlockingPanelTransitions();
  // The reward controller may be absent; the rest of the layout runs all the same.
  if (UnifiedAdController* rewards = UnifiedAdController::instance) {
    rewards->SetAddArrowActive(false);
    rewards->SetWatchAdButtonActive(false);
    // Before a calendar that opens by itself brings it in.
    rewards->PlayAdButton(RewardPanel::kButtonReset);
  }
  // Can open the calendar or the egg dialog on the spot, when a reward is ready and its flag does
  // not hold it back. On the Welcome scene, or before the profile is loaded, it does nothing.
  ShowCalendarAndEgg();
  bar_.LayOut(sceneName);
  // Hides the warning line again with each layout, so that it does not carry over from one scene
  // to the next.
  SetWarning();
}

void OptionsController::Save() { UserController::SaveInQueue(); }

void OptionsController::OnBackClick() { Navigation::Back(); }

// A refused tap raises no event, so listeners need no check of their own. The settings and profile
// buttons follow the same rule.
void OptionsController::OnRestartClick() {
  if (!Navigation::IsRefused()) RestartClicked.Raise();
}

void OptionsController::OnSettingsClick() {
  if (!Navigation::IsRefused()) SettingsClicked.Raise();
}

void OptionsController::OnProfileClick() {
  if (!Navigation::IsRefused()) ProfileClicked.Raise();
}

// The refusal is tested first, so a refused tap does not count as the first use. The arrow is
// hidden here as well as flagged, because StatusIcons reads the flag only in its layout and the
// arrow would otherwise stay until then.
void OptionsController::OnDifficultyClick() {
  if (Navigation::IsRefused()) return;
  Navigation::NoteFirstUse(MessageFlag::DifficultyButtonUsed);
  SetDifficultyArrowActive(false);
  DifficultyClicked.Raise();
}

void OptionsController::GoToShop() {
  if (!Navigation::IsRefused()) GameController::GoToShop();
}

void OptionsController::GoToMarket() {
  if (!Navigation::IsRefused()) GameController::GoToMarket();
}

void OptionsController::ShowLeaderBoard() { LeaveMenuFor(UserController::ShowLeaderBoard); }
void OptionsController::ShowAchievements() { LeaveMenuFor(UserController::ShowAchievements); }

// Starts folding the menu at once and calls the service 0.2 seconds later. The service is a plain
// function pointer, so nothing captured here has to survive the delay.
void OptionsController::LeaveMenuFor(void (*service)()) {
  constexpr float kCollapseSeconds = 0.2f;
  AudioController::ButtonTap();
  CollapseMenu();
  After(kCollapseSeconds, service);
}

// Without a board the tap still sounds but has no other effect.
void OptionsController::ShowDeleteHintBombs() {
  AudioController::ButtonTap();
  if (ActiveBoard::instance) ActiveBoard::instance->ShowDeleteHintBombs();
}

void OptionsController::OnMenuClicked() { bar_.menu.Toggle(); }
void OptionsController::CollapseMenu() { bar_.menu.Collapse(); }
bool OptionsController::menuExpanded() const { return bar_.menu.menuExpanded(); }
void OptionsController::ShowAbout() { Navigation::ShowAbout(); }

void OptionsController::OnLanguageSelect() {
  AudioController::ButtonTap();
  SetLanguage(SelectedLanguage(bar_.languageSelector));
}

// When ChooseLanguage returns false the warning keeps its former text, which warningTextText goes
// on reporting.
void OptionsController::SetLanguage(std::string_view langId) {
  if (ChooseLanguage(langId)) {
    bar_.languageSelector.Find("AuthWarning")->Get<Text>()->text =
        Localize("__Sys.WarningSignedIn");
  }
}

// Switches the line off but leaves its text in place. The selector is switched on for the Welcome
// scene; in other scenes its state is left as it was, not turned off.
void OptionsController::SetWarning() {
  bar_.languageSelector.Find("AuthWarning")->SetActive(false);
  if (Stage::instance->IsLoaded(SceneName::Welcome)) bar_.languageSelector.SetActive(true);
}

// The reference leads into the Text component itself, so a later SetLanguage can change what it
// shows. Copy the string to keep it.
const std::string& OptionsController::warningTextText() const {
  return bar_.languageSelector.Find("AuthWarning")->Get<Text>()->text;
}

void OptionsController::OnResumeButtonClick() { Navigation::Resume(); }
void OptionsController::UpdateResumeButton() { bar_.plate.UpdateResumeButton(); }
void OptionsController::UpdateDiffButtonImage() { bar_.status.UpdateDiffButtonImage(); }
void OptionsController::OnEditorPlaymodeButtonClicked() { Navigation::EndEditorPlaymode(); }
void OptionsController::SetPortraitActive(bool active) { bar_.portrait.SetActive(active); }

void OptionsController::SetOptionsButtonInteractibility(bool value) {
  bar_.menu.SetInteractable(value);
}

void OptionsController::SetDifficultyArrowActive(bool active) {
  bar_.status.SetDifficultyArrowActive(active);
}

void OptionsController::SetEndEditorPlaymodeButtonActive(bool active) {
  bar_.endEditorPlaymodeButton.object.SetActive(active);
}

// The level's clock.

void OptionsController::StopTimerLoss() { bar_.timer.StopTimerLoss(); }
void OptionsController::FreezeTime() { bar_.timer.FreezeTime(); }
void OptionsController::UnFreezeTime() { bar_.timer.UnFreezeTime(); }
bool OptionsController::freezeActive() const { return bar_.timer.freezeActive(); }
void OptionsController::DisableLeaderButton() { bar_.timer.DisableLeaderButton(); }

// Status icons, badges and Glimos.

void OptionsController::SetStatusNoWin(bool on) { bar_.status.Set(StatusTap::NoWin, on); }
// The StatusTap id picks the token here, and the same id comes back through ShowMessage when that
// token is tapped.
void OptionsController::SetStatusNoHint(bool on) { bar_.status.Set(StatusTap::NoHint, on); }
void OptionsController::SetStatusStyleItem(bool on) { bar_.status.Set(StatusTap::StyleItem, on); }
void OptionsController::SetGlimosItem(bool on) { bar_.status.Set(StatusTap::GlimosLevel, on); }

void OptionsController::SetStatusBossColors(bool on) {
  bar_.status.Set(StatusTap::Multicolors, on);
}

void OptionsController::SetPuP(int modifier, bool active) { bar_.powerUps.Set(modifier, active); }

void OptionsController::SetPuP(const Modifiers& armed) {
  // Passes the unarmed modifiers too, since that is what removes their indicators. With Double
  // alone armed, Double gets true and the others false; indicators already in the wanted state do
  // not play their clip again.
  for (const int modifier : BombTypeCode::AllModifiers) SetPuP(modifier, armed.Has(modifier));
}

void OptionsController::ClearPuPNow() { bar_.powerUps.ClearNow(); }

void OptionsController::SetPuPNow(int modifier, bool active) {
  bar_.powerUps.SetNow(modifier, active);
}
void OptionsController::UpdateHintBombsValue(int value) { bar_.status.UpdateHintBombsValue(value); }
void OptionsController::EnabledWhenBotArrives() { bar_.ShowBotExtras(); }
void OptionsController::UpdateNotificationLEDs() { bar_.menu.UpdateNotificationLEDs(); }
void OptionsController::PlayUpdateQuestAnimation() { bar_.bot.PulseStories(); }
bool OptionsController::playQuestAnimation() const { return bar_.bot.playQuestAnimation(); }
// Does not touch bar_.portrait: listeners to the event learn that the outfit has changed and
// update themselves.
void OptionsController::UpdatePortrait() { ImageController::OutfitChanged.Raise(); }

void OptionsController::UpdateGlimosValue(int glimos, int storyMode) {
  bar_.currency.Update(glimos, storyMode);
}

void OptionsController::AddADGlimos() {
  GameVariables::instance->earnedGlimos = 0;
  // Both arguments default to 0, so this redraws the total without reporting new earnings to the
  // quests.
  UpdateGlimosValue();
}

// The message is localized first and then filled in with the abilities equipped at this moment, so
// ask again after a change of equipment.
std::string OptionsController::GetExtractorMessage(std::string_view messageId) const {
  return FillExtractorMessage(Localize(messageId), GameVariables::instance->EquippedAbilities());
}

void OptionsController::ShowMessage(int statusTap) {
  AudioController::ButtonTap();
  // The extractor has no entry in the table that Explain searches, so it must branch off before.
  // Id 1 opens the extractor and id 4 shows the no-win text, while an id such as 9 gives the tap
  // sound and nothing more.
  if (statusTap == StatusTap::Extractor) return bar_.bot.OpenExtractor();
  StatusIcons::Explain(statusTap);
}

void OptionsController::OnShowStoriesDialog() {
  AudioController::ButtonTap();
  bar_.bot.OpenStories();
}

void OptionsController::OnShowStoriesDialog(int dialogMode) {
  // The mode has to be stored before the dialog opens. The overload without an argument leaves
  // storyDialogMode as it stands.
  StoryController::instance->storyDialogMode = dialogMode;
  OnShowStoriesDialog();
}

// Lives.

void OptionsController::RefillOneLife() {
  LifeRequests::RefillOne("Debug: You already have full lives!");
}

// The same request as RefillOneLife, told apart by the last character of its message.
void OptionsController::AddLife() {
  LifeRequests::RefillOne("Debug: You already have full lives.");
}
void OptionsController::LoseOneLife() { LifeRequests::LoseOne(); }
void OptionsController::RefillAllLives() { LifeRequests::RefillAll(); }
void OptionsController::BuyUnlimitedLives() { LifeRequests::BuyUnlimited(); }

void OptionsController::ResetLives() {
  if (LivesManager::instance) LivesManager::instance->ResetLives();
}
void OptionsController::UpdateProfileValues() { bar_.lives.UpdateProfileValues(); }
bool OptionsController::CanPlay() const { return LifeRequests::CanPlay(); }
void OptionsController::BuyExtraLifeSlot() { LifeRequests::BuyExtraSlot(); }

// Worked out from the profile's extraLives at each call; no price is kept here.
int OptionsController::GetExtraLifePrice() const {
  return LifeRequests::ExtraSlotPrice(GameVariables::instance->extraLives);
}

// The egg, the calendar and the reward button.

void OptionsController::HideKinderButton() { kinderButton().SetActive(false); }
void OptionsController::SetActiveIcon() { bar_.rewards.SetActiveIcon(); }
bool OptionsController::IsKinderReady() const { return RewardButtons::IsKinderReady(); }
void OptionsController::UpdateCalendarButton() { bar_.rewards.UpdateCalendarButton(); }
void OptionsController::ShowCalendar() { RewardButtons::ShowCalendar(); }
void OptionsController::ShowCalendarAndEgg() { bar_.rewards.ShowCalendarAndEgg(); }

void OptionsController::ShowKinderButtonDelayed() {
  // RewardButtons is a plain class and no component, so the bar runs the routine for it.
  StartRoutine(bar_.rewards.ShowKinderButtonDelayed());
}

// The sound is added here and not in RewardButtons::ShowKinderDialog, because ShowCalendarAndEgg
// uses that one to open the egg without a tap.
void OptionsController::ShowKinderDialogWithAClick() {
  AudioController::ButtonTap();
  RewardButtons::ShowKinderDialog();
}

// Does not start the video itself: it notes the first use and triggers "SeeAd" for the listeners.
// ShowRewardedVideo is the direct call to AdsController.
void OptionsController::TriggerShowRewardedVideo() {
  Navigation::NoteFirstUse(MessageFlag::AdButtonUsed);
  AudioController::ButtonTap();
  EventManager::TriggerEvent("SeeAd");
}

void OptionsController::ShowRewardedVideo() { AdsController::instance->ShowRewardedVideo(); }
void OptionsController::SetAdButtonColor() { statusLedColor_ = ColorCode::Orange; }

bool OptionsController::IsCalendarRewardReady() const {
  return CalendarController::instance->IsRewardReady();
}

Object& OptionsController::kinderButton() const { return bar_.rewards.kinderButton(); }

const Sprite* OptionsController::statusExtractorOn() { return bar::IconSprite("extractorOn"); }
const Sprite* OptionsController::statusExtractorOff() { return bar::IconSprite("extractorOff"); }

}  // namespace qv
