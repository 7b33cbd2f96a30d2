/*
 * Shows and hides a row of modifier indicators, which the constructor builds hidden from
 * kIndicators. Set animates the change through the Appear and Disappear routines, while SetNow and
 * ClearNow switch the object directly. Both ways share the last requested state and the id of the
 * latest routine, which is stopped before another change takes over.
 */
#include "shell/top_bar/power_ups.h"

#include "engine/ui/layout_group.h"
#include "model/bomb_codes.h"
#include "shell/ui.h"

namespace qv {
namespace {

constexpr char kAppear[] = "pUpAppear";
constexpr char kDisappear[] = "pUpDissapear";
// Slightly longer than the clip, whose last key is at 0.3 seconds, so the shrinking ends before
// the object is switched off.
constexpr float kDisappearSeconds = 0.33f;

// From the top left corner of the screen.
constexpr Vec2 kPlace{295, -167};
constexpr Vec2 kPlaceBeforeBot{215, -167};

constexpr std::pair<int, const char*> kIndicators[] = {{BombTypeCode::Double, "pUpDouble"},
                                                       {BombTypeCode::Ghost, "pUpGhost"},
                                                       {BombTypeCode::Supply, "pUpSupply"},
                                                       {BombTypeCode::Fly, "pUpFly"},
                                                       {BombTypeCode::Angle, "pUpAngle"}};

Animator& AddIndicator(Object& row, std::string_view name, int modifier) {
  Object& indicator = ui::Group(row, name, {0, 0, 50, 50}).Hidden();
  // The picture has room around it for a fuse.
  ui::Picture(indicator, "Icon", "", {0, 3, 64, 64}).sprite = ui::BombSprite(modifier);
  return indicator.Add<Animator>()
      .Add(Clip(kAppear).Key("", Property::Scale, {{0, 0}, {0.3f, 1}}, Ease::Overshoot))
      .Add(Clip(kDisappear).Key("", Property::Scale, {{0, 1}, {0.1f, 1.2f}, {0.3f, 0}}));
}

}  // namespace

PowerUps::PowerUps(Object& bar) : row_(bar.AddChild("PowerUps").Anchored(Anchor::TopLeft)) {
  row_.Add<LayoutGroup>(Axis::Horizontal, 4.0f).fitContent = true;
  for (const auto& [modifier, name] : kIndicators) {
    indicators_.push_back({modifier, AddIndicator(row_, name, modifier)});
  }
}

void PowerUps::Place(bool botArrived) { row_.At(botArrived ? kPlace : kPlaceBeforeBot); }

void PowerUps::Set(int modifier, bool armed) {
  const auto indicator = std::ranges::find(indicators_, modifier, &Indicator::modifier);
  // A repeated request is dropped, so the clip does not start over. The armed field holds what was
  // last asked for, which may be ahead of what is visible.
  if (indicator == indicators_.end() || indicator->armed == armed) return;
  indicator->armed = armed;
  // An undo can arm a modifier again while its indicator is still on its way out.
  StopRoutine(indicator->change);
  indicator->change = StartRoutine((armed ? Appear : Disappear)(&indicator->animator));
}

void PowerUps::SetNow(int modifier, bool armed) {
  const auto indicator = std::ranges::find(indicators_, modifier, &Indicator::modifier);
  if (indicator == indicators_.end()) return;
  // A Disappear still waiting out its 0.33 seconds would otherwise hide an indicator that has just
  // been armed.
  StopRoutine(indicator->change);
  indicator->armed = armed;
  indicator->animator.object().SetActive(armed);
}

void PowerUps::ClearNow() {
  for (const int modifier : BombTypeCode::AllModifiers) SetNow(modifier, false);
}

Routine PowerUps::Appear(Animator* animator) {
  co_await NextFrame{};
  animator->object().SetActive(true);
  animator->Restart(kAppear);
}

Routine PowerUps::Disappear(Animator* animator) {
  animator->Restart(kDisappear);
  co_await Seconds{kDisappearSeconds};
  animator->object().SetActive(false);
}

}  // namespace qv
