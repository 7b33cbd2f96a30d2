// The reminders that bring a player back. They are scheduled afresh whenever the game goes into the
// background, and all cancelled when it returns.
#pragma once

#include "engine/component.h"

namespace qv {

class PushNotificationsController : public SingletonComponent<PushNotificationsController> {
 public:
  void ScheduleNotifications();

 private:
  void OnEnable() override;
  void Start() override;
  void OnApplicationFocus(bool focused);
};

}  // namespace qv
