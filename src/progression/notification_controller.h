// The unread badges: what is new in the style shop, the market and the stories. The list is kept in
// a checked preference of its own, which every change rewrites at once.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/component.h"
#include "model/interface_codes.h"
#include "model/notification.h"

namespace qv {

// The stored form of the list: {"notifications":[{"notificationShopCategory":12,
// "notificationShopItemIndex":0}, ...]}, with no spaces.
using NotificationListJson = std::string;

// The list as a plain value, with at most one badge for an item, oldest first.
struct NotificationManager {
  std::vector<Notification> notifications;

  // Empty for a text that is no such list.
  static NotificationManager CreateFromJSON(std::string_view text);
  NotificationListJson SaveToString() const;

  // Nothing when the item has a badge already, or none to take off.
  void AppendNotification(Notification badge) {
    Util::AppendToNotificationsArray(notifications, badge);
  }
  void RemoveNotification(Notification badge) {
    Util::RemoveFromNotificationsArray(notifications, badge);
  }
  bool HasUnreadNotifications() const { return !notifications.empty(); }
  bool CategoryHasUnreadNotifications(int category) const;
};

// Marks what shows a badge; it does nothing itself.
class NotificationSeen : public Component {};

class NotificationController : public SingletonComponent<NotificationController> {
 public:
  using NotificationControllerEvent = Event<>;
  static inline NotificationControllerEvent NotificationsLoaded;

  // Until this is called there are no badges to be seen.
  void ReadAndDisplayNotifications();

  // By NotificationCategory. Only the style shop's categories have items.
  void AppendNotification(int category, int index = 0);
  void RemoveNotification(int category, int index = 0);

  bool HasUnreadNotifications() const {
    return notificationManager_ && notificationManager_->HasUnreadNotifications();
  }
  bool CategoryHasUnreadNotifications(int category) const;
  bool IsUnread(int category, int index) const;
  std::span<const Notification> GetNotifications() const;

  static std::string GetKeyName();
  void SaveNotifications();

 private:
  // Reads the stored list first if need be, so that an early change does not overwrite it.
  NotificationManager& List();

  std::optional<NotificationManager> notificationManager_;
};

}  // namespace qv
