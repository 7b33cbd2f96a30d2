// The desktop's notification service. It can take many seconds to answer, or not be there at all,
// so it is only ever spoken to from another thread.
#pragma once

#include <future>
#include <string>
#include <vector>

#include "platform/notification_scheduler.h"

namespace qv {

class DesktopNotifier {
 public:
  explicit DesktopNotifier(std::string iconBundle) : iconBundle_(std::move(iconBundle)) {}
  ~DesktopNotifier();

  void Show(const LocalNotification& notification);
  // Logs what went wrong with the requests that have ended since the last call.
  void LogFailures();

 private:
  std::string iconBundle_;
  std::vector<std::shared_future<std::string>> requests_;  // each ends with its failure, or ""
};

}  // namespace qv
