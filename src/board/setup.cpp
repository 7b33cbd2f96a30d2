/*
 * Builds the board when play begins and settles up when it is left. InitBoard first fixes the
 * level in Play, then has a starting board made and hands its parts to the hint bombs, racks,
 * tiles and camera; later steps read what earlier ones stored. An edited level takes the same
 * path, but without the profile's stocks, the quest check or the status icons. TearDownBoard
 * closes the accounts, clears the top bar and charges a life where one is due.
 */
#include "board/setup.h"

#include "board/board_arrows.h"
#include "board/board_camera.h"
#include "board/play.h"
#include "model/game_variables.h"
#include "model/level_catalogue.h"
#include "model/starting_board.h"
#include "progression/quests/story_controller.h"
#include "shell/active_board.h"
#include "shell/active_editor.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
namespace {

constexpr int kMostBombs = 99;
constexpr int kMostEggs = 1;

// Caps in place and sets no lower bound: 120 clocks become 99, and a kinder of 3 becomes 1. It
// runs before InitBoard reads the stocks for the starting board.
void ClampStocks(Profile& profile) {
  for (int* stock : {&profile.clocks, &profile.vitamins, &profile.eggs, &profile.hints}) {
    *stock = std::min(*stock, kMostBombs);
  }
  profile.kinder = std::min(profile.kinder, kMostEggs);
}

// The way back from a quest's level is kept only while that level is the one being played.
void ForgetStaleQuestJump(const Play& play) {
  const StoryController& stories = *StoryController::instance;
  const Story& story = stories.QuestsOf(kDailyStory);
  // The state is tested first, so story[0] is not read while it is None. World, level and
  // difficulty must all match; the same level at another difficulty also drops the key.
  const bool isQuestLevel = stories.StateOf(kDailyStory) != StoryState::None &&
                            story[0].questId == QuestId::OfLevel(play.world, play.level) &&
                            story[0].questDifficulty == play.difficulty;
  if (!isQuestLevel) CheckedPrefs::DeleteKey(PrefKey::LevelBeforeJump);
}

void ShowStatusIcons(const Play& play) {
  OptionsController& bar = *OptionsController::instance;
  bar.SetStatusNoWin(play.IsUnbeatenBoss());
  bar.SetStatusNoHint(Util::IsNoHintLevel(play.world, play.level));
  bar.SetStatusStyleItem(Util::IsWithStyleItemsLevel(play.world, play.level));
  bar.SetGlimosItem(Util::IsWithGlimosRewardLevel(play.world, play.level));
  bar.SetStatusBossColors(Util::IsDistortionsHasDifferentColorsLevel(play.world, play.level));
}

// The counterpart of ShowStatusIcons: an icon added there has to be switched off here too, or it
// would outlast the board.
void HideStatusIcons(OptionsController& bar) {
  bar.SetStatusNoWin(false);
  bar.SetStatusNoHint(false);
  bar.SetStatusStyleItem(false);
  bar.SetGlimosItem(false);
  bar.SetStatusBossColors(false);
}

void ChooseLevel(Play& play, Profile& profile) {
  play.world = profile.selectedWorld;
  play.difficulty = profile.selectedDifficulty;
  // The editor supplies the level, while world and difficulty still come from the profile.
  // Returning here leaves oldLevelStatus, the quest key and the icons untouched.
  if (ActiveEditor::instance) {
    play.level = Play::kEditedLevel;
    play.currentLevelObject = ActiveEditor::instance->editedLevel();
    return;
  }
  play.level = profile.selectedLevel;
  play.currentLevelObject = Util::GetLevelObject(play.world, play.level);
  profile.oldLevelStatus = profile.SelectedLevelStatus();
  ForgetStaleQuestJump(play);
  ShowStatusIcons(play);
}

}  // namespace

void InitBoard(Play& play) {
  Profile& profile = *GameVariables::instance;
  ClampStocks(profile);
  ChooseLevel(play, profile);
  ActiveBoard::BoardLoaded.Raise();
  play.parts.arrows.ShowAdButton(
      !play.isEdited() && profile.IsMessageDisplayed(MessageFlag::BotArrived),
      !profile.IsMessageDisplayed(MessageFlag::AdButtonUsed));

  HintBombs& hintBombs = play.hintBombs;
  // Built from the fields that ChooseLevel filled in, and put in place before the active bombs are
  // counted.
  hintBombs.prefsHintKey =
      HintBombsKey(play.world, play.level, play.difficulty, play.IsUnbeatenBoss());
  hintBombs.activeHintBombs = hintBombs.GetActiveHintBombsNumber();
  OptionsController::instance->UpdateHintBombsValue(hintBombs.activeHintBombs);

  StartingBoard start =
      MakeStartingBoard(play.currentLevelObject,
                        {.world = play.world,
                         .level = play.level,
                         .difficulty = play.difficulty,
                         .activeHintBombs = hintBombs.activeHintBombs,
                         .stocks = play.isEdited() ? SpecialStocks{} : profile.Stocks(),
                         .firstLessonsDone = profile.IsMessageDisplayed(MessageFlag::FirstLessons),
                         .themed = !play.isEdited()});
  hintBombs.hints = std::move(start.hints);
  hintBombs.maxActiveHintBombs = start.maxActiveHintBombs;
  play.racks.Load(start.boardAmmo);
  play.isThrowingItem.assign(start.boardAmmo.size(), false);
  play.SetModifiers(start.modifiers);

  // The editor's board stays put while its walls come and go.
  const BoardMatrix& matrix = play.currentLevelObject.GetBoard();
  play.tiles.SetBoardPosition(play.isEdited() ? matrix.cols() : start.centringWidth,
                              play.isEdited() ? matrix.rows() : start.centringHeight);
  play.tiles.DrawBoard(std::move(start.boardMatrix), std::move(start.hintsForTiles));
  // Comes after DrawBoard because ContentBounds measures the matrix that the tiles have just taken
  // over.
  play.parts.camera.SetCameraBoundaries(matrix, play.tiles.ContentBounds(play.isEdited()),
                                        !play.isEdited() && play.lessons.IsLessonAhead());
  play.parts.camera.SetLevelBackgroundPosition();
}

bool LeavingCostsLife(const Play& play) {
  // launchBomb clears victory on every accepted throw, which is how a thrown bomb comes to cost a
  // life. While victory is set, or on an edited level, leaving is free.
  return !play.outcome.victory && !play.isEdited() &&
         GameVariables::instance->IsMessageDisplayed(MessageFlag::BotArrived);
}

void TearDownBoard(Play& play) {
  play.pickups.CreditWhatIsOwed();
  play.lessons.RestoreStocks();

  OptionsController& bar = *OptionsController::instance;
  bar.SetBlockingPanelTutorialBottom(false);
  bar.ClearPuPNow();
  HideStatusIcons(bar);
  if (LeavingCostsLife(play)) bar.LoseOneLife();
  if (play.currentLevelObject.hasLimitedTime()) bar.StopTimerLoss();
}

}  // namespace qv
