/*
 * Keeps the list of badges in memory and mirrors it in one preference as JSON. The list is read
 * from the store when first needed; each change goes through List, which loads it if it is absent,
 * and then writes the whole list back. The const queries do not load anything and answer from what
 * is in memory.
 */
#include "progression/notification_controller.h"

#include <algorithm>

#include "model/checked_prefs.h"
#include "platform/document.h"
#include "platform/log.h"
#include "shell/game_controller.h"

namespace qv {
namespace {

// These keys are the stored format. Changing one makes lists that are already saved unreadable.
constexpr char kListKey[] = "notifications";
constexpr char kCategoryKey[] = "notificationShopCategory";
constexpr char kIndexKey[] = "notificationShopItemIndex";

// Nothing for a text that is no such list. A record that cannot be read costs only itself.
std::optional<std::vector<Notification>> ParseBadges(std::string_view text) try {
  using namespace Document;
  std::vector<Notification> badges;
  const Json document = Parse(text);
  for (const Json& entry : AsArray(Require(document, kListKey))) {
    // Caught inside the loop so that one bad record is skipped and the rest are still read. A
    // fault in the document itself, such as a missing list, goes to the outer handler and yields
    // no list at all.
    try {
      Notification badge;
      Read(Require(entry, kCategoryKey), badge.notificationShopCategory);
      Read(Require(entry, kIndexKey), badge.notificationShopItemIndex);
      // Added through the same helper as a new badge, so a stored duplicate is dropped on reading.
      Util::AppendToNotificationsArray(badges, badge);
    } catch (const BadDocument&) {
      LogWarning("An unreadable badge is left out.");
    }
  }
  return badges;
} catch (const Document::BadDocument&) {
  return std::nullopt;
}

}  // namespace

NotificationManager NotificationManager::CreateFromJSON(std::string_view text) {
  return {Util::CopyNotificationsArray(ParseBadges(text))};
}

NotificationListJson NotificationManager::SaveToString() const {
  auto entries = Document::Json::array();
  for (const Notification& badge : notifications) {
    entries.push_back({{kCategoryKey, badge.notificationShopCategory},
                       {kIndexKey, badge.notificationShopItemIndex}});
  }
  return Document::Write({{kListKey, entries}});
}

bool NotificationManager::CategoryHasUnreadNotifications(int category) const {
  // The count turns into true when it is anything but 0.
  return std::ranges::count(notifications, category, &Notification::notificationShopCategory);
}

void NotificationController::ReadAndDisplayNotifications() {
  // Dropping the list makes List read the store again. No change is lost, since adding and
  // removing both save at once.
  notificationManager_.reset();
  List();
  // Raised after loading, so that a listener can query the new list straight away.
  NotificationsLoaded.Raise();
}

void NotificationController::AppendNotification(int category, int index) {
  List().AppendNotification({category, index});
  // Saves even when the item already had its badge and the list did not change.
  SaveNotifications();
}

void NotificationController::RemoveNotification(int category, int index) {
  List().RemoveNotification({category, index});
  SaveNotifications();
}

bool NotificationController::CategoryHasUnreadNotifications(int category) const {
  // A list that has not been loaded counts as one without badges.
  return notificationManager_ && notificationManager_->CategoryHasUnreadNotifications(category);
}

bool NotificationController::IsUnread(int category, int index) const {
  // Category and index must both match; another item of the same category does not count.
  return std::ranges::count(GetNotifications(), Notification{category, index});
}

// The result is a view into the list, not a copy. Adding, removing or reloading can leave it
// dangling, so it should not be held across such a call.
std::span<const Notification> NotificationController::GetNotifications() const {
  if (!notificationManager_) return {};
  return notificationManager_->notifications;
}

std::string NotificationController::GetKeyName() {
  return GameController::GetPrefsKeyName("Notifications");
}

void NotificationController::SaveNotifications() {
  CheckedPrefs::SetString(GetKeyName(), List().SaveToString());
}

// The one place where the list is created. The reference it returns is good until
// ReadAndDisplayNotifications resets the list.
NotificationManager& NotificationController::List() {
  if (!notificationManager_) {
    notificationManager_ =
        NotificationManager::CreateFromJSON(CheckedPrefs::GetString(GetKeyName()));
  }
  return *notificationManager_;
}

}  // namespace qv
