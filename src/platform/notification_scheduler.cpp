#include "platform/notification_scheduler.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <utility>

#include "platform/desktop_notifier.h"
#include "platform/files.h"
#include "platform/log.h"

namespace qv {

NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(LocalNotification, title, text, due, smallIcon, largeIcon,
                                   customData, channel)

namespace {

// A number with a fraction, or one past the range of a Clock reading, would not convert.
bool IsMoment(const nlohmann::json& due) {
  return due.is_number_integer() &&
         (!due.is_number_unsigned() ||
          due.get<std::uint64_t>() <= std::numeric_limits<std::int64_t>::max());
}

}  // namespace

NotificationScheduler::NotificationScheduler(const std::string& dataDir, const Clock& clock,
                                             std::unique_ptr<DesktopNotifier> desktop)
    : file_(dataDir + "/notifications.json"), clock_(clock), desktop_(std::move(desktop)) {
  const std::optional<std::string> stored = ReadFile(file_);
  if (!stored) return;
  try {
    for (const nlohmann::json& entry :
         nlohmann::json::parse(*stored).get<nlohmann::json::array_t>()) {
      if (IsMoment(entry.at("due"))) {
        pending_.push_back(entry.get<LocalNotification>());
      } else {
        LogWarning("A reminder in {} is due at no time that can be, and was dropped.", file_);
        changed_ = true;
      }
    }
  } catch (const nlohmann::json::exception&) {
    LogWarning("The reminders in {} are damaged and were dropped.", file_);
    pending_.clear();
    changed_ = true;
  }
}

NotificationScheduler::~NotificationScheduler() { SaveChanges(); }

void NotificationScheduler::Initialize() {
  changed_ |= !pending_.empty();
  pending_.clear();
}

void NotificationScheduler::SendNotification(std::string title, std::string text,
                                             double delaySeconds, std::string smallIcon,
                                             std::string largeIcon, std::string customData,
                                             std::string channel) {
  constexpr double kCentury = 100 * 365 * 86400.0;  // keeps a wild delay from overflowing
  const double delay = std::clamp(delaySeconds, 0.0, kCentury);
  pending_.push_back({std::move(title), std::move(text), clock_.Now() + std::llround(delay * 1e6),
                      std::move(smallIcon), std::move(largeIcon), std::move(customData),
                      std::move(channel)});
  changed_ = true;
}

void NotificationScheduler::Tick() {
  if (inBackground_ && !suspended_) DeliverDue();
  if (desktop_) desktop_->LogFailures();
  SaveChanges();
}

void NotificationScheduler::DeliverDue() {
  const std::int64_t now = clock_.Now();
  for (auto next = pending_.begin(); next != pending_.end();) {
    if (next->due > now) {
      ++next;
      continue;
    }
    if (desktop_) desktop_->Show(*next);
    delivered_.push_back(std::move(*next));
    next = pending_.erase(next);
    changed_ = true;
  }
}

void NotificationScheduler::SaveChanges() {
  if (suspended_ || !std::exchange(changed_, false)) return;
  const std::string text =
      nlohmann::json(pending_).dump(2, ' ', false, nlohmann::json::error_handler_t::replace);
  // A reminder is not worth holding up a frame for the disk.
  if (!WriteFileAtomically(file_, text, Flush::No)) LogWarning("Cannot write {}.", file_);
}

}  // namespace qv
