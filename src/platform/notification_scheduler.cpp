/*
 * Holds the reminders in memory and mirrors the pending ones in notifications.json. The
 * constructor loads the file, Initialize and SendNotification change the list, and Tick delivers
 * what is due and then saves. Changes only set changed_, so several within one frame cost a single
 * write, and a frame without changes costs none.
 */
#include "platform/notification_scheduler.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/desktop_notifier.h"
#include "platform/document.h"
#include "platform/files.h"
#include "platform/log.h"

namespace qv {
namespace {

using Document::Json;

constexpr char kDue[] = "due";

// All but the moment it falls due.
LocalNotification ReadReminder(const Json& entry) {
  using Document::As;
  using Document::Require;
  // `due` stays 0 here; the constructor fills it in through ReadMoment.
  return {.title = As<std::string>(Require(entry, "title")),
          .text = As<std::string>(Require(entry, "text")),
          .smallIcon = As<std::string>(Require(entry, "smallIcon")),
          .largeIcon = As<std::string>(Require(entry, "largeIcon")),
          .customData = As<std::string>(Require(entry, "customData")),
          .channel = As<std::string>(Require(entry, "channel"))};
}

// A number with a fraction, or one past the range of a Clock reading, is no moment.
bool ReadMoment(const Json& due, std::int64_t& moment) {
  // Turns the exception into a result, so that one impossible moment costs one reminder and not
  // the whole list.
  try {
    Document::Read(due, moment);
    return true;
  } catch (const Document::BadDocument&) {
    return false;
  }
}

// ReadReminder requires every one of these keys. A field added to both would make files stored
// without it count as damaged, and their reminders would be dropped.
Json Written(const LocalNotification& reminder) {
  return {{"title", reminder.title},
          {"text", reminder.text},
          {kDue, reminder.due},
          {"smallIcon", reminder.smallIcon},
          {"largeIcon", reminder.largeIcon},
          {"customData", reminder.customData},
          {"channel", reminder.channel}};
}

}  // namespace

NotificationScheduler::NotificationScheduler(const std::string& dataDir, const Clock& clock,
                                             std::unique_ptr<DesktopNotifier> desktop)
    : file_(dataDir + "/notifications.json"), clock_(clock), desktop_(std::move(desktop)) {
  const std::optional<std::string> stored = ReadFile(file_);
  if (!stored) return;
  try {
    for (const Json& entry : Document::ParseArray(*stored)) {
      LocalNotification reminder = ReadReminder(entry);
      // A missing `due` throws from Require and drops the whole list, unlike one that is there but
      // cannot be a moment.
      if (ReadMoment(Document::Require(entry, kDue), reminder.due)) {
        pending_.push_back(std::move(reminder));
      } else {
        LogWarning("A reminder in {} is due at no time that can be, and was dropped.", file_);
        changed_ = true;
      }
    }
  } catch (const Document::BadDocument&) {
    LogWarning("The reminders in {} are damaged and were dropped.", file_);
    // Reminders read before the damage are dropped as well; marking the change replaces the
    // damaged file at the next save.
    pending_.clear();
    changed_ = true;
  }
}

// Keeps what was sent after the last Tick, unless the scheduler is suspended.
NotificationScheduler::~NotificationScheduler() { SaveChanges(); }

void NotificationScheduler::Initialize() {
  // Or-ed in, so that an earlier change not yet saved is not forgotten when the list is already
  // empty.
  changed_ |= !pending_.empty();
  pending_.clear();
}

void NotificationScheduler::SendNotification(std::string title, std::string text,
                                             double delaySeconds, std::string smallIcon,
                                             std::string largeIcon, std::string customData,
                                             std::string channel) {
  constexpr double kCentury = 100 * 365 * 86400.0;  // keeps a wild delay from overflowing
  // A negative delay becomes 0 and falls due at once. A century is about 3.15e15 microseconds, far
  // within 64 bits; 1.5 seconds adds 1,500,000 to the clock's reading.
  const double delay = std::clamp(delaySeconds, 0.0, kCentury);
  pending_.push_back({std::move(title), std::move(text), clock_.Now() + std::llround(delay * 1e6),
                      std::move(smallIcon), std::move(largeIcon), std::move(customData),
                      std::move(channel)});
  changed_ = true;
}

void NotificationScheduler::Tick() {
  // What falls due in the foreground stays pending and is delivered by the first Tick in the
  // background.
  if (inBackground_ && !suspended_) DeliverDue();
  if (desktop_) desktop_->LogFailures();
  SaveChanges();
}

void NotificationScheduler::DeliverDue() {
  const std::int64_t now = clock_.Now();
  // Steps forward only past a reminder that stays, because erase already returns the one after the
  // removed.
  for (auto next = pending_.begin(); next != pending_.end();) {
    if (next->due > now) {
      ++next;
      continue;
    }
    // Shown before it is moved from, since the move may leave its texts empty.
    if (desktop_) desktop_->Show(*next);
    delivered_.push_back(std::move(*next));
    next = pending_.erase(next);
    changed_ = true;
  }
}

void NotificationScheduler::SaveChanges() {
  // Being suspended is tested first, so the flag is not cleared without a save. It is cleared
  // before the write, so a failing disk brings one warning per change and not one per frame.
  if (suspended_ || !std::exchange(changed_, false)) return;
  Json list = Json::array();
  for (const LocalNotification& reminder : pending_) list.push_back(Written(reminder));
  // By default dump throws on text that is not valid UTF-8, and from the destructor that would end
  // the program; here the bad bytes are replaced.
  const std::string text = list.dump(2, ' ', false, Json::error_handler_t::replace);
  // A reminder is not worth holding up a frame for the disk.
  if (!WriteFileAtomically(file_, text, Flush::No)) LogWarning("Cannot write {}.", file_);
}

}  // namespace qv
