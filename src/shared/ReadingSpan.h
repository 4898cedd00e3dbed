#pragma once
// How long a reading stands for: the one rule that the calculation pass,
// the logging tick, the day restore and the graph windows all ask.
//
// A reading stands from its source's message until that source's next
// message, for at most ReadingStandsSeconds.  A device that sends every few
// seconds, but not on the logging tick's grid, leaves intervals without a
// message; its last reading still stands for them, so they are booked.
// Past the limit the link is quiet (a cable out, a device stopped, a port
// closed): nothing from before the gap counts after it, and an interval
// whose tick comes after it holds no measurement.  A start of the program
// and a change of system type begin with no reading at all.
//
// In the log files the same rule is written into every record: an interval
// that holds a standing reading carries its length in <L>, one that holds
// none carries <L>0</L> and repeats the values before it.  Such a record
// covers no measured time: it books no energy, raises no high and is no
// graph's maximum or minimum.
//
// A record's readings came in during the seconds its <L> books, or stood
// on a message at most ReadingStandsSeconds before its tick, so they lie
// within max(<L>, ReadingStandsSeconds) before it.  The interval that
// spans midnight is filed, with its energy, in the new day, and a reading
// can stand into it; records carry their time to the minute, so those
// stamped within that reach of midnight may hold the day before's readings
// (at intervals up to 20 s the records of 00:00, at 60 s those of 00:00,
// at 600 s those of 00:00 to 00:09).  They count in the day's energy, but
// in none of its highs or graph extremes.

#include <algorithm>
#include <cmath>

namespace gv {

// The longest gap between two messages of a device that is still its
// normal traffic (a Current Cost monitor sends about every 6 s, at times
// 12 or 13 s apart); a longer one is a quiet link.
constexpr double ReadingStandsSeconds = 20;

// A log record's <L> (as recordInterval reads it): true when the record
// covers measured time, so its values count in totals, highs and graph
// extremes.
inline bool recordMeasured(double recordIntervalSeconds) { return recordIntervalSeconds > 0; }

// A record stamped `stampDayFraction` (its <T> as parseTimeOfDay reads it)
// with the interval `recordIntervalSeconds` holds readings of its own day
// only and was measured: its values count in the day's highs and a graph's
// MAX and MIN.
inline bool recordCountsInHighs(double stampDayFraction, double recordIntervalSeconds)
{
    const double stampSeconds = std::round(stampDayFraction * 86400);
    return recordMeasured(recordIntervalSeconds) &&
           stampSeconds >= std::max(recordIntervalSeconds, ReadingStandsSeconds);
}

// The time of a source's last reading, on a steady clock in seconds (any
// origin, never set back).
class ReadingSpan {
public:
    // A message of the source gave a reading at `seconds`.
    void heard(double seconds)
    {
        heard_ = true;
        last_ = seconds;
    }
    // A start, a change of type, a quiet link: no reading stands until the
    // source's next message.
    void forget() { heard_ = false; }

    // The source has a reading that has not been forgotten.
    bool heardSince() const { return heard_; }
    // Its reading still stands at `seconds`.
    bool stands(double seconds) const { return heard_ && seconds - last_ <= ReadingStandsSeconds; }
    // Seconds since its last reading (0 before the first one).
    double since(double seconds) const { return heard_ ? seconds - last_ : 0; }

private:
    bool heard_ = false;
    double last_ = 0;
};

} // namespace gv
