// Everything on the top bar, put together, and what each scene shows of it.
#pragma once

#include "shell/top_bar/bar_menu.h"
#include "shell/top_bar/bot_buttons.h"
#include "shell/top_bar/centre_plate.h"
#include "shell/top_bar/currency_display.h"
#include "shell/top_bar/level_timer.h"
#include "shell/top_bar/lives_display.h"
#include "shell/top_bar/power_ups.h"
#include "shell/top_bar/reward_buttons.h"
#include "shell/top_bar/status_icons.h"

namespace qv {

// The members are built, and so drawn, in this order.
class TopBar : public Component {
 public:
  explicit TopBar(Object& canvas);

  void LayOut(std::string_view sceneName);
  // What comes with Bot: Glimos, the extractor and, on the board, the stories.
  void ShowBotExtras();

  Object& backButton;
  Object& restartButton;
  LivesDisplay lives;
  CentrePlate plate;
  CurrencyDisplay currency;
  Object& portrait;

  StatusIcons status;
  PowerUps& powerUps;
  LevelTimer& timer;
  Object& rewardRow;
  bar::Token endEditorPlaymodeButton;
  BotButtons bot;
  RewardButtons rewards;

  BarMenu menu;
  Object& languageSelector;
};

}  // namespace qv
