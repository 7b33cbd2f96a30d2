#include "dialog_test.h"
#include "engine/application.h"
#include "engine/localization.h"
#include "model/checked_prefs.h"
#include "model/user_controller.h"
#include "shell/active_editor.h"
#include "shell/game_controller.h"

namespace qv {
namespace {

class StartUpPanelTest : public DialogTest {
 protected:
  int announcements_ = 0;
  Subscription counting_ = PanelEvents::DataLoaded.Subscribe([this] { ++announcements_; });
};

TEST_F(StartUpPanelTest, FirstRunWaitsForANameAndLaterRunsForThreeAndAHalfSeconds) {
  Start();
  Wait(8);
  Type("   \n");
  EXPECT_TRUE(ShowsText("Please type a name"));
  EXPECT_EQ(TextOf("StartUpPanel/NameMissing"), Localize("_05_UsernameError"))
      << "on the sheet, as well as in a toast";
  EXPECT_FALSE(CanTap(Get("PlayButton")));
  EXPECT_EQ(announcements_, 0);

  Type(" ");
  EXPECT_TRUE(Shows("StartUpPanel/NameMissing")) << "still no name";
  Type("Ж");
  EXPECT_FALSE(Shows("StartUpPanel/NameMissing")) << "it goes with the first letter";
  Type("\b\b\b");
  EXPECT_FALSE(Shows("StartUpPanel/NameMissing")) << "and is said again only at the next try";

  // Letters that the font cannot draw never reach the name.
  Type("Жан 😀{0} ");
  Tap("SaveNameButton");
  Wait(3);
  EXPECT_EQ(GameController::GetUserGooglePlayGamesName(), "Жан {0}");
  EXPECT_FALSE(Shows("StartUpPanel"));
  EXPECT_TRUE(CanTap(Get("PlayButton")));
  EXPECT_EQ(announcements_, 1);

  Start();
  Wait(3.3f);
  EXPECT_FALSE(Shows("NameField"));
  EXPECT_TRUE(ShowsText("Blasting in"));
  EXPECT_EQ(announcements_, 1);
  Wait(0.4f);
  EXPECT_EQ(announcements_, 2);
}

// Spaces that the eye cannot tell from nothing: no-break, ideographic, zero width, narrow no-break,
// em, and a tab.
TEST_F(StartUpPanelTest, ANameOfSpacesAloneIsRefusedAndTheSpacesAroundANameGo) {
  const std::string before = "\u00a0\u3000\u200b", after = "\u202f\u2003\t";
  Start();
  Wait(8);
  Type(before + after + "\n");
  EXPECT_TRUE(Shows("StartUpPanel/NameMissing"));
  EXPECT_FALSE(CheckedPrefs::HasKey(PrefKey::UserName));
  EXPECT_FALSE(CanTap(Get("PlayButton")));
  Wait(0.3f);
  ASSERT_TRUE(Shows("Toast"));
  EXPECT_FALSE(Get("Toast").ScreenRect().Overlaps(Get("NameField").parent()->ScreenRect()))
      << "the toast leaves the sheet where the name is typed clear";

  Type(std::string(6, '\b') + before + "Ana Lu" + after + "\n");
  Wait(3);
  EXPECT_EQ(CheckedPrefs::GetString(PrefKey::UserName), "Ana Lu");
  EXPECT_TRUE(CanTap(Get("PlayButton")));
}

TEST_F(StartUpPanelTest, TheDotsCountUpAndAHeldBackKeyKeepsThePanelUntilItIsLetGo) {
  Start();
  Type("Ana\n");
  Wait(1);
  ASSERT_EQ(announcements_, 1);

  Start();
  Wait(0.25f);
  std::string dots;
  for (int i = 0; i < 6; ++i) {
    dots += TextOf("StartUpPanel/Dots") + "|";
    Wait(0.5f);
  }
  EXPECT_EQ(dots, "|.|..|...||.|") << "a round of two seconds, and then another";

  Send({InputEvent::Kind::BackDown});
  Wait(4);
  EXPECT_TRUE(Shows("StartUpPanel/BlockingProgressPanel"));
  EXPECT_EQ(announcements_, 1);
  Send({InputEvent::Kind::BackUp});
  EXPECT_EQ(announcements_, 2);
}

TEST_F(StartUpPanelTest, NothingIsSavedUntilThePanelGoes) {
  StartAs([](Profile& profile) {
    Profiles::Veteran(profile);
    UserController::SaveInQueue();
  });
  EXPECT_TRUE(Logged("Not Saved - Panel active in hierarchy"));
}

TEST_F(StartUpPanelTest, TheEditorNeedsNoName) {
  struct Editor : ActiveEditor {
    const Level& editedLevel() const override { return Util::GetLevelObject(0, 0); }
    bool isPlaymode() const override { return false; }
    bool hasUnsavedChanges() const override { return false; }
    void EndPlaymode() override {}
  } editor;
  Start();
  Wait(0.2f);
  EXPECT_FALSE(Shows("NameField"));
  EXPECT_EQ(announcements_, 1);
}

TEST_F(StartUpPanelTest, AnUnsupportedDeviceCanOnlyQuit) {
  options.display.maxTextureSize = 2048;
  Start();
  Wait(6);
  EXPECT_FALSE(Shows("NameField"));
  EXPECT_EQ(announcements_, 0);
  Tap("DeviceNotSupported/QuitButton");
  EXPECT_TRUE(Application::IsQuitRequested());
}

}  // namespace
}  // namespace qv
