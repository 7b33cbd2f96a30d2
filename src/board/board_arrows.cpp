/*
 * Shows and hides the pointers and the reward button by moving and activating objects that the
 * scene has built; nothing is created here.
 */
#include "board/board_arrows.h"

#include "progression/rewards/unified_ad_controller.h"

namespace qv {
namespace {

// Added to the point asked for: lesson position 3 is the cell point (4, 3), so its arrow goes to
// (4.65, 3.65).
constexpr Vec2 kArrowOffset{0.65f, 0.65f};

Vec2 LessonCell(int position) {
  switch (position) {
    case 3:
      return {4, 3};
    case 4:
      return {3, 3};
    case 5:
      return {4, 6};
    case 6:
      return {4, 2};
    // Every number not listed above ends here, without an error.
    default:
      return {2, 3};
  }
}

}  // namespace

void BoardArrows::ShowHintArrow(Vec2 point) {
  parts_.tutorialBoardArrow.At(point + kArrowOffset).SetActive(true);
}

void BoardArrows::ShowTutorialBoardArrowAtPosition(int position) {
  ShowHintArrow(LessonCell(position));
}

void BoardArrows::ShowTutorialCanvasArrow(Object* bomb) {
  if (bomb) parts_.tutorialCanvasArrow.Get<Follower>()->target = bomb;
  parts_.tutorialCanvasArrow.SetActive(true);
}

void GivesWayToStandIn::LateUpdate() {
  const UnifiedAdController* rewards = UnifiedAdController::instance;
  // Only the alpha changes. The object stays active, so this update keeps running and can bring
  // the button back.
  object().alpha = rewards && rewards->IsAdButtonIn() ? 0 : 1;
}

void BoardArrows::ShowAdButton(bool shown, bool withArrow) {
  parts_.adButtonScroll.SetActive(shown);
  SetAddArrowActive(shown && withArrow);
}

}  // namespace qv
