/*
 * Builds one day's card and changes its look and animation with its state. Initialize fills in the
 * fixed content and makes the first call to Refresh, which the popup then repeats several times a
 * second. Refresh compares the new state with the one stored before, so that collecting a day can
 * be told apart from merely redrawing it. A tap reaches the collect action only in the Ready
 * state.
 */
#include "progression/calendar/day_button_script.h"

#include <fmt/core.h>

#include "shell/audio_controller.h"
#include "shell/small_components.h"

namespace qv {
inline namespace PellumDailyRewards {
namespace {

// The backgrounds of a day's number.
constexpr char claimedSprite[] = "ui/rewards/dayClaimed";
constexpr char availableSprite[] = "ui/rewards/dayAvailable";
constexpr char currentSprite[] = "ui/rewards/dayCurrent";
constexpr char lockedSprite[] = "ui/rewards/dayLocked";

// The colours and tag picture of one state. The number's colour falls back to the normal text
// colour unless a row gives its own.
struct DayLook {
  const char* sprite;
  Tint tag;
  Tint card;
  Tint number = ColorCode::Text;
};
// In the order of DayState.
constexpr DayLook kLooks[] = {
    {claimedSprite, ColorCode::Grey4, {ColorCode::Grey6, ColorCode::Grey2}},
    {availableSprite, ColorCode::Green, ColorCode::Theme},
    {currentSprite, ColorCode::Orange, ColorCode::Theme},
    {lockedSprite, ColorCode::Grey6, ColorCode::Theme, {ColorCode::Text, ColorCode::White}}};

constexpr float kReadyTagScale = 1.1f;
// The days of the extractor show a taller picture.
constexpr ui::Box kRewardBox{0, 28, 150, 150};
constexpr ui::Box kTallRewardBox{0, 4, 104, 140};

// Must match the days that RewardOfDay in calendar_controller.cpp gives the extractor. Days count
// from 1.
bool IsTall(int dayNumber) { return dayNumber == 7 || dayNumber == 14; }

// The clips address "Tag" and "Reward" by the names given to those pictures in the constructor, so
// renaming one means changing both. "Beckon" loops while a day is ready; "Pulse" is one beat of
// the countdown, and "Stamp" marks the moment of collecting.
void AddClips(Animator& animator) {
  animator.unscaledTime = true;
  animator.Add(Clip("Pulse").Key("Tag", Property::Scale, {{0, 1}, {0.1f, 1.15f}, {0.35f, 1}}))
      .Add(Clip("Rest"))
      .OnTrigger(DayButtonScript::kPulseOn, "Pulse")
      .OnTrigger(DayButtonScript::kPulseOff, "Rest")
      .Add(Clip("Beckon")
               .Key("Reward", Property::Scale, {{0, 1}, {0.5f, 1.12f}, {1, 1}})
               .Key("Reward", Property::Rotation, {{0, 0}, {0.25f, 4}, {0.75f, -4}, {1, 0}})
               .Looping())
      .Add(Clip("Stamp")
               .Key("Tag", Property::Scale, {{0, 2}, {0.25f, 1}}, Ease::Overshoot)
               .Key("Reward", Property::Scale, {{0, 1.35f}, {0.35f, 1}}));
}

}  // namespace

DayButtonScript::DayButtonScript(Object& parent, int dayNumber, ui::Action collect)
    : dayNumber_(dayNumber), collect_(std::move(collect)) {
  // The tap handler captures this, so the script must stay at one address for as long as the
  // button exists. The deleted copy operations and the popup's deque keep it there.
  Object& button =
      ui::Hotspot(parent, fmt::format("Day{}", dayNumber), {0, 0, kSize.x, kSize.y}, [this] {
        ButtonClicked();
      }).object();
  card_ = &ui::Picture(button, "Card", "ui/kit/button", {0, 0, kSize.x - 12, kSize.y - 12});
  selected_ = &ui::Picture(button, "Selected", "ui/kit/rays", {0, 24, 260, 260}, ui::kPrimary)
                   .object()
                   .Hidden();
  selected_->Add<Rotator>(30);
  rewardImage_ = &ui::Picture(button, "Reward", "", kRewardBox);
  rewardValue_ = &ui::Value(button, "Amount", {0, -76, 200, 56}, 48);
  dayBg_ = &ui::Picture(button, "Tag", "", {-90, 96, 84, 84});
  dayText_ = &ui::Value(dayBg_->object(), "Number", {0, 0, 66, 56}, 40);
  animator_ = &button.Add<Animator>();
  AddClips(*animator_);
}

void DayButtonScript::Initialize(const CalendarDayProperties& day, DayState state) {
  dayText_->text = std::to_string(dayNumber_);
  // A day without a texture name gets no picture, and no load is tried.
  rewardImage_->sprite = day.dayTexture.empty() ? nullptr : LoadSprite(day.dayTexture);
  if (IsTall(dayNumber_)) {
    rewardImage_->object()
        .At(kTallRewardBox.x, kTallRewardBox.y)
        .Sized(kTallRewardBox.width, kTallRewardBox.height);
  }
  // Goes through the manager's formatter, which the controller sets to FormatValue, so 12500 reads
  // "12.500".
  rewardValue_->text = CalendarManager::instance->FormatDayValue(day.rewardValue);
  // state_ is still Locked at this point, so a day collected earlier appears as claimed without
  // playing "Stamp".
  Refresh(state);
}

void DayButtonScript::Animate() {
  // The popup calls this on all its cards; the check limits the beat to the day being waited for.
  if (state_ == DayState::Current) animator_->SetTrigger(kPulseOn);
}

void DayButtonScript::DisableAnimator() {
  // Stops a pulse that is under way and leaves the other clips alone.
  if (animator_->IsPlaying("Pulse")) animator_->SetTrigger(kPulseOff);
}

// Each tap makes a sound, but only a ready day is collected. The manager refreshes the cards
// before collect_ returns, so the card has left Ready by then and a second tap does not collect
// the day again.
void DayButtonScript::ButtonClicked() {
  AudioController::ButtonTap();
  if (state_ == DayState::Ready) collect_();
}

void DayButtonScript::Refresh(DayState state) {
  const DayLook& look = kLooks[static_cast<int>(state)];
  const bool ready = state == DayState::Ready;
  // Comes before the clips below are chosen, so a leftover countdown beat is ended first.
  if (state != DayState::Current) DisableAnimator();
  dayBg_->sprite = LoadSprite(look.sprite);
  dayBg_->object().Scaled(ready ? kReadyTagScale : 1);
  ui::Recolor(*dayBg_, look.tag);
  ui::Recolor(*dayText_, look.number);
  ui::Recolor(*card_, look.card);
  // The picture takes the card's tint, so a claimed day turns grey as a whole.
  ui::Recolor(*rewardImage_, look.card);
  // A claimed day shows its tag picture without the number.
  dayText_->object().SetActive(state != DayState::Claimed);
  selected_->SetActive(ready);

  if (ready) {
    animator_->Play("Beckon");
  } else if (state_ == DayState::Ready) {
    // Tied to leaving Ready, not to being Claimed, so it plays once and not at each refresh. It
    // also covers a last day that repeats, which goes from Ready straight to Current.
    animator_->Restart("Stamp");
  }
  // Stored last, as the check above needs the previous state.
  state_ = state;
}

}  // namespace PellumDailyRewards
}  // namespace qv
