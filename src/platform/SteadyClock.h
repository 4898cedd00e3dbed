#pragma once
// The clock that times the device's messages and the logging ticks: how long
// a reading stands, a Current Cost 128's quiet link and its sensors' minute
// of silence.  It never goes back and, unlike the system's monotonic clock,
// goes on counting while the computer is suspended: after a night asleep the
// last reading has not stood for a few seconds but for hours, so the first
// tick after the resume books nothing on it.

namespace gv {

// Seconds on that clock (any origin).
double steadySecondsCountingSuspend();

} // namespace gv
