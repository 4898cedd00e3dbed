/*
 * Turns the system clock into the plain LocalTime value, and formats and parses the texts that
 * name a day or a time of day. localNow reads the wall clock through localtime_r. addSeconds
 * treats a LocalTime as if it were UTC, so no time-zone offset or daylight-saving change enters
 * the sum. parseTimeOfDay trims blanks, splits on colons and checks each field through twoDigits
 * before turning it into a day fraction.
 */
#include "shared/LocalTime.h"

#include <cstdio>
#include <ctime>

namespace gv {

LocalTime localNow()
{
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    // tm_year counts from 1900 and tm_mon from 0, so both are shifted back to calendar numbers.
    return LocalTime{tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

std::string dayName(const LocalTime& t)
{
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d_%02d_%02d", t.year, t.month, t.day);
    return buf;
}

std::string hourMinute(const LocalTime& t)
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d:%02d", t.hour, t.minute);
    return buf;
}

LocalTime addSeconds(const LocalTime& t, long long seconds)
{
    // Calendar arithmetic in UTC terms so no time zone shifts the result.
    std::tm tm{};
    tm.tm_year = t.year - 1900;
    tm.tm_mon = t.month - 1;
    tm.tm_mday = t.day;
    tm.tm_hour = t.hour;
    tm.tm_min = t.minute;
    tm.tm_sec = t.second;
    // timegm and gmtime_r are inverses, so a field that runs over is carried into the next one:
    // 23:59:50 plus 15 seconds becomes 00:00:05 of the next day.
    std::time_t base = timegm(&tm);
    base += static_cast<std::time_t>(seconds);
    std::tm out{};
    gmtime_r(&base, &out);
    return LocalTime{out.tm_year + 1900, out.tm_mon + 1, out.tm_mday, out.tm_hour, out.tm_min, out.tm_sec};
}

double dayFraction(int hour, int minute, int second)
{
    // Example: 06:30:00 gives 23400 / 86400, about 0.2708.
    return (hour * 3600.0 + minute * 60.0 + second) / 86400.0;
}

namespace {

std::string_view trimSpacesAndTabs(std::string_view s)
{
    while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
        s.remove_prefix(1);
    while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
        s.remove_suffix(1);
    return s;
}

// 1 or 2 decimal digits, nothing else.
std::optional<int> twoDigits(std::string_view s)
{
    if (s.empty() || s.size() > 2)
        return std::nullopt;
    int v = 0;
    for (char c : s) {
        if (c < '0' || c > '9')
            return std::nullopt;
        v = v * 10 + (c - '0');
    }
    return v;
}

} // namespace

std::optional<int> clockField(std::string_view text) { return twoDigits(trimSpacesAndTabs(text)); }

std::optional<double> parseTimeOfDay(std::string_view text)
{
    text = trimSpacesAndTabs(text);
    const auto c1 = text.find(':');
    if (c1 == std::string_view::npos)
        return std::nullopt;
    const auto c2 = text.find(':', c1 + 1);
    const auto h = twoDigits(text.substr(0, c1));
    // Without a second colon the minutes run to the end of the text, so "7:05" gives hour 7,
    // minute 5, and the seconds stay 0.
    const auto m = twoDigits(text.substr(c1 + 1, c2 == std::string_view::npos ? text.npos : c2 - c1 - 1));
    std::optional<int> s = 0;
    if (c2 != std::string_view::npos)
        s = twoDigits(text.substr(c2 + 1));
    // "24:00" and "12:60" are refused here, but "12:5" passes as 12:05 because twoDigits takes a
    // single digit.
    if (!h || !m || !s || *h > 23 || *m > 59 || *s > 59)
        return std::nullopt;
    return dayFraction(*h, *m, *s);
}

} // namespace gv
