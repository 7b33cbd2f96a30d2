// What the reward panel sells: single items, for a player who needs one in the middle of a level.
#pragma once

#include <array>

#include "model/bomb_codes.h"
#include "model/interface_codes.h"
#include "progression/calendar/calendar_controller.h"

namespace qv {

struct RewardOffer {
  int caller;  // a RewardedAdCaller
  int price;
  int toastMode;
  std::string (CalendarController::*grant)(int amount, int storyMode);
  const char* panelName;
  const char* sprite;
  const char* nameKey;
  int bombType;  // the stock that it fills; 0 for the extractor
};

inline constexpr std::array<RewardOffer, 4> kRewardOffers{{
    {RewardedAdCaller::HintBomb, 8, ToastMode::HintBomb, &CalendarController::RewardHintBombs,
     "hintPanel", "board/bombs/hint", "__Sys.HintBomb", BombTypeCode::Hint},
    {RewardedAdCaller::TimeBomb, 8, ToastMode::TimeBomb, &CalendarController::RewardTimeBombs,
     "timePanel", "board/bombs/time", "__Sys.TimeBomb", BombTypeCode::Time},
    {RewardedAdCaller::UndoBomb, 8, ToastMode::UndoBomb, &CalendarController::RewardUndoBombs,
     "undoPanel", "board/bombs/undo", "__Sys.UndoBomb", BombTypeCode::Undo},
    {RewardedAdCaller::Extractor, 5, ToastMode::Extractor, &CalendarController::RewardExtractor,
     "extractorPanel", "ui/icons/extractorOff", "", 0},
}};

}  // namespace qv
