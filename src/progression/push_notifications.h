// The reminders that bring a player back. They are scheduled afresh whenever the game goes into the
// background, and all cancelled when it returns.
#pragma once

#include <string>

#include "engine/component.h"

namespace qv {

class PushNotificationsController : public SingletonComponent<PushNotificationsController> {
 public:
  void ScheduleNotifications();
  // For trying the desktop's notification service by hand: nothing in the game sends it.
  void ScheduleTestNotification(double seconds, const std::string& smallIcon,
                                const std::string& largeIcon, const std::string& channel);

 private:
  void OnEnable() override;
  void Start() override;
  void OnApplicationFocus(bool focused);
};

}  // namespace qv
