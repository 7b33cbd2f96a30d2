#include "shell/top_bar/options_controller.h"

namespace qv {

void OptionsController::UpdateButtons(std::string_view) {}
void OptionsController::OnBackClick() {}
void OptionsController::OnRestartClick() {}
void OptionsController::OnSettingsClick() {}
void OptionsController::OnProfileClick() {}
void OptionsController::OnDifficultyClick() {}
void OptionsController::OnMenuClicked() {}
void OptionsController::CollapseMenu() {}
void OptionsController::ShowAbout() {}
void OptionsController::GoToShop() {}
void OptionsController::GoToMarket() {}
void OptionsController::SetLanguage(std::string_view) {}
void OptionsController::OnResumeButtonClick() {}
void OptionsController::UpdateResumeButton() {}
void OptionsController::SetWarning() {}
void OptionsController::UpdateDiffButtonImage() {}
void OptionsController::SetCompletedStarColor() {}
void OptionsController::SetPortraitActive(bool) {}
void OptionsController::SetOptionsButtonInteractibility(bool) {}
void OptionsController::SetDifficultyArrowActive(bool) {}
void OptionsController::SetEndEditorPlaymodeButtonActive(bool) {}
void OptionsController::ShowDeleteHintBombs() {}
void OptionsController::OnEditorPlaymodeButtonClicked() {}
bool OptionsController::LastBombIsThrowing() { return {}; }
void OptionsController::StopTimerLoss() {}
void OptionsController::FreezeTime() {}
void OptionsController::UnFreezeTime() {}
bool OptionsController::freezeActive() const { return {}; }
void OptionsController::SetStatusNoWin(bool) {}
void OptionsController::SetStatusNoHint(bool) {}
void OptionsController::SetStatusBossColors(bool) {}
void OptionsController::SetStatusStyleItem(bool) {}
void OptionsController::SetGlimosItem(bool) {}
void OptionsController::SetPuP(int, bool) {}
void OptionsController::SetPuP(const Modifiers&) {}
void OptionsController::ClearPuPNow() {}
void OptionsController::UpdateHintBombsValue(int) {}
void OptionsController::UpdateGlimosValue(int, int) {}
void OptionsController::AddADGlimos() {}
void OptionsController::EnabledWhenBotArrives() {}
void OptionsController::UpdateNotificationLEDs() {}
std::string OptionsController::GetExtractorMessage(std::string_view) const { return {}; }
void OptionsController::ShowMessage(int) {}
void OptionsController::OnShowStoriesDialog() {}
void OptionsController::OnShowStoriesDialog(int) {}
void OptionsController::PlayUpdateQuestAnimation() {}
void OptionsController::UpdatePortrait() {}
void OptionsController::RefillOneLife() {}
void OptionsController::LoseOneLife() {}
void OptionsController::RefillAllLives() {}
void OptionsController::AddLife() {}
void OptionsController::BuyUnlimitedLives() {}
void OptionsController::ResetLives() {}
void OptionsController::UpdateProfileValues() {}
bool OptionsController::CanPlay() const { return true; }
int OptionsController::GetExtraLifePrice() const { return {}; }
void OptionsController::BuyExtraLifeSlot() {}
void OptionsController::ShowKinderButton() {}
void OptionsController::HideKinderButton() {}
void OptionsController::SetActiveIcon() {}
bool OptionsController::IsKinderReady() const { return {}; }
void OptionsController::ShowKinderButtonDelayed() {}
void OptionsController::ShowKinderDialogWithAClick() {}
void OptionsController::ShowKinderDialog() {}
bool OptionsController::IsCalendarRewardReady() const { return {}; }
void OptionsController::UpdateCalendarButton() {}
void OptionsController::ShowCalendar() {}
void OptionsController::ShowCalendarAndEgg() {}
void OptionsController::TriggerShowRewardedVideo() {}
void OptionsController::ShowRewardedVideo() {}
Object& OptionsController::kinderButton() const { return object(); }
Object& OptionsController::statusExtractor() const { return object(); }
Object& OptionsController::glimosBg() const { return object(); }
Object& OptionsController::energy() const { return object(); }
const Sprite* OptionsController::statusExtractorOn() { return {}; }
const Sprite* OptionsController::statusExtractorOff() { return {}; }

}  // namespace qv
