// Instants, spans and the wall clock. Instants are held in UTC and converted only for display.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace kv {

// A signed length of time. Its components all carry its sign.
struct TimeSpan {
  int64_t milliseconds = 0;

  static TimeSpan FromSeconds(double seconds);

  int Days() const { return static_cast<int>(milliseconds / 86'400'000); }
  int Hours() const { return static_cast<int>(milliseconds / 3'600'000 % 24); }
  int Minutes() const { return static_cast<int>(milliseconds / 60'000 % 60); }
  int Seconds() const { return static_cast<int>(milliseconds / 1000 % 60); }

  double TotalSeconds() const { return static_cast<double>(milliseconds) / 1000; }
  double TotalMinutes() const { return TotalSeconds() / 60; }
  double TotalHours() const { return TotalMinutes() / 60; }
  double TotalDays() const { return TotalHours() / 24; }

  auto operator<=>(const TimeSpan&) const = default;
};

struct CalendarTime {
  int year = 1970;
  int month = 1;
  int day = 1;
  int hour = 0;
  int minute = 0;
  int second = 0;
  int millisecond = 0;
};

struct DateTime {
  int64_t milliseconds = 0;  // Since 1 January 1970, UTC.

  static DateTime Now();
  static DateTime FromUtc(const CalendarTime& time);

  // Limited to the years 1 to 9999.
  static DateTime FromUnixSeconds(int64_t seconds);

  // Exactly "yyyy-MM-ddTHH:mm:ss.fffZ", which is also what ToUtcText writes.
  static std::optional<DateTime> ParseUtc(std::string_view text);
  std::string ToUtcText() const;

  int64_t UnixSeconds() const;
  CalendarTime Utc() const;
  CalendarTime Local() const;

  DateTime AddSeconds(double seconds) const { return *this + TimeSpan::FromSeconds(seconds); }
  DateTime operator+(TimeSpan span) const { return {milliseconds + span.milliseconds}; }
  TimeSpan operator-(DateTime other) const { return {milliseconds - other.milliseconds}; }
  auto operator<=>(const DateTime&) const = default;
};

// Where Now() and Local() come from: the system, unless a test hands in its own. Main thread only.
struct WallClock {
  static void SetSource(std::function<DateTime()> now);
  static void SetZone(TimeSpan offsetFromUtc);
};

}  // namespace kv
