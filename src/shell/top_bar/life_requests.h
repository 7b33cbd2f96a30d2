// What the dialogs, the market and the board ask of the lives. Each request is checked against the
// rules of LivesManager, and refreshes the displays when it is granted.
#pragma once

#include <string_view>

namespace qv::LifeRequests {

// `refusal` is the line for the log when the lives are full.
void RefillOne(std::string_view refusal);
void RefillAll();
void LoseOne();
void BuyUnlimited();
bool CanPlay();

int ExtraSlotPrice(int slotsOwned);
void BuyExtraSlot();

// On the bar and in the profile dialog.
void RefreshDisplays();

}  // namespace qv::LifeRequests
