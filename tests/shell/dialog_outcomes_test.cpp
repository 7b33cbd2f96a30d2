/*
 * Plays the dialogs of a veteran's game as a player would and checks what they leave behind: the
 * scene reached, a level started again, lives and glimos paid, settings kept. A test puts the
 * profile in a known state, opens a dialog by a tap or through panels(), acts on it, gives it time
 * to settle, and then reads the profile or the texts on screen. Double taps look for actions that
 * would run twice. Where a choice has to outlast the session, the profile is read after Restart.
 */
#include "dialog_test.h"
#include "engine/animator.h"
#include "engine/localization.h"
#include "engine/ui/image.h"
#include "model/boards.h"
#include "progression/lives_manager.h"
#include "progression/notification_controller.h"
#include "progression/shop/shop_controller.h"
#include "shell/colorizer.h"
#include "shell/dialogs/difficulty_dialog.h"
#include "shell/dialogs/equipment_controller.h"
#include "shell/loader_controller.h"
#include "shell/mascot.h"

namespace qv {
namespace {

using testing::ElementsAre;

class DialogOutcomesTest : public DialogTest {
 protected:
  // Lists the stars from first to third, so that a test can match colours by position. It reads
  // the number meant for the light theme, whichever theme is on.
  std::vector<int> StarColors() const {
    std::vector<int> colors;
    for (const char* star : {"Stars/Star", "Stars/Star2", "Stars/Star3"}) {
      colors.push_back(
          Get(fmt::format("StatusDialog/{}", star)).Get<Colorizer>()->colorNumber.light);
    }
    return colors;
  }
  void OpenSettings() {
    TapAndSettle("MenuButton");
    TapAndSettle("SettingsButton");
  }
  // Whether the tap makes the level start again.
  bool Reloads(std::string_view path) {
    // The flag is read straight after the tap, since by the end of the wait the change may be over
    // and would go unnoticed. Waiting for the board in both outcomes lets the caller carry on from
    // a playable level.
    Tap(path);
    const bool leaving = LoaderController::instance->IsLeavingScene();
    Wait(kSettleSeconds);
    WaitForScene(SceneName::Board);
    return leaving;
  }
};

// DoubleTap notes the button's place before the first tap, so the second lands there even if the
// button has gone. Starting from level 0 of world 0, a tap counted twice would select level 2
// instead of 1.
TEST_F(DialogOutcomesTest, ADoubleTapOnNextGoesOneLevelOnAndIsSaved) {
  StartIn(SceneName::Board);
  BoardPlay::PlayToWin(*this);
  WaitFor("VictoryPanel");
  Wait(1);
  DoubleTap("NextButton");
  WaitForScene(SceneName::Board);
  Restart();
  EXPECT_TRUE(profile().IsSelected(0, 1));
  EXPECT_TRUE(profile().IsLevelWon(0, 0));
}

// A jump record holds difficulty, world and level as pairs of digits: 300205 leads to difficulty
// 30, world 2, level 5. In 109999 the two 99s name no place to return to, so level 3 is followed
// by 4 as usual. The first two cases have no record and run off the end of a world: 0-20 goes to
// 1-0, and 10-29, the very last level, goes back to 0-0.
TEST_F(DialogOutcomesTest, NextWrapsRoundAndReturnsFromAQuestLevel) {
  struct Case {
    int world, level, jumpRecord;
    int nextWorld, nextLevel, difficulty;
  };
  StartIn(SceneName::Board);
  for (const Case c : {Case{0, 20, 0, 1, 0, 10}, Case{10, 29, 0, 0, 0, 10},
                       Case{0, 3, 109999, 0, 4, 10}, Case{0, 3, 300205, 2, 5, 30}}) {
    profile().selectedWorld = c.world;
    profile().selectedLevel = c.level;
    // Zero stands for no record, so nothing is stored and the plain step to the next level is
    // tested.
    if (c.jumpRecord) CheckedPrefs::SetInt(PrefKey::LevelBeforeJump, c.jumpRecord);
    Show(DialogType::Victory);
    EXPECT_TRUE(Reloads("NextButton"));
    EXPECT_TRUE(profile().IsSelected(c.nextWorld, c.nextLevel)) << c.world << '-' << c.level;
    EXPECT_EQ(profile().selectedDifficulty, c.difficulty);
    // The record is used up by the jump; if it stayed, a later press on the button would jump
    // again.
    EXPECT_FALSE(CheckedPrefs::HasKey(PrefKey::LevelBeforeJump));
  }
}

// World 3 has a world after it, so finishing it asks the map for the travel animation; world 10 is
// the last and asks for none. Both ways out of a dialog, the cross and the button to continue,
// must agree on this.
TEST_F(DialogOutcomesTest, ClosingALevelsEndLeadsToAMap) {
  struct Case {
    int dialog, world;
    const char* scene;
    bool travels;
    // Cases that name no button close their dialog with the cross.
    const char* button = "XButton";
  };
  StartIn(SceneName::Board);
  for (const Case c :
       {Case{DialogType::Victory, 0, SceneName::Level, false},
        Case{DialogType::Defeat, 0, SceneName::Level, false},
        Case{DialogType::ChallengesComplete, 10, SceneName::World, false},
        Case{DialogType::ChallengesComplete, 10, SceneName::World, false, "ContinueButton"},
        Case{DialogType::WorldComplete, 10, SceneName::World, false},
        Case{DialogType::WorldComplete, 10, SceneName::World, false, "ContinueButton"},
        Case{DialogType::WorldComplete, 3, SceneName::World, true},
        Case{DialogType::WorldComplete, 3, SceneName::World, true, "ContinueButton"}}) {
    // The case before has left the game on a map, so a board has to be opened again before the
    // dialog can be shown over it.
    BoardPlay::OpenLevel(*this, c.world, 1);
    Show(c.dialog);
    Tap(c.button);
    // Read before the map is in, while the flag still holds what the tap has set.
    EXPECT_EQ(profile().worldCompleteAnimation, c.travels);
    WaitForScene(c.scene);
  }
}

// The same two ways of giving up are tried with and without a throw. The answer is tapped twice,
// so a handler that ran for both taps would show up as two lives lost, or as one lost where none
// is due.
TEST_F(DialogOutcomesTest, GivingUpCostsOneLifeOnceABombIsThrown) {
  struct Case {
    const char *button, *answer, *scene;
    bool throws;
    int cost;
  };
  StartIn(SceneName::World);
  for (const Case c : {Case{"RestartButton", "RestartPanel/YesButton", SceneName::Board, false, 0},
                       Case{"RestartButton", "RestartPanel/YesButton", SceneName::Board, true, 1},
                       Case{"BackButton", "BackPanel/YesButton", SceneName::Level, true, 1},
                       Case{"BackButton", "BackPanel/YesButton", SceneName::Level, false, 0}}) {
    SCOPED_TRACE(fmt::format("{}, thrown: {}", c.button, c.throws));
    BoardPlay::OpenLevel(*this, 0, 4, DifficultyCode::Hard);
    const std::vector<Hint> moves = BoardPlay::Current().hintBombs.hints;
    // Counted before the throw, so that the comparison at the end shows the bomb to be back in its
    // rack after a restart.
    const int bombs = ActiveBoard::instance->GetNumberOfNonSpecialBombs();
    const int lives = profile().currentLives;
    if (c.throws) {
      // The first hint gives a bomb, a strength and a cell that are known to fit this level.
      BoardPlay::Throw(*this, moves[0].bombType, moves[0].bombStrength, moves[0].row, moves[0].col);
    }
    TapAndSettle(c.button);
    DoubleTap(c.answer);
    WaitForScene(c.scene);
    EXPECT_EQ(profile().currentLives, lives - c.cost);
    // Only the restart ends on a board; after BackPanel the game is on the level map and has no
    // bombs to count.
    if (ActiveBoard::instance) {
      EXPECT_EQ(ActiveBoard::instance->GetNumberOfNonSpecialBombs(), bombs);
    }
  }
}

// Going from easy to normal, the old star is shown first in its old colour, then turned into a
// normal one and joined by a second. The readings come 0.6, 1.1 and 3.1 seconds after the dialog
// opens, and two stars landing make two sounds.
TEST_F(DialogOutcomesTest, NewStarsAreCountedOutAndOldOnesShownAtOnce) {
  using namespace ColorCode;
  StartIn(SceneName::Board);
  profile().oldLevelStatus = LevelStatus::WonEasy;
  profile().SelectedLevelStatus() = LevelStatus::WonNormal;
  // Shown directly instead of through Show, whose wait of 0.9 seconds would run past the first
  // reading.
  panels().ShowDialog(DialogType::Victory);
  Wait(0.6f);
  EXPECT_THAT(StarColors(), ElementsAre(StarEasy, Theme, Theme));
  Wait(0.5f);
  EXPECT_THAT(StarColors(), ElementsAre(StarNormal, Theme, Theme));
  Wait(2);
  EXPECT_THAT(StarColors(), ElementsAre(StarNormal, StarNormal, Theme));
  EXPECT_EQ(std::ranges::count(sounds, "starshow"), 2);

  panels().HideDialog();
  Wait(0.5f);
  sounds.clear();
  // With the old status equal to the new one there is nothing to count, so three stars are in
  // place after 0.3 seconds and only the winning sound is due.
  profile().oldLevelStatus = profile().SelectedLevelStatus() = LevelStatus::WonHard;
  panels().ShowDialog(DialogType::Victory);
  Wait(0.3f);
  EXPECT_THAT(StarColors(), ElementsAre(StarHard, StarHard, StarHard));
  Wait(2);
  EXPECT_TRUE(Heard("winsound"));
  EXPECT_FALSE(Heard("starshow"));

  panels().HideDialog();
  Wait(1);
  // The level itself is still won on hard, so a lower old status makes the stars land again.
  // Hiding the dialog in the middle of that leaves the first star in a changed pose, which the
  // next showing has to put back to rest.
  profile().oldLevelStatus = LevelStatus::WonEasy;
  panels().ShowDialog(DialogType::Victory);
  Wait(0.75f);
  const Object& first = Get("StatusDialog/Stars/Star");
  EXPECT_NE(first.pose, Pose{}) << "the first star is landing";
  panels().HideDialog();
  Wait(1);
  profile().oldLevelStatus = LevelStatus::WonHard;
  panels().ShowDialog(DialogType::Victory);
  Wait(0.3f);
  for (const char* star : {"Stars/Star", "Stars/Star2", "Stars/Star3"}) {
    EXPECT_EQ(Get(fmt::format("StatusDialog/{}", star)).pose, Pose{}) << star;
  }
}

// What counts is the difficulty at closing against the one the level was started with: going to
// hard and back to easy reloads nothing. A choice outside the known ones, such as 3, leaves both
// the profile and the marked button alone.
TEST_F(DialogOutcomesTest, OnlyAChangedDifficultyStartsTheLevelAgain) {
  StartIn(SceneName::Board);
  Show(DialogType::Difficulty);
  Tap("HardButton");
  EXPECT_EQ(TextOf("HardButton"), "> Hard <");
  EXPECT_EQ(TextOf("EasyButton"), "Easy");
  Get("DifficultyPanel").Get<DifficultyDialog>()->OnSelectDifficultyClick(3);
  EXPECT_EQ(profile().selectedDifficulty, DifficultyCode::Hard) << "no such choice";
  EXPECT_EQ(TextOf("HardButton"), "> Hard <");
  Tap("EasyButton");
  EXPECT_FALSE(Reloads("XButton"));

  Show(DialogType::Difficulty);
  Tap("NormalButton");
  EXPECT_TRUE(Reloads("XButton"));
  EXPECT_EQ(profile().selectedDifficulty, DifficultyCode::Normal);
  // Back now brings up the question about leaving. Saying no to it must not reload, for the change
  // to normal was already used by the reload before.
  Back();
  EXPECT_FALSE(Reloads("ExitPanel/NoButton")) << "that change has been acted on";

  Show(DialogType::Difficulty);
  Tap("HardButton");
  // Here the dialog is left by Back with the change to hard still waiting, so the reload comes
  // when the question is answered with no.
  Back();
  EXPECT_TRUE(Reloads("ExitPanel/NoButton"));
}

// Two taps on the grid button cancel out, one does not. The five taps in this test swap the grid
// back and forth, so an odd number of them ends on type 1, the value expected after the restart.
TEST_F(DialogOutcomesTest, SettingsAreKeptAndOnlyAChangedGridReloadsTheBoard) {
  StartIn(SceneName::Board);
  OpenSettings();
  Tap("GridButton");
  Tap("GridButton");
  EXPECT_FALSE(Reloads("SettingsPanel/CloseButton"));
  OpenSettings();
  Tap("GridButton");
  EXPECT_TRUE(Shows("RestartNote"));
  EXPECT_TRUE(Reloads("SettingsPanel/CloseButton"));

  OpenSettings();
  Tap("GridButton");
  // Leaving by Back is the second way out of the settings. The changed grid must be dealt with
  // there, or the next visit would reload the board without a change of its own.
  Back();
  TapAndSettle("ExitPanel/NoButton");
  OpenSettings();
  EXPECT_FALSE(Reloads("SettingsPanel/CloseButton")) << "nothing was changed this time";

  OpenSettings();
  Tap("MusicButton");
  Tap("GridButton");
  Tap("EditNameButton");
  // The backspaces empty the field and Enter tries to confirm it; the field stays open, since an
  // empty name is refused. The next name has 30 letters and is cut to 14.
  Type("\b\b\b\b\b\n");
  EXPECT_TRUE(Shows("NameField"));
  Type(std::string(30, 'W') + "\n");
  EXPECT_EQ(TextOf("PlayerName"), std::string(14, 'W'));
  Tap("EffectsButton");
  // The settings are still open at this point, so what is kept cannot depend on their close
  // button.
  Restart();
  EXPECT_EQ(profile().gridType, 1);
  EXPECT_FALSE(profile().musicOn);
  EXPECT_FALSE(profile().effectsOn);
}

TEST_F(DialogOutcomesTest, AChangeThatWillCostALifeSaysSoBeforeItIsMade) {
  StartIn(SceneName::Board);
  // A small level of the test's own, where a throw at row 0, column 0 does not end the game.
  profile().levelBuffer.Replace(0, 9, Level({{1, BombTypeCode::Plain, 3}}, DrawnBoard(". . g")));
  BoardPlay::OpenLevel(*this, 0, 9);
  OpenSettings();
  EXPECT_FALSE(Shows("RestartNote")) << "nothing to pay before the first throw";
  TapAndSettle("SettingsPanel/CloseButton");

  BoardPlay::Throw(*this, BombTypeCode::Plain, 1, 0, 0);
  const int lives = profile().currentLives;
  OpenSettings();
  EXPECT_EQ(TextOf("RestartNote"), Localize("Dialog.GridNoteLife"));
  // Opening the settings after a throw shows the warning, but closing them unchanged neither
  // reloads nor costs a life.
  EXPECT_FALSE(Reloads("SettingsPanel/CloseButton"));

  Show(DialogType::Difficulty);
  EXPECT_EQ(TextOf("DifficultyPanel/Note"), Localize("Dialog.DifficultyNoteLife"));
  Tap("NormalButton");
  EXPECT_TRUE(Reloads("XButton"));
  // The reload costs the life, and the fresh board has no throw yet, so the note of the next
  // dialog speaks of the restart alone.
  EXPECT_EQ(profile().currentLives, lives - 1);
  Show(DialogType::Difficulty);
  EXPECT_EQ(TextOf("DifficultyPanel/Note"), Localize("Dialog.DifficultyNote"));
}

TEST_F(DialogOutcomesTest, OnTheMapsTheDifficultyPromisesNoRestart) {
  for (const char* scene : {SceneName::Level, SceneName::World}) {
    StartIn(scene);
    Show(DialogType::Difficulty);
    EXPECT_FALSE(Shows("DifficultyPanel/Note")) << scene;
    Tap("HardButton");
    EXPECT_FALSE(Shows("DifficultyPanel/Note")) << scene;
    TapAndSettle("XButton");
    EXPECT_EQ(profile().selectedDifficulty, DifficultyCode::Hard);
    Quit();
  }
  // The board is the counterpart: the note does appear there, which shows that the path used on
  // the maps is the right one.
  StartIn(SceneName::Board);
  Show(DialogType::Difficulty);
  EXPECT_TRUE(Shows("DifficultyPanel/Note"));
}

// Three lives are lost, from 7 down to 4, so a refill costs 3 glimos: 2 are too few and change
// nothing, while 53 leave 50.
TEST_F(DialogOutcomesTest, TheProfileSellsLivesAtAGlimoEachAndThenASlot) {
  StartIn(SceneName::World, [](Profile& profile) { profile.glimos = 2; });
  for (int i = 0; i < 3; ++i) LivesManager::instance->loseOneLife();
  Show(DialogType::Profile);
  Tap("RefillButton");
  EXPECT_TRUE(ShowsText(Localize("Msg.NotEnoughGlimos")));
  EXPECT_EQ(profile().currentLives, 4);

  profile().glimos = 53;
  DoubleTap("RefillButton");
  EXPECT_EQ(TextOf("ProfilePanel/CurrentLives"), "7");
  // Those 50 are just the price of a slot, so a second tap that reached the new button would have
  // left 0.
  EXPECT_EQ(profile().glimos, 50) << "the slot's button appears under the second tap";

  Wait(1);
  Tap("BuySlotButton");
  EXPECT_EQ(profile().glimos, 0);
  EXPECT_EQ(TextOf("ProfilePanel/MaxLives"), "/8");
  EXPECT_EQ(TextOf("BuySlotButton/Price"), "100");
}

// The heart of the profile and the nest of the egg pulse while their dialog is shown, until the
// dialog's own animation stops them, and not at all while the pulses are switched off.
TEST_F(DialogOutcomesTest, TheShownDialogsPulseStopsWhenItsAnimationSaysSo) {
  StartIn(SceneName::World);
  const struct {
    int dialog;
    const char* pulsing;
    const char* on;
    const char* off;
  } cases[] = {{DialogType::Profile, "ProfilePanel/Heart", "PulseOnLives", "PulseOffLives"},
               {DialogType::SurpriseEgg, "KinderPanel/Nest", "PulseOnKinder", "PulseOffKinder"}};
  for (const auto& [dialog, pulsing, on, off] : cases) {
    SCOPED_TRACE(pulsing);
    Show(dialog);
    Animator& pulse = *Get(pulsing).Get<Animator>();
    panels().AnimatePulse();
    EXPECT_TRUE(pulse.IsPlaying("Pulse"));
    // Despite its name, this stops the pulse of the profile's heart as well as that of the nest.
    panels().DisableKinderAnimator();
    EXPECT_FALSE(pulse.IsIn("Pulse"));
    EXPECT_EQ(pulse.object().pose.scale, Vec2(1)) << "at rest";
    pulse.SetTrigger(on);
    EXPECT_TRUE(pulse.IsPlaying("Pulse")) << on;
    pulse.SetTrigger(off);
    EXPECT_FALSE(pulse.IsIn("Pulse")) << off;

    panels().SetPulseAnimator(false);
    panels().AnimatePulse();
    EXPECT_FALSE(pulse.IsIn("Pulse"));
    // Both cases share one controller, so the pulses are switched on again for the next.
    panels().SetPulseAnimator(true);
    panels().OnCancelClick();
    Wait(kSettleSeconds);
  }
}

TEST_F(DialogOutcomesTest, TheRewardButtonShowsThePictureOfTheOfferThatAsksForIt) {
  StartIn(SceneName::World);
  // The portrait's image is borrowed to stand in for the button's picture.
  Image& picture = *Get("Portrait").GetInChildren<Image>();
  const Sprite* shown = picture.sprite;
  panels().SetAdButtonRewardImage(0);
  EXPECT_EQ(picture.sprite, shown) << "not the button's picture until it is given";

  panels().adButtonRewardImage = &picture;
  panels().adButtonRewardImages = {LoadSprite("board/bombs/hint"), LoadSprite("board/bombs/time")};
  panels().SetAdButtonRewardImage(1);
  EXPECT_EQ(picture.sprite->id(), "time");
  // With two pictures the valid indexes are 0 and 1; one past the end and a negative one keep the
  // last picture.
  for (const int none : {2, -1}) {
    panels().SetAdButtonRewardImage(none);
    EXPECT_EQ(picture.sprite->id(), "time") << none;
  }
  panels().SetAdButtonRewardImage(0);
  EXPECT_EQ(picture.sprite->id(), "hint");
  // The image belongs to the portrait, so the controller's pointer to it is cleared once the test
  // is done with it.
  panels().adButtonRewardImage = nullptr;
}

TEST_F(DialogOutcomesTest, TheProfileKnowsNoLivesBeforeTheBotAndLeavesABoardWithoutThem) {
  StartIn(SceneName::World,
          [](Profile& profile) { profile.messagesStatus[MessageFlag::BotArrived] = 0; });
  Show(DialogType::Profile);
  EXPECT_EQ(TextOf("ProfilePanel/CurrentLives"), "∞");
  EXPECT_EQ(TextOf("EquipmentHat"), "???");
  EXPECT_FALSE(Shows("RefillButton") || Shows("ProfilePanel/StoriesButton"));
  TapAndSettle("ProfilePanel/CloseButton");

  profile().SetMessageDisplayed(MessageFlag::BotArrived);
  profile().currentLives = 0;
  LivesManager::instance->RestartRegeneration();
  GoTo(SceneName::Board);
  Wait(kSettleSeconds);
  // With no lives left the board opens the profile by itself, and closing it leads away to the
  // level map.
  EXPECT_TRUE(Shows("EquipmentStatus"));
  Tap("ProfilePanel/CloseButton");
  WaitForScene(SceneName::Level);
}

TEST_F(DialogOutcomesTest, AnEquipmentRowShowsWhatItIsGivenAndPointsAtABonusUnlessItIsUnknown) {
  StartIn(SceneName::World);
  Show(DialogType::Profile);
  Object& row = Get("EquipmentHat");
  const Sprite* hat = Mascot::ItemSprite(ShopCategory::Hat, 3);
  const Sprite* glasses = Mascot::ItemSprite(ShopCategory::Glasses, 2);
  const struct {
    const Sprite* sprite;
    const char* desc;
    bool arrows;
  } cases[] = {{hat, "???", false}, {glasses, "", true}, {hat, "+1 life", true}};
  for (const auto& [sprite, desc, arrows] : cases) {
    row.Get<EquipmentController>()->SetValues(sprite, desc);
    EXPECT_EQ(TextOf("EquipmentHat/ItemText"), desc);
    EXPECT_EQ(row.Find("Arrows")->activeSelf(), arrows) << desc;
    EXPECT_EQ(row.Find("ItemImage")->GetInChildren<Image>()->sprite, sprite) << desc;
  }
}

TEST_F(DialogOutcomesTest, AnEquipmentRowOpensTheShopAtItsOwnShelf) {
  StartIn(SceneName::World);
  for (const auto& [row, category] : {std::pair{"EquipmentGlasses", ShopCategory::Glasses},
                                      {"EquipmentWeapon", ShopCategory::Weapon}}) {
    Show(DialogType::Profile);
    Tap(row);
    WaitForScene(SceneName::Shop);
    EXPECT_EQ(ShopController::instance->currentScrollId(), category) << row;
    // The tap has led away to the shop, so the next row needs a map to show the profile on.
    GoTo(SceneName::World);
  }
}

TEST_F(DialogOutcomesTest, ReadingTheStoriesClearsTheProfilesBadge) {
  StartIn(SceneName::World);
  Show(DialogType::Profile);
  NotificationController& badges = *NotificationController::instance;
  // With the monthly story taken away, the daily one alone has to light the badge.
  badges.RemoveNotification(NotificationCategory::MonthlyStory);
  badges.AppendNotification(NotificationCategory::DailyStory);
  panels().UpdateNotificationLEDs();
  EXPECT_TRUE(Shows("ProfilePanel/StoriesButton/Badge"));
  TapAndSettle("ProfilePanel/StoriesButton");
  ASSERT_TRUE(Shows("StoriesPanel"));
  panels().OnCancelClick();
  Wait(kSettleSeconds);
  Show(DialogType::Profile);
  // The badge's own flag is read, so a hidden parent cannot pass for a cleared badge.
  EXPECT_FALSE(Get("ProfilePanel/StoriesButton").Find("Badge")->activeSelf());
}

// Hat 1 is owned and hat 2 is not. Saving hat 2 is refused and the question stays open until it is
// answered with no, which leaves hat 0 on; hat 1 is saved.
TEST_F(DialogOutcomesTest, BackFromTheShopAsksAboutWhatIsTriedOnAndPopsTheStackOnce) {
  StartIn(SceneName::World, [](Profile& profile) {
    profile.shopItemsStatus[ShopCategory::Hat][1] = ShopItemStatus::Unlocked;
  });
  // A known entry at the bottom of the stack: a second pop would take Welcome away too.
  profile().previousScenes = {SceneName::Welcome};
  const auto tryOnAndGoBack = [this](int hat) {
    TapAndSettle("Portrait");
    Tap("EquipmentHat");
    WaitForScene(SceneName::Shop);
    TapAndSettle(fmt::format("HatScroll/Item{}", hat));
    TapAndSettle("BackButton");
  };
  tryOnAndGoBack(2);
  TapAndSettle("SaveChangesPanel/YesButton");
  EXPECT_TRUE(ShowsText("Not yours yet: Lucky Bowler (Hats)."));
  DoubleTap("SaveChangesPanel/NoButton");
  WaitForScene(SceneName::World);
  EXPECT_EQ(profile().glimoHat, 0);

  tryOnAndGoBack(1);
  DoubleTap("SaveChangesPanel/YesButton");
  WaitForScene(SceneName::World);
  EXPECT_THAT(profile().previousScenes, ElementsAre(SceneName::Welcome));
  Restart();
  EXPECT_EQ(profile().glimoHat, 1);
}

// With 4 glimos nothing is bought. From 11 a double tap takes 5 once and leaves 6, although the
// rest would have paid for a second day.
TEST_F(DialogOutcomesTest, ADayOfTheExtractorCostsFiveGlimos) {
  StartIn(SceneName::World, [](Profile& profile) { profile.glimos = 4; });
  Show(DialogType::Extractor);
  Tap("BuyDayButton");
  EXPECT_EQ(TextOf("ExtractorStatus"), "Inactive");
  Wait(1);
  profile().glimos = 11;
  DoubleTap("BuyDayButton");
  EXPECT_EQ(profile().glimos, 6);
  EXPECT_EQ(TextOf("ExtractorStatus"), "Jun 11, 2025 10:00");
}

}  // namespace
}  // namespace qv
