/*
 * Builds the bar's parts once, as children of one canvas, and then sets what a scene shows of
 * them. LayOut turns the scene's name and the profile's message flags into a few booleans, hands
 * these to the parts, and ends by refreshing badges, lives and currency. Taps on the buttons built
 * here go to OptionsController. What comes with Bot is first hidden and then, where the flags
 * allow it, put back by ShowBotExtras, which can also be called by itself.
 */
#include "shell/top_bar/top_bar.h"

#include "model/game_variables.h"
#include "model/interface_codes.h"
#include "shell/mascot.h"
#include "shell/top_bar/language_selector.h"
#include "shell/top_bar/life_requests.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

// The scenes other than the board.
struct Place {
  std::string_view scene;
  const char* emblem;
  bool offersResume;
};
constexpr Place kPlaces[] = {
    {SceneName::Welcome, "home", true},      {SceneName::World, "map", true},
    {SceneName::Level, "flag", true},        {SceneName::Shop, "shop", false},
    {SceneName::Developer, "market", false}, {SceneName::About, "about", false}};

Object& AddPortrait(Object& canvas) {
  Object& button = ui::Hotspot(canvas, "Portrait", {350, bar::kLine, 104, 110},
                               bar::Does(&OptionsController::OnProfileClick))
                       .object();
  Mascot::AddPortrait(button, "Mascot").At(0, -18).Scaled(0.3f);
  return button;
}

}  // namespace

// The initializers run in the order of the members in the class: rewardRow must exist before the
// three parts that are built into it, and bot before menu, which takes its quests badge.
TopBar::TopBar(Object& canvas)
    : backButton(ui::IconButton(canvas, "BackButton", "back", {-468, bar::kLine},
                                bar::Does(&OptionsController::OnBackClick))
                     .object()),
      restartButton(ui::IconButton(canvas, "RestartButton", "restart", {-348, bar::kLine},
                                   bar::Does(&OptionsController::OnRestartClick))
                        .object()),
      lives(canvas),
      plate(canvas),
      currency(canvas),
      portrait(AddPortrait(canvas)),
      status(canvas),
      powerUps(canvas.Add<PowerUps>(canvas)),
      timer(canvas.Add<LevelTimer>(canvas)),
      rewardRow(bar::Row(canvas, "RewardRow", bar::Side::Right)),
      endEditorPlaymodeButton(rewardRow, "EndEditorPlaymodeButton", bar::IconSprite("edit"),
                              bar::Does(&OptionsController::OnEditorPlaymodeButtonClicked)),
      bot(rewardRow),
      rewards(rewardRow),
      menu(canvas, bot.questsBadge()),
      languageSelector(AddLanguageSelector(canvas)) {}

void TopBar::LayOut(std::string_view sceneName) {
  const Profile& profile = *GameVariables::instance;
  const Place* place = std::ranges::find(kPlaces, sceneName, &Place::scene);
  const bool onBoard = sceneName == SceneName::Board;
  const bool onTitle = sceneName == SceneName::Welcome;
  // A name that is neither the board's nor in kPlaces leaves inGame false, so such a scene hides
  // the same parts as the title does, and LayOut leaves the plate as it was.
  const bool inGame = onBoard || (place != std::end(kPlaces) && !onTitle);
  const bool botArrived = profile.IsMessageDisplayed(MessageFlag::BotArrived);

  languageSelector.SetActive(onTitle);
  for (Object* part : {&backButton, &lives.object(), &portrait, &rewardRow})
    part->SetActive(inGame);
  restartButton.SetActive(onBoard);
  endEditorPlaymodeButton.object.SetActive(false);
  lives.Place(onBoard);
  powerUps.Place(botArrived);
  timer.SetOnBoard(onBoard);
  status.LayOut(!inGame);

  if (onBoard) {
    plate.ShowLevel();
  } else if (place != std::end(kPlaces)) {
    plate.ShowEmblem(place->emblem);
    if (place->offersResume) plate.UpdateResumeButton();
    status.UpdateHintBombsValue(0);
  }

  currency.object().SetActive(false);
  bot.Hide();
  // On the board Bot's arrival is enough; elsewhere the hint bomb lesson must have been displayed
  // too.
  if (inGame && botArrived &&
      (onBoard || profile.IsMessageDisplayed(MessageFlag::HintBombLesson))) {
    ShowBotExtras();
  }
  menu.UpdateNotificationLEDs();
  lives.UpdateProfileValues();
  currency.Update(0, StoryMode::None);
}

void TopBar::ShowBotExtras() {
  currency.object().SetActive(true);
  bot.Show();
  LifeRequests::RefreshDisplays();
}

}  // namespace qv
