/*
 * Sends each reminder from a detached thread of its own, which first waits for the thread before
 * it. The outcome comes back through a shared future, so the queue in requests_ finishes in order,
 * and LogFailures empties it from the front without blocking.
 */
#include "platform/desktop_notifier.h"

#include <libnotify/notify.h>

#include <thread>

#include "platform/bundle.h"
#include "platform/draw_list.h"
#include "platform/log.h"

namespace qv {
namespace {

using namespace std::chrono_literals;

// A desktop shows one picture: the large icon, or else the small one, or else none.
Bitmap LoadIcon(const std::string& bundleFile, const LocalNotification& notification) try {
  const Bundle bundle(bundleFile);
  for (const std::string& name : {notification.largeIcon, notification.smallIcon}) {
    if (const auto png = bundle.Read("notification/" + name + ".png")) return DecodePng(*png);
  }
  return {};
} catch (const FatalError&) {
  return {};
}

std::string ShowAndWait(const LocalNotification& notification, const Bitmap& icon) {
  if (!notify_init("Quorvindel")) return "libnotify cannot start";

  // The service may read the body as markup, so an ampersand or an angle bracket has to be
  // escaped.
  gchar* body = g_markup_escape_text(notification.text.c_str(), -1);
  NotifyNotification* bubble = notify_notification_new(notification.title.c_str(), body, nullptr);
  g_free(body);
  if (!icon.pixels.empty()) {
    // The picture borrows the icon's pixels without copying them, so the icon must outlive it.
    GdkPixbuf* picture = gdk_pixbuf_new_from_data(
        reinterpret_cast<const guchar*>(icon.pixels.data()), GDK_COLORSPACE_RGB, TRUE, 8,
        icon.width, icon.height, icon.width * static_cast<int>(sizeof(Color)), nullptr, nullptr);
    notify_notification_set_image_from_pixbuf(bubble, picture);
    g_object_unref(picture);
  }

  std::string failure;
  GError* error = nullptr;
  if (!notify_notification_show(bubble, &error)) failure = error ? error->message : "no answer";
  g_clear_error(&error);
  g_object_unref(bubble);
  return failure;
}

}  // namespace

// A service that hangs must not keep the game from quitting.
DesktopNotifier::~DesktopNotifier() {
  // The last request ends after all the others, so waiting for it covers them too.
  if (!requests_.empty()) requests_.back().wait_for(500ms);
}

void DesktopNotifier::Show(const LocalNotification& notification) {
  // libnotify is not thread-safe, so each request waits for the one before it.
  const auto previous = requests_.empty() ? std::shared_future<std::string>() : requests_.back();
  // Everything is captured by value, because the thread may outlive both the caller's notification
  // and this notifier.
  std::packaged_task<std::string()> request([previous, notification, bundle = iconBundle_] {
    if (previous.valid()) previous.wait();
    return ShowAndWait(notification, LoadIcon(bundle, notification));
  });
  // The future has to be taken before the task is moved into its thread.
  requests_.push_back(request.get_future());
  std::thread(std::move(request)).detach();
}

void DesktopNotifier::LogFailures() {
  while (!requests_.empty() && requests_.front().wait_for(0s) == std::future_status::ready) {
    // This refers to text held by the front future, so it is logged before that entry is erased.
    const std::string& failure = requests_.front().get();
    if (!failure.empty()) LogWarning("The desktop did not show a reminder: {}", failure);
    requests_.erase(requests_.begin());
  }
}

}  // namespace qv
