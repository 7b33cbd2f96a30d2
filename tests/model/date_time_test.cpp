#include "model/date_time.h"

#include <gtest/gtest.h>

#include "platform/clock.h"

namespace qv {
namespace {

constexpr char kBucharest[] = "EET-2EEST,M3.5.0/3,M10.5.0/4";
constexpr char kNewYork[] = "EST5EDT,M3.2.0,M11.1.0";

class Times : public testing::Test {
 protected:
  Times() {
    clock.SetTimeZone(kBucharest);
    clock.Set(1'774'699'200'000'000);  // 2026-03-28 12:00 UTC, the day before the clocks go forward
  }

  Clock clock;
};

TEST_F(Times, ALocalTimeIsStoredAsUtcTicksUnderTheTopBit) {
  EXPECT_EQ(DateTime::Now().ToBinary(), INT64_MIN + 639'102'960'000'000'000);
  EXPECT_EQ(DateTime::Now().ToTimerTime(), "-8584269076854775808");
  EXPECT_EQ(DateTime::Now().ToInvariantText(), "03/28/2026 14:00:00");
  EXPECT_EQ(DateTime::FromInvariantText("03/28/2026 14:00:00"), DateTime::Now());
  EXPECT_EQ(DateTime::Now().UnixSeconds(), 1'774'699'200.0);
  EXPECT_EQ(Util::getTimestamp(), (TimeSpan::FromDays(3008) + TimeSpan::FromHours(14)).ticks);
}

TEST_F(Times, ACountdownSurvivesDaylightSavingAndTravel) {
  const std::string saved = DateTime::Now().ToTimerTime();
  clock.Advance(24 * 3600);
  EXPECT_EQ(DateTime::Now().ToInvariantText(), "03/29/2026 15:00:00");
  EXPECT_EQ(DateTime::Now() - *DateTime::FromTimerTime(saved), TimeSpan::FromDays(1));

  clock.SetTimeZone(kNewYork);
  const DateTime start = *DateTime::FromTimerTime(saved);
  EXPECT_EQ(start.ToInvariantText(), "03/28/2026 08:00:00");
  EXPECT_EQ(start + TimeSpan::FromDays(1), DateTime::Now());
  EXPECT_EQ(start.ToTimerTime(), saved);
}

TEST_F(Times, UtcAndUnzonedValuesKeepTheirKind) {
  const std::int64_t noon = 639'102'960'000'000'000;
  const std::int64_t utcNoon = noon | std::int64_t{1} << 62;
  EXPECT_EQ(DateTime::FromBinary(utcNoon), DateTime::Now());
  EXPECT_EQ(DateTime::FromBinary(utcNoon)->ToBinary(), utcNoon);
  EXPECT_EQ(DateTime::FromBinary(noon), DateTime::Now() - TimeSpan::FromHours(2));
  EXPECT_EQ(DateTime::FromBinary(noon)->ToBinary(), noon);
}

TEST_F(Times, NonsenseIsNoTime) {
  for (const char* text :
       {"", "soon", "12x", "-1", "9223372036854775807", "99999999999999999999"}) {
    EXPECT_FALSE(DateTime::FromTimerTime(text)) << text;
  }
  for (const char* text : {"", "28.03.2026", "02/30/2026 00:00:00", "01/01/2026 24:00:00"}) {
    EXPECT_FALSE(DateTime::FromInvariantText(text)) << text;
  }
  EXPECT_EQ((DateTime::Now() + TimeSpan{INT64_MAX}).Local().year, 9999);
}

}  // namespace
}  // namespace qv
