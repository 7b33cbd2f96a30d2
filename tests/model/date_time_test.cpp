/*
 * Pins date and span arithmetic while the clock stands at one instant and the time zone is given
 * as a POSIX rule. Every test gets a fresh clock, and the static DateTime and Util calls follow it
 * without being handed it. A time travels as binary ticks, as timer text or as invariant text, and
 * the tests turn one form into another and compare. Sums and spans that leave the range stop at
 * its end instead of wrapping.
 */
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
  // The count starts at local midnight on 1 January 2018: 28 March 2026 is 3008 days later, and
  // the 14 hours are those of Bucharest, not the 12 of UTC.
  EXPECT_EQ(Util::getTimestamp(), (TimeSpan::FromDays(3008) + TimeSpan::FromHours(14)).ticks);
}

TEST_F(Times, ACountdownSurvivesDaylightSavingAndTravel) {
  const std::string saved = DateTime::Now().ToTimerTime();
  clock.Advance(24 * 3600);
  // 24 real hours move the wall clock by 25, from 14:00 to 15:00 the next day, because the zone
  // goes from two to three hours ahead of UTC.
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
  // With neither of the two top bits set, the ticks are an unzoned noon that is read as local
  // time: 12:00 in Bucharest is 10:00 UTC, two hours before Now().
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

// Rewards and settings may hold any int: 10,675,200 days are more ticks than an int64 holds.
TEST_F(Times, ALongSpanStopsAtTheEndOfTime) {
  constexpr TimeSpan kLongest{INT64_MAX};
  for (const TimeSpan span : {TimeSpan::FromDays(10'675'200), TimeSpan::FromDays(INT64_MAX),
                              TimeSpan::FromHours(300'000'000) + TimeSpan::FromHours(1),
                              TimeSpan::FromSeconds(INT64_MAX / 2) + kLongest}) {
    EXPECT_EQ(span, kLongest);
  }
  // The lowest span is -INT64_MAX and not INT64_MIN, so negating a span cannot overflow.
  EXPECT_EQ(TimeSpan::FromMinutes(INT64_MIN), TimeSpan{-INT64_MAX});
  EXPECT_EQ(TimeSpan{-INT64_MAX} - kLongest, TimeSpan{-INT64_MAX});
  EXPECT_EQ(TimeSpan::FromDays(10'675'199), TimeSpan{10'675'199 * 864'000'000'000});
  EXPECT_EQ(TimeSpan::FromDays(2) - TimeSpan::FromHours(1), TimeSpan::FromHours(47));

  const CivilTime end = (DateTime::Now() + TimeSpan::FromDays(INT32_MAX)).Local();
  EXPECT_EQ(end, (CivilTime{9999, 12, 31, 23, 59, 59}));
}

}  // namespace
}  // namespace qv
