#pragma once
// The logging engine: the logging tick (interval averages, the day's
// watt-hours, log records and the Excel day table), the daily watt-hour
// summary and the checks behind the Start and Stop menu items.  It holds no
// window: the main window owns one, calls it from its timers and menus with
// the current local time, and does the showing (message boxes, labels, lamps)
// the results ask for.

#include "app/Calculation.h"
#include "app/DayRestore.h"
#include "app/EngineStatus.h"
#include "app/WattHourSummary.h"
#include "shared/Global_Declarations.h"
#include "shared/LocalTime.h"

#include <optional>
#include <string>
#include <vector>

namespace gv {

constexpr const char* NoDataYetMessage = "NO DATA AVAILABLE YET";
constexpr const char* NoValidDataContext = " No valid data recieved : Logged previous data";
constexpr const char* ShortIntervalCaution = "Caution Logging interval 2 short, Data Overflow may occur";
constexpr const char* InvalidDelayMessage = "Invalid delay period, needs to be a number between 1 and 600";

// What the main window knows and hands to a tick.
struct TickInput {
    LocalTime now;
    // False while the caption still reads "Waiting for Data", that is before
    // the first message has been calculated since start-up.
    bool dataSeen = true;
    // The text of the interval box `delay`; its numeric value below 10 sets
    // the caution text.
    std::string delayText;
    // Logging was started automatically at start-up ("Start Logger
    // Automatically?"), not from the Start item: before the first message a
    // tick writes nothing and logging stays on, waiting for the device.
    bool waitForDevice = false;
    // The time of the tick on the steady clock the acquisition reads its
    // messages by: an interval without a message still stands on the last
    // one when it came at most ReadingStandsSeconds before.
    double seconds = 0;
    // Powers whose source fell silent during this interval without a
    // message of its own in it (a Current Cost 128 sensor whose minute ran
    // out, Acquisition::intervalEnds): the record of the interval in which
    // the silence began logs 0 for them, whatever passes or repeated
    // values the interval holds.
    PowerMask silenced = 0;
};

// What the main window has to do after a tick.
struct TickResult {
    // Logging was started from the Start item before any message arrived
    // (not waiting for the device): the tick has switched
    // LoggingOn off and done nothing else.  The window shows NoDataYetMessage
    // and then runs its Stop handler (menus and box back to the stopped state).
    bool noDataYet = false;
    // The count of good messages of this interval as the `goodDATAcounter`
    // label shows it; empty when the interval had none (label unchanged).
    std::string goodDATAcounterText;
    // A daily watt-hour summary line was written (the date moved forward).
    bool daySummaryWritten = false;
    // Full paths of the files appended to by this tick, in writing order.
    std::vector<std::string> filesWritten;
};

// The start of logging as the interval box asks for it.
struct StartLogging {
    bool accepted = false;   // false: show InvalidDelayMessage, change nothing
    std::string delayText;   // what the box shows afterwards (clamped to 1..600)
    int timerIntervalMs = 0; // the logging timer's period
};

// Checks the interval box text: not numeric is refused; above 600 becomes
// "600", below 1 becomes "1"; other values stay as typed.  The timer period
// is the value times 1000, rounded to whole milliseconds.
StartLogging checkLoggingInterval(const std::string& delayText);

// The state changes of the Start and Stop items that need no window.
inline void startLogging(Global_Declarations& g) { g.LoggingOn = 1; }
inline void stopLogging(Global_Declarations& g) { g.LoggingOn = 0; }

class LoggingEngine {
public:
    // `programFolder` holds the `logs` and `Excel` folders.
    LoggingEngine(Global_Declarations& g, EngineStatus& status, std::string programFolder);

    std::string logsFolder() const;
    std::string excelFolder() const;

    // One logging tick.  A tick that comes more than ReadingStandsSeconds
    // after its interval's end on the steady clock (the computer slept
    // through it) is taken at the interval's end: its record's time, its
    // day file and the day its energy counts for are those of that moment,
    // and the next interval starts at the tick.
    TickResult tick(const TickInput& in);

    // The interval in progress ended more than ReadingStandsSeconds before
    // `seconds` on the steady clock: the computer slept through its tick.
    // On waking the window's other timers and the port may run before the
    // logging timer, so whatever runs first asks this and, when it holds,
    // ticks first: the interval is closed as of its end, with the messages
    // from before the sleep only, and the morning's messages and the day's
    // summary line come after it.
    bool intervalOverdue(double seconds) const;

    // The logging timer starts its count afresh at `seconds` (steady clock)
    // with another period, LogDelay as now set (Start with another
    // interval, a new interval saved under Setup): the time since the last
    // tick, at most the previous period `previousPeriodSeconds`, is booked
    // by the next tick when it held a message or a standing reading.
    // Its record's <L> holds that time (to a tenth of a second) and the new
    // interval together, and its averages cover both.
    void timerRestarted(double seconds, double previousPeriodSeconds);

    // The 5 s timer: writes the daily watt-hour summary when the date has
    // moved past the day the totals belong to.  Returns true when it wrote.
    bool summaryTimer(const LocalTime& now);

    // Start of the day at program start: take today as the day the totals
    // belong to and rebuild today's watt-hours and highs from today's log
    // files (see DayRestore.h).  When Whours.txt already holds the line that
    // closed today (the clock was set back into it), that line's values are
    // taken off the rebuilt totals, power by power and never below zero.
    DayRestoreResult restoreDay(const LocalTime& today);

private:
    // Seconds from the end of the interval in progress to `seconds` on the
    // steady clock (negative before it); only once an interval has begun.
    double pastIntervalEnd(double seconds) const;
    // Rebuilds WattHours and the highs from the records of `day` as a
    // start on that date does (restoreDay): added to WattHours, less the
    // line that closed the day if it has one.
    DayRestoreResult countDay(const LocalTime& day);
    // Looks at the clock for a change of date (DaySummary).  On a new date
    // its count and highs take in the records it already holds (a clock
    // set back, a midnight lived again), as a start on it would, and at a
    // midnight the energy not yet in any line is added; the live readings
    // stay the device's.  True when the summary line was written.
    bool turnDay(const LocalTime& now);
    // Appends a record or row to `path`; `kind` names the kind of file for
    // the failure notices (see WriteWatch).
    void append(const std::string& path, const std::string& text, const std::string& kind, const char* what,
                TickResult& result);

    Global_Declarations& g_;
    EngineStatus& status_;
    std::string folder_;
    std::optional<double> lastTick_;      // steady-clock time of the last tick
    std::optional<double> intervalStart_; // ... of the last tick or restart of the timer
    double intervalPeriod_ = 0;           // the timer's period since then (LogDelay at that moment)
    double carried_ = 0;             // seconds before a restart of the timer, booked by the next tick
    DaySummary summary_;
    WriteWatch writes_{status_};
};

} // namespace gv
