/*
 * Plays the game by looking at the screen about four times a second: a glance waits out a running
 * load, closes one thing that lies over the scene, or takes one step towards the errand. Pursue is
 * that loop, and the public errands differ in the condition that ends it and the step they hand
 * it. Steps work from what is on the screen, so an errand can start from a state it did not bring
 * about; only WinLevel carries a place in its list of moves from glance to glance.
 */
#include "driver/sensible_player.h"

#include "board/pieces/dropped_item_controller.h"
#include "driver/board_play.h"
#include "driver/lesson_play.h"
#include "driver/map_play.h"
#include "engine/screen.h"
#include "engine/stage.h"
#include "engine/time.h"
#include "shell/dialogs/panels_controller.h"
#include "shell/loader_controller.h"

namespace qv {
namespace {

constexpr float kGlanceSeconds = 0.25f;
constexpr float kOpeningSeconds = 1;  // for what opens by itself
// At 0.25 s a glance, an errand waits at least 100 seconds before it gives up.
constexpr int kPatience = 400;        // glances

// What puts away whatever lies over a scene, the likeliest to be meant first.
constexpr const char* kDismissals[] = {"PausePanel/ResumeButton",
                                       "ExitPanel/NoButton",
                                       "BackPanel/YesButton",
                                       "SaveChangesPanel/NoButton",
                                       "CloseCalendar",
                                       "ClosePanelButton",
                                       "CloseStories",
                                       "PanelCanvas/XButton",
                                       "PanelCanvas/CloseButton",
                                       "PanelCanvas/DoneButton",
                                       "ButtonsPanel/Button1",
                                       "MenuOutside"};

const std::string& Scene() { return Stage::instance->activeScene(); }

// A finished game whose dialog has yet to appear does not count, nor does a win dialog over a game
// that is still going.
bool IsWinOnShow() {
  const PanelsController& panels = *PanelsController::instance;
  return panels.panelAnimatingOrInScreen && DialogType::IsWin(panels.openedDialogType) &&
         BoardPlay::Current().outcome.isOver();
}

}  // namespace

// The condition is asked before each glance, so an errand already done taps nothing and takes no
// time. A step may do nothing at all and leave it to the next glance.
void SensiblePlayer::Pursue(std::string_view goal, const std::function<bool()>& done,
                            const std::function<void()>& step) {
  for (int glance = 0; !done(); ++glance) {
    // Reached only after done() has failed once more, so the result of the 400th wait still
    // counts.
    if (glance == kPatience) {
      throw std::runtime_error(fmt::format("There is no way {} from {}", goal, Scene()));
    }
    // Nothing is tapped during a load, and a glance that has closed something skips the step,
    // which would otherwise act on a screen still changing.
    if (!LoaderController::instance->IsBusy() && !Dismiss()) step();
    driver_.Wait(kGlanceSeconds);
  }
}

bool SensiblePlayer::TapIfInReach(Object* object) {
  if (!object || !driver_.CanTap(*object)) return false;
  driver_.Tap(*object);
  return true;
}

bool SensiblePlayer::Dismiss() {
  if (TapIfInReach(driver_.Find("EditNameInputsFirstTime/SaveNameButton"))) {
    driver_.Type("Robin\n");
    return true;
  }
  // Stops at the first button it can tap, so a glance closes one thing at most and the order of
  // the list decides which.
  return std::ranges::any_of(kDismissals,
                             [this](const char* path) { return TapIfInReach(driver_.Find(path)); });
}

bool SensiblePlayer::IsAtRestIn(std::string_view scene) const {
  return Scene() == scene && !LoaderController::instance->IsBusy() && Time::Scale() == 1 &&
         !PanelsController::instance->panelAnimatingOrInScreen;
}

// Goes one scene back at most; the next glance sees where that led and steps again. From the title
// the way to the map is forward, through Play.
void SensiblePlayer::StepBack() {
  if (Scene() == SceneName::World) return;
  TapIfInReach(driver_.Find(Scene() == SceneName::Welcome ? "WelcomeCanvas/PlayButton"
                                                          : "OptionsCanvas/BackButton"));
}

void SensiblePlayer::ReturnToWorldMap() {
  Pursue(
      "to the world map", [this] { return IsAtRestIn(SceneName::World); }, [this] { StepBack(); });
}

void SensiblePlayer::OpenLevel(int world, int level) {
  const auto step = [&] {
    // A level button is looked up by its number alone, so with another world open the tap would
    // start that world's level.
    if (Scene() == SceneName::Level && Driver::profile().selectedWorld != world) return StepBack();
    Object* place = Scene() == SceneName::World   ? &MapPlay::WorldPlace(driver_, world)
                    : Scene() == SceneName::Level ? &MapPlay::LevelButton(driver_, level)
                                                  : nullptr;
    if (!place) return;
    // Held by a Handle while the map is moved, so that a place which goes away meanwhile reads as
    // null and is turned down by TapIfInReach.
    const Handle<Object> watched = place;
    driver_.Reveal(*place);
    TapIfInReach(watched.get());
  };
  Pursue(
      fmt::format("to level {}-{}", world + 1, level + 1),
      [] { return Scene() == SceneName::Board && !LoaderController::instance->IsBusy(); }, step);
}

void SensiblePlayer::WinLevel() {
  const Handle<Play> play = &BoardPlay::Current();
  const auto isClear = [this] {
    return IsAtRestIn(SceneName::Board) && !driver_.Shows("CloseCalendar") &&
           !LessonPlay::IsAsking(driver_);
  };
  driver_.Wait(kOpeningSeconds);
  // The empty step leaves all the clearing to Dismiss.
  Pursue("to the board", isClear, [] {});
  // The monkey may have left this level zoomed in.
  driver_.Send({.kind = InputEvent::Kind::Wheel, .position = Screen::Size() / 2.0f, .wheel = -30});
  const std::vector<Hint> moves = LessonPlay::MovesLeft(LessonPlay::Follow(driver_));
  auto move = moves.begin();
  // Runs ahead of the step in each glance, so the step can use play without a check of its own.
  const auto isWon = [&] {
    if (!play) throw std::runtime_error("The solution has lost its level");
    return IsWinOnShow();
  };
  const auto step = [&] {
    // One bomb at a time. When the moves are used up, the remaining glances only wait for the win
    // dialog.
    if (move == moves.end() || !play->bombGuids.empty()) return;
    if (const auto& drops = play->pickups.droppedItemsOverall(); !drops.empty()) {
      return driver_.TapAt(Screen::FromWorld().Point(drops.front()->object().WorldPosition()));
    }
    AmmoRackController* rack = play->racks.GetRackByType(move->bombType, move->bombStrength);
    // The move keeps its place, and the next glance tries the rack again.
    if (!rack || rack->supply == 0) return;
    if (play->racks.selected() != rack) {
      driver_.Reveal(rack->getBombButton());
      if (!TapIfInReach(&rack->getBombButton())) return;
    }
    BoardPlay::TapCell(driver_, move->row, move->col);
    // A move counts as made only once its bomb is in flight; a tap that did not take is repeated
    // at the next glance.
    if (play->IsFlying(move->bombType)) ++move;
  };
  Pursue(fmt::format("to win level {}-{}", play->world + 1, play->level + 1), isWon, step);
}

}  // namespace qv
