#include "dialog_test.h"
#include "engine/application.h"
#include "engine/time.h"
#include "shell/dialogs/dialog_kinds.h"
#include "shell/game_controller.h"

namespace qv {
namespace {

using DialogFlowTest = DialogTest;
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
      const bool replaces = (second == Defeat && yieldToDefeat.contains(first.type)) ||
                            (second == Stories && first.type == DialogType::Profile);
      Show(first.type);
      AuditTexts();
      panels().ShowDialog(second);
      Wait(0.4f);
      EXPECT_EQ(panels().openedDialogType, first.type);
      Wait(0.6f);
      EXPECT_EQ(panels().openedDialogType, replaces ? second : first.type);
      EXPECT_EQ(Shows(first.name), !replaces);
      panels().HideDialog();
      Wait(0.5f);
      ASSERT_FALSE(Shows("StatusDialog"));
    }
  }
}

TEST_F(DialogFlowTest, WhileOneIsGoingRequestsAreDroppedButADefeatStillArrives) {
  StartIn(SceneName::Board);
  TapAndSettle("RestartButton");
  Tap("RestartPanel/NoButton");
  Show(DialogType::Settings);
  EXPECT_FALSE(panels().panelAnimatingOrInScreen);

  TapAndSettle("RestartButton");
  Tap("RestartPanel/NoButton");
  Show(DialogType::Defeat);
  EXPECT_TRUE(CanTap(Get("RetryButton")));
  EXPECT_EQ(std::ranges::count(sounds, "lose"), 1);
}

TEST_F(DialogFlowTest, NoDialogSurvivesASceneChange) {
  StartIn(SceneName::Board);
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
  Send({Kind::BackDown});
  Wait(3);
  Send({Kind::BackUp});
  EXPECT_TRUE(Shows("ExitPanel"));
  EXPECT_FALSE(Shows("SettingsPanel"));
  Back();
  EXPECT_FALSE(Shows("StatusDialog"));

  Back();
  EXPECT_FALSE(Application::IsQuitRequested());
  Tap("ExitPanel/YesButton");
  EXPECT_TRUE(Application::IsQuitRequested());
}

TEST_F(DialogFlowTest, ClosingTheWindowIsAConfirmedExit) {
  StartIn(SceneName::World);
  Send({Kind::CloseRequested});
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
  Back();
  EXPECT_EQ(Time::Scale(), 0);
  Tap("PausePanel/ResumeButton");
  EXPECT_EQ(Time::Scale(), 1);
  EXPECT_FALSE(Shows("PausePanel"));
  BoardPlay::PlayToWin(*this);
  WaitFor("VictoryPanel");
}

}  // namespace
}  // namespace qv
