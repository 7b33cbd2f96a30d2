/*
 * Turns moments into wall-clock fields, text and the stored binary number, and back. Local and UTC
 * moments both hold UTC ticks and get the device's offset only when read as local time, while an
 * unzoned moment holds wall-clock ticks and is converted only when UTC is asked for. Offsets come
 * from Clock::instance, so it must exist before such a conversion. The private constructor clamps
 * ticks to the calendar, whichever path they came by.
 */
#include "model/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "model/parsing.h"
#include "platform/clock.h"

namespace qv {
namespace {

namespace chrono = std::chrono;

constexpr int kKindShift = 62;
constexpr std::int64_t kTicksPerMicrosecond = 10;
constexpr chrono::sys_days kFirstDay = chrono::year(1) / 1 / 1;

constexpr chrono::year_month_day DateOf(const CivilTime& time) {
  return chrono::year(time.year) / time.month / time.day;
}

// Does not check the fields, so text has to be validated before it gets here.
constexpr std::int64_t TicksOf(const CivilTime& time) {
  const auto days = (chrono::sys_days(DateOf(time)) - kFirstDay).count();
  return (TimeSpan::FromDays(days) + TimeSpan::FromHours(time.hour) +
          TimeSpan::FromMinutes(time.minute) + TimeSpan::FromSeconds(time.second))
      .ticks;
}

// Only the year is given; the other fields default to midnight on 1 January.
constexpr std::int64_t kUnixEpoch = TicksOf({1970});
constexpr std::int64_t kLastTick = TicksOf({10000}) - 1;

std::int64_t OffsetAt(std::int64_t utcTicks) {
  const std::int64_t unixSeconds = TimeSpan{utcTicks - kUnixEpoch}.WholeSeconds();
  return TimeSpan::FromSeconds(Clock::instance->UtcOffset(unixSeconds)).ticks;
}

// The offset depends on the answer, so a first guess at the answer picks it.
std::int64_t WallClockToUtc(std::int64_t ticks) {
  // Say the offset goes from +1 h to +2 h at 01:00 UTC and the wall clock shows 01:30. Read as
  // UTC, 01:30 gives +2 h and a guess of 23:30 the day before; the offset there is +1 h, so the
  // answer is 00:30 UTC.
  return ticks - OffsetAt(ticks - OffsetAt(ticks));
}

}  // namespace

DateTime::DateTime(std::int64_t ticks, Kind kind)
    : ticks_(std::clamp<std::int64_t>(ticks, 0, kLastTick)), kind_(kind) {}

DateTime DateTime::Now() {
  return {kUnixEpoch + Clock::instance->Now() * kTicksPerMicrosecond, Kind::Local};
}

DateTime DateTime::FromLocal(const CivilTime& time) { return FromLocalTicks(TicksOf(time)); }

DateTime DateTime::FromLocalTicks(std::int64_t ticks) {
  return {WallClockToUtc(ticks), Kind::Local};
}

std::optional<DateTime> DateTime::FromBinary(std::int64_t binary) {
  const std::int64_t ticks = binary & ((std::int64_t{1} << kKindShift) - 1);
  if (ticks > kLastTick) return std::nullopt;
  // A set bit 63 makes the number negative, and shifting it right would keep the sign and give no
  // valid Kind. Negative numbers are therefore Local whatever bit 62 says; the others shift down
  // to 0 or 1, Unzoned or Utc.
  return DateTime(ticks, binary < 0 ? Kind::Local : static_cast<Kind>(binary >> kKindShift));
}

std::int64_t DateTime::ToBinary() const {
  // Local is 2, which lands in the sign bit, so local moments are stored as negative numbers.
  return static_cast<std::int64_t>(kind_) << kKindShift | ticks_;
}

std::optional<DateTime> DateTime::FromTimerTime(std::string_view text) {
  const auto binary = ParseInteger<std::int64_t>(text);
  return binary ? FromBinary(*binary) : std::nullopt;
}

std::string DateTime::ToTimerTime() const { return std::to_string(ToBinary()); }

std::optional<DateTime> DateTime::FromInvariantText(std::string_view text) {
  CivilTime t;
  char trailing = 0;
  // After a complete time, any further visible character fills the seventh field and the text is
  // refused. A date alone gives three fields and means midnight.
  const int fields = std::sscanf(std::string(text).c_str(), "%2d/%2d/%4d %2d:%2d:%2d %c", &t.month,
                                 &t.day, &t.year, &t.hour, &t.minute, &t.second, &trailing);
  const auto below = [](int value, int limit) { return value >= 0 && value < limit; };
  // The year is tested separately because chrono accepts year 0, which lies before the first tick.
  const bool sound = (fields == 3 || fields == 6) && t.year >= 1 && DateOf(t).ok() &&
                     below(t.hour, 24) && below(t.minute, 60) && below(t.second, 60);
  if (!sound) return std::nullopt;
  return FromLocal(t);
}

std::string DateTime::ToInvariantText() const {
  const CivilTime t = Local();
  return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", t.month, t.day, t.year, t.hour,
                     t.minute, t.second);
}

std::string DateTime::ToDisplayText() const {
  constexpr const char* kMonths[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
  const CivilTime t = Local();
  return fmt::format("{} {:02}, {:04} {:02}:{:02}", kMonths[t.month - 1], t.day, t.year, t.hour,
                     t.minute);
}

CivilTime DateTime::Local() const {
  const TimeSpan time{LocalTicks()};
  const chrono::year_month_day date(kFirstDay + chrono::days(time.Days()));
  return {static_cast<int>(date.year()),
          static_cast<int>(unsigned{date.month()}),
          static_cast<int>(unsigned{date.day()}),
          time.Hours(),
          time.Minutes(),
          time.Seconds()};
}

std::int64_t DateTime::LocalTicks() const {
  if (kind_ == Kind::Unzoned) return ticks_;
  return std::clamp<std::int64_t>(ticks_ + OffsetAt(ticks_), 0, kLastTick);
}

std::int64_t DateTime::UtcTicks() const {
  return kind_ == Kind::Unzoned ? WallClockToUtc(ticks_) : ticks_;
}

double DateTime::UnixSeconds() const { return TimeSpan{UtcTicks() - kUnixEpoch}.TotalSeconds(); }

DateTime DateTime::operator+(TimeSpan span) const {
  // Clamping the span first keeps the sum within 64 bits; the constructor then clamps the result
  // to the calendar.
  return {ticks_ + std::clamp(span.ticks, -kLastTick, kLastTick), kind_};
}

std::int64_t Util::getTimestamp() { return DateTime::Now().LocalTicks() - TicksOf({2018}); }

DateTime Util::TimestampToDateTime(std::int64_t timestamp) {
  constexpr std::int64_t k2018 = TicksOf({2018});
  // Clamped before the addition, so that an extreme timestamp cannot overflow. Timestamp 0 is
  // local midnight on 1 January 2018.
  return DateTime::FromLocalTicks(std::clamp(timestamp, -k2018, kLastTick - k2018) + k2018);
}

}  // namespace qv
