// Reminders that bring the player back. They wait in the data folder, and each is shown when it
// falls due by the Clock while the game is in the background.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/singleton.h"

namespace qv {

class DesktopNotifier;

struct LocalNotification {
  std::string title;
  std::string text;
  std::int64_t due = 0;  // as Clock::Now
  std::string smallIcon;
  std::string largeIcon;
  std::string customData;
  std::string channel;

  bool operator==(const LocalNotification&) const = default;
};

class NotificationScheduler : public Singleton<NotificationScheduler> {
 public:
  // With no `desktop`, what falls due only joins `delivered`.
  NotificationScheduler(const std::string& dataDir, const Clock& clock,
                        std::unique_ptr<DesktopNotifier> desktop);
  ~NotificationScheduler();

  // Cancels every pending notification.
  void Initialize();
  // An icon's name stands for notification/NAME.png in the sprites bundle.
  void SendNotification(std::string title, std::string text, double delaySeconds,
                        std::string smallIcon, std::string largeIcon, std::string customData,
                        std::string channel);

  void SetInBackground(bool inBackground) { inBackground_ = inBackground; }
  // From now on none is shown, and the file stays as it is.
  void Suspend() { suspended_ = true; }
  // Once a frame.
  void Tick();

  // Both in the order they were sent.
  const std::vector<LocalNotification>& pending() const { return pending_; }
  const std::vector<LocalNotification>& delivered() const { return delivered_; }

 private:
  void DeliverDue();
  void SaveChanges();

  std::string file_;
  const Clock& clock_;
  std::unique_ptr<DesktopNotifier> desktop_;
  std::vector<LocalNotification> pending_;
  std::vector<LocalNotification> delivered_;
  bool inBackground_ = false;
  bool suspended_ = false;
  bool changed_ = false;
};

}  // namespace qv
