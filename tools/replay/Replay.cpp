/*
 * Drives acquisition and logging from a text script on a simulated millisecond clock, so timer
 * behaviour can be replayed without waiting in real time. run reads one command per line: send
 * passes bytes to the acquisition, and wait and repeat advance the clock, firing the logging tick
 * and the 5 s summary timer whenever they fall due. Both acq_ and log_ work on the shared g and
 * status. Each logging tick switches the summary timer off, and the next framed message arms it
 * again. The constructor loads the configuration, restores the day's log and may start logging
 * before any command runs.
 */
#include "Replay.h"

#include <algorithm>
#include <cmath>
#include <istream>
#include <sstream>

#include "app/Calculation.h"
#include "shared/ConfigFiles.h"
#include "shared/TaggedText.h"

namespace gv {

namespace {
// Period of the summary timer, counted from the moment it is armed.
constexpr long long SummaryPeriodMs = 5000;
}

Replay::Replay(const std::string& programFolder, const LocalTime& start)
    : acq_(g, status), log_(g, status, programFolder), start_(start)
{
    seedHighsAndLows(g);
    const ConfigLoadResult cfg = loadConfiguration(g, programFolder);
    // A SystemType outside 0..8 falls back to 0.
    if (g.SystemType > 8 || g.SystemType < 0)
        g.SystemType = 0;
    // The tick period is at least one second, and the first tick comes one full period after the
    // start.
    tickPeriodMs_ = std::max(1000, cfg.loggingIntervalMs);
    nextTickMs_ = tickPeriodMs_;
    log_.restoreDay(start);
    if (g.LogOn == 1)
        startLogging(true);
}

LocalTime Replay::now() const { return addSeconds(start_, nowMs_ / 1000); }

void Replay::send(std::string_view bytes)
{
    const Acquisition::Received r = acq_.onReceive(bytes, static_cast<double>(nowMs_) / 1000.0);
    messages_ += r.calculated;
    if (r.calculated > 0)
        dataSeen_ = true;
    // Only the first framed data after the timer is off arms it, so its first firing comes 5000 ms
    // after that message.
    if (r.framed > 0 && !summaryEnabled_) {
        // Enabling a running timer does not restart it.
        summaryEnabled_ = true;
        nextSummaryMs_ = nowMs_ + SummaryPeriodMs;
    }
}

void Replay::startLogging(bool automatic, const std::string& typed)
{
    // With nothing typed, the current LogDelay is checked again as text.
    const StartLogging s = checkLoggingInterval(typed.empty() ? numberText(g.LogDelay) : typed);
    if (!s.accepted)
        return;
    autoStarted_ = automatic;
    g.LogDelay = leadingNumber(s.delayText);
    // Another period starts the timer's count afresh, as the window's timer
    // does; the time since the last tick goes into the next record.
    if (s.timerIntervalMs != tickPeriodMs_) {
        log_.timerRestarted(static_cast<double>(nowMs_) / 1000.0, static_cast<double>(tickPeriodMs_) / 1000.0);
        tickPeriodMs_ = s.timerIntervalMs;
        // The next tick is a full new period from now; for example, a change from 1000 to 60000 ms
        // at 2500 ms puts the next tick at 62500.
        nextTickMs_ = nowMs_ + tickPeriodMs_;
    }
    gv::startLogging(g);
}

void Replay::fireLoggingTick()
{
    ++ticks_;
    summaryEnabled_ = false; // every tick switches the 5 s timer off
    const double seconds = static_cast<double>(nowMs_) / 1000.0;
    TickInput in{now(), dataSeen_, numberText(g.LogDelay), autoStarted_, seconds, acq_.intervalEnds(seconds)};
    const TickResult r = log_.tick(in);
    files_.insert(files_.end(), r.filesWritten.begin(), r.filesWritten.end());
    // The log reports that no data has arrived, so logging is stopped.
    if (r.noDataYet)
        stopLogging();
}

void Replay::fireSummaryTimer() { log_.summaryTimer(now()); }

double Replay::waitMs(double seconds)
{
    // The negated test also turns NaN into zero; for example, 1.2345 s rounds to 1235 ms.
    if (!(seconds > 0) || !std::isfinite(seconds))
        return 0;
    return std::round(seconds * 1000.0);
}

bool Replay::wait(double seconds)
{
    const double ms = waitMs(seconds);
    // The limit is checked before the clock moves, so a refused wait changes nothing.
    if (static_cast<double>(nowMs_) + ms > static_cast<double>(MaxSimulatedMs))
        return false;
    const long long end = nowMs_ + static_cast<long long>(ms);
    for (;;) {
        long long next = nextTickMs_;
        if (summaryEnabled_)
            next = std::min(next, nextSummaryMs_);
        if (next > end)
            break;
        nowMs_ = next;
        // When both timers fall on the same millisecond, the summary fires first; the tick then
        // switches it off, so at 5000 ms with a 1000 ms period the summary fires once.
        if (summaryEnabled_ && nextSummaryMs_ == next) {
            nextSummaryMs_ += SummaryPeriodMs;
            fireSummaryTimer();
        }
        if (nextTickMs_ == next) {
            nextTickMs_ += tickPeriodMs_;
            fireLoggingTick();
        }
    }
    // The clock always ends exactly at end, even when no timer fell due.
    nowMs_ = end;
    return true;
}

std::string Replay::unescape(std::string_view text)
{
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A lone backslash at the very end is copied as it is.
        if (text[i] != '\\' || i + 1 == text.size()) {
            out.push_back(text[i]);
            continue;
        }
        const char c = text[++i];
        switch (c) {
        case 'r': out.push_back('\r'); break;
        case 'n': out.push_back('\n'); break;
        case 't': out.push_back('\t'); break;
        case '\\': out.push_back('\\'); break;
        case 'x':
            // Two hex digits must follow; for example, "\x4g" is copied literally, and scanning
            // goes on from the '4'.
            if (i + 2 < text.size() + 0 && std::isxdigit(static_cast<unsigned char>(text[i + 1])) &&
                std::isxdigit(static_cast<unsigned char>(text[i + 2]))) {
                out.push_back(static_cast<char>(std::stoi(std::string(text.substr(i + 1, 2)), nullptr, 16)));
                i += 2;
            } else {
                out += "\\x";
            }
            break;
        // Unknown escapes keep both the backslash and the character.
        default:
            out.push_back('\\');
            out.push_back(c);
        }
    }
    return out;
}

bool Replay::run(std::istream& script, std::string* error)
{
    std::string line;
    int number = 0;
    auto fail = [&](const std::string& why) {
        if (error)
            *error = "line " + std::to_string(number) + ": " + why;
        return false;
    };
    const std::string beyondClock =
        " would take the clock beyond " + std::to_string(MaxSimulatedDays) + " days from the start";
    while (std::getline(script, line)) {
        // Blank and comment lines are counted too, so error messages give the script's own line
        // number.
        ++number;
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        const auto first = line.find_first_not_of(" \t");
        if (first == std::string::npos || line[first] == '#')
            continue;
        std::istringstream in(line.substr(first));
        std::string cmd;
        in >> cmd;
        auto rest = [&] {
            std::string r;
            std::getline(in, r);
            // Only the single separating space is dropped, so any further spaces stay part of the
            // bytes.
            if (!r.empty() && r.front() == ' ')
                r.erase(0, 1);
            return r;
        };
        if (cmd == "wait") {
            double s = 0;
            if (!(in >> s))
                return fail("wait needs seconds");
            if (!wait(s))
                return fail("wait" + beyondClock);
        } else if (cmd == "send") {
            send(unescape(rest()));
        } else if (cmd == "repeat") {
            long long n = 0;
            double s = 0;
            if (!(in >> n >> s))
                return fail("repeat needs a count and seconds");
            if (n > MaxRepeatCount)
                return fail("repeat count above " + std::to_string(MaxRepeatCount));
            // The whole repeat is checked before anything is sent, so its inner waits cannot fail
            // partway. A count of zero or less sends nothing.
            if (n > 0 && static_cast<double>(nowMs_) + static_cast<double>(n) * waitMs(s) >
                             static_cast<double>(MaxSimulatedMs))
                return fail("repeat" + beyondClock);
            const std::string bytes = unescape(rest());
            for (long long k = 0; k < n; ++k) {
                send(bytes);
                wait(s);
            }
        } else if (cmd == "logging") {
            std::istringstream words(rest());
            std::string v, typed;
            words >> v >> typed;
            if (v == "on")
                startLogging(false, typed);
            else if (v == "off" && typed.empty())
                stopLogging();
            else
                return fail("logging on [S]|off");
        } else if (cmd == "check1") {
            const std::string v = rest();
            // Any text other than exactly "on" sets check1 to false.
            acq_.check1 = (v == "on");
        } else {
            return fail("unknown command '" + cmd + "'");
        }
    }
    // Commands before a failing line keep their effects; run stops at the first failure.
    return true;
}

} // namespace gv
