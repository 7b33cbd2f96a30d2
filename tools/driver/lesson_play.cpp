/*
 * Follows the tutorial as an obedient newcomer: waits until the game is at rest, then answers the
 * open dialogue or taps where the arrow points. FollowOnce does one such step and records in
 * Followed what was said and which bombs were thrown. Follow repeats it until the game has asked
 * nothing for a while. PlayLevel subtracts the recorded throws from the solution and plays the
 * remainder, so a throw that goes unrecorded would be made twice.
 */
#include "driver/lesson_play.h"

#include "board/pieces/dropped_item_controller.h"
#include "board/pieces/tile_controller.h"
#include "driver/board_play.h"
#include "engine/raycast.h"
#include "engine/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "model/interface_codes.h"
#include "shell/loader_controller.h"

namespace qv::LessonPlay {
namespace {

// Longer than any gap between two steps of a lesson.
constexpr float kPatience = 1.7f;
// For a sheet to pop up, or the racks to scroll.
constexpr float kGlance = 0.4f;
constexpr int kMostRequests = 60;

// The last child of the canvas is taken as the newest panel; null when the canvas is not on show
// or has no children.
Object* NewestPanel(const Driver& driver) {
  const Object* canvas = driver.Find("TutorialCanvas");
  return canvas && canvas->childCount() > 0 ? &canvas->child(canvas->childCount() - 1) : nullptr;
}

const Object* ArrowTip(const Driver& driver) {
  for (const char* path : {"TutorialCanvasArrow", "TutorialBoardArrow/Pointer", "TutorialArrow"}) {
    if (const Object* tip = driver.Find(path)) return tip;
  }
  return nullptr;
}

// The board is asked about its bombs and hints only when there is one, since the maps and shops
// have none.
bool IsBusy() {
  return LoaderController::instance->IsBusy() ||
         (BoardController::instance && (BoardController::instance->HasBombsInFlight() ||
                                        BoardPlay::Current().hintBombs.hintPlaying()));
}

bool WaitForRequest(Driver& driver) {
  // Only the single frames run here count as idle, not the time spent in WaitUntil, so a long
  // animation does not use up the patience. That makes about 102 quiet frames before giving up.
  for (float idle = 0; idle < kPatience; idle += Driver::kFrameSeconds) {
    driver.WaitUntil([] { return !IsBusy(); }, "the game to come to rest");
    driver.Frames();
    // The frame just run may have set something moving, so rest is checked again before a request
    // is reported.
    if (!IsBusy() && (IsAsking(driver) || ArrowTip(driver))) return true;
  }
  return false;
}

// Records what a tap at this point is about to throw. It must run before the tap, while the
// selected rack is still the one that will be used. With no rack selected, or a dropped item under
// the point, nothing is noted.
void NoteThrow(Vec2 point, std::vector<Hint>& throws) {
  const AmmoRackController* rack = BoardPlay::Current().racks.selected();
  const std::vector<Object*> hits = RaycastColliders(point);
  const auto isItem = [](const Object* hit) { return hit->Get<DroppedItemController>(); };
  if (!rack || std::ranges::any_of(hits, isItem)) return;
  for (const Object* hit : hits) {
    if (const auto* tile = hit->Get<TileController>()) {
      throws.emplace_back(rack->type, rack->strength, tile->row, tile->column, 0);
      return;
    }
  }
}

// Modifiers match by type alone, wherever they were used; other bombs must also agree in strength
// and cell.
bool IsSameMove(const Hint& a, const Hint& b) {
  return a.bombType == b.bombType &&
         (BombTypeCode::IsModifier(a.bombType) ||
          (a.bombStrength == b.bombStrength && a.row == b.row && a.col == b.col));
}

}  // namespace

bool IsAsking(const Driver& driver) { return driver.Shows("TutorialCanvas/Button1"); }

std::string Line(const Driver& driver) {
  const Object* panel = NewestPanel(driver);
  return panel ? panel->Find("Text")->Get<Text>()->text : "";
}

std::string Answer(Driver& driver, bool willing) {
  driver.WaitUntil([&] { return IsAsking(driver); }, "a dialogue");
  driver.Wait(kGlance);
  Object& button = *NewestPanel(driver)->Find(willing ? "Button1" : "Button2");
  driver.WaitUntil([&] { return button.Get<Button>()->interactable; }, "the dialogue's button");
  // Read before the tap, which may take the panel away.
  const std::string line = Line(driver);
  driver.Tap(button);
  return line;
}

bool FollowOnce(Driver& driver, Followed& followed) {
  if (!WaitForRequest(driver)) return false;
  if (IsAsking(driver)) {
    followed.lines.push_back(Answer(driver));
    return true;
  }
  driver.Wait(kGlance);
  // Looked up afresh after the pause, because the arrow may have moved or gone. If it has gone,
  // nothing is tapped, but the step still counts as followed.
  if (const Object* tip = ArrowTip(driver)) {
    const Vec2 point = Screen::FromWorld().Point(tip->WorldPosition());
    // Of the three arrows, the board's is the one whose tip is called Pointer, so only its taps
    // are noted as throws.
    if (tip->name == "Pointer") NoteThrow(point, followed.throws);
    followed.lines.push_back(Line(driver));
    driver.AuditTexts();
    driver.TapAt(point);
  }
  return true;
}

Followed Follow(Driver& driver) {
  Followed followed;
  for (int requests = 0; FollowOnce(driver, followed); ++requests) {
    // Sixty requests are allowed; following a sixty-first throws.
    if (requests == kMostRequests) {
      throw std::runtime_error("The lesson never ends. It says: " + Line(driver));
    }
  }
  return followed;
}

Followed ToFirstBoard(Driver& driver, std::string_view name) {
  driver.WaitFor("NameField");
  driver.Type(std::string(name) + "\n");
  driver.WaitForTitle();
  driver.Tap("PlayButton");
  driver.WaitForScene(SceneName::World);
  driver.Wait(2);
  Followed followed = Follow(driver);
  driver.WaitForScene(SceneName::Level);
  // Goes step by step instead of calling Follow, which would wait out the scene change and carry
  // on into the board's own lesson. That lesson is left for PlayLevel.
  while (!LoaderController::instance->IsLeavingScene()) {
    if (!FollowOnce(driver, followed)) {
      throw std::runtime_error("The arrows stop short of the first board.");
    }
  }
  driver.WaitForScene(SceneName::Board);
  return followed;
}

std::vector<Hint> MovesLeft(const Followed& followed) {
  std::vector<Hint> moves = BoardPlay::Current().hintBombs.hints;
  for (const Hint& thrown : followed.throws) {
    const auto made =
        std::ranges::find_if(moves, [&](const Hint& m) { return IsSameMove(m, thrown); });
    // Each throw strikes out at most one move: if the solution has the same move twice and the
    // lesson made it once, one remains. A throw that matches no move changes nothing.
    if (made != moves.end()) moves.erase(made);
  }
  return moves;
}

Followed PlayLevel(Driver& driver) {
  bool completed = false;
  // Subscribed before the lesson, which may itself finish the level. The handler writes to a
  // local, so the subscription is declared after it and destroyed first.
  const Subscription listening =
      ActiveBoard::GameCompleted.Subscribe([&](int) { completed = true; });
  Followed followed = Follow(driver);

  // The list is worked out once, before the first of these throws.
  for (const Hint& move : MovesLeft(followed)) {
    BoardPlay::Throw(driver, move.bombType, move.bombStrength, move.row, move.col);
  }
  while (!completed) followed.lines.push_back(Answer(driver));
  return followed;
}

}  // namespace qv::LessonPlay
