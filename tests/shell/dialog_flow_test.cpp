/*
 * Checks how dialogs come in, replace one another, wait their turn and leave, together with what
 * else shares the screen: the calendar, the reward button, the exit question and the pause. Tests
 * ask for dialogs directly or by tapping and then step time by fixed waits, because whether a
 * request is taken, kept or dropped depends on the moment it arrives. The opened type, the visible
 * objects and the sounds heard are then compared. Several tests hide a dialog and wait before the
 * next round, since one still leaving would affect the next request.
 */
#include "shell/dialogs/dialog_flow.h"
#include "dialog_test.h"
#include "engine/application.h"
#include "engine/particles.h"
#include "engine/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "progression/rewards/unified_ad_controller.h"
#include "shell/canvas_order.h"
#include "shell/dialogs/dialog_kinds.h"
#include "shell/game_controller.h"

namespace qv {
namespace {

class DialogFlowTest : public DialogTest {
 protected:
  // The throw counts as having started the level, which is what the tests about leaving need. It
  // must be called on a board whose hint list is not empty, as at(0) throws otherwise.
  void ThrowTheFirstHint() {
    const Hint move = BoardPlay::Current().hintBombs.hints.at(0);
    BoardPlay::Throw(*this, move.bombType, move.bombStrength, move.row, move.col);
  }
};
using Kind = InputEvent::Kind;

TEST_F(DialogFlowTest, OnlyADefeatAndTheStoriesPushAnotherDialogAside) {
  using namespace DialogType;
  const std::set<int> yieldToDefeat{DialogType::Restart, DialogType::Back,    Exit,    Settings,
                                    Difficulty,          DialogType::Profile, Stories, Extractor,
                                    SurpriseEgg};
  StartIn(SceneName::World);
  for (const DialogKind& first : DialogKinds()) {
    for (const int second : {Defeat, Stories, Victory}) {
      SCOPED_TRACE(fmt::format("{} over {}", second, first.name));
      // Defeat over Settings replaces it, and so does Stories over Profile. Stories over Settings
      // does not, and neither does Victory over anything.
      const bool replaces = (second == Defeat && yieldToDefeat.contains(first.type)) ||
                            (second == Stories && first.type == DialogType::Profile);
      Show(first.type);
      AuditTexts();
      panels().ShowDialog(second);
      // The first dialog takes time to go, so after 0.4 seconds it is still the opened one even
      // where it is being replaced. The change must be done after a full second.
      Wait(0.4f);
      EXPECT_EQ(panels().openedDialogType, first.type);
      Wait(0.6f);
      EXPECT_EQ(panels().openedDialogType, replaces ? second : first.type);
      EXPECT_EQ(Shows(first.name), !replaces);
      panels().HideDialog();
      Wait(1);
      // A level's end that could not push in is kept and comes once the first dialog is hidden.
      // Stories refused over Settings is dropped, so nothing follows it. Where the first is a
      // level's end too, the second is not kept either.
      if (IsLevelEnd(second) && !IsLevelEnd(first.type) && !replaces) {
        EXPECT_TRUE(Shows(FindDialogKind(second)->name)) << "it has waited its turn";
        panels().HideDialog();
        Wait(1);
      }
      // An assertion rather than an expectation, because a dialog left open would spoil all the
      // rounds after it.
      ASSERT_FALSE(Shows("StatusDialog"));
    }
  }
}

TEST_F(DialogFlowTest, TheCommonXAndTheMascotAreLeftOutWhereADialogHasItsOwnWays) {
  using namespace DialogType;
  const std::set<int> withoutX{Settings, SurpriseEgg, DialogType::Profile, Extractor, Stories};
  const std::set<int> withoutMascot{SurpriseEgg, Extractor};
  StartIn(SceneName::World);
  for (const DialogKind& kind : DialogKinds()) {
    SCOPED_TRACE(kind.name);
    Show(kind.type);
    EXPECT_EQ(Shows("StatusDialog/XButton"), !withoutX.contains(kind.type));
    EXPECT_EQ(Shows("StatusDialog/Mascot"), !withoutMascot.contains(kind.type));
    panels().HideDialog();
    Wait(1);
  }
}

TEST_F(DialogFlowTest, ALevelsEndAndAnExitOverAnotherComeInLater) {
  const auto canvasOrder = [this] { return Get("PanelCanvas").Get<Canvas>()->sorting.order; };
  // The delay is the time from the request until the opened type changes. The exit dialog waits
  // only when it has another dialog to clear away first.
  const struct {
    int dialog;
    bool overAnother;
    float delay;
  } cases[] = {{DialogType::Settings, false, 0},
               {DialogType::Victory, false, 0.2f},
               {DialogType::Defeat, false, 0.2f},
               {DialogType::Exit, false, 0},
               {DialogType::Exit, true, 0.45f}};
  StartIn(SceneName::World);
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("{}, over another: {}", c.dialog, c.overAnother));
    if (c.overAnother) Show(DialogType::Profile);
    sounds.clear();
    // Read after the other dialog is shown, so for the last case it is Profile, which must stay
    // the opened type until the delay is over.
    const int before = panels().openedDialogType;
    if (c.dialog == DialogType::Exit) {
      panels().OnExitApp();
    } else {
      panels().ShowDialog(c.dialog);
    }
    // The checks fall at 0.05 and 0.15 seconds, then just before and just after the delay. For
    // 0.45 the third wait is 0.25, giving 0.40 and then 0.50; for 0.2 it is zero, giving 0.15 and
    // 0.25.
    Wait(0.05f);
    EXPECT_FALSE(Heard("panelin"));
    EXPECT_EQ(panels().openedDialogType, c.delay > 0 ? before : c.dialog);
    Wait(0.1f);
    // The sound does not wait for the delay: it is heard by 0.15 seconds even when the dialog
    // comes at 0.45.
    EXPECT_TRUE(Heard("panelin"));
    Wait(std::max(0.0f, c.delay - 0.2f));
    EXPECT_EQ(panels().openedDialogType, c.delay > 0 ? before : c.dialog);
    Wait(0.1f);
    EXPECT_EQ(panels().openedDialogType, c.dialog);
    EXPECT_EQ(canvasOrder(),
              c.dialog == DialogType::Exit ? CanvasOrder::ExitDialog : CanvasOrder::Dialog);
    panels().HideDialog();
    Wait(1);
  }
}

TEST_F(DialogFlowTest, WhileOneIsGoingRequestsAreDroppedButADefeatStillArrives) {
  StartIn(SceneName::Board);
  TapAndSettle("RestartButton");
  // A plain tap without settling, so the next request arrives while the restart dialog is still on
  // its way out. Settling here would let Settings in.
  Tap("RestartPanel/NoButton");
  Show(DialogType::Settings);
  EXPECT_FALSE(panels().panelAnimatingOrInScreen);

  TapAndSettle("RestartButton");
  Tap("RestartPanel/NoButton");
  Show(DialogType::Defeat);
  EXPECT_TRUE(CanTap(Get("RetryButton")));
  // The defeat was held back and then shown, and its sound must still play only once.
  EXPECT_EQ(std::ranges::count(sounds, "lose"), 1);
}

TEST_F(DialogFlowTest, ALevelsEndComesBackWhenTheExitIsCalledOff) {
  StartIn(SceneName::Board);
  // Taken before the win, to show that neither the win nor a cancelled exit costs a life.
  const int lives = profile().currentLives;
  BoardPlay::PlayToWin(*this);
  // First before the victory has come in, then over it.
  for (int time = 0; time < 2; ++time) {
    Back();
    TapAndSettle("ExitPanel/NoButton");
    ASSERT_TRUE(Shows("VictoryPanel"));
  }
  // The mascot's face has to return with the dialog: the plain head after a victory, the sad one
  // after a defeat.
  EXPECT_EQ(Get("StatusDialog/Head/Face").Get<Image>()->sprite->id(), "head");
  Tap("NextButton");
  WaitForScene(SceneName::Board);
  EXPECT_TRUE(profile().IsSelected(0, 1));
  EXPECT_EQ(profile().currentLives, lives);

  Show(DialogType::Defeat);
  Back();
  TapAndSettle("ExitPanel/NoButton");
  EXPECT_EQ(Get("StatusDialog/Head/Face").Get<Image>()->sprite->id(), "headSad");
  Tap("RetryButton");
  WaitForScene(SceneName::Board);
  EXPECT_FALSE(panels().panelAnimatingOrInScreen);
}

TEST_F(DialogFlowTest, ALevelsEndBackFromUnderTheExitDialogIsNotCelebratedAgain) {
  // The colours tell which stars have been awarded, so comparing two readings shows whether the
  // stars were reset or are being awarded again.
  const auto starColors = [this] {
    std::vector<Color> colors;
    for (const char* star : {"Stars/Star", "Stars/Star2", "Stars/Star3"}) {
      colors.push_back(Get(fmt::format("StatusDialog/{}", star)).Get<Image>()->color);
    }
    return colors;
  };
  // Adds up the live particles of all the cannons; zero means that none has fired lately.
  const auto confettiInTheAir = [this] {
    int flying = 0;
    for (Object& cannon : Get("StatusDialog/Confetti").children()) {
      flying += cannon.Get<ParticleSystem>()->count();
    }
    return flying;
  };
  StartIn(SceneName::Board);
  Show(DialogType::Defeat);
  Back();
  TapAndSettle("ExitPanel/NoButton");
  ASSERT_TRUE(Shows("DefeatPanel"));
  EXPECT_EQ(std::ranges::count(sounds, "lose"), 1);

  // A fresh board, so the defeat above leaves nothing behind for the victory.
  GoTo(SceneName::Board);
  BoardPlay::PlayToWin(*this);
  Wait(1);
  EXPECT_GT(confettiInTheAir(), 0);
  // Lets the stars finish, so the colours read next are the final ones.
  Wait(4);
  const std::vector<Color> awarded = starColors();
  // These must hold first, or finding no such sounds after the return would prove nothing.
  ASSERT_EQ(std::ranges::count(sounds, "winsound"), 1);
  ASSERT_GT(std::ranges::count(sounds, "starshow"), 0);
  sounds.clear();

  Back();
  TapAndSettle("ExitPanel/NoButton");
  ASSERT_TRUE(Shows("VictoryPanel"));
  // Compared at once and again a second later: the first catches stars that were reset, the second
  // an award that starts late.
  EXPECT_EQ(starColors(), awarded);
  Wait(1);
  EXPECT_EQ(starColors(), awarded);
  EXPECT_EQ(confettiInTheAir(), 0);
  EXPECT_EQ(std::ranges::count(sounds, "winsound"), 0);
  EXPECT_EQ(std::ranges::count(sounds, "starshow"), 0);
}

TEST_F(DialogFlowTest, AVictoryUnderAnotherDialogWaitsAndCostsNothing) {
  StartIn(SceneName::World);
  const int lives = profile().currentLives;
  // Two wins with the exit dialog on top: in the first round the player stays and gets the
  // victory, in the second he quits without ever seeing it.
  for (const bool stays : {true, false}) {
    const int level = stays ? 0 : 1;
    BoardPlay::OpenLevel(*this, 0, level);
    // Loops over a copy, so nothing the launches do to the board's own list can disturb the loop.
    for (const Hint& move : std::vector(BoardPlay::Current().hintBombs.hints)) {
      BoardPlay::WaitForLanding(*this);
      BoardPlay::Launch(*this, move.bombType, move.bombStrength, move.row, move.col);
    }
    // Back follows the last launch without waiting for a landing, so the exit dialog is there
    // before the victory. The level must already count as won.
    Back();
    ASSERT_TRUE(profile().IsLevelWon(0, level));
    if (stays) {
      TapAndSettle("ExitPanel/NoButton");
      EXPECT_TRUE(CanTap(Get("NextButton")));
    } else {
      Tap("ExitPanel/YesButton");
    }
  }
  // After quitting from under the exit dialog, the win on level 1 has to come from the save.
  Restart();
  EXPECT_TRUE(profile().IsLevelWon(0, 1));
  EXPECT_EQ(profile().currentLives, lives);
}

TEST_F(DialogFlowTest, TheSceneStaysCoveredUntilTheCalendarAndTheDialogHaveBothGone) {
  StartIn(SceneName::World);
  int uncoverings = 0;
  const Subscription counting = PanelEvents::PanelOut.Subscribe([&] { ++uncoverings; });
  Tap("StatusCalendar");
  Show(DialogType::Settings);
  TapAndSettle("CloseCalendar");
  // The calendar has gone but Settings is still up, so the scene must not be told yet that it is
  // uncovered. Closing Settings then tells it exactly once, not once for each panel.
  EXPECT_EQ(uncoverings, 0);
  Tap("SettingsPanel/CloseButton");
  EXPECT_EQ(uncoverings, 1);
}

TEST_F(DialogFlowTest, OnTheBoardTheRewardButtonComesInBesideADialogOrTheCalendarAndGoesWithIt) {
  constexpr char kButton[] = "UnifiedAdCanvas/AdButton";
  StartIn(SceneName::Board);
  EXPECT_FALSE(Shows(kButton));
  for (const int dialog : {DialogType::Settings, DialogType::Restart, DialogType::Profile}) {
    Show(dialog);
    ASSERT_TRUE(Shows(kButton)) << dialog;
    EXPECT_TRUE(CanTap(Get(kButton))) << dialog;
    panels().HideDialog();
    Wait(kSettleSeconds);
    EXPECT_FALSE(Shows(kButton)) << dialog;
  }

  // The exit dialog is the exception: the button does not come in beside it.
  Back();
  EXPECT_EQ(panels().openedDialogType, DialogType::Exit);
  EXPECT_FALSE(Shows(kButton));
  panels().OnCancelClick();
  Wait(kSettleSeconds);

  TapAndSettle("StatusCalendar");
  ASSERT_TRUE(Shows(kButton));
  EXPECT_TRUE(CanTap(Get(kButton)));
  TapAndSettle("CloseCalendar");
  EXPECT_FALSE(Shows(kButton));

  // The reward panel opens on top of the dialog and must not close it. Once the panel is gone,
  // both the dialog and the button are there again.
  Show(DialogType::Restart);
  TapAndSettle(kButton);
  EXPECT_TRUE(UnifiedAdController::instance->adPanelIn);
  EXPECT_FALSE(CanTap(Get(kButton))) << "the panel covers it";
  TapAndSettle("ClosePanelButton");
  EXPECT_TRUE(panels().flow().isShown());
  EXPECT_TRUE(Shows(kButton));
  GoTo(SceneName::Level);
  EXPECT_FALSE(Shows(kButton));
}

TEST_F(DialogFlowTest, TheRewardButtonBesideADialogOrTheCalendarCoversNeitherItNorARack) {
  StartIn(SceneName::World);
  BoardPlay::OpenLevel(*this, 1, 12, DifficultyCode::Normal);
  std::vector<Rect> bombs;
  for (const Racks& pair : BoardPlay::Current().racks.ammoRackControllers()) {
    // Racks without supply are left out, so only bombs that are really on show count as obstacles.
    if (pair.ammoRack->supply > 0) {
      bombs.push_back(pair.ammoRack->object().Find("Bomb/Picture")->ScreenRect());
    }
  }
  ASSERT_EQ(bombs.size(), 5) << "a full strip";
  const Rect screen = Get("UnifiedAdCanvas").ScreenRect();
  // The ink of a key's picture lies 3 units inside its rectangle. A sheet's paper lies 8 in from
  // the sides and 4 from the top, and the last 16 at its foot are its shadow.
  const auto expectClear = [&](Rect panel, std::string_view what) {
    // With y pointing up, min.y is the foot and loses the 16 of shadow, while max.y loses the 4 at
    // the top. A sheet from (100, 100) to (500, 700) is tested as (108, 116) to (492, 696).
    panel.min += Vec2(8, 16);
    panel.max -= Vec2(8, 4);
    Rect button = Get("UnifiedAdCanvas/AdButton").ScreenRect();
    button.min += 3.0f;
    button.max -= 3.0f;
    EXPECT_FALSE(button.Overlaps(panel)) << what;
    // For upright rectangles, having both corners inside means the whole button is on the screen.
    EXPECT_TRUE(screen.Contains(button.min) && screen.Contains(button.max)) << what;
    for (const Rect& bomb : bombs) EXPECT_FALSE(button.Overlaps(bomb)) << what;
  };

  for (const DialogKind& kind : DialogKinds()) {
    // No reward button comes with the exit dialog, so there is nothing to measure.
    if (kind.type == DialogType::Exit) continue;
    Show(kind.type);
    ASSERT_TRUE(Shows("UnifiedAdCanvas/AdButton")) << kind.name;
    expectClear(*panels().SheetOnScreen(), kind.name);
    panels().HideDialog();
    Wait(kSettleSeconds);
  }
  TapAndSettle("StatusCalendar");
  expectClear(Get("CalendarCanvas/Calendar").ScreenRect(), "calendar");
}

TEST_F(DialogFlowTest, TheRewardButtonStaysAwayBeforeItsLessonAndOffTheBoard) {
  // Two conditions are tested one at a time: first on the board with the lesson not yet shown,
  // then with the lesson done but on the world map. Either one missing keeps the button away.
  StartIn(SceneName::Board,
          [](Profile& profile) { profile.messagesStatus[MessageFlag::HintBombLesson] = 0; });
  Show(DialogType::Settings);
  EXPECT_FALSE(Shows("UnifiedAdCanvas/AdButton"));
  panels().HideDialog();
  Wait(kSettleSeconds);
  profile().SetMessageDisplayed(MessageFlag::HintBombLesson);
  GoTo(SceneName::World);
  Show(DialogType::Settings);
  EXPECT_FALSE(Shows("UnifiedAdCanvas/AdButton"));
}

TEST_F(DialogFlowTest, OnTheBoardADialogKeepsTheRewardPanelsArrowHiddenUntilTheButtonIsUsed) {
  StartIn(SceneName::Board,
          [](Profile& profile) { profile.messagesStatus[MessageFlag::AdButtonUsed] = 0; });
  Object& arrow = *Get("UnifiedAdCanvas").Find("AdArrow");
  // Switched on by hand, so that finding it off afterwards is the dialog's doing. The arrow's own
  // switch is read, since a hidden parent would make it invisible just the same.
  arrow.SetActive(true);
  Show(DialogType::Settings);
  EXPECT_FALSE(arrow.activeSelf());
  EXPECT_TRUE(Shows("UnifiedAdCanvas/AdButton"));
}

TEST_F(DialogFlowTest, TheBigDialogsStandOnTheMaskedBackgroundAndTheOthersOnTheFullOne) {
  StartIn(SceneName::World);
  for (const DialogKind& kind : DialogKinds()) {
    const bool masked = kind.type == DialogType::Profile || kind.type == DialogType::Stories;
    Show(kind.type);
    EXPECT_EQ(panels().flow().maskedBg().activeInHierarchy(), masked) << kind.name;
    EXPECT_EQ(panels().flow().fullBg().activeInHierarchy(), !masked) << kind.name;
    panels().HideDialog();
    Wait(1);
  }
  // The exit dialog is opened by the back key here, and checked apart from the loop.
  Back();
  EXPECT_TRUE(panels().flow().fullBg().activeInHierarchy()) << "the exit dialog";
}

TEST_F(DialogFlowTest, AProfileReplacedTakesTheDialogAtOnceAndTheExitsMarkerLeavesItForTheExit) {
  StartIn(SceneName::World);
  Show(DialogType::Settings);
  // With this marker the dialog is gone without any wait, so the very next request is accepted
  // instead of being dropped.
  panels().HideDialog(HideMarker::UserStatusChange);
  EXPECT_FALSE(panels().panelAnimatingOrInScreen);
  Show(DialogType::Difficulty);
  EXPECT_TRUE(panels().flow().isShown()) << "nothing is left to wait for";

  // This marker hides the dialog's content but keeps the screen taken: the flow shows nothing, yet
  // the state still says a panel is there and StatusDialog stays visible. The exit dialog can then
  // take over without a gap.
  panels().HideDialog(HideMarker::HideBeforeExitDialog);
  Wait(1);
  EXPECT_FALSE(panels().flow().isShown());
  EXPECT_TRUE(panels().panelAnimatingOrInScreen) << "held for the exit dialog";
  EXPECT_TRUE(Shows("StatusDialog"));
  panels().OnExitApp();
  Wait(kSettleSeconds);
  EXPECT_EQ(panels().openedDialogType, DialogType::Exit);

  // A scene name serves as the marker here, and the dialog goes at normal pace: still there after
  // 0.3 seconds, gone after 0.5.
  panels().HideDialog(SceneName::Level);
  Wait(0.3f);
  EXPECT_TRUE(panels().panelAnimatingOrInScreen);
  Wait(0.2f);
  EXPECT_FALSE(panels().panelAnimatingOrInScreen);
}

TEST_F(DialogFlowTest, ADialogIsFullyInOnlyOnceItsClipHasEnded) {
  StartIn(SceneName::World);
  auto& canvas = *panels().object().parent()->GetInChildren<PanelCanvasController>();
  // The clip's end is reported with no dialog up. It must not count, or the next dialog would seem
  // fully in before its clip had run.
  canvas.PanelIsIn();
  EXPECT_FALSE(panels().flow().panelInCompletely()) << "no dialog is there";
  panels().ShowDialog(DialogType::Settings);
  Wait(0.1f);
  EXPECT_FALSE(panels().flow().panelInCompletely());
  Wait(kSettleSeconds);
  EXPECT_TRUE(panels().flow().panelInCompletely());
  // The report that the panel is out clears the state at once.
  canvas.PanelIsOut();
  EXPECT_FALSE(panels().flow().panelInCompletely());

  panels().ChangeToScene(SceneName::Level);
  WaitForScene(SceneName::Level);
  EXPECT_FALSE(Shows("StatusDialog"));
}

TEST_F(DialogFlowTest, NoDialogSurvivesASceneChange) {
  StartIn(SceneName::Board);
  panels().ShowDialog(DialogType::Settings);
  // Settings does not give way to Victory, so this one waits its turn. The defeat below is asked
  // for while the scene is already changing. Neither may turn up in the new scene.
  panels().ShowDialog(DialogType::Victory);
  GameController::ChangeScene(SceneName::Level);
  Wait(0.45f);
  panels().ShowDialog(DialogType::Defeat);
  WaitForScene(SceneName::Level);
  EXPECT_FALSE(Shows("StatusDialog"));
  EXPECT_FALSE(panels().panelAnimatingOrInScreen);
  EXPECT_FALSE(panels().IsPanelTransitionsActive());
}

TEST_F(DialogFlowTest, TheBackKeyActsOnceAPress) {
  StartIn(SceneName::World);
  Show(DialogType::Settings);
  // The key is held down for three seconds. A repeated action would close the exit dialog that the
  // first one opened, so it must still be showing at the end.
  Send({Kind::BackDown});
  Wait(3);
  Send({Kind::BackUp});
  EXPECT_TRUE(Shows("ExitPanel"));
  EXPECT_FALSE(Shows("SettingsPanel"));
  Back();
  EXPECT_FALSE(Shows("StatusDialog"));

  // Back on the bare map only asks; quitting needs the Yes button.
  Back();
  EXPECT_FALSE(Application::IsQuitRequested());
  Tap("ExitPanel/YesButton");
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(DialogFlowTest, ClosingTheWindowWhereNothingIsLostAsksWithoutAWarning) {
  for (const char* scene : {SceneName::Welcome, SceneName::World, SceneName::Board}) {
    SCOPED_TRACE(scene);
    StartIn(scene);
    Send({Kind::CloseRequested});
    Wait(kSettleSeconds);
    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_TRUE(Shows("ExitPanel"));
    EXPECT_FALSE(Shows("ExitPanel/LifeWarning")) << "no bomb has been thrown yet";
    Tap("ExitPanel/YesButton");
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_TRUE(Logged("...App quit!..."));
    // Each round ends with a requested quit, so the game is shut down before the next scene starts
    // it afresh.
    Quit();
  }
}

TEST_F(DialogFlowTest, ClosingTheWindowWhereLeavingCostsALifeAsksAsTheBackKeyDoes) {
  const auto closeAndStay = [this] {
    Send({Kind::CloseRequested});
    Wait(kSettleSeconds);
    EXPECT_FALSE(Application::IsQuitRequested());
    EXPECT_TRUE(Shows("ExitPanel/LifeWarning"));
    TapAndSettle("ExitPanel/NoButton");
  };
  StartIn(SceneName::Board);
  BoardPlay::OpenLevel(*this, 0, 10);
  // Without a throw, leaving would cost nothing and the warning would not show.
  ThrowTheFirstHint();
  const int lives = profile().currentLives;
  closeAndStay();
  EXPECT_FALSE(Shows("StatusDialog"));
  // Asking and then staying must not charge the life; it is taken only after Yes, as the last
  // check shows.
  EXPECT_EQ(profile().currentLives, lives);

  // Over another dialog, and over the pause that a timed level takes in the background.
  Show(DialogType::Settings);
  closeAndStay();
  // Coming back from the background pauses this level, and the close request then has to put the
  // exit question in place of the pause.
  Send({Kind::Paused});
  Send({Kind::Resumed});
  Send({Kind::CloseRequested});
  Wait(kSettleSeconds);
  EXPECT_FALSE(Shows("PausePanel"));
  Send({Kind::CloseRequested});
  EXPECT_TRUE(Shows("ExitPanel/LifeWarning")) << "a second close asks nothing new";
  Tap("ExitPanel/YesButton");
  EXPECT_TRUE(Application::IsQuitRequested());
  // The lost life is read after a restart, so it must have been saved on the way out.
  Restart();
  EXPECT_EQ(profile().currentLives, lives - 1);
}

TEST_F(DialogFlowTest, OnlyTheSystemsEndQuitsWithoutAQuestion) {
  StartIn(SceneName::Board);
  ThrowTheFirstHint();
  // A throw has been made, so leaving would normally bring up the warning. This event must end the
  // game without any dialog.
  Send({Kind::Terminated});
  EXPECT_TRUE(Application::IsQuitRequested());
  EXPECT_TRUE(Logged("...App quit!..."));
}

TEST_F(DialogFlowTest, OnlyATimedLevelPausesInTheBackground) {
  const auto goAwayAndReturn = [this] {
    Send({Kind::Paused});
    Send({Kind::Resumed});
  };
  StartIn(SceneName::Board);
  goAwayAndReturn();
  EXPECT_FALSE(Shows("PausePanel"));

  BoardPlay::OpenLevel(*this, 0, 10);
  goAwayAndReturn();
  // Back does not lift the pause: time stays at scale 0 until Resume is tapped.
  Back();
  EXPECT_EQ(Time::Scale(), 0);
  Tap("PausePanel/ResumeButton");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Shows("PausePanel"));
  // Winning afterwards shows that the level really runs on after the pause.
  BoardPlay::PlayToWin(*this);
  WaitFor("VictoryPanel");
}

}  // namespace
}  // namespace qv
