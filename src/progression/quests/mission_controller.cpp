/*
 * Lays out one row in the constructor and refreshes it through SetValues, which may be called any
 * number of times. Whether a quickGo action is given decides between two layouts: a button with
 * one large text, or a counter made of a progress and a target text. The members of the layout not
 * used stay null, and SetValues checks for that.
 */
#include "progression/quests/mission_controller.h"

#include "model/color_codes.h"
#include "model/reward_codes.h"

namespace qv {

MissionController::MissionController(Object& parent, std::string_view name, ui::Box box,
                                     ui::Action quickGo)
    : missionImage_(ui::Picture(parent, name, "ui/kit/card", box)) {
  Object& row = missionImage_.object();
  // The monthly story's four rows are lower than the daily story's two.
  const bool roomy = box.height > 200;
  const float pictureSize = roomy ? 130 : 96;
  // The text column lies between left and right, with the picture before it and the button or
  // checkmark after it. In a roomy row 1000 wide, left is -326, right is 332 and the corner is at
  // 412; the 130 wide picture covers -476 to -346, which leaves 24 to the edge and 20 to the text.
  const float left = -box.width / 2 + pictureSize + 44;
  const float right = box.width / 2 - (roomy ? 168 : 124);
  const float middle = (left + right) / 2;
  const float barY = -box.height / 2 + (roomy ? 56 : 36);
  const Vec2 corner{(right + box.width / 2) / 2 - 4, 0};

  picture_ =
      &ui::Picture(row, "Picture", "", {left - pictureSize / 2 - 20, 0, pictureSize, pictureSize});
  missionText_ = &ui::Value(row, "Description",
                            {middle, roomy ? 34.0f : 21.0f, right - left, roomy ? 150.0f : 76.0f},
                            roomy ? 42 : 36);
  missionText_->style.alignment = Anchor::Left;
  missionText_->style.minSize = 28;
  missionCheckmark_ =
      &ui::Picture(row, "Checkmark", "ui/rewards/done", {corner.x, 0, 96, 96}).object();

  // A level has nothing to count, so its bar takes the room of the two numbers.
  const float counter = quickGo ? 0 : 170;
  // Taking 170 off the width and moving the centre by 85 keeps the bar's left end at left, and
  // only its right end gives way.
  missionProgress_ =
      &ui::ProgressBar(row, "Bar", {middle - counter / 2, barY, right - left - counter, 36});
  if (quickGo) {
    missionProgressValue_ = &ui::Value(row, "Progress", {middle, barY + 15, 120, 76}, 60);
    // The action is moved from here, so the tests of quickGo have to come before this.
    missionQuickGo_ =
        &ui::IconButton(row, "QuickGo", "play", corner, std::move(quickGo), ui::kPrimary).object();
    return;
  }
  // Progress is aligned right and target left in neighbouring boxes, so that the two read as one,
  // such as 12/40.
  missionProgressValue_ = &ui::Value(row, "Progress", {right - 124, barY, 76, 44}, 34);
  missionProgressValue_->style.alignment = Anchor::Right;
  missionTarget_ = &ui::Value(row, "Target", {right - 38, barY, 92, 44}, 34);
  missionTarget_->style.alignment = Anchor::Left;
}

void MissionController::SetValues(const Sprite* sprite, std::string text, int progress, int target,
                                  int questId) {
  const bool done = progress >= target;
  ui::Recolor(missionImage_, done ? ColorCode::Theme : ColorCode::Muted);
  picture_->sprite = sprite;
  missionText_->text = std::move(text);
  // A finished quest fills the bar exactly, even when progress has passed the target. It also
  // keeps a target of 0 with no progress from being divided by.
  missionProgress_->fillAmount = done ? 1 : static_cast<float>(progress) / target;
  missionProgressValue_->text = QuestId::IsLevelQuest(questId) ? "..." : std::to_string(progress);
  if (missionTarget_) missionTarget_->text = "/" + std::to_string(target);
  missionCheckmark_->SetActive(done);
  if (!missionQuickGo_) return;
  // The button and the checkmark share one corner, so one is hidden whenever the other is shown.
  missionQuickGo_->SetActive(!done);
  missionProgressValue_->object().SetActive(!done);
}

}  // namespace qv
