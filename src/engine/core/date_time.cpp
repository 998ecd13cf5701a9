/*
 * Converts between a count of milliseconds since 1970, calendar parts and a fixed UTC text. Now
 * and Local first consult `source` and `zone`, which WallClock sets and kReset clears, and
 * otherwise ask the system. The conversions round down rather than towards zero, so that instants
 * before 1970 come out right.
 */
#include "engine/core/date_time.h"

#include <fmt/core.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "engine/core/global_reset.h"

namespace kv {
namespace {

namespace chrono = std::chrono;

constexpr int64_t kFirstSecond = -62'135'596'800;  // The year 1 begins.
constexpr int64_t kLastSecond = 253'402'300'799;   // The year 9999 ends.

std::function<DateTime()> source;
std::optional<TimeSpan> zone;

const GlobalReset kReset([] {
  source = nullptr;
  zone.reset();
});

TimeSpan SystemZoneAt(DateTime instant) {
  const std::time_t seconds = instant.UnixSeconds();
  std::tm local{};
  localtime_r(&seconds, &local);
  // The offset is in seconds and holds for this instant, so daylight saving is included.
  return {local.tm_gmtoff * 1000};
}

}  // namespace

TimeSpan TimeSpan::FromSeconds(double seconds) {
  constexpr double kLongest = kLastSecond - kFirstSecond;
  // NaN passes through clamp unchanged, so it is turned to zero first. The limit, 315,537,897,599
  // seconds, keeps the product well within 64 bits.
  if (std::isnan(seconds)) return {};
  return {std::llround(std::clamp(seconds, -kLongest, kLongest) * 1000)};
}

DateTime DateTime::Now() {
  if (source) return source();
  return {
      chrono::floor<chrono::milliseconds>(chrono::system_clock::now().time_since_epoch()).count()};
}

DateTime DateTime::FromUtc(const CalendarTime& time) {
  // A day past the month's end is counted on from its first day: 30 February 2023 becomes 2 March.
  const chrono::sys_days date = chrono::year(time.year) / time.month / time.day;
  const chrono::milliseconds sinceEpoch =
      date.time_since_epoch() + chrono::hours(time.hour) + chrono::minutes(time.minute) +
      chrono::seconds(time.second) + chrono::milliseconds(time.millisecond);
  return {sinceEpoch.count()};
}

DateTime DateTime::FromUnixSeconds(int64_t seconds) {
  return {std::clamp(seconds, kFirstSecond, kLastSecond) * 1000};
}

std::optional<DateTime> DateTime::ParseUtc(std::string_view text) {
  constexpr std::string_view kShape = "0000-00-00T00:00:00.000Z";
  const auto fits = [](char c, char shape) {
    return shape == '0' ? c >= '0' && c <= '9' : c == shape;
  };
  // Checked before sscanf, whose %d would also accept signs, leading spaces and shorter numbers.
  if (!std::ranges::equal(text, kShape, fits)) return std::nullopt;

  CalendarTime t;
  std::sscanf(std::string(text).c_str(), "%d-%d-%dT%d:%d:%d.%d", &t.year, &t.month, &t.day, &t.hour,
              &t.minute, &t.second, &t.millisecond);
  // A part out of range, such as 30 February, rolls over and so reads back differently.
  const DateTime parsed = FromUtc(t);
  // Year 0 would read back unchanged, so it needs a test of its own.
  if (t.year < 1 || parsed.ToUtcText() != text) return std::nullopt;
  return parsed;
}

std::string DateTime::ToUtcText() const {
  const CalendarTime t = Utc();
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}.{:03}Z", t.year, t.month, t.day, t.hour,
                     t.minute, t.second, t.millisecond);
}

int64_t DateTime::UnixSeconds() const {
  // One millisecond before 1970 belongs to second -1; plain division would give 0.
  return chrono::floor<chrono::seconds>(chrono::milliseconds(milliseconds)).count();
}

CalendarTime DateTime::Utc() const {
  const chrono::sys_time<chrono::milliseconds> instant{chrono::milliseconds(milliseconds)};
  // Rounding down keeps the time of day from being negative: -1 ms falls on 31 December 1969 with
  // 86,399,999 ms left, which is 23:59:59.999.
  const chrono::sys_days midnight = chrono::floor<chrono::days>(instant);
  const chrono::year_month_day date(midnight);
  const TimeSpan clock{(instant - midnight).count()};
  return {static_cast<int>(date.year()),
          static_cast<int>(static_cast<unsigned>(date.month())),
          static_cast<int>(static_cast<unsigned>(date.day())),
          clock.Hours(),
          clock.Minutes(),
          clock.Seconds(),
          static_cast<int>(clock.milliseconds % 1000)};
}

CalendarTime DateTime::Local() const {
  // The shifted sum is no longer a true instant; it only makes Utc() split out the local clock's
  // parts.
  return (*this + (zone ? *zone : SystemZoneAt(*this))).Utc();
}

void WallClock::SetSource(std::function<DateTime()> now) { source = std::move(now); }

void WallClock::SetZone(TimeSpan offsetFromUtc) { zone = offsetFromUtc; }

}  // namespace kv
