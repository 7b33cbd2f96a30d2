/*
 * Checks what surrounds the levels: scene changes and their fade, toasts, music, trips to the
 * shops, and the tables of pictures and names. The tests mostly call GameController's static
 * functions and then look at the effect on the stage's objects, the profile, the jukebox or the
 * recorded sounds. Many depend on the moment at which they look, since fades, toasts and songs run
 * while the test waits, and successive waits add up.
 */
#include <set>

#include "board/pieces/info_bubble.h"
#include "driver/board_play.h"
#include "driver/lesson_play.h"
#include "engine/camera.h"
#include "engine/localization.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game_test.h"
#include "model/bomb_codes.h"
#include "model/colors_controller.h"
#include "model/user_controller.h"
#include "platform/bundle.h"
#include "platform/display.h"
#include "platform/platform.h"
#include "progression/calendar/calendar_controller.h"
#include "progression/notification_controller.h"
#include "shell/active_board.h"
#include "shell/audio_controller.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/game_controller.h"
#include "shell/jukebox.h"
#include "shell/loader_controller.h"
#include "shell/toasts.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Scene and Music look their object up at the moment of the call, so a lambda that runs later sees
// the state of that time. Songs picks the theme and the numbered songs out of the recorded sounds,
// in the order played, so that effects don't disturb a comparison.
class Hub : public GameTest {
 protected:
  static const std::string& Scene() { return Stage::instance->activeScene(); }
  const AudioSource& Music() { return *Get("AudioController/Music").Get<AudioSource>(); }
  std::vector<std::string> Songs() const {
    std::vector<std::string> songs;
    std::ranges::copy_if(sounds, std::back_inserter(songs), [](const std::string& sound) {
      return sound.starts_with("song") || sound == "theme";
    });
    return songs;
  }
};

// The second case misses the texture limit by one and the third has the textures but too low a
// screen, 1550 for a width of 1000. The sound must follow the same verdict as the profile.
TEST_F(Hub, LoadsTheProfileOnlyOnACapableDevice) {
  const struct {
    int maxTextureSize;
    float height;
    bool loads;
  } cases[] = {{4096, 1560, true}, {4095, 1560, false}, {4096, 1550, false}};
  for (const auto& device : cases) {
    options.display = {{1000, device.height}, device.maxTextureSize};
    Start();
    Wait(1);
    EXPECT_EQ(profile().dataLoaded, device.loads) << device.maxTextureSize << " " << device.height;
    EXPECT_EQ(AudioController::instance->soundInitialized(), device.loads);
  }
}

TEST_F(Hub, LogsTheFrameRateAndTheSyncThatTheDisplayHas) {
  for (const int sync : {0, 1}) {
    options.display.refreshRate = 75;
    options.display.verticalSync = sync;
    Start();
    Wait(0.1f);
    EXPECT_TRUE(Logged("Frame Rate: 75"));
    EXPECT_TRUE(Logged(fmt::format("VSync: {}", sync)));
    Quit();
  }
}

// The first request wins: World is asked for during the fade to About and is dropped.
// Before-events are raised while the old scene is still active, hence "Welcome to About", and the
// toast shown in the old scene doesn't reach the new one.
TEST_F(Hub, ASceneChangeIgnoresASecondRequestAndCompletesWhilePaused) {
  StartAs(Profiles::Veteran);
  std::vector<std::string> events;
  const auto before = LoaderController::BeforeSceneChanged.Subscribe(
      [&](auto to) { events.push_back(fmt::format("{} to {}", Scene(), to)); });
  const auto after =
      LoaderController::SceneChanged.Subscribe([&](auto) { events.push_back("in " + Scene()); });

  // Stopped time would hold up a fade that ran on the scaled clock.
  Time::SetScale(0);
  GameController::ChangeScene(SceneName::About);
  GameController::ShowMessage("Left behind", ToastMode::Info, 10.0f);
  // Less than the fade needs, so the second request falls into a change that is still under way.
  Wait(0.45f);
  EXPECT_EQ(Scene(), SceneName::Welcome);
  GameController::ChangeScene(SceneName::World);
  WaitForScene(SceneName::About);
  EXPECT_THAT(events, ElementsAre("Welcome to About", "in About"));
  EXPECT_FALSE(Shows("Toast"));
  EXPECT_EQ(TextOf("AboutCanvas/Version"), Platform::Version() + ".P");
}

// Unlike a request made during the fade-out, one made while the new scene is being built is kept
// and carried out after it.
TEST_F(Hub, AChangeThatTheNewSceneAsksForRunsNext) {
  StartAs(Profiles::Veteran);
  Stage::instance->Define(SceneName::About,
                          [](Object&) { GameController::ChangeScene(SceneName::World); });
  GameController::ChangeScene(SceneName::About);
  WaitForScene(SceneName::World);
  EXPECT_EQ(Scene(), SceneName::World);
}

// A scene comes in behind the opaque panel, which clears only once the display has its pictures.
TEST_F(Hub, TheFadeClearsOnlyOnceTheNewScenesPicturesAreIn) {
  StartAs(Profiles::Veteran);
  // Pictures are held back before the change begins, so the new scene is sure to find them
  // missing.
  display().HoldPictures(true);
  EXPECT_FALSE(display().IsWaitingForPictures()) << "only a scene change lets pictures lag";
  GameController::ChangeScene(SceneName::About);
  std::vector<std::string> changed;
  const auto after =
      LoaderController::SceneChanged.Subscribe([&](auto to) { changed.emplace_back(to); });
  WaitUntil([] { return Scene() == SceneName::About; }, "the new scene");
  // Long enough for an ordinary fade to be over; the panel is still opaque because of the pictures
  // alone.
  Wait(3);
  EXPECT_TRUE(display().IsWaitingForPictures());
  // The event doesn't wait for the pictures: the scene counts as changed while the panel still
  // covers it.
  EXPECT_THAT(changed, ElementsAre(SceneName::About));
  ASSERT_TRUE(Shows("LoadingCanvas/FadePanel"));
  const Color panel = Get("LoadingCanvas/FadePanel").Get<Image>()->color;
  EXPECT_EQ(panel.a, 255);
  EXPECT_EQ(panel.r, Loader::colorValue);
  const Loader& loader = *Get("LoadingCanvas").Get<Loader>();
  EXPECT_TRUE(loader.sceneFadeOut()) << "the fade-out has begun, and waits";

  display().HoldPictures(false);
  WaitUntil([] { return !LoaderController::instance->IsBusy(); }, "the fade");
  EXPECT_FALSE(loader.sceneFadeOut());
  EXPECT_FALSE(loader.isShown());
  EXPECT_EQ(loader.fadePanel().Get<Image>()->color.a, 0);
  EXPECT_FALSE(display().IsWaitingForPictures()) << "frames wait again once it has cleared";
  display().HoldPictures(true);
  EXPECT_FALSE(display().IsWaitingForPictures());
}

// Russian has a logo of its own, title1, and the other languages tested share title0. The width of
// the button depends on the language while its height stays at 200.
TEST_F(Hub, TheLogoAndThePlayButtonFollowTheLanguage) {
  const auto spriteOf = [&](std::string_view path) { return Get(path).Get<Image>()->sprite->id(); };
  options.systemLanguage = "ru";
  Start();
  WaitFor("StartUpPanel/Logo");
  EXPECT_EQ(spriteOf("StartUpPanel/Logo"), "title1");

  StartAs(Profiles::Veteran);
  const std::pair<const char*, float> widths[] = {
      {"it", 340}, {"ro", 447}, {"pt", 447}, {"es", 455}, {"de", 447}, {"fr", 447}, {"ru", 340}};
  for (const auto& [language, width] : widths) {
    Localization::instance->ChangeLanguage(language);
    EXPECT_EQ(Get("PlayButton").size, Vec2(width, 200)) << language;
    EXPECT_EQ(spriteOf("WelcomeCanvas/Logo"), language == std::string("ru") ? "title1" : "title0");
  }
  // Russian was the last language in the table, so the About scene is opened in it and must pick
  // the Russian logo from the start.
  GoTo(SceneName::About);
  EXPECT_EQ(spriteOf("AboutCanvas/Logo"), "title1");
}

TEST_F(Hub, ALevelThatCannotBeLoadedSaysSoAfterTheFade) {
  StartAs([](Profile& profile) {
    Profiles::Veteran(profile);
    // One past the last level of world 0: its 21 levels have the indexes 0 to 20, and index 21 is
    // called 22 on screen.
    profile.selectedLevel = Const::LEVELS_COUNT[0];
  });
  GameController::ChangeScene(SceneName::Board);
  WaitUntil([] { return !LoaderController::instance->IsBusy(); }, "the fade");
  Wait(0.2f);
  EXPECT_TRUE(ShowsText(Replace(Localize("Msg.LevelDamaged"), "{%Level%}", "22")));
}

// While the lesson runs, the board shows the player no special bombs and the profile's 3 hints
// read as 0. A save in the middle of leaving has to write the real 3, or the player would lose
// them for good.
TEST_F(Hub, ASaveWhileLeavingALessonKeepsTheBombsThatItHides) {
  StartAs([](Profile& profile) {
    Profiles::Veteran(profile);
    profile.messagesStatus[MessageFlag::SpecialBombsLesson] = 0;
    profile.messagesStatus[MessageFlag::BotArrived] = 0;
    profile.hints = 3;
  });
  GoTo(SceneName::Board);
  // Without the hiding, the rest of the test would prove nothing, so it stops here.
  ASSERT_EQ(profile().hints, 0);
  GameController::ChangeScene(SceneName::About);
  UserController::SaveInQueue();
  WaitForScene(SceneName::About);
  EXPECT_TRUE(profile().specialBombsEnabled);
  Restart();
  EXPECT_EQ(profile().hints, 3);
}

// Each egg is announced in two ways, as a message about the current egg and as a bomb's toast, and
// both must resolve to the same mode. With no egg active, the third egg's picture is used.
TEST_F(Hub, TheCurrentEggsToastShowsTheEggThatIsActive) {
  StartAs(Profiles::Veteran);
  std::vector<int> modes;
  const auto listening =
      UserController::ToastRequested.Subscribe([&](auto& toast) { modes.push_back(toast.mode); });
  for (const int egg : {SurpriseEggType::None, SurpriseEggType::Egg1, SurpriseEggType::Egg2,
                        SurpriseEggType::Egg3}) {
    profile().kinderType = egg;
    GameController::ShowMessage("Egg", ToastMode::EggCurrent);
    ShowBombToast(BombTypeCode::SurpriseEgg, 0);
  }
  EXPECT_THAT(modes,
              ElementsAre(ToastMode::Egg3, ToastMode::Egg3, ToastMode::Egg1, ToastMode::Egg1,
                          ToastMode::Egg2, ToastMode::Egg2, ToastMode::Egg3, ToastMode::Egg3));
}

TEST_F(Hub, TripsToTheShopsRefuseWhatIsPointlessAndReturnTheWayTheyCame) {
  StartAs([](Profile& profile) {
    Profiles::Veteran(profile);
    profile.messagesStatus[MessageFlag::BotArrived] = 0;
  });
  GoTo(SceneName::World);
  const auto marketUnread = [] {
    return NotificationController::instance->CategoryHasUnreadNotifications(
        NotificationCategory::Market);
  };
  // A refused visit must leave the notification unread; it is cleared only by the visit that
  // succeeds further down.
  GameController::AppendMarketNotification();
  GameController::GoToMarket();
  Wait(1);
  EXPECT_TRUE(ShowsText(Localize("Msg.MarketClosed")));
  EXPECT_EQ(Scene(), SceneName::World);
  EXPECT_TRUE(marketUnread());

  GameController::GoToShop();
  WaitForScene(SceneName::Shop);
  // A category left over from elsewhere is reset even when the trip is refused because the player
  // is already in the shop.
  profile().shopCategory = ShopCategory::Hat;
  GameController::GoToShop();
  Wait(1);
  EXPECT_TRUE(ShowsText(Localize("Msg.AlreadyStyleShop")));
  EXPECT_EQ(profile().shopCategory, ShopCategory::None);
  EXPECT_EQ(Scene(), SceneName::Shop);

  GameController::SetMessageDisplayed(MessageFlag::BotArrived);
  GameController::GoToMarket();
  WaitForScene(SceneName::Developer);
  EXPECT_FALSE(marketUnread());
  GameController::GoToMarket();
  Wait(1);
  EXPECT_TRUE(ShowsText(Localize("Msg.AlreadyMarket")));

  GameController::GoToShop();
  WaitForScene(SceneName::Shop);
  // The way was World, Shop, Developer, Shop, yet the stack holds no Shop, and the refused trips
  // have added nothing.
  EXPECT_THAT(profile().previousScenes, ElementsAre(SceneName::World, SceneName::Developer));
  for (const char* scene : {SceneName::Developer, SceneName::World}) {
    ASSERT_TRUE(GameController::ReturnFromTrip());
    WaitForScene(scene);
  }
  // Both entries are used up by now, and an empty stack is reported instead of changing the scene.
  EXPECT_FALSE(GameController::ReturnFromTrip());
}

// A number that names no speaker gives an empty name in either language. Languages other than
// Russian, here English and Romanian, get the Latin form.
TEST_F(Hub, NamesSpeakersInTheirOwnFormForRussianOnly) {
  StartAs();
  const struct {
    const char* language;
    int number;
    std::string name;
  } cases[] = {{"en", 1, ""},
               {"en", 14, ""},
               {"ru", 100, ""},
               {"en", Speaker::Mascot, "Tobrel Wendhap"},
               {"ru", Speaker::Mascot, "Тобрел Вендхап"},
               {"en", Speaker::Cannon, "Gooey"},
               {"ru", Speaker::Cannon, "Гуй"},
               {"ro", Speaker::DefaultPlayer, "John Doe"},
               {"ru", Speaker::DefaultPlayer, "Иван Иванович"}};
  for (const auto& [language, number, name] : cases) {
    Localization::instance->ChangeLanguage(language);
    EXPECT_EQ(GameController::GetTranslatedName(number), name) << language << " " << number;
  }
  // The shop's name comes from the localized texts, compared here in the language that the loop
  // ended with.
  EXPECT_EQ(GameController::GetTranslatedName(Speaker::StyleShop), Localize("Sys.StyleShop"));
}

TEST_F(Hub, ToastsStackWithoutOverlapAndGoInTheirOwnTime) {
  StartAs();
  GameController::ShowMessage("Long", ToastMode::Advice, 3.5f);
  // A whole number as third argument is the code of an item, whereas the 3.5f above is a time in
  // seconds. So this toast keeps its usual time and is gone after 2.1 seconds, while the long one
  // lasts until just before 3.6.
  GameController::ShowMessage("Short", ToastMode::StyleItem, 650);
  Wait(1);
  const Object& toasts = Get("Toasts");
  EXPECT_FALSE(toasts.child(0).ScreenRect().Overlaps(toasts.child(1).ScreenRect()));
  Wait(1.1f);
  EXPECT_TRUE(ShowsText("Long"));
  EXPECT_FALSE(ShowsText("Short"));
  Wait(1.5f);
  EXPECT_FALSE(Shows("Toast"));
}

// A toast that finds no room waits for it: none is dropped, and none covers another.
TEST_F(Hub, ANewToastNeverRemovesAnOlderOne) {
  StartAs();
  constexpr int kCount = 9;
  for (int i = 0; i < kCount; ++i) GameController::ShowMessage(fmt::format("Toast {}", i), 2);
  std::set<std::string> read;
  // Runs until no toast is left, with a limit of 20 seconds at 60 frames each, so that a toast
  // that stays for ever can't hang the test.
  for (int frame = 0; frame < 60 * 20 && Shows("Toast"); ++frame) {
    std::vector<Rect> shown;
    for (const Object& toast : Get("Toasts").children()) {
      // Toasts without a place on screen are inactive and take no part in the overlap check.
      if (!toast.activeInHierarchy()) continue;
      for (const Rect& other : shown) ASSERT_FALSE(toast.ScreenRect().Overlaps(other));
      shown.push_back(toast.ScreenRect());
      read.insert(toast.Find("Text")->Get<qv::Text>()->text);
    }
    Frames();
  }
  // The texts differ by their number, so a toast dropped unseen makes the set smaller than 9.
  EXPECT_EQ(read.size(), static_cast<std::size_t>(kCount));
}

// Nor does a toast cover the dialog's buttons, the board's cells or the calendar's days.
TEST_F(Hub, AToastLeavesTheDialogAndTheBoardClear) {
  StartAs(Profiles::Veteran);
  GoTo(SceneName::Board);
  // The area is measured once by the caller and then checked against the toasts for 180 frames,
  // which is why the dialog and the calendar get a second to come to rest first. A failed ASSERT
  // leaves just this lambda, and the test goes on with the next area.
  const auto expectClear = [this](const Rect& clear, std::string_view what) {
    for (int i = 0; i < 3; ++i) GameController::ShowMessage(Localize("_04_Advice02"), 2);
    for (int frame = 0; frame < 60 * 3; ++frame) {
      for (const Object& toast : Get("Toasts").children()) {
        if (toast.activeInHierarchy()) {
          ASSERT_FALSE(toast.ScreenRect().Overlaps(clear)) << what;
        }
      }
      Frames();
    }
  };
  expectClear(ActiveBoard::instance->CellsOnScreen(), "the board");
  PanelsController::instance->ShowDialog(DialogType::Restart);
  Wait(1);
  expectClear(Get("RestartPanel").ScreenRect(), "the dialog");
  // Being clear of the toasts is one thing; the button must also still take a tap.
  EXPECT_TRUE(CanTap(Get("RestartPanel/YesButton")));

  GoTo(SceneName::World);
  CalendarController::instance->ShowCalendar();
  Wait(1);
  expectClear(Get("CalendarCanvas/Calendar").ScreenRect(), "the calendar");
}

// The question of a lesson on a map, where no board is, is kept clear too.
TEST_F(Hub, AToastLeavesALessonsQuestionClear) {
  StartAs();
  GoTo(SceneName::World);
  // The sheet with the question has its place only once the story has come to ask.
  WaitUntil([this] { return LessonPlay::IsAsking(*this); }, "the welcome story");
  const Rect sheet = Get("TutorialCanvas").Find("Sheet")->ScreenRect();
  for (int i = 0; i < 3; ++i) GameController::ShowMessage(Localize("Msg.MarketClosed"), 1);
  Wait(0.5f);
  int shown = 0;
  for (const Object& toast : Get("Toasts").children()) {
    if (!toast.activeInHierarchy()) continue;
    ++shown;
    EXPECT_FALSE(toast.ScreenRect().Overlaps(sheet));
  }
  // Guards against a loop that found no active toast and so checked nothing.
  EXPECT_GT(shown, 0);
}

// The tallest boards of the early and the last world.
TEST_F(Hub, AToastOnABoardLeavesItsCellsInSight) {
  StartAs(Profiles::Veteran);
  // Both numbers count from 0, so these are the levels 2-2 and 11-30 in the wording of the message
  // below.
  for (const auto& [world, level] : {std::pair{1, 1}, std::pair{10, 29}}) {
    BoardPlay::OpenLevel(*this, world, level);
    GameController::ShowMessage("Style", ToastMode::StyleItem,
                                ShopItemCode::Of(ShopCategory::Hat, 1));
    Wait(0.5f);
    const Object& toasts = Get("Toasts");
    // The newest toast is the last child; older ones may still be there before it.
    const Rect toast = toasts.child(toasts.childCount() - 1).ScreenRect();
    const BoardMatrix& board = BoardPlay::Current().tiles.boardMatrix();
    for (int row = 0; row < board.rows(); ++row) {
      for (int col = 0; col < board.cols(); ++col) {
        // A wall may be covered, since there is nothing on it that the player has to see.
        if (board(row, col).front() == TileCode::Wall) continue;
        EXPECT_FALSE(toast.Contains(BoardPlay::PointOfCell(row, col)))
            << "level " << world + 1 << "-" << level + 1 << ", cell " << row << " " << col;
      }
    }
  }
}

// A rack's explanation of two lines (the plain bomb's takes three) goes above a board that leaves
// room for it, where the racks and the cells both stay in sight.
TEST_F(Hub, ARacksExplanationLeavesTheRacksAndTheCellsInSight) {
  StartAs(Profiles::Veteran);
  BoardPlay::OpenLevel(*this, 0, 17);
  int shown = 0;
  for (const Racks& racks : BoardPlay::Current().racks.ammoRackControllers()) {
    // Racks that this level doesn't use are inactive, and the plain bomb's explanation is a line
    // too long for the room above the board.
    if (!racks.ammoRack->object().activeInHierarchy() ||
        racks.ammoRack->type == BombTypeCode::Plain)
      continue;
    // Holding the button, as opposed to tapping it, brings up the explanation.
    Hold(PointOf(racks.ammoRack->getBombButton()), 1.5f);
    Wait(0.3f);
    const Object& toasts = Get("Toasts");
    ASSERT_GT(toasts.childCount(), 0);
    const Object& toast = toasts.child(toasts.childCount() - 1);
    ++shown;
    EXPECT_FALSE(toast.ScreenRect().Overlaps(ActiveBoard::instance->CellsOnScreen()));
    EXPECT_FALSE(toast.ScreenRect().Overlaps(ActiveBoard::instance->RacksOnScreen()))
        << toast.Find("Text")->Get<qv::Text>()->text;
    // Lets the toast go, so that the next rack's explanation finds the same free room.
    Wait(2);
  }
  // At least two racks must have got past the filter, or the checks above would mean little.
  EXPECT_GE(shown, 2);
}

TEST_F(Hub, AToastsIconTellsWhatItIsAboutAndItsPaperFollowsTheTheme) {
  using namespace ToastMode;
  // Unknown modes such as 100 get the info icon. A bomb's icon shows its strength, but a red bomb
  // of strength 9 has a blank one. Codes of style items lead to the item's own picture where it
  // has one, as 305 does to weapon5, and otherwise to the general icon.
  const struct {
    int mode, strength;
    const char* icon;
    int tint;
  } cases[] = {{100, 0, "info", ColorCode::Theme},
               {Error, 0, "error", ColorCode::Red},
               {Icon229, 0, "heart", ColorCode::Red},
               {RedBomb, 9, "blank", ColorCode::Red},
               {BlueBomb, 3, "strength3", ColorCode::Blue},
               {BlackBomb, 8, "strength8", ColorCode::Theme},
               {StyleItem, 0, "styleItem", ColorCode::Theme},
               {StyleItem, 650, "styleItem", ColorCode::Theme},
               {StyleItem, 412, "styleItem", ColorCode::Theme},
               {StyleItem, 305, "weapon5", ColorCode::Theme},
               {EggCurrent, 0, "egg2", ColorCode::Theme}};
  StartAs([](Profile& profile) { profile.kinderType = SurpriseEggType::Egg2; });
  for (const auto& c : cases) {
    SCOPED_TRACE(fmt::format("mode {}, strength {}", c.mode, c.strength));
    // Removes the toast of the case before, so that the path below finds the new one.
    UserController::DestroyVisibleMessages();
    // The theme is switched from case to case, which brings up both papers, 943 for dark and 995
    // for light.
    profile().isDarkMode = !profile().isDarkMode;
    // Zero means that the message is sent without a strength, through the shorter call.
    if (c.strength) {
      GameController::ShowMessage("About", c.mode, c.strength);
    } else {
      GameController::ShowMessage("About", c.mode);
    }
    Frames();
    const Object& panel = Get("Toasts/Toast/MessagePanel");
    const Color paper = ColorsController::GetColor(profile().isDarkMode ? 943 : 995);
    EXPECT_EQ(panel.Get<Image>()->color, paper);
    // Some icons hold their picture in a child; for the others the icon itself carries sprite and
    // colour.
    const Object* item = panel.Find("Icon/Picture");
    const Object& icon = item ? *item : *panel.Find("Icon");
    EXPECT_EQ(icon.Get<Image>()->sprite->id(), c.icon);
    EXPECT_EQ(icon.Get<Image>()->color, ColorsController::GetColor(c.tint));
  }
}

TEST_F(Hub, EveryWorldHasItsBackgroundInBothThemesAndEveryLockedOneItsVeil) {
  StartAs();
  std::set<const Sprite*> seen;
  // Sprites are compared by address across all the tables, so a picture entered twice by mistake
  // fails even if both entries are valid.
  const auto add = [&](const Sprite* sprite) {
    EXPECT_NE(sprite, nullptr);
    EXPECT_TRUE(seen.insert(sprite).second) << "one picture in two places";
  };
  for (int world = 0; world < Const::WORLDS_COUNT_FOR_DATA_REF; ++world) {
    add(GameController::levelBackgrounds(world));
    add(GameController::levelBackgroundsDark(world));
    // World 0 has no veil, as the check after the loop confirms.
    if (world > 0) add(GameController::progressImages(world));
  }
  EXPECT_EQ(GameController::progressImages(0), nullptr);
  for (const int index : {0, 1}) {
    add(GameController::worldBackground(index));
    add(GameController::starImages(index));
    add(GameController::rainbowStarImages(index));
  }
  profile().isDarkMode = true;
  EXPECT_EQ(GameController::LevelBackground(4), GameController::levelBackgroundsDark(4));
}

// The hundreds of a code pick the category, the rest the item; a code of no category, or of an
// item the shop does not stock, has the toasts' own style-item icon.
TEST_F(Hub, AStyleItemCodeFindsThePictureOfItsItem) {
  StartAs();
  // Code 305 is category 3, item 5. Code 4 is category 0, item 4, but 0 itself names no item. In
  // the categories 4 and 5 the item makes no difference: 407 and 502 get the one picture of their
  // category. 650 has no such category, 399 no such item, and a negative code has neither.
  const struct {
    int code;
    const char* sprite;
  } cases[] = {{305, "weapon5"},    {101, "hat1"},        {209, "glasses9"},  {4, "beard4"},
               {407, "hatColor"},   {502, "weaponColor"}, {650, "styleItem"}, {0, "styleItem"},
               {-305, "styleItem"}, {399, "styleItem"}};
  for (const auto& [code, sprite] : cases) {
    const Sprite* found = DebugTextController::GetStyleItemSprite(code);
    ASSERT_NE(found, nullptr) << code;
    EXPECT_EQ(found->id(), sprite) << code;
  }
}

TEST_F(Hub, AWorldsPlaylistOpensWithItsOwnSongAndRepeatsNone) {
  StartAs([](Profile& profile) {
    Profiles::Veteran(profile);
    profile.selectedWorld = 2;
  });
  GoTo(SceneName::About);
  GoTo(SceneName::Board);
  EXPECT_THAT(Songs(), ElementsAre("theme", "song5"));
  // The song has just begun and is still fading in.
  EXPECT_LT(Music().volume, 0.4f);
  // Loading the board again in the same world must not restart the song: the list of songs checked
  // further down has song5 in it once.
  GoTo(SceneName::Board);
  Wait(2);
  EXPECT_EQ(Music().volume, 1);

  WaitUntil([&] { return !Music().isPlaying(); }, "the song's end", 125);
  EXPECT_EQ(Music().volume, 0);
  // Between two songs there is a silence of at least 1.9 seconds.
  Wait(1.9f);
  EXPECT_FALSE(Music().isPlaying());
  // Moves on in steps of a second until the theme and five board songs have been heard, or gives
  // up after 500 seconds. The order after song5 is left open, but a repeated song would fail the
  // comparison.
  for (int second = 0; second < 500 && Songs().size() < 6; ++second) Wait(1);
  EXPECT_THAT(Songs(), UnorderedElementsAre("theme", "song5", "song1", "song8", "song10", "song6"));
  GoTo(SceneName::About);
  EXPECT_EQ(Songs().back(), "theme");
}

TEST_F(Hub, TheMusicFadesOnlyOnAWayOntoOrOffTheBoardOrToAnotherWorld) {
  StartAs([](Profile& profile) {
    Profiles::Veteran(profile);
    profile.selectedWorld = 2;
  });
  const Jukebox& jukebox = AudioController::instance->jukebox();
  // Reads the jukebox right after the request, when it already names the new scene but the old
  // music is still playing. Music must be on beforehand, or there would be nothing to fade.
  const auto fadesOnWayTo = [&](const char* scene) {
    Wait(1);
    EXPECT_TRUE(Music().isPlaying());
    GameController::ChangeScene(scene);
    EXPECT_EQ(jukebox.currentScene(), scene);
    const bool fades = jukebox.bgMusicFadeOut() && jukebox.fadeSeconds() == 0.5f;
    WaitForScene(scene);
    return fades;
  };
  EXPECT_FALSE(fadesOnWayTo(SceneName::World));
  EXPECT_TRUE(fadesOnWayTo(SceneName::Board));
  // The jukebox counts worlds from 1 and the profile from 0, so selected world 2 is 3 here, and 9
  // below is 10.
  EXPECT_EQ(jukebox.currentWorld(), 3);
  EXPECT_THAT(jukebox.songsPerWorld(jukebox.currentWorld()), ElementsAre(5));
  // From board to board in the same world the song simply plays on.
  EXPECT_FALSE(fadesOnWayTo(SceneName::Board));

  profile().selectedWorld = 9;
  EXPECT_TRUE(fadesOnWayTo(SceneName::Board));
  EXPECT_EQ(jukebox.currentWorld(), 10);
  EXPECT_FALSE(jukebox.playWorldSong());
  EXPECT_EQ(jukebox.currentSongs().size(), 8u);
  EXPECT_TRUE(fadesOnWayTo(SceneName::Level));
  Wait(1);
  EXPECT_EQ(Songs().back(), "theme");
}

TEST_F(Hub, TheDevelopersAidsGrantWhatTheySayAndTheTestUsersOnesNothing) {
  // With the flags cleared first, the list below shows exactly which ones CompleteTutorial sets.
  StartAs([](Profile& profile) { profile.messagesStatus.fill(0); });
  GameController::CompleteTutorial();
  std::vector<int> done;
  for (int flag = 0; flag < std::ssize(profile().messagesStatus); ++flag) {
    if (profile().IsMessageDisplayed(flag)) done.push_back(flag);
  }
  EXPECT_THAT(done, ElementsAre(0, 1, 2, 3, 4, 5, 7, 8, 9, 55, 56, 57, 58, 59, 101, 102));
  EXPECT_TRUE(profile().specialBombsEnabled);

  // A copy, so that the grants can be checked as differences from what the player had.
  const Profile before = profile();
  GameController::DoOthers();
  GameController::GiveGlimos();
  EXPECT_EQ(profile().selectedDifficulty, DifficultyCode::Hard);
  EXPECT_EQ(profile().clocks, before.clocks + 4);
  EXPECT_EQ(profile().hints, before.hints + 6);
  EXPECT_EQ(profile().eggs, before.eggs + 3);
  EXPECT_EQ(profile().vitamins, before.vitamins + 3);
  EXPECT_EQ(profile().noAds, 1);
  EXPECT_EQ(profile().glimos, before.glimos + 527);
  for (int category = 0; category < ShopCategory::Count; ++category) {
    // Item 0 of a category is no purchase and keeps its status; the items from 1 up are granted.
    EXPECT_EQ(profile().shopItemsStatus[category][0], before.shopItemsStatus[category][0]);
    for (int item = 1; item < ShopCategory::ItemCount; ++item) {
      EXPECT_EQ(profile().shopItemsStatus[category][item], ShopItemStatus::Granted);
    }
  }

  const std::string granted = UserController::GameDataToString();
  // These calls are reserved and must do nothing. Comparing the whole game data as text before and
  // after catches a change in any part that is saved.
  for (void (*reserved)() : {GameController::ResetMessages, GameController::UnlockAllLevels,
                             GameController::CompleteLevels, GameController::ResetGame,
                             GameController::UpdateAfterCheat}) {
    reserved();
  }
  EXPECT_EQ(UserController::GameDataToString(), granted);
}

TEST_F(Hub, ScaleStuffFixesTheCameraAndDrawsEveryCanvasAtHalfAPixelAUnit) {
  options.display.viewport = {720, 1280};
  StartAs(Profiles::Veteran);
  std::vector<const Canvas*> canvases;
  // A lambda can't call itself by name, so it is handed to itself to walk down the tree of
  // objects.
  const auto collect = [&](auto& self, const Object& object) -> void {
    if (const auto* canvas = object.Get<Canvas>()) canvases.push_back(canvas);
    for (const Object& child : object.children()) self(self, child);
  };
  for (const Object* root : Stage::instance->Roots()) collect(collect, *root);
  ASSERT_GE(canvases.size(), 3u);
  const Object& bar = Get("OptionsCanvas");
  EXPECT_EQ(bar.ScreenRect().size(), Vec2(720, 1280));

  GameController::ScaleStuff();
  // The canvases take a frame to be laid out at the new scale before they can be measured.
  Frames();
  EXPECT_EQ(Camera::instance->orthographicSize(), 10);
  for (const Canvas* canvas : canvases) {
    EXPECT_FALSE(canvas->scalesWithScreen()) << canvas->object().name;
    EXPECT_EQ(canvas->scaleFactor(), 0.5f) << canvas->object().name;
  }
  // At half a pixel a unit, 540 by 960 pixels are 1080 by 1920 units. The canvas no longer fills
  // the viewport of 720 by 1280 but stays centred in it, at 360, 640.
  EXPECT_EQ(bar.ScreenRect().size(), Vec2(540, 960));
  EXPECT_EQ(bar.ScreenRect().center(), Vec2(360, 640));
}

TEST_F(Hub, AMessageFlagCanBeClearedTheLatestNewsKeepsItsNumberAndNoOtherIndexIsTouched) {
  StartAs();
  GameController::SetMessageDisplayed(MessageFlag::DifficultyIntro);
  GameController::ResetMessageDisplayed(MessageFlag::DifficultyIntro);
  EXPECT_FALSE(GameController::IsMessageDisplayed(MessageFlag::DifficultyIntro));
  GameController::SetLatestNewsId(42);
  EXPECT_EQ(GameController::GetLatestNewsId(), 42);
  // The latest news shares the array of flags, but its slot holds a number and not just a yes or
  // no.
  EXPECT_EQ(profile().messagesStatus[MessageFlag::LatestNewsId], 42);

  const auto flags = profile().messagesStatus;
  // Just below the array, just past its end, and far beyond: writes there are ignored, and reads
  // say that nothing was displayed.
  for (const int beyond : {-1, MessageFlag::Count, 1'000'000}) {
    GameController::SetMessageDisplayed(beyond);
    GameController::ResetMessageDisplayed(beyond);
    EXPECT_FALSE(GameController::IsMessageDisplayed(beyond)) << beyond;
  }
  EXPECT_EQ(profile().messagesStatus, flags);
}

TEST_F(Hub, TheSongsBundleHoldsEverySoundThatTheGameCallsForEachInAFileOfItsOwn) {
  StartAs();
  EXPECT_TRUE(AudioController::instance->songsLoaded());
  EXPECT_EQ(AudioController::instance->LoadSongs(),
            AudioController::kBoardSongs + std::ssize(AudioController::kBundleClips));
  for (const char* clip : {AudioController::manualPickup, AudioController::tokenPop}) {
    EXPECT_TRUE(AudioMixer::instance->Has(clip)) << clip;
  }

  // Forgets the sounds of the start, so that the three calls are compared alone and in order.
  sounds.clear();
  AudioController::PickupToken();
  AudioController::TokenPop();
  AudioController::ManualPickup();
  EXPECT_THAT(sounds, ElementsAre("pickuptoken", "tokenpop", "manualpickup"));

  const Bundle bundle(PlatformOptions::OfThisMachine().bundleDir + "/songs_installed");
  std::map<std::string, std::string> soundsByContent;
  for (const std::string folder :
       {"assets/sounds/music", "assets/sounds/effects/board", "assets/sounds/effects/ui"}) {
    for (const std::string& file : bundle.List(folder)) {
      const std::string path = folder + "/" + file;
      // The content of a file is the key here and its path the value, so a second file with the
      // same bytes is not added, and the entry found names the first.
      const auto [same, added] = soundsByContent.emplace(bundle.Require(path), path);
      EXPECT_TRUE(added) << path << " is the same as " << same->second;
    }
  }
  // Empty folders would pass the loop without a single check, so a fair number of files is
  // required as well.
  EXPECT_GT(soundsByContent.size(), 40u);
}

TEST_F(Hub, SoundStaysOffAcrossARestart) {
  StartAs(Profiles::Veteran);
  profile().musicOn = profile().effectsOn = false;
  UserController::SaveInQueue();
  // Sounds made before the switch don't count; from here on neither the start nor the tap may make
  // one.
  sounds.clear();
  Restart();
  Tap("PlayButton");
  WaitForScene(SceneName::World);
  EXPECT_THAT(sounds, testing::IsEmpty());
  EXPECT_EQ(AudioMixer::instance->Volume(AudioController::kEffectsVolume), AudioMixer::kSilent);
}

}  // namespace
}  // namespace qv
