// What lies on what, as the player sees it: nothing stands lit above a dialog's or a dialogue's
// shade but the dialog and the one button beside it, no control covers another, and a toast or a
// lesson's tip hides neither a control nor what a held rack has to say.
#include "board/pieces/ammo_rack_controller.h"
#include "driver/board_play.h"
#include "driver/lesson_play.h"
#include "driver/map_play.h"
#include "engine/graphic.h"
#include "engine/localization.h"
#include "engine/screen.h"
#include "engine/stage.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game_test.h"
#include "model/const.h"
#include "model/level_catalogue.h"
#include "model/style_codes.h"
#include "model/tile_codes.h"
#include "platform/letterbox.h"
#include "shell/active_board.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/game_controller.h"

namespace qv {
namespace {

struct Drawn {
  const Graphic* graphic;
  Sorting sorting;
  int index;  // in the order of the tree
  Rect bounds;

  const Object& object() const { return graphic->object(); }
  bool IsWithin(const Object* other) const { return other && object().IsWithin(*other); }
};

std::string PathOf(const Object& object) {
  std::string path = object.name;
  for (const Object* above = object.parent(); above; above = above->parent()) {
    path = above->name + "/" + path;
  }
  return path;
}

class Layering : public GameTest {
 protected:
  // What the next frame paints, back to front; what is wholly clear or off screen is left out.
  static std::vector<Drawn> Painted() {
    std::vector<Drawn> all;
    int index = 0;
    Stage::instance->Walk([&](Component& component, const Placement& at) {
      const auto* graphic = dynamic_cast<const Graphic*>(&component);
      if (!graphic) return;
      const Rect bounds = Intersection(at.toScreen.Bounds(at.rect), at.clip);
      const float alpha = at.alpha * static_cast<float>(graphic->color.a) / 255;
      if (alpha < 0.05f || bounds.size().x <= 0 || bounds.size().y <= 0) return;
      all.push_back({graphic, graphic->sorting.value_or(at.sorting), index++, bounds});
    });
    std::ranges::sort(all, {}, [](const Drawn& d) { return std::pair(d.sorting, d.index); });
    return all;
  }

  // The buttons of what is painted, each once, with the bounds of its face.
  static std::vector<Drawn> Controls(const std::vector<Drawn>& painted) {
    std::vector<Drawn> controls;
    for (const Drawn& drawn : painted) {
      const Button* button = drawn.object().GetInParent<Button>();
      if (!button || button->object().name == "BlockingPanel") continue;
      if (drawn.object().name != "Face" && &drawn.object() != &button->object()) continue;
      controls.push_back(drawn);
    }
    return controls;
  }

  static const Object& ButtonOf(const Drawn& drawn) {
    return drawn.object().GetInParent<Button>()->object();
  }

  static const Sprite* IconOf(const Drawn& control) {
    const Object* icon = ButtonOf(control).Find("Icon");
    const Image* image = icon ? icon->Get<Image>() : nullptr;
    return image ? image->sprite : nullptr;
  }

  static void ExpectNoTwoOverlap(const std::vector<Drawn>& controls, std::string_view when) {
    for (std::size_t i = 0; i < controls.size(); ++i) {
      for (std::size_t j = i + 1; j < controls.size(); ++j) {
        const Object &a = ButtonOf(controls[i]), &b = ButtonOf(controls[j]);
        if (a.IsWithin(b) || b.IsWithin(a)) continue;
        EXPECT_FALSE(controls[i].bounds.Overlaps(controls[j].bounds))
            << when << ": " << PathOf(a) << " and " << PathOf(b);
      }
    }
  }

  // A dialogue that waits for an answer shades the whole screen, the top bar with the rest, and
  // takes every tap but its own.
  void ExpectShadesAllButItself() {
    const Object& dialogue = *Get("TutorialCanvas/Sheet").parent();
    const Object& topBar = Get("OptionsCanvas");
    const Object* toasts = Stage::instance->Find("Toasts");
    const std::vector<Drawn> painted = Painted();
    const auto shade =
        std::ranges::find_if(painted, [&](const Drawn& d) { return &d.object() == &dialogue; });
    ASSERT_NE(shade, painted.end());
    for (auto over = shade + 1; over != painted.end(); ++over) {
      EXPECT_TRUE(over->IsWithin(&dialogue) || over->IsWithin(toasts))
          << PathOf(over->object()) << " is lit above the shade";
    }
    ExpectBadgesUnder({painted.begin(), shade});
    int shaded = 0;
    for (const Drawn& control : Controls({painted.begin(), shade})) {
      if (!control.IsWithin(&topBar)) continue;
      ++shaded;
      EXPECT_FALSE(CanTap(ButtonOf(control))) << PathOf(ButtonOf(control)) << " takes taps";
    }
    EXPECT_GT(shaded, 0);
    ExpectNoTwoOverlap(Controls({shade + 1, painted.end()}), "over the shade");
  }

  // The top bar's unread badges that are up are painted under the shade, with their buttons; the
  // menu's is always up.
  static void ExpectBadgesUnder(const std::vector<Drawn>& under) {
    int up = 0;
    for (const char* badge :
         {"MenuButton/OptionsButtonNotification", "StoriesButton/QuestsButtonNotification"}) {
      const Object* shown = Stage::instance->Find(badge);
      if (!shown || !shown->activeInHierarchy()) continue;
      ++up;
      EXPECT_TRUE(std::ranges::any_of(under, [&](const Drawn& d) { return d.IsWithin(shown); }))
          << badge << " is not under the shade";
    }
    EXPECT_TRUE(up > 0 && Stage::instance->Find("MenuButton/OptionsButtonNotification"));
  }

  void StartOnBoard() {
    StartAs([](Profile& profile) {
      Profiles::Veteran(profile);
      profile.calendarDontAutoOpen = profile.kinderDontAutoOpen = true;
    });
    GoTo(SceneName::Board);
    PutUpEveryBadge();
  }
};

// The board's own reward button would be seen dimmed beside the one that stands in for it; the
// light behind a won level's stars would light up the top bar's buttons under the shade.
TEST_F(Layering, ADialogShadesAllButItselfAndTheButtonThatStandsBesideIt) {
  StartOnBoard();
  const Object* toasts = Stage::instance->Find("Toasts");
  for (const int dialogType :
       {DialogType::Victory, DialogType::WorldComplete, DialogType::ChallengesComplete,
        DialogType::Defeat, DialogType::Restart, DialogType::Back, DialogType::Difficulty}) {
    SCOPED_TRACE(dialogType);
    profile().SelectedLevelStatus() = LevelStatus::WonNormal;
    PanelsController::instance->ShowDialog(dialogType);
    Wait(2);
    const Object& dim = Get("PanelCanvas/BlockingPanel");
    const Object& dialog = Get("PanelCanvas/StatusDialog");
    const std::vector<Drawn> painted = Painted();
    const auto shade =
        std::ranges::find_if(painted, [&](const Drawn& d) { return d.IsWithin(&dim); });
    ASSERT_NE(shade, painted.end());
    const std::vector<Drawn> under(painted.begin(), shade), over(shade + 1, painted.end());
    ExpectBadgesUnder(under);

    const Object& standIn = Get("UnifiedAdCanvas/AdButton");
    for (const Drawn& drawn : over) {
      EXPECT_TRUE(drawn.IsWithin(&dialog) || drawn.IsWithin(&standIn) || drawn.IsWithin(toasts))
          << PathOf(drawn.object()) << " is lit above the shade";
    }
    const std::vector<Drawn> dimmed = Controls(under), lit = Controls(over);
    ASSERT_FALSE(dimmed.empty());
    if (const Object* rays = dialog.Find("Rays"); rays && rays->activeInHierarchy()) {
      // The light turns, and fades out towards the edge of its round picture.
      const Vec2 middle = rays->ScreenRect().center();
      const float reach = Length(Screen::FromCanvas().Point({rays->size.x / 2, 0}) -
                                 Screen::FromCanvas().Point({0, 0}));
      for (const Drawn& control : dimmed) {
        const Vec2 nearest(std::clamp(middle.x, control.bounds.min.x, control.bounds.max.x),
                           std::clamp(middle.y, control.bounds.min.y, control.bounds.max.y));
        EXPECT_GT(Length(nearest - middle), reach) << PathOf(ButtonOf(control)) << " is lit";
      }
    }
    for (const Drawn& control : lit) {
      if (control.IsWithin(&dialog)) continue;
      for (const Drawn& shaded : dimmed) {
        EXPECT_FALSE(IconOf(control) && IconOf(control) == IconOf(shaded))
            << PathOf(ButtonOf(control)) << " is also seen under the shade, as "
            << PathOf(ButtonOf(shaded));
      }
    }
    ExpectNoTwoOverlap(lit, "over the shade");
    PanelsController::instance->HideDialog();
    Wait(1);
  }
}

// The stories of the maps, and the lessons and prizes of the board.
TEST_F(Layering, ADialogueShadesTheTopBarWithTheScene) {
  const std::optional<int> noFlag;
  const struct {
    const char* where;
    const char* scene;
    int world, level;
    std::optional<int> unread;
  } cases[] = {
      {"the welcome on the world map", SceneName::World, 0, 0, noFlag},
      {"Vasen's on world 2's map", SceneName::Level, 1, 0, LevelCatalogue::LevelMapFlag(1)},
      {"the difficulty lesson", SceneName::Board, 0, 3, LevelCatalogue::BoardTutorialFlag(0, 3)},
      {"Bot's lesson", SceneName::Board, 1, 1, LevelCatalogue::BoardTutorialFlag(1, 1)},
  };
  for (const auto& [where, scene, world, level, unread] : cases) {
    SCOPED_TRACE(where);
    StartAs([&](Profile& profile) {
      if (unread) Profiles::Veteran(profile);
      profile.calendarDontAutoOpen = profile.kinderDontAutoOpen = true;
      if (unread) profile.messagesStatus[*unread] = 0;
    });
    if (scene == std::string_view(SceneName::Board)) {
      BoardPlay::OpenLevel(*this, world, level);
    } else {
      profile().selectedWorld = world;
      GoTo(scene);
    }
    PutUpEveryBadge();
    WaitUntil([this] { return LessonPlay::IsAsking(*this); }, where);
    Wait(0.5f);
    ExpectShadesAllButItself();
    Quit();
  }
}

// Once answered, the difficulty lesson points at the top bar's difficulty button with an arrow and
// no shade, and the button takes the tap.
TEST_F(Layering, ALessonsArrowLeavesTheTopBarsButtonInReach) {
  StartAs([](Profile& profile) {
    Profiles::Veteran(profile);
    profile.calendarDontAutoOpen = profile.kinderDontAutoOpen = true;
    profile.messagesStatus[*LevelCatalogue::BoardTutorialFlag(0, 3)] = 0;
    profile.messagesStatus[MessageFlag::DifficultyIntro] = 0;
    profile.messagesStatus[MessageFlag::DifficultyButtonUsed] = 0;
  });
  BoardPlay::OpenLevel(*this, 0, 3);
  while (LessonPlay::IsAsking(*this)) LessonPlay::Answer(*this);
  Wait(1);
  EXPECT_FALSE(Shows("TutorialCanvas/Sheet"));
  const Object& arrow = Get("DifficultyArrow");
  EXPECT_GT(arrow.alpha, 0);
  Tap("StatusDifficulty");
  WaitUntil([] { return PanelsController::instance->openedDialogType == DialogType::Difficulty; },
            "the difficulty dialog");
}

// The style shop's host gives 1-9's prize before its victory dialog comes in; the top bar's
// Restart, within reach, used to open its question over him and leave him standing after it.
TEST_F(Layering, APrizesWordKeepsTheTopBarsDialogsAway) {
  const StyleItemLevel& prize = *LevelCatalogue::FindStyleItem(0, 8);
  StartAs([&](Profile& profile) {
    Profiles::Veteran(profile);
    profile.calendarDontAutoOpen = profile.kinderDontAutoOpen = true;
    profile.shopItemsStatus[prize.category][prize.item] = ShopItemStatus::Locked;
  });
  BoardPlay::OpenLevel(*this, 0, 8);
  BoardPlay::PlayToWin(*this);
  WaitUntil([this] { return LessonPlay::IsAsking(*this); }, "the host's word");
  Wait(0.5f);
  ExpectShadesAllButItself();
  for (const char* button : {"RestartButton", "BackButton", "MenuButton"}) {
    TapAt(PointOf(Get(button)));
    Wait(1);
    EXPECT_FALSE(PanelsController::instance->panelAnimatingOrInScreen) << button;
    EXPECT_FALSE(Shows("SettingsButton")) << button;
  }
  EXPECT_TRUE(LessonPlay::IsAsking(*this));
  // The back key's question still comes over him, and leaves his shade as it was.
  PressBack();
  Wait(1);
  Tap("ExitPanel/NoButton");
  Wait(1);
  ExpectShadesAllButItself();
  LessonPlay::Answer(*this);
  WaitUntil([] { return PanelsController::instance->openedDialogType == DialogType::Victory; },
            "the victory dialog");
  EXPECT_FALSE(LessonPlay::IsAsking(*this));
}

// Wherever the board leaves the most room, the egg's message does not run into its reward button.
TEST_F(Layering, AToastLeavesTheBoardsRewardButtonClear) {
  StartOnBoard();
  int besideTheButton = 0;
  for (int world = 0; world < 2; ++world) {
    for (int level = 0; level < Const::LEVELS_COUNT[world]; ++level) {
      SCOPED_TRACE(fmt::format("{}-{}", world + 1, level + 1));
      BoardPlay::OpenLevel(*this, world, level);
      Wait(1);
      GameController::ShowMessage(Localize("_03_EggActivated"), ToastMode::EggCurrent);
      Frames(2);
      const Rect button = Get("AdButtonScroll").ScreenRect();
      const Rect toast = Get("Toasts/Toast").ScreenRect();
      EXPECT_FALSE(toast.Overlaps(button));
      if (toast.max.y < ActiveBoard::instance->CellsOnScreen().min.y) ++besideTheButton;
      Wait(3);
    }
  }
  // The levels where the room below the board is the most.
  EXPECT_GT(besideTheButton, 0);
}

// The calendar and the dialogs bring in a reward button beside their sheets, at the foot of the
// screen where a sheet reaches low; a toast keeps clear of it, on every board of the first worlds.
TEST_F(Layering, AToastLeavesTheRewardButtonBesideASheetClear) {
  StartOnBoard();
  int covered = 0;
  for (int world = 0; world < 2; ++world) {
    for (int level = 0; level < Const::LEVELS_COUNT[world]; ++level) {
      BoardPlay::OpenLevel(*this, world, level);
      Wait(1);
      const auto expectClear = [&](std::string_view sheet) {
        SCOPED_TRACE(fmt::format("{}-{} under {}", world + 1, level + 1, sheet));
        const Object& button = Get("UnifiedAdCanvas/AdButton");
        ASSERT_TRUE(button.activeInHierarchy());
        GameController::ShowMessage(Localize("__Sys.YouReceived") + " Glimos (x5)",
                                    ToastMode::Glimos);
        Frames(2);
        const bool overlaps = Get("Toasts/Toast").ScreenRect().Overlaps(button.ScreenRect());
        EXPECT_FALSE(overlaps);
        covered += overlaps;
        Wait(3);
      };
      Tap("StatusCalendar");
      Wait(1);
      expectClear("the calendar");
      Tap("CloseCalendar");
      Wait(1);
      PanelsController::instance->ShowDialog(DialogType::Back);
      Wait(2);
      expectClear("a dialog");
      PanelsController::instance->HideDialog();
      Wait(1);
    }
  }
  EXPECT_EQ(covered, 0);
}

// A lesson's tip and what it speaks of, in a tall window and in a wide one, which shows the game
// between bands.
class LessonLayering : public Layering, public testing::WithParamInterface<Vec2> {
 protected:
  void SetUp() override { options.display.viewport = Letterbox(GetParam()).size(); }

  void OpenLesson(int world, int level) {
    profile().messagesStatus[*LevelCatalogue::BoardTutorialFlag(world, level)] = 0;
    BoardPlay::OpenLevel(*this, world, level);
  }

  static Rect PaintedBounds(const std::vector<Drawn>& painted, const Object& object) {
    std::optional<Rect> bounds;
    for (const Drawn& drawn : painted) {
      if (drawn.IsWithin(&object)) bounds = bounds ? Union(*bounds, drawn.bounds) : drawn.bounds;
    }
    return bounds.value_or(Rect{});
  }

  // The squares of the board that are not wall.
  static std::vector<Rect> CellsOnScreen() {
    const TileGrid& tiles = BoardPlay::Current().tiles;
    const BoardMatrix& matrix = tiles.boardMatrix();
    std::vector<Rect> cells;
    for (int row = 0; row < matrix.rows(); ++row) {
      for (int col = 0; col < matrix.cols(); ++col) {
        if (matrix(row, col).size() == 1 && matrix.Ground(row, col) == TileCode::Wall) continue;
        cells.push_back(
            Screen::FromWorld().Bounds(Rect::Around(tiles.WorldPosition({row, col}), {1, 1})));
      }
    }
    return cells;
  }
};

// As the window fills a desktop, or the screen of a phone.
INSTANTIATE_TEST_SUITE_P(Windows, LessonLayering,
                         testing::Values(Vec2{540, 960}, WindowSizeFor({1366, 768})),
                         [](const auto& window) {
                           return fmt::format("{}x{}", window.param.x, window.param.y);
                         });

// Held on a board of one rack and on one of four, each rack's bubble rises clear of the tip, from
// its pop to its rest.
TEST_P(LessonLayering, ALessonsTipAndAHeldRacksBubbleLeaveEachOtherClear) {
  StartAs(Profiles::Veteran);
  int held = 0, framesSeen = 0;
  for (const auto& [world, level] : {std::pair(0, 0), std::pair(1, 1)}) {
    SCOPED_TRACE(fmt::format("{}-{}", world + 1, level + 1));
    OpenLesson(world, level);
    while (!Shows("Tip")) LessonPlay::Answer(*this);
    Wait(1);
    for (const auto& [rack, mini] : BoardPlay::Current().racks.ammoRackControllers()) {
      if (!rack->getBomb().activeInHierarchy() || !CanTap(rack->getBombButton())) continue;
      const Vec2 point = PointOf(rack->getBombButton());
      const Object& bubble = *rack->object().Find("InfoBar");
      Press(point);
      WaitUntil([&] { return bubble.activeInHierarchy(); }, "the bubble", 2);
      for (int frame = 0; bubble.activeInHierarchy(); ++frame) {
        const std::vector<Drawn> painted = Painted();
        const Rect tip = PaintedBounds(painted, Get("Tip"));
        const Rect rising = PaintedBounds(painted, bubble);
        EXPECT_FALSE(tip.Overlaps(rising)) << "rack " << rack->index << ", frame " << frame;
        if (rising.size().y > 0) ++framesSeen;
        Frames();
      }
      Release(point);
      Wait(2);
      ++held;
    }
  }
  EXPECT_GE(held, 4);
  EXPECT_GT(framesSeen, 20 * held);
}

// The board is framed so that the tip hides none of its cells, though the player is often asked
// to tap the lowest of them.
TEST_P(LessonLayering, ALessonsTipLeavesTheBoardsCellsClear) {
  StartAs(Profiles::Veteran);
  int tipsSeen = 0;
  std::set<std::string> hiding;
  afterEachFrame = [&] {
    if (!ActiveBoard::instance || !Shows("Tip")) return;
    ++tipsSeen;
    const std::vector<Drawn> painted = Painted();
    const std::vector<Rect> cells = CellsOnScreen();
    const auto hides = [&](const Drawn& drawn) {
      return drawn.IsWithin(&Get("Tip")) && std::ranges::any_of(cells, [&](const Rect& cell) {
               return drawn.bounds.Overlaps(cell);
             });
    };
    if (std::ranges::any_of(painted, hides)) {
      hiding.insert(fmt::format("{}-{}: {}", profile().selectedWorld + 1,
                                profile().selectedLevel + 1, LessonPlay::Line(*this)));
    }
  };
  for (int world = 0; world < 2; ++world) {
    for (int level = 0; level < Const::LEVELS_COUNT[world]; ++level) {
      if (!LevelCatalogue::BoardTutorialFlag(world, level)) continue;
      OpenLesson(world, level);
      LessonPlay::Follow(*this);
    }
  }
  afterEachFrame = nullptr;
  EXPECT_THAT(hiding, testing::IsEmpty());
  EXPECT_GT(tipsSeen, 0);
}

}  // namespace
}  // namespace qv
