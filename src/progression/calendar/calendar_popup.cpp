/*
 * Draws the calendar and keeps it up to date while it is open. CalendarManager creates the popup
 * and then calls Initialize, which adds the day buttons and lets the timed refresh begin. Each
 * refresh asks the manager for the current day and whether it is ready, and passes the result to
 * the buttons and the countdown. Taps on ready days go back to the manager through dayClicked_.
 * ClosePopup starts the closing animation, and the canvas is destroyed when that ends.
 */
#include "progression/calendar/calendar_popup.h"

#include "engine/time.h"
#include "engine/ui/scroll_view.h"
#include "progression/rewards/ads_controller.h"
#include "shell/audio_controller.h"
#include "shell/dialogs/dialog_parts.h"
#include "shell/toasts.h"
#include "shell/top_bar/options_controller.h"

namespace qv {
inline namespace PellumDailyRewards {
namespace {

constexpr int kDaysAbreast = 3;
// Shorter than a second, so that each change of the seconds in the countdown is picked up soon
// after it happens.
constexpr float kRefreshSeconds = 0.2f;

// Brings the row of the current day into view.
float ScrollPositionFor(int day) {
  // Days count from 0, three to a row. Days 0 to 5 leave the list at the top, 6 to 8 put it
  // halfway, and 9 onwards move it to the end. The steps suit a list of about five rows and need
  // another look if the number of days changes.
  const int row = day / kDaysAbreast;
  return row < 2 ? 0 : row == 2 ? 0.5f : 1;
}

CalendarManager& Manager() { return *CalendarManager::instance; }

void AddClips(Animator& animator) {
  // Runs on unscaled time, as Update does, so a paused or slowed game does not hold up the popup.
  animator.unscaledTime = true;
  animator
      .Add(Clip("Open")
               .Key("", Property::Alpha, {{0, 0}, {0.15f, 1}})
               .Key("Calendar", Property::Scale, {{0, 0.7f}, {0.3f, 1}}, Ease::Overshoot))
      .Add(Clip("Close")
               .Key("", Property::Alpha, {{0, 1}, {0.25f, 0}})
               .Key("Calendar", Property::Scale, {{0, 1}, {0.25f, 0.8f}}, Ease::In));
  animator.defaultState = "Open";
}

}  // namespace

CalendarPopup& CalendarPopup::Create(Object& parent, const Actions& actions) {
  Object& canvas = Canvas::Create(parent, "CalendarCanvas", CanvasOrder::Calendar).object();
  auto& popup = canvas.Add<CalendarPopup>(canvas, actions);
  canvas.Wake();
  return popup;
}

CalendarPopup::CalendarPopup(Object& canvas, const Actions& actions)
    : dayClicked_(actions.dayClicked) {
  ui::Blocker(canvas, "CalendarBlocker");
  Object& panel = ui::Picture(canvas, "Calendar", "ui/kit/panel", kPanel, ui::kSheet).object();
  panel.Add<KeepsToastsOff>();
  BuildDays(panel);
  BuildHeader(panel, actions.closeClicked);
  animator_ = &canvas.Add<Animator>();
  AddClips(*animator_);
  // This is where the popup's life ends. The end of "Open" arrives here too and must be ignored,
  // or the calendar would vanish as soon as it had appeared.
  animator_->Finished.Bind([&canvas](std::string_view clip) {
    if (clip == "Close") canvas.Destroy();
  });
}

void CalendarPopup::BuildHeader(Object& panel, ui::Action closeClicked) {
  ui::Ribbon(panel, "Title", "__Sys.DailyBonus", {0, 700}, 680);
  ui::IconButton(panel, "CloseCalendar", "close", DialogParts::CloseCorner(panel.size),
                 std::move(closeClicked));
  ui::Icon(panel, "Emblem", "calendar", {-310, 535}, 150);
  // Shared by the "collect now" label and the countdown. UpdateCountdown shows one and blanks the
  // other, so they do not overlap.
  const ui::Box headline{80, 500, 600, 84};
  subtitleText_ = &ui::Label(panel, "Subtitle", "", {80, 578, 600, 56}, 40).object();
  openNowText_ = &ui::Label(panel, "OpenNow", "__Sys.CollectNow", headline, 62).object();
  remainingTime_ = &ui::Value(panel, "RemainingTime", headline, 68);
}

void CalendarPopup::BuildDays(Object& panel) {
  Object& well = ui::Picture(panel, "Well", "ui/kit/well", {0, -115, 860, 1090}).object();
  scrollRect_ = &ScrollView::Create(ui::Group(well, "Days", {0, 0, 840, 1078}), Axis::Vertical);
  auto& grid = scrollRect_->content().Add<LayoutGroup>(Axis::Vertical, 10);
  // ScrollPositionFor counts rows with the same constant, so the grid and the scroll position
  // agree.
  grid.abreast = kDaysAbreast;
  grid.padding = 16;
  grid.fitContent = true;
}

// Meant to be called once per popup, as it adds buttons without removing earlier ones.
void CalendarPopup::Initialize(std::span<const CalendarDayProperties> days, int currentDay,
                               bool timeExpired) {
  Object& buttonHolder = scrollRect_->content();
  for (int day = 0; day < std::ssize(days); ++day) {
    const int dayNumber = day + 1;
    DayButtonScript& button = dayScripts_.emplace_back(
        buttonHolder, dayNumber, [this, dayNumber] { dayClicked_(dayNumber); });
    button.Initialize(days[day], StateOfDay(day, currentDay, timeExpired));
  }
  // The grid is arranged before scrolling, because a normalized position depends on the height of
  // the content.
  buttonHolder.Get<LayoutGroup>()->Arrange();
  scrollRect_->SetNormalizedPosition(ScrollPositionFor(currentDay));
  object().Wake();
  RefreshText();
  // Set last, so that Update does nothing until the buttons exist.
  initialized_ = true;
}

void CalendarPopup::Update() {
  if (!initialized_) return;
  currentTime_ += Time::UnscaledDelta();
  if (currentTime_ <= kRefreshSeconds) return;
  currentTime_ = 0;
  RefreshText();
}

// Also called by the manager right after a day is collected. Because the states are worked out
// again each time, a wait that ends while the calendar is open turns the day ready without
// reopening it.
void CalendarPopup::RefreshText() {
  const bool ready = Manager().TimeExpired();
  const int currentDay = Manager().GetCurrentDay();
  for (int day = 0; day < std::ssize(dayScripts_); ++day) {
    dayScripts_[day].Refresh(StateOfDay(day, currentDay, ready));
  }
  UpdateCountdown();
}

void CalendarPopup::UpdateCountdown() {
  const bool ready = Manager().TimeExpired();
  ui::Relabel(*subtitleText_, ready ? "__Sys.RewardReady" : "__Sys.RewardReadyIn");
  openNowText_->SetActive(ready);
  remainingTime_->text = ready ? "" : Manager().GetRemainingTime();
  // Several refreshes fall within one second and give the same text, so comparing it yields one
  // pulse per second. Animate is called on every button, but acts on the one in the Current state.
  // The first countdown text differs from the empty start value and pulses too.
  if (!ready && remainingTime_->text != lastTimeText_) {
    for (DayButtonScript& day : dayScripts_) day.Animate();
    lastTimeText_ = remainingTime_->text;
  }
  // Keeps the calendar button outside the popup in step with the same refresh.
  OptionsController::instance->UpdateCalendarButton();
}

void CalendarPopup::ClosePopup() { animator_->Play("Close"); }

void CalendarPopup::ShowRewardedVideo() {
  AudioController::ButtonTap();
  AdsController::instance->ShowRewardedVideo(RewardedAdCaller::Calendar);
}

}  // namespace PellumDailyRewards
}  // namespace qv
