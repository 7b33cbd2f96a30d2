#include "driver/board_play.h"
#include "driver/lesson_play.h"
#include "engine/localization.h"
#include "engine/stage.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game_test.h"
#include "model/checked_prefs.h"
#include "model/colors_controller.h"
#include "model/user_controller.h"
#include "progression/lives_manager.h"
#include "progression/lives_rules.h"
#include "progression/notification_controller.h"
#include "progression/timer_button.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/top_bar/bot_buttons.h"
#include "shell/top_bar/navigation.h"
#include "shell/top_bar/options_controller.h"
#include "shell/ui.h"
#include "tutorial/event_manager.h"

namespace qv {
namespace {

using testing::UnorderedElementsAreArray;
using Names = std::vector<std::string>;

class TopBarTest : public GameTest {
 protected:
  static OptionsController& bar() { return *OptionsController::instance; }
  static std::string OnBar(std::string_view path) { return fmt::format("OptionsCanvas/{}", path); }

  bool BarShows(std::string_view path) const { return Shows(OnBar(path)); }
  std::string BarText(std::string_view path) const { return TextOf(OnBar(path)); }
  void TapBar(std::string_view path) { Tap(OnBar(path)); }

  void TapMenu(std::string_view entry) {
    if (!BarShows("Menu")) TapBar("MenuButton");
    Wait(0.3f);
    TapBar(entry);
  }

  // The buttons that the bar shows.
  std::vector<Object*> Buttons() const {
    std::vector<Object*> buttons;
    Stage::instance->Walk([&](Component& component, const Placement&) {
      if (dynamic_cast<Button*>(&component) && component.object().IsWithin(bar().object())) {
        buttons.push_back(&component.object());
      }
    });
    return buttons;
  }

  Names ButtonNames() const {
    Names names;
    for (const Object* button : Buttons()) names.push_back(button->name);
    return names;
  }

  void ExpectDialog(int dialogType) {
    Wait(1);
    EXPECT_TRUE(PanelsController::instance->panelAnimatingOrInScreen);
    EXPECT_EQ(PanelsController::instance->openedDialogType, dialogType);
    PanelsController::instance->OnCancelClick();
    Wait(1);
  }

  static void LayEgg(Profile& profile) {
    profile.kinderType = SurpriseEggType::Egg2;
    profile.kinderReward = "1,0,0,0,5,0";
  }
};

TEST_F(TopBarTest, EachSceneShowsItsOwnButtons) {
  StartAs();
  EXPECT_THAT(ButtonNames(), UnorderedElementsAreArray({"LanguageButton", "MenuButton"}));
  GoTo(SceneName::About);
  EXPECT_THAT(ButtonNames(),
              UnorderedElementsAreArray({"BackButton", "Energy", "Portrait", "MenuButton"}));
  EXPECT_EQ(BarText("CurrentLivesMaxText"), "∞");

  Profiles::Veteran(profile());
  const Names everywhere{"BackButton", "Energy",           "GlimosBg",        "Portrait",
                         "MenuButton", "StatusDifficulty", "StatusExtractor", "StatusCalendar"};
  const std::pair<const char*, Names> scenes[] = {
      {SceneName::Board, {"RestartButton", "StoriesButton"}},
      {SceneName::World, {"ResumeButton"}},
      {SceneName::Shop, {}},
      {SceneName::Level, {"ResumeButton"}},
      {SceneName::Developer, {}}};
  for (auto [scene, expected] : scenes) {
    GoTo(scene);
    expected.insert(expected.end(), everywhere.begin(), everywhere.end());
    EXPECT_THAT(ButtonNames(), UnorderedElementsAreArray(expected)) << scene;
  }
  GoTo(SceneName::Welcome);
  EXPECT_THAT(ButtonNames(),
              UnorderedElementsAreArray({"LanguageButton", "ResumeButton", "MenuButton"}));
}

TEST_F(TopBarTest, AtItsFullestNothingOverlapsOrReachesTheBoard) {
  StartAs([](Profile& profile) {
    Profiles::Veteran(profile);
    LayEgg(profile);
    profile.kinderDontAutoOpen = true;
    profile.levelStatus[0][10] = LevelStatus::WonHard;
    std::fill(profile.messagesStatus.begin() + MessageFlag::DifficultyButtonUsed,
              profile.messagesStatus.end(), 0);
  });
  BoardPlay::OpenLevel(*this, 0, 10);
  for (const auto set :
       {&OptionsController::SetStatusNoWin, &OptionsController::SetStatusNoHint,
        &OptionsController::SetStatusBossColors, &OptionsController::SetStatusStyleItem,
        &OptionsController::SetGlimosItem}) {
    (bar().*set)(true);
  }
  bar().UpdateHintBombsValue(12);
  bar().SetPuP({true, true, true, true, true});
  Wait(0.5f);

  std::vector<Object*> parts = Buttons();
  for (const Object* button : parts) {
    EXPECT_EQ(button->tag, ui::kButtonTag) << button->name;
    EXPECT_TRUE(CanTap(*button)) << button->name;
  }
  for (const char* name : {"LevelDisplay", "Timer", "pUpDouble", "pUpAngle", "DifficultyArrow",
                           "ExtractorArrow", "LongStoryArrow"}) {
    parts.push_back(&Get(OnBar(name)));
  }
  for (const Object* part : parts) {
    EXPECT_GE(part->ScreenRect().min.y, Screen::FromCanvas().Point({0, 670}).y) << part->name;
    for (const Object* other : parts) {
      if (part->IsWithin(*other) || other->IsWithin(*part)) continue;
      const Vec2 shared = Intersection(part->ScreenRect(), other->ScreenRect()).size();
      EXPECT_FALSE(shared.x > 0 && shared.y > 0) << part->name << " and " << other->name;
    }
  }
}

TEST_F(TopBarTest, BackRetracesTheMenusTripsAndThenTheMaps) {
  StartAs(Profiles::Veteran);
  GoTo(SceneName::Level);
  const std::pair<const char*, const char*> trips[] = {{"ShopButton", SceneName::Shop},
                                                       {"MarketButton", SceneName::Developer},
                                                       {"AboutButton", SceneName::About}};
  for (const auto& [entry, scene] : trips) {
    TapMenu(entry);
    WaitForScene(scene);
    EXPECT_FALSE(bar().menuExpanded());
    EXPECT_FALSE(BarShows("Menu"));
  }
  TapMenu("AboutButton");
  EXPECT_TRUE(ShowsText(Localize("Msg.AlreadyAboutPage")));

  for (const char* scene : {SceneName::Developer, SceneName::Shop, SceneName::Level,
                            SceneName::World, SceneName::Welcome}) {
    const Vec2 back = PointOf(Get(OnBar("BackButton")));
    TapAt(back);
    TapAt(back);
    WaitForScene(scene);
  }
}

TEST_F(TopBarTest, TheMenusMarketSaysWhyItIsClosedAsTheMapDoes) {
  StartAs();
  for (const char* scene :
       {SceneName::World, SceneName::Level, SceneName::Board, SceneName::Shop, SceneName::About}) {
    GoTo(scene);
    Wait(2.5f);
    // A story or a lesson that asks keeps the top bar out of reach until it is answered.
    while (LessonPlay::IsAsking(*this)) LessonPlay::Answer(*this);
    Wait(ui::kDialogGoingSeconds);
    TapMenu("MarketButton");
    Wait(0.2f);
    EXPECT_TRUE(ShowsText(Localize("Msg.MarketClosed"))) << scene;
    EXPECT_EQ(Stage::instance->activeScene(), scene);
  }
}

TEST_F(TopBarTest, ResumeGoesByWayOfALevelMapNotYetSeen) {
  StartAs(Profiles::Veteran);
  profile().messagesStatus[MessageFlag::LevelPark] = 0;
  for (const auto& [level, scene] : {std::pair{1, SceneName::Board}, {0, SceneName::Level}}) {
    GoTo(SceneName::Welcome);
    profile().selectedWorld = 3;
    profile().selectedLevel = level;
    TapBar("ResumeButton");
    WaitForScene(scene);
  }
}

TEST_F(TopBarTest, TheTapThatClosesTheMenuThrowsNoBomb) {
  StartAs(Profiles::Veteran);
  BoardPlay::OpenLevel(*this, 0, 4, DifficultyCode::Hard);
  const Hint move = ActiveBoard::instance->currentLevelObject().hints[0];
  BoardPlay::TapRack(*this, move.bombType, move.bombStrength);
  TapBar("MenuButton");
  Wait(0.3f);
  const Vec2 cell = BoardPlay::PointOfCell(move.row, move.col);
  TapAt(cell);
  Wait(0.3f);
  EXPECT_FALSE(BarShows("Menu"));
  EXPECT_FALSE(ActiveBoard::instance->HasBombsInFlight());
  TapAt(cell);
  EXPECT_TRUE(ActiveBoard::instance->HasBombsInFlight());
}

TEST_F(TopBarTest, ButtonsOpenTheirDialogsAndLoseTheirArrows) {
  StartAs(Profiles::Veteran);
  std::fill(profile().messagesStatus.begin() + MessageFlag::DifficultyButtonUsed,
            profile().messagesStatus.end(), 0);
  BoardPlay::OpenLevel(*this, 0, 4);
  const std::tuple<const char*, int, const char*> buttons[] = {
      {"BackButton", DialogType::Back, nullptr},
      {"RestartButton", DialogType::Restart, nullptr},
      {"Energy", DialogType::Profile, nullptr},
      {"StatusDifficulty", DialogType::Difficulty, "DifficultyArrow"},
      {"StoriesButton", DialogType::Stories, "LongStoryArrow"},
      {"StatusExtractor", DialogType::Extractor, "ExtractorArrow"}};
  for (const auto& [button, dialog, arrow] : buttons) {
    SCOPED_TRACE(button);
    EXPECT_TRUE(!arrow || BarShows(arrow));
    TapBar(button);
    ExpectDialog(dialog);
    EXPECT_FALSE(arrow && BarShows(arrow));
  }
  TapMenu("SettingsButton");
  ExpectDialog(DialogType::Settings);
  EXPECT_FALSE(BarShows("Menu"));

  Restart();
  EXPECT_TRUE(profile().IsMessageDisplayed(MessageFlag::DifficultyButtonUsed));
  EXPECT_TRUE(profile().IsMessageDisplayed(MessageFlag::ExtractorButtonUsed));
}

TEST_F(TopBarTest, TheStoriesButtonPulsesOnceAQuestMovesAndOnlyWhereItIsShown) {
  StartAs(Profiles::Veteran);
  GoTo(SceneName::World);
  bar().PlayUpdateQuestAnimation();
  EXPECT_FALSE(bar().playQuestAnimation());

  BoardPlay::OpenLevel(*this, 0, 4);
  const Object& stories = Get(OnBar("StoriesButton"));
  bar().PlayUpdateQuestAnimation();
  EXPECT_TRUE(bar().playQuestAnimation());
  Wait(0.05f);
  EXPECT_GT(stories.pose.scale.x, 1.1f);
  EXPECT_LT(stories.pose.scale.x, 1.2f);
  Wait(0.1f);
  EXPECT_FALSE(bar().playQuestAnimation());
  EXPECT_FLOAT_EQ(stories.pose.scale.x, 1);
}

TEST_F(TopBarTest, NothingLeadsAwayWhileTheLastBombFlies) {
  StartAs(Profiles::Veteran);
  BoardPlay::OpenLevel(*this, 0, 4, DifficultyCode::Hard);
  const Level& level = ActiveBoard::instance->currentLevelObject();
  for (const Bomb& rack : level.bombs) {
    for (int bomb = 0; bomb < rack.supply; ++bomb) {
      EXPECT_FALSE(Navigation::LastBombIsThrowing());
      BoardPlay::WaitForLanding(*this);
      BoardPlay::Launch(*this, rack.bombtype, rack.strength, level.hints[0].row,
                        level.hints[0].col);
    }
  }
  for (const char* button : {"BackButton", "RestartButton", "Portrait", "GlimosBg",
                             "StatusDifficulty", "StoriesButton", "StatusExtractor"}) {
    TapBar(button);
    EXPECT_FALSE(PanelsController::instance->panelAnimatingOrInScreen) << button;
    EXPECT_FALSE(Stage::instance->IsLoading()) << button;
  }
  EXPECT_TRUE(ShowsText(Localize("_05_BombsAreFlying")));
}

TEST_F(TopBarTest, TheChosenLanguageIsKept) {
  StartAs();
  TapBar("LanguageButton");
  Wait(0.3f);
  TapBar("LanguageRU");
  EXPECT_EQ(Localization::instance->language(), "ru");
  Restart();
  EXPECT_EQ(BarText("LanguageButton"), "RU");
}

TEST_F(TopBarTest, ABossLevelExplainsItsIcon) {
  StartAs(Profiles::Veteran);
  BoardPlay::OpenLevel(*this, 0, 20);
  EXPECT_EQ(BarText("LevelDisplayText"), "-21-");
  EXPECT_FALSE(BarShows("CompletedStar"));
  TapBar("StatusNoWin");
  EXPECT_TRUE(ShowsText(Localize("Sys.NoWin")));
  GoTo(SceneName::Level);
  EXPECT_FALSE(BarShows("StatusNoWin"));
}

TEST_F(TopBarTest, TheOnlineEntriesTakeNoRoomAndOnlyCloseTheMenu) {
  StartAs();
  TapBar("MenuButton");
  Wait(0.3f);
  EXPECT_TRUE(bar().menuExpanded());
  EXPECT_FALSE(BarShows("AchievementsButton"));
  Object& leaderboards = Get(OnBar("LeaderboardsButton"));
  EXPECT_EQ(leaderboards.ScreenRect().size(), Vec2(0, 0));
  leaderboards.Get<Button>()->Clicked.Raise();
  EXPECT_FALSE(bar().menuExpanded());
  Wait(0.3f);
  EXPECT_FALSE(BarShows("Menu"));
}

TEST_F(TopBarTest, TheHintCounterAppearsWithAHintAndOffersToForgetIt) {
  StartAs([](Profile& profile) {
    Profiles::Veteran(profile);
    profile.hints = 1;
  });
  BoardPlay::OpenLevel(*this, 0, 4, DifficultyCode::Hard);
  EXPECT_FALSE(BarShows("StatusHintsBombs"));
  const Hint move = ActiveBoard::instance->currentLevelObject().hints[0];
  BoardPlay::Throw(*this, BombTypeCode::Hint, 1, move.row, move.col);
  Wait(3);
  EXPECT_EQ(BarText("StatusHintsBombs"), "1");

  Names events;
  const Subscription listening = EventManager::EventListeners.Subscribe(
      [&](std::string_view name) { events.emplace_back(name); });
  TapBar("StatusHintsBombs");
  EXPECT_THAT(events, testing::Contains("EventResetHints"));
  GoTo(SceneName::Level);
  EXPECT_FALSE(BarShows("StatusHintsBombs"));
}

TEST_F(TopBarTest, AThrownEggIsAnnouncedCountedAndPutOnTheBar) {
  StartAs([](Profile& profile) {
    Profiles::Veteran(profile);
    LayEgg(profile);
    profile.kinder = 1;
  });
  BoardPlay::OpenLevel(*this, 0, 4, DifficultyCode::Hard);
  Profile& player = profile();
  player.dailyStoryIds = {QuestId::OfLevel(0, 1), QuestId::DailySurpriseEgg};
  player.dailyStoryTarget[1] = 5;
  player.dailyStoryReward = "0,0,0,0,5,0";
  UserController::ProfileReplaced.Raise();

  const Hint move = ActiveBoard::instance->currentLevelObject().hints[0];
  BoardPlay::Throw(*this, BombTypeCode::SurpriseEgg, 1, move.row, move.col);
  EXPECT_FALSE(BarShows("KinderButton")) << "it is still on its way";
  Wait(0.4f);
  EXPECT_TRUE(BarShows("KinderButton/Waiting"));
  EXPECT_TRUE(ShowsText(Localize("_03_EggActivated")));
  EXPECT_EQ(player.dailyStoryProgress[1], 1);
}

TEST_F(TopBarTest, AnIndicatorEndsAsItWasLastAskedTo) {
  StartAs(Profiles::Veteran);
  BoardPlay::OpenLevel(*this, 0, 4);
  for (const bool last : {true, false}) {
    bar().SetPuP(BombTypeCode::Fly, last);
    Wait(0.5f);
    bar().SetPuP(BombTypeCode::Fly, !last);
    bar().SetPuP(BombTypeCode::Fly, last);
    Wait(0.5f);
    EXPECT_EQ(BarShows("pUpFly"), last);
  }
}

TEST_F(TopBarTest, BadgesLeadToWhatIsUnread) {
  StartAs(Profiles::Veteran);
  BoardPlay::OpenLevel(*this, 0, 4);
  TapBar("MenuButton");
  NotificationController& unread = *NotificationController::instance;
  while (unread.HasUnreadNotifications()) {
    const Notification first = unread.GetNotifications().front();
    unread.RemoveNotification(first.notificationShopCategory, first.notificationShopItemIndex);
  }
  const std::pair<int, Names> cases[] = {
      {ShopCategory::WeaponColor, {"MenuButton", "ShopButton"}},
      {NotificationCategory::Market, {"MenuButton", "MarketButton"}},
      {NotificationCategory::MonthlyStory, {"StoriesButton"}}};
  for (const auto& [category, expected] : cases) {
    unread.AppendNotification(category);
    ActiveBoard::ItemUnlocked.Raise();
    Names lit;
    for (const Object* button : Buttons()) {
      for (const Object& child : button->children()) {
        if (child.activeSelf() && child.name.ends_with("Notification")) lit.push_back(button->name);
      }
    }
    EXPECT_THAT(lit, UnorderedElementsAreArray(expected));
    unread.RemoveNotification(category);
  }
}

TEST_F(TopBarTest, EarnedGlimosCountForEveryStoryButTheOneThatPaidThem) {
  StartAs(Profiles::Veteran);
  BoardPlay::OpenLevel(*this, 0, 4);
  Profile& player = profile();
  player.dailyStoryIds = {QuestId::OfLevel(0, 1), QuestId::DailyGlimos};
  player.monthlyStoryIds = {QuestId::MonthlyDailyStory, QuestId::MonthlyDestroyTotal,
                            QuestId::MonthlyWatchAd, QuestId::MonthlyGlimos};
  player.dailyStoryTarget[1] = player.monthlyStoryTarget[3] = 1000;
  player.dailyStoryReward = player.monthlyStoryReward = "0,0,0,0,5,0";
  player.glimos = 321;
  UserController::ProfileReplaced.Raise();
  bar().UpdateGlimosValue(1, StoryMode::None);
  bar().UpdateGlimosValue(10, StoryMode::Daily);
  bar().UpdateGlimosValue(100, StoryMode::Monthly);
  EXPECT_EQ(BarText("GlimosValue"), "321");
  EXPECT_EQ(player.dailyStoryProgress[1], 101);
  EXPECT_EQ(player.monthlyStoryProgress[3], 11);
}

TEST_F(TopBarTest, TheExtractorsMessageCountsTheItemsThatBoostIt) {
  Start();
  Profile profile;
  const auto message = [&] {
    return FillExtractorMessage("{0} {1} {2}", profile.EquippedAbilities());
  };
  EXPECT_EQ(message(), "20 2 15");
  profile.glimoHat = profile.glimoBeard = StyleItemAbility::Extractor;
  profile.glimoWeapon = StyleItemAbility::Jester;
  profile.jesterAbilities = "070700";
  EXPECT_EQ(message(), "40 6 15");
  profile.glimoGlasses = StyleItemAbility::Jester;
  EXPECT_EQ(message(), "40 6 30");
}

TEST_F(TopBarTest, LivesAreCappedAndTurnRedAtNone) {
  StartAs(Profiles::Veteran);
  profile().currentLives = 9;
  GoTo(SceneName::World);
  EXPECT_EQ(profile().currentLives, 7);
  EXPECT_EQ(BarText("CurrentLivesText") + BarText("CurrentLivesMaxText"), "7/7");

  for (int life = 0; life < 8; ++life) bar().LoseOneLife();
  EXPECT_TRUE(Logged("Debug: You cannot lose any lives at this state!"));
  EXPECT_FALSE(bar().CanPlay());
  const Text& count = *Get(OnBar("CurrentLivesText")).Get<Text>();
  EXPECT_EQ(count.text, "0");
  EXPECT_EQ(count.color, ColorsController::GetColor(ColorCode::Red));

  SkipTime(900);
  Wait(1.1f);
  EXPECT_EQ(count.text, "1");
  profile().unlimitedTimestamp = LivesRules::WriteTimestamp(DateTime::Now().UnixSeconds() + 60);
  bar().UpdateProfileValues();
  EXPECT_FALSE(BarShows("CurrentLivesText"));
  EXPECT_EQ(BarText("CurrentLivesMaxText"), "∞");
}

TEST_F(TopBarTest, TheDevelopersLifeAidsKeepToTheRulesAndSayWhatTheyDid) {
  StartAs(Profiles::Veteran);
  GoTo(SceneName::World);
  LivesManager& lives = *LivesManager::instance;
  using Aid = std::function<void()>;
  const struct {
    const char* name;
    int livesBefore;
    Aid aid;
    int livesAfter;
    const char* line;
  } cases[] = {
      {"RefillOneLife when full", 7, [] { bar().RefillOneLife(); }, 7,
       "Debug: You already have full lives!"},
      {"AddLife when full", 7, [] { bar().AddLife(); }, 7, "Debug: You already have full lives."},
      {"RefillOneLife", 3, [] { bar().RefillOneLife(); }, 4, "Debug: 1 life has been refilled!"},
      {"the profile's AddLife", 3, [] { PanelsController::instance->AddLife(); }, 4,
       "Debug: 1 life has been refilled!"},
      {"the profile's LoseLife", 3, [] { PanelsController::instance->LoseLife(); }, 2,
       "Debug: One life has been lost!"},
      {"RefillAllLives", 3, [] { bar().RefillAllLives(); }, 7,
       "Debug: All lives has been refilled!"},
  };
  for (const auto& c : cases) {
    profile().currentLives = c.livesBefore;
    c.aid();
    EXPECT_EQ(profile().currentLives, c.livesAfter) << c.name;
    EXPECT_TRUE(Logged(c.line)) << c.name;
    EXPECT_EQ(BarText("CurrentLivesText"), std::to_string(c.livesAfter)) << c.name;
  }

  profile().currentLives = 2;
  PanelsController::instance->BuyUnlimited();
  EXPECT_TRUE(Logged("Debug: Unlimited lives have been activated!"));
  EXPECT_EQ(profile().currentLives, 7);
  EXPECT_NEAR(lives.getUnlimitedSecondsLeft(), 7200, 1);
  EXPECT_EQ(BarText("CurrentLivesMaxText"), "∞");
  bar().BuyUnlimitedLives();
  EXPECT_TRUE(Logged("Debug: You already have unlimited lives!"));
  SkipTime(7201);
  Wait(1.1f);
  EXPECT_FALSE(lives.isUnlimitedLives());

  profile().extraLives = 3;
  profile().currentLives = 1;
  PanelsController::instance->ResetLives();
  EXPECT_EQ(profile().currentLives, Profile::kStartingLives);
  EXPECT_EQ(profile().extraLives, 0);
  EXPECT_EQ(profile().regenerationTimestamp, LivesRules::kNoTimestamp);
  EXPECT_EQ(profile().unlimitedTimestamp, LivesRules::kNoTimestamp);
}

TEST_F(TopBarTest, TheRewardButtonsTapIsCountedOnceAndToldToTheLessons) {
  StartAs([](Profile& profile) {
    Profiles::Veteran(profile);
    profile.messagesStatus[MessageFlag::AdButtonUsed] = 0;
  });
  Names events;
  EventManager::Initialize();
  const Subscription listening =
      EventManager::AddListener([&](std::string_view name) { events.emplace_back(name); });
  sounds.clear();
  bar().TriggerShowRewardedVideo();
  EXPECT_TRUE(profile().IsMessageDisplayed(MessageFlag::AdButtonUsed));
  EXPECT_THAT(events, testing::ElementsAre("SeeAd"));
  EXPECT_TRUE(std::ranges::any_of(sounds, [](auto& sound) { return sound.starts_with("tap"); }));
  Restart();
  EXPECT_TRUE(profile().IsMessageDisplayed(MessageFlag::AdButtonUsed));

  EXPECT_EQ(bar().statusLedColor(), 0);
  bar().SetAdButtonColor();
  EXPECT_EQ(bar().statusLedColor(), ColorCode::Orange);
}

TEST_F(TopBarTest, TheBarsSmallSwitchesDoWhatTheySay) {
  StartAs(Profiles::Veteran);
  GoTo(SceneName::World);
  bar().SetPortraitActive(false);
  EXPECT_FALSE(BarShows("Portrait"));
  bar().SetPortraitActive(true);
  EXPECT_TRUE(BarShows("Portrait"));

  bar().SetOptionsButtonInteractibility(false);
  TapBar("MenuButton");
  Wait(0.3f);
  EXPECT_FALSE(BarShows("Menu"));
  bar().SetOptionsButtonInteractibility(true);
  TapBar("MenuButton");
  Wait(0.3f);
  EXPECT_TRUE(BarShows("Menu"));
  bar().CollapseMenuNoParam();
  Wait(0.5f);
  EXPECT_FALSE(BarShows("Menu"));

  profile().earnedGlimos = 12;
  profile().glimos = 40;
  bar().AddADGlimos();
  EXPECT_EQ(profile().earnedGlimos, 0);
  EXPECT_EQ(BarText("GlimosValue"), "40");
}

TEST_F(TopBarTest, ALanguageChangeLeavesItsWarningHiddenAndTheSameLanguageChangesNothing) {
  StartAs();
  Object& warning = *bar().object().Find("LanguageSelector/AuthWarning");
  bar().SetLanguage("en");
  EXPECT_EQ(bar().warningTextText(), "");
  bar().SetLanguage("de");
  EXPECT_EQ(bar().warningTextText(), Localize("__Sys.WarningSignedIn"));
  EXPECT_EQ(CheckedPrefs::GetString(PrefKey::GameLanguage), "de");
  warning.SetActive(true);
  bar().SetWarning();
  EXPECT_FALSE(warning.activeSelf());
  EXPECT_TRUE(BarShows("LanguageSelector"));

  warning.Get<Text>()->text.clear();
  bar().SetLanguage("de");
  EXPECT_EQ(bar().warningTextText(), "");

  TapBar("LanguageButton");
  Wait(0.3f);
  sounds.clear();
  TapBar("LanguageSelector/LanguageList/LanguageFR");
  EXPECT_EQ(Localization::instance->language(), "fr");
  EXPECT_EQ(std::ranges::count_if(sounds, [](auto& s) { return s.starts_with("tap"); }), 1);
}

TEST_F(TopBarTest, EachIndicatorCanAlsoComeAndGoAtOnce) {
  StartAs(Profiles::Veteran);
  BoardPlay::OpenLevel(*this, 0, 4);
  using Set = void (OptionsController::*)(bool);
  const struct {
    const char* indicator;
    Set animated, now;
  } cases[] = {{"pUpDouble", &OptionsController::SetPuPDouble, &OptionsController::SetPuPDoubleNow},
               {"pUpGhost", &OptionsController::SetPuPGhost, &OptionsController::SetPuPGhostNow},
               {"pUpSupply", &OptionsController::SetPuPSupply, &OptionsController::SetPuPSupplyNow},
               {"pUpFly", &OptionsController::SetPuPFly, &OptionsController::SetPuPFlyNow},
               {"pUpAngle", &OptionsController::SetPuPAngle, &OptionsController::SetPuPAngleNow}};
  for (const auto& c : cases) {
    const std::string path = OnBar(fmt::format("PowerUps/{}", c.indicator));
    (bar().*c.now)(true);
    EXPECT_TRUE(Shows(path)) << c.indicator;
    (bar().*c.now)(false);
    EXPECT_FALSE(Shows(path)) << c.indicator;

    (bar().*c.animated)(true);
    EXPECT_FALSE(Shows(path)) << c.indicator << " waits a frame";
    Frames(2);
    EXPECT_TRUE(Shows(path)) << c.indicator;
    (bar().*c.animated)(false);
    Wait(0.2f);
    EXPECT_TRUE(Shows(path)) << c.indicator << " is on its way out";
    (bar().*c.now)(false);
    EXPECT_FALSE(Shows(path)) << c.indicator;
    Wait(0.3f);
    EXPECT_FALSE(Shows(path)) << c.indicator << " stays gone";
  }
}

TEST_F(TopBarTest, FiveLifeSlotsCost750AndASixthIsRefused) {
  StartAs(Profiles::Veteran);
  profile().glimos = 749;
  GoTo(SceneName::World);
  for (int slot = 0; slot < 5; ++slot) bar().BuyExtraLifeSlot();
  Frames();
  EXPECT_TRUE(ShowsText(Localize("Msg.NotEnoughGlimos")));
  EXPECT_EQ(BarText("GlimosValue"), "249");

  profile().glimos = 550;
  bar().BuyExtraLifeSlot();
  bar().BuyExtraLifeSlot();
  Frames();
  EXPECT_TRUE(ShowsText("You cannot buy any extra life slots"));
  EXPECT_EQ(BarText("CurrentLivesText") + BarText("CurrentLivesMaxText"), "12/12");
  Restart();
  EXPECT_EQ(profile().glimos, 300);
}

TEST_F(TopBarTest, AnEggWaitsAndThenOpensByItself) {
  StartAs(Profiles::Veteran);
  LayEgg(profile());
  TimerButton::ResetTimer(TimerButtonIDs::Kinder1);
  GoTo(SceneName::World);
  EXPECT_TRUE(BarShows("KinderButton/Waiting"));
  EXPECT_FALSE(PanelsController::instance->panelAnimatingOrInScreen);
  TapBar("KinderButton");
  ExpectDialog(DialogType::SurpriseEgg);

  SkipTime(15 * 60);
  GoTo(SceneName::Level);
  EXPECT_FALSE(BarShows("KinderButton/Waiting"));
  ExpectDialog(DialogType::SurpriseEgg);

  profile().kinderReward.clear();
  GoTo(SceneName::World);
  EXPECT_FALSE(BarShows("KinderButton"));
  EXPECT_EQ(profile().kinderType, SurpriseEggType::None);
}

TEST_F(TopBarTest, TheEggsReadyIconIsLitOnlyForAnEggOfAKnownKind) {
  StartAs(Profiles::Veteran);
  LayEgg(profile());
  TimerButton::ResetTimer(TimerButtonIDs::Kinder1);
  GoTo(SceneName::World);
  ASSERT_TRUE(BarShows("KinderButton/Waiting"));
  const Image& icon = *Get(OnBar("KinderButton/Icon")).Get<Image>();
  const Sprite* waiting = icon.sprite;
  for (const int other : {SurpriseEggType::None, SurpriseEggType::Egg3 + 1}) {
    profile().kinderType = other;
    bar().SetActiveIcon();
    EXPECT_TRUE(BarShows("KinderButton/Waiting")) << other;
    EXPECT_EQ(icon.sprite, waiting) << other;
  }
  profile().kinderType = SurpriseEggType::Egg3;
  bar().SetActiveIcon();
  EXPECT_FALSE(BarShows("KinderButton/Waiting"));
  EXPECT_EQ(icon.sprite, ui::BombSprite(BombTypeCode::SurpriseEgg, 1, SurpriseEggType::Egg3));
}

TEST_F(TopBarTest, AReadyCalendarOpensByItselfOnceAndNeverOnTheTitle) {
  StartAs(Profiles::Veteran);
  profile().calendarDontAutoOpen = false;
  const bool& onScreen = PanelsController::instance->calendarOnScreen;
  GoTo(SceneName::Welcome);
  EXPECT_FALSE(onScreen);
  GoTo(SceneName::World);
  EXPECT_TRUE(onScreen);
  Wait(0.5f);
  Tap("CloseCalendar");
  GoTo(SceneName::Level);
  EXPECT_FALSE(onScreen);
  TapBar("StatusCalendar");
  EXPECT_TRUE(onScreen);
}

}  // namespace
}  // namespace qv
