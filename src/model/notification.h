// An unread badge, and the operations on a list of them. A list never holds the same badge twice.
#pragma once

#include <optional>
#include <vector>

namespace qv {

struct Notification {
  int notificationShopCategory = 0;  // a NotificationCategory
  int notificationShopItemIndex = 0;

  bool operator==(const Notification&) const = default;
};

namespace Util {

// Empty for a list that is absent.
std::vector<Notification> CopyNotificationsArray(
    const std::optional<std::vector<Notification>>& badges);
void AppendToNotificationsArray(std::vector<Notification>& badges, Notification badge);
void RemoveFromNotificationsArray(std::vector<Notification>& badges, Notification badge);

}  // namespace Util
}  // namespace qv
