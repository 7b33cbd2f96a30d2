// What the dialogs' buttons lead to. One that changes scene leaves the closing of its dialog to
// that change.
#pragma once

namespace qv::DialogOutcomes {

// The X or the close button of whichever dialog is shown.
void OnCancelClick();

void OnRestartClick();
void OnBackClick();
void OnNextClick();
void OnContinueWorldCompleteClick();
void OnContinueChallengesCompleteClick();
// Keeps what is being tried on when `saveData` says so, and goes back from the shop.
void OnSaveShopClick(bool saveData);
void OnShopNoClick();
void OnExitOkClick();

// These cost Glimos, and refuse with a toast when there are too few.
void RefillAllLives();
void BuyExtraLifeSlot();
void ShowRewardedVideo(int caller);
int RefillPrice();

}  // namespace qv::DialogOutcomes
