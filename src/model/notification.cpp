/*
 * Keeps a badge list free of duplicates by comparing whole badges, category and item index
 * together. Appending searches first and erasing removes each match, so repeating either call
 * changes nothing.
 */
#include "model/notification.h"

#include <algorithm>

namespace qv::Util {

std::vector<Notification> CopyNotificationsArray(
    const std::optional<std::vector<Notification>>& badges) {
  return badges.value_or(std::vector<Notification>{});
}

void AppendToNotificationsArray(std::vector<Notification>& badges, Notification badge) {
  if (std::ranges::find(badges, badge) == badges.end()) badges.push_back(badge);
}

void RemoveFromNotificationsArray(std::vector<Notification>& badges, Notification badge) {
  std::erase(badges, badge);
}

}  // namespace qv::Util
