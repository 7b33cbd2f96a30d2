// Moments and durations in ticks of 100 ns, and the forms in which the save game stores them.
// Moments are compared and subtracted as instants, so neither travel nor daylight saving moves a
// countdown.
#pragma once

#include <compare>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>
#include <string_view>

namespace qv {

// Stops at the ends of its range: a span read from a file may be of any length.
struct TimeSpan {
  static constexpr std::int64_t kTicksPerSecond = 10'000'000;
  static constexpr std::int64_t kLongest = std::numeric_limits<std::int64_t>::max();

  std::int64_t ticks = 0;

  static constexpr TimeSpan FromSeconds(std::int64_t n) { return Of(n, kTicksPerSecond); }
  static constexpr TimeSpan FromMinutes(std::int64_t n) { return Of(n, 60 * kTicksPerSecond); }
  static constexpr TimeSpan FromHours(std::int64_t n) { return Of(n, 3600 * kTicksPerSecond); }
  static constexpr TimeSpan FromDays(std::int64_t n) { return Of(n, 86400 * kTicksPerSecond); }

  constexpr double TotalSeconds() const { return static_cast<double>(ticks) / kTicksPerSecond; }
  constexpr std::int64_t WholeSeconds() const { return ticks / kTicksPerSecond; }
  // The fields of "days hours:minutes:seconds".
  constexpr int Days() const { return static_cast<int>(WholeSeconds() / 86400); }
  constexpr int Hours() const { return static_cast<int>(WholeSeconds() / 3600 % 24); }
  constexpr int Minutes() const { return static_cast<int>(WholeSeconds() / 60 % 60); }
  constexpr int Seconds() const { return static_cast<int>(WholeSeconds() % 60); }

  constexpr TimeSpan operator+(TimeSpan other) const {
    std::int64_t sum;
    if (!__builtin_add_overflow(ticks, other.ticks, &sum)) return {sum};
    return {other.ticks > 0 ? kLongest : -kLongest};
  }
  constexpr TimeSpan operator-(TimeSpan other) const {
    std::int64_t difference;
    if (!__builtin_sub_overflow(ticks, other.ticks, &difference)) return {difference};
    return {other.ticks < 0 ? kLongest : -kLongest};
  }
  auto operator<=>(const TimeSpan&) const = default;

 private:
  static constexpr TimeSpan Of(std::int64_t count, std::int64_t ticksEach) {
    if (count > kLongest / ticksEach) return {kLongest};
    if (count < -kLongest / ticksEach) return {-kLongest};
    return {count * ticksEach};
  }
};

// What a calendar and a wall clock show.
struct CivilTime {
  int year = 1, month = 1, day = 1;
  int hour = 0, minute = 0, second = 0;

  bool operator==(const CivilTime&) const = default;
};

class DateTime {
 public:
  // The first moment of the year 1.
  DateTime() = default;

  static DateTime Now();
  static DateTime FromLocal(const CivilTime& time);
  // Ticks since the year 1 on the device's wall clock.
  static DateTime FromLocalTicks(std::int64_t ticks);

  // Ticks since the year 1 in the low 62 bits; bit 63 marks a local time and bit 62 a UTC one.
  // Nothing for a value past the year 9999.
  static std::optional<DateTime> FromBinary(std::int64_t binary);
  std::int64_t ToBinary() const;

  // The binary form in decimal, which is how a countdown's start is stored. Nothing for an empty
  // or unreadable text.
  static std::optional<DateTime> FromTimerTime(std::string_view text);
  std::string ToTimerTime() const;

  // Local time as "12/31/2026 23:59:00".
  static std::optional<DateTime> FromInvariantText(std::string_view text);
  std::string ToInvariantText() const;
  // Local time as the player reads it: "Dec 31, 2026 23:59".
  std::string ToDisplayText() const;

  CivilTime Local() const;
  // Ticks since the year 1 on the device's wall clock, and in UTC.
  std::int64_t LocalTicks() const;
  std::int64_t UtcTicks() const;
  // Since 1970 in UTC, with the fraction.
  double UnixSeconds() const;

  // Stops at the ends of the calendar.
  DateTime operator+(TimeSpan span) const;
  DateTime operator-(TimeSpan span) const { return *this + TimeSpan{-span.ticks}; }
  TimeSpan operator-(const DateTime& other) const { return {UtcTicks() - other.UtcTicks()}; }
  auto operator<=>(const DateTime& other) const { return UtcTicks() <=> other.UtcTicks(); }
  bool operator==(const DateTime& other) const { return UtcTicks() == other.UtcTicks(); }

 private:
  // The values are the top two bits of the binary form.
  enum class Kind { Unzoned, Utc, Local };

  DateTime(std::int64_t ticks, Kind kind);

  std::int64_t ticks_ = 0;  // in UTC, but for an unzoned time, which is read off the wall clock
  Kind kind_ = Kind::Utc;
};

namespace Util {

// Local ticks since the start of 2018: the stamp of a save.
std::int64_t getTimestamp();
DateTime TimestampToDateTime(std::int64_t timestamp);

}  // namespace Util
}  // namespace qv
