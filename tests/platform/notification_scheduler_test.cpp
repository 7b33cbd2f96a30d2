/*
 * Runs the notification scheduler inside a headless Platform whose data folder outlives restarts.
 * Send queues a reminder, Pass moves the clock and ends a frame, and the tests then read the
 * pending and delivered lists. Restart builds a new Platform over the same folder, which shows
 * what reached notifications.json and how a bad file is read back.
 */
#include "platform/notification_scheduler.h"

#include <optional>

#include "platform/fixtures.h"
#include "platform/platform.h"

namespace qv {
namespace {

using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

auto Titled(const char* title) { return Field(&LocalNotification::title, title); }

class NotificationSchedulerTest : public testing::Test {
 protected:
  NotificationSchedulerTest() { Restart(); }

  // The old platform goes before the new one and its display are made. The clock returns to 0 each
  // time, so a due time is simply the delay in microseconds: 2 seconds give 2'000'000.
  void Restart() {
    platform_.reset();
    platform_.emplace(PlatformOptions{.dataDir = folder_.path()},
                      std::make_unique<HeadlessDisplay>());
    Clock::instance->Set(0);
  }
  NotificationScheduler& scheduler() { return platform_->notifications(); }
  void Send(const char* title, double delay) {
    scheduler().SendNotification(title, "Готово", delay, "small", "large", "data", "channel");
  }
  void Pass(double seconds) {
    Clock::instance->Advance(seconds);
    platform_->EndFrame();
  }

  // Declared before the platform so that it is destroyed after it; the platform may still need its
  // folder while it shuts down.
  TemporaryFolder folder_;
  std::optional<Platform> platform_;
};

TEST_F(NotificationSchedulerTest, DeliversOnceWhenDueAndOnlyInTheBackground) {
  Send("egg", 900);
  Send("lives", 10);
  // "lives" has been due since second 10, but in the foreground it is held back, not dropped: the
  // first frame in the background delivers it.
  Pass(899);
  EXPECT_THAT(scheduler().delivered(), IsEmpty());
  scheduler().SetInBackground(true);
  Pass(0);
  EXPECT_THAT(scheduler().delivered(), ElementsAre(Titled("lives")));
  Pass(1);
  Pass(1000);
  EXPECT_THAT(scheduler().delivered(), ElementsAre(Titled("lives"), Titled("egg")));
  EXPECT_THAT(scheduler().pending(), IsEmpty());
}

TEST_F(NotificationSchedulerTest, KeepsWhatIsPendingOnDiskUntilCancelled) {
  Send("egg", 2);
  Restart();
  EXPECT_THAT(scheduler().pending(),
              ElementsAre(LocalNotification{"egg", "Готово", 2'000'000, "small", "large", "data",
                                            "channel"}));
  // Initialize empties the list, and the second restart shows that the emptying reached the disk
  // too.
  scheduler().Initialize();
  Restart();
  EXPECT_THAT(scheduler().pending(), IsEmpty());
}

TEST_F(NotificationSchedulerTest, DropsADamagedList) {
  // In turn: a title of the wrong type, an object where a list belongs, a list cut short, and
  // valid JSON nested 100,000 deep, which could exhaust the stack of a reader that recurses per
  // level.
  const std::string damaged[] = {R"([{"title": 3}])", R"({"title": "egg"})", "[",
                                 std::string(100'000, '[') + std::string(100'000, ']')};
  for (const std::string& text : damaged) {
    const LoggedLines log;
    // Written while the old platform still lives, so the test relies on its shutdown leaving this
    // text alone.
    ASSERT_TRUE(WriteFileAtomically(folder_.path() + "/notifications.json", text));
    Restart();
    EXPECT_THAT(scheduler().pending(), IsEmpty()) << text.substr(0, 20);
    EXPECT_THAT(log.lines, ElementsAre(testing::HasSubstr("damaged"))) << text.substr(0, 20);
    Pass(0);
    EXPECT_EQ(ReadFile(folder_.path() + "/notifications.json"), "[]");
  }
}

TEST_F(NotificationSchedulerTest, DropsOnlyAReminderDueAtNoTimeThatCanBe) {
  const LoggedLines log;
  const auto dueAt = [](const std::string& due) {
    return R"({"title": "egg", "text": "", "due": )" + due +
           R"(, "smallIcon": "", "largeIcon": "", "customData": "", "channel": ""})";
  };
  std::string list = "[" + dueAt("7");
  // The due times are pasted in as raw text because three of them do not fit a signed 64-bit
  // integer, whose limit is about 9.2e18; 2.5 is no whole number.
  for (const char* due : {"1e19", "-1e19", "18446744073709551615", "2.5"}) list += "," + dueAt(due);
  ASSERT_TRUE(WriteFileAtomically(folder_.path() + "/notifications.json", list + "]"));
  Restart();
  EXPECT_THAT(scheduler().pending(), ElementsAre(Field(&LocalNotification::due, 7)));
  EXPECT_THAT(log.lines, testing::Each(testing::HasSubstr("due at no time")));
  // Each also holds for an empty list, so the count is what proves one line per dropped reminder.
  EXPECT_EQ(log.lines.size(), 4);
}

}  // namespace
}  // namespace qv
