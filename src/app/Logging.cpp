#include "app/Logging.h"

#include "app/LogRecords.h"
#include "shared/ConfigFiles.h"
#include "shared/FileIO.h"
#include "shared/TaggedText.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <utility>

namespace gv {

namespace {
// The Excel day table's kind of file for the failure notices; the record
// families go by their codes.
const std::string ExcelKind = "Excel";
} // namespace

StartLogging checkLoggingInterval(const std::string& delayText)
{
    StartLogging s;
    if (!isNumeric(delayText))
        return s;
    s.accepted = true;
    const double seconds = leadingNumber(delayText);
    s.delayText = seconds > LogDelayMax ? "600" : seconds < LogDelayMin ? "1" : delayText;
    s.timerIntervalMs = loggingIntervalMs(seconds);
    return s;
}

LoggingEngine::LoggingEngine(Global_Declarations& g, EngineStatus& status, std::string programFolder)
    : g_(g), status_(status), folder_(std::move(programFolder))
{
}

std::string LoggingEngine::logsFolder() const { return joinPath(folder_, "logs"); }
std::string LoggingEngine::excelFolder() const { return joinPath(folder_, "Excel"); }

void LoggingEngine::append(const std::string& path, const std::string& text, const std::string& kind,
                           const char* what, TickResult& result)
{
    // Records and rows start on a line of their own, so one cut short before
    // (a crash, a full disk) never swallows the next.
    std::string why;
    if (appendTextToFile(path, text, &why, true)) {
        result.filesWritten.push_back(path);
        writes_.wrote(kind, std::string(what) + " written again: " + path);
    } else {
        writes_.failed(kind, std::string(what) + " not written: " + why);
    }
}

TickResult LoggingEngine::tick(const TickInput& in)
{
    TickResult result;
    Global_Declarations& g = g_;

    // A tick that comes long after its interval's end (the computer slept
    // through it) stands for the interval's own time: the readings from
    // before the sleep are recorded, dated and booked when they stood.
    LocalTime now = in.now;
    double ended = in.seconds; // the interval's end on the steady clock
    if (intervalOverdue(in.seconds)) {
        const double late = pastIntervalEnd(in.seconds);
        now = addSeconds(in.now, -std::llround(late));
        ended -= late;
    }
    intervalStart_ = in.seconds;
    intervalPeriod_ = g.LogDelay;

    // A new date closes the previous day's totals before this interval's
    // share is counted into the new day.
    result.daySummaryWritten = turnDay(now);

    const std::string day = logDayName(now, g.LogDelay);

    // Interval averages; an interval without a good message repeats the
    // previous averages.  When the device's last message came no more than
    // ReadingStandsSeconds before this tick (a monitor that sends every 6 s
    // or so, off the tick's grid), that reading still stands: the interval
    // is booked as measured.  Past it the records say they cover no
    // measured time (<L>0</L>): the engine adds no watt-hours for them, and
    // neither does any reader that rebuilds the day's energy from the log.
    // After a restart of the timer the interval also holds the time before
    // the restart.
    const double interval = g.LogDelay + carried_;
    carried_ = 0;
    lastTick_ = in.seconds;
    const bool measured = g.goodDATAcount != 0;
    const bool books = measured || g.LastGoodMessage.stands(ended);
    const double recordInterval = books ? interval : 0.0;
    if (measured) {
        for (int n = 1; n <= 16; ++n) {
            g.AccumulatedValue[n] = g.AccumulatedValue[n] / g.goodDATAcount;
            g.LoggedValue[n] = g.AccumulatedValue[n];
        }
        for (int k = 1; k <= 8; ++k) {
            // Over the passes in which the power's source had a reading;
            // one without any logs 0.
            const double passes = g.goodDATAcount - g.PassesWithoutReading[k];
            g.AccumulatedWatts[k] = passes > 0 ? g.AccumulatedWatts[k] / passes : 0.0;
            g.LoggedWatts[k] = g.AccumulatedWatts[k];
        }
    } else {
        for (int n = 1; n <= 16; ++n)
            g.AccumulatedValue[n] = g.LoggedValue[n];
        for (int k = 1; k <= 8; ++k)
            g.AccumulatedWatts[k] = g.LoggedWatts[k];
        status_.ErrorContext = NoValidDataContext;
    }
    // A source that fell silent in this interval reads 0 in its record,
    // whether or not a message came after the silence began to carry it.
    for (int k = 1; k <= 8; ++k)
        if (in.silenced & powerBit(k)) {
            g.AccumulatedWatts[k] = 0;
            g.LoggedWatts[k] = 0;
        }

    // Nothing to log before the first message.  Started from the Start item,
    // logging stops and the sums stay as they are; started automatically, it
    // stays on and writes nothing until the device speaks.
    if (g.LoggingOn == 1 && !in.dataSeen && !in.waitForDevice) {
        stopLogging(g);
        result.noDataYet = true;
        return result;
    }
    if (g.LoggingOn == 1 && in.dataSeen) {
        for (LogFamily f : familiesForSystemType(g.SystemType))
            append(joinPath(logsFolder(), logFileName(f, day)), buildRecord(f, g, now, recordInterval),
                   familyCode(f), "Log record", result);
        if (g.SaveExcel == 1) {
            const std::string path = joinPath(excelFolder(), excelFileName(day));
            bool ready = true;
            // A table that is missing, or that a failed first write left
            // empty, still needs its header.
            std::error_code ec;
            const auto size = std::filesystem::file_size(path, ec);
            if (ec || size == 0) {
                std::string why;
                ready = appendTextToFile(path, excelHeader(g.WSUnits), &why);
                if (!ready)
                    writes_.failed(ExcelKind, "Excel day table not written: " + why);
            }
            if (ready)
                append(path, excelRow(g, now), ExcelKind, "Excel row", result);
        }
    }

    if (leadingNumber(in.delayText) < 10)
        status_.ErrorString = ShortIntervalCaution;

    if (measured)
        result.goodDATAcounterText = numberText(g.goodDATAcount);
    if (books)
        for (int k = 1; k <= 8; ++k)
            g.WattHours[k] = g.WattHours[k] + g.AccumulatedWatts[k] * interval / 3600;

    for (int n = 1; n <= 16; ++n)
        g.AccumulatedValue[n] = 0;
    for (int k = 1; k <= 8; ++k) {
        g.AccumulatedWatts[k] = 0;
        g.PassesWithoutReading[k] = 0;
    }
    g.goodDATAcount = 0;
    return result;
}

double LoggingEngine::pastIntervalEnd(double seconds) const
{
    return seconds - (*intervalStart_ + intervalPeriod_);
}

bool LoggingEngine::intervalOverdue(double seconds) const
{
    return intervalStart_ && pastIntervalEnd(seconds) > ReadingStandsSeconds;
}

void LoggingEngine::timerRestarted(double seconds, double previousPeriodSeconds)
{
    intervalStart_ = seconds;
    intervalPeriod_ = g_.LogDelay;
    if (!lastTick_)
        return; // no interval has begun yet: nothing to carry
    // Time without a message and without a standing reading (the ticks
    // while the splash window is up at start-up) measured nothing.
    if (g_.goodDATAcount == 0 && !g_.LastGoodMessage.stands(seconds)) {
        carried_ = 0;
        return;
    }
    // Since the last restart (or the last tick) the old timer ran for at
    // most its period, so a computer that slept meanwhile counts none of its
    // sleep.  One record carries at most one longest interval of it.
    const double bound = std::min(carried_ + std::max(previousPeriodSeconds, 0.0), LogDelayMax);
    carried_ = std::round(std::clamp(seconds - *lastTick_, 0.0, bound) * 10) / 10;
}

bool LoggingEngine::summaryTimer(const LocalTime& now) { return turnDay(now); }

bool LoggingEngine::turnDay(const LocalTime& now)
{
    const DayTurn turn = summary_.observe(g_, writes_, logsFolder(), now);
    if (!turn.newDate)
        return false;
    // Energy measured since the set back, on a date whose line was written
    // before it, goes on into the next line; a date set back to starts
    // from its own records, which hold what it had counted.
    std::array<double, 11> carried{};
    if (!turn.earlier)
        carried = g_.WattHours;
    const auto values = g_.ChannelValue;
    const auto powers = g_.ChannelPower;
    g_.WattHours.fill(0);
    const DayRestoreResult r = countDay(now);
    g_.ChannelValue = values;
    g_.ChannelPower = powers;
    for (int k = 1; k <= 8; ++k)
        g_.WattHours[k] += carried[k];
    if (r.readFailed)
        writes_.failed("day files", "a new day's log file could not be read, its count starts without it: " +
                                        r.failedFile);
    return turn.lineWritten;
}

DayRestoreResult LoggingEngine::countDay(const LocalTime& day)
{
    DayRestoreResult r = restoreDayTotals(g_, logsFolder(), day);
    // The line that closed the day, dated the next, exists when the clock
    // was set back into a day already summarised: that line holds the day's
    // energy up to then, so only what was measured since counts again,
    // however often the program restarts on the re-lived day.
    if (const auto closed = summaryOfDate(logsFolder(), addSeconds(day, 24 * 3600)))
        for (int k = 1; k <= 8; ++k)
            g_.WattHours[k] = std::max(0.0, g_.WattHours[k] - (*closed)[k]);
    return r;
}

DayRestoreResult LoggingEngine::restoreDay(const LocalTime& today)
{
    summary_.startDay(today);
    return countDay(today);
}

} // namespace gv
