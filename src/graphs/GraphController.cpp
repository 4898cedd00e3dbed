/*
 * Drives one graph window over one day's records. open() resets zoom, scaling and the shown flags
 * of each series; read() turns the hour and minute boxes into time limits, reads the day file into
 * GraphRecordSet and picks the message the window shows. The time plot, views, read-out, labels
 * and zoom then work on that set and on the Model given to the time plot. The rules fix what
 * differs between windows: series, layouts, messages, missing-day handling, and the CSV and
 * collation files. TodayFlag is set by open() and cleared by the first no-data message.
 */
#include "graphs/GraphController.h"

#include "graphs/windmill/WindmillGraph.h"
#include "shared/NumberPicture.h"

namespace gv {

// Reads an empty text with default limits, so the set holds no records under this layout instead
// of keeping the previous day's.
void markNoData(GraphRecordSet& set, const ReaderLayout& layout)
{
    readRecords(std::string_view(), TimeLimits{}, layout, set);
}

// Example: open() sets TodayFlag to 1, so the first empty read says "No data for today" and clears
// the flag; later ones say "No data for this date". Windows without the flag always get
// NoDataMessage.
std::string noDataText(bool hasTodayFlag, int& todayFlag)
{
    if (!hasTodayFlag)
        return NoDataMessage;
    if (todayFlag == 1) {
        todayFlag = 0;
        return "No data for today";
    }
    return "No data for this date";
}

// The rules' readout order is kept only when it has one entry per series; otherwise it becomes
// 0..n-1, so three series with a two-entry order read out as {0,1,2}.
GraphController::GraphController(const Global_Declarations& g, GraphRules rules) : g_(g), rules_(std::move(rules))
{
    readoutOrder_ = rules_.readoutOrder;
    if (readoutOrder_.size() != rules_.series.size()) {
        readoutOrder_.clear();
        for (int s = 0; s < seriesCount(); ++s)
            readoutOrder_.push_back(s);
    }
}

// Channels 1 to 24 index ChannelMaxReading directly; any other number gives 0.0.
double GraphController::maxReading(int channel) const
{
    if (channel < 1 || channel > 24)
        return 0.0;
    return static_cast<double>(g_.ChannelMaxReading[static_cast<size_t>(channel)]);
}

// ---------------------------------------------------------------------------
// Opening and boxes
// ---------------------------------------------------------------------------

bool GraphController::opens() const { return !(rules_.needsSystemType && g_.SystemType == 0); }

void GraphController::open()
{
    Zoom = ZoomState{};
    GraphRecordSet.FirstShown = 0;
    GraphRecordSet.LastShown = 0;
    Options.ScaledMode = 1;
    // A series tied to channel 1 to 24 takes its shown flag from enableGRAPHING; a series with any
    // other channel takes the flag in its rules.
    Options.SeriesFlags.assign(rules_.series.size(), 0);
    for (size_t s = 0; s < rules_.series.size(); ++s) {
        const GraphRules::SeriesStart& start = rules_.series[s];
        Options.SeriesFlags[s] = start.channel >= 1 && start.channel <= 24
                                     ? (flagSet(g_.enableGRAPHING[static_cast<size_t>(start.channel)]) ? 1 : 0)
                                     : start.flag;
    }
    TodayFlag = rules_.hasTodayFlag ? 1 : 0;
}

std::string GraphController::todayFile(const LocalTime& now) const
{
    return todayFileName(rules_.todayPrefix, now.year, now.month, now.day);
}

// The file name is matched without regard to case. The result is remembered for the window, and a
// window whose rules read today only when present skips the read when the file is absent.
bool GraphController::readsOnOpening(const std::string& logsFolder, const std::string& fileName)
{
    Options.DayFileExists = findFileNoCase(logsFolder, fileName).has_value();
    return Options.DayFileExists || !rules_.readTodayOnlyWhenPresent;
}

// True only when at least two records exist, i.e. when a replot would draw a line.
bool GraphController::setScaledMode(bool scaled)
{
    Options.ScaledMode = scaled ? 1 : 0;
    return GraphRecordSet.RecordCount > 1;
}

bool GraphController::setSeriesFlag(int s, bool shown)
{
    if (s < 0 || s >= seriesCount())
        return false;
    // Grows SeriesFlags to one entry per series in case open() has not sized it.
    Options.SeriesFlags.resize(rules_.series.size(), 0);
    Options.SeriesFlags[static_cast<size_t>(s)] = shown ? 1 : 0;
    return GraphRecordSet.RecordCount > 1;
}

// ---------------------------------------------------------------------------
// Reader and time plot
// ---------------------------------------------------------------------------

GraphController::ReadOutcome GraphController::read(const std::string& logsFolder, const std::string& fileName,
                                                   const std::string& h1, const std::string& m1,
                                                   const std::string& h2, const std::string& m2)
{
    // The max/min toggles reset only when the outcome plots, so a refused read leaves them
    // matching the unchanged picture.
    const ReadOutcome r = readDay(logsFolder, fileName, h1, m1, h2, m2);
    if (r.plot)
        MaxMin = MaxMinToggleState{};
    return r;
}

GraphController::ReadOutcome GraphController::readDay(const std::string& logsFolder, const std::string& fileName,
                                                      const std::string& h1, const std::string& m1,
                                                      const std::string& h2, const std::string& m2)
{
    const auto limits = timeLimitsFromBoxes(h1, m1, h2, m2);
    if (!limits) {
        // Refused: the record set and the picture stay as they are.
        GraphRecordSet.ZoomBusy = 0;
        return {false, InvalidTimeMessage};
    }
    // The limits are stored before the read, so a later unreadable or missing file still leaves
    // the new window recorded.
    Options.TimeWindow = limits;
    const ReaderLayout layout = rules_.readerLayout(g_);
    const DayFileRead r = readDayFile(logsFolder, fileName, *limits, layout, GraphRecordSet);
    // An unreadable file still counts as existing; only Missing clears the flag.
    Options.DayFileExists = r.file != DayFileStatus::Missing;
    if (r.file == DayFileStatus::Unreadable)
        return {false, UnknownFileMessage};
    ReadStatus status = r.read;
    // A missing file is refused with the window's own message unless its rules treat the day as
    // empty.
    if (r.file == DayFileStatus::Missing) {
        if (!rules_.missingDayIsNoData)
            return {false, rules_.missingFileMessage};
        // A day without a file is a day without data: nothing of another
        // day stays on offer for export under this day's name.
        markNoData(GraphRecordSet, layout);
        status = ReadStatus::NoData;
    }
    switch (status) {
    case ReadStatus::OverLimit: return {false, rules_.overLimitMessage};
    // The plot clears the picture and the figures of the span before.
    case ReadStatus::NoData: return {true, noDataText(rules_.hasTodayFlag, TodayFlag)};
    case ReadStatus::Ok: break;
    }
    // One record makes no line: the span has no data to draw, in the
    // window's own words.  A window that refuses short spans says so itself
    // when it plots.
    if (GraphRecordSet.RecordCount < 2 && !(rules_.plotLayout(g_, Options.SeriesFlags).minimumSpan > 0))
        return {true, noDataText(rules_.hasTodayFlag, TodayFlag)};
    // An empty message with plot true means the records can be drawn.
    return {true, {}};
}

GraphController::PlotOutcome GraphController::plotByTime(PlotSurface& surface)
{
    const TimePlotResult r =
        gv::plotByTime(GraphRecordSet, rules_.plotLayout(g_, Options.SeriesFlags), Options.ScaledMode, Model, surface);
    // The window's message is set only for NotEnoughData; other statuses carry none.
    PlotOutcome out{r.status, r.startTime, r.finishTime, {}};
    if (r.status == PlotStatus::NotEnoughData)
        out.message = rules_.notEnoughDataMessage;
    return out;
}

std::string GraphController::wattHourCaption(int s) const
{
    // A series outside Model.WattHours shows 0 Wh.
    const double wh =
        s >= 0 && static_cast<size_t>(s) < Model.WattHours.size() ? Model.WattHours[static_cast<size_t>(s)] : 0.0;
    return formatPicture(wh, "###0") + " Wh";
}

// ---------------------------------------------------------------------------
// Views
// ---------------------------------------------------------------------------

void GraphController::plotPowerVsRpm(PlotSurface& surface)
{
    gv::plotPowerVsRpm(GraphRecordSet, rules_.wattsSeries, rules_.rpmSeries, maxReading(PowerChannel),
                       maxReading(RpmChannel), surface);
}

bool GraphController::plotPowerVsWind(PlotSurface& surface)
{
    // With one record or none nothing is drawn, and false tells the caller so.
    if (GraphRecordSet.RecordCount <= 1)
        return false;
    const size_t ws = static_cast<size_t>(rules_.windSeries);
    // The top of the wind axis is the wind series' PlotHigh from the model, or 0 when the model
    // has no such entry.
    const double top = ws < Model.PlotHigh.size() ? Model.PlotHigh[ws] : 0.0;
    gv::plotPowerVsWind(GraphRecordSet, rules_.wattsSeries, rules_.windSeries, maxReading(PowerChannel),
                        maxReading(WindChannel), top, surface);
    return true;
}

void GraphController::plotPowerDistribution(PlotSurface& surface)
{
    // The bins are kept in PowerBins as well as drawn.
    PowerBins = powerDistribution(GraphRecordSet, rules_.wattsSeries, maxReading(PowerChannel));
    gv::plotPowerDistribution(PowerBins, surface);
}

// ---------------------------------------------------------------------------
// Read-out, labels, zoom
// ---------------------------------------------------------------------------

GraphController::Readout GraphController::readoutAt(double x) const
{
    Readout out;
    if (GraphRecordSet.RecordCount <= 1)
        return out;
    // The time and the values can come from different records; with no value record only the time
    // is given.
    const ReadoutIndices idx = readoutIndices(x, GraphRecordSet.FirstShown);
    if (!GraphRecordSet.has(idx.timeRecord))
        return out;
    out.time = shortTime(GraphRecordSet.time(idx.timeRecord));
    if (GraphRecordSet.has(idx.valueRecord))
        for (int s = 0; s < seriesCount(); ++s)
            out.values.push_back(readoutText(GraphRecordSet.value(s, idx.valueRecord), rules_.readoutFormat(s, g_)));
    return out;
}

std::optional<std::string> GraphController::labelClick(int s)
{
    const size_t i = static_cast<size_t>(s);
    // The index must fit the extremes rules and both shown vectors, or no label text is given.
    if (s < 0 || i >= rules_.extremes.size() || i >= Model.ShownMaximum.size() || i >= Model.ShownMinimum.size())
        return std::nullopt;
    return maxMinLabelText(MaxMin, Model.ShownMaximum[i], Model.ShownMinimum[i], rules_.extremes[i]);
}

bool GraphController::press(double x) { return zoomPress(GraphRecordSet, Zoom, x); }

bool GraphController::dragMarker(double x, PlotSurface& surface)
{
    if (GraphRecordSet.RecordCount <= 1 || !zoomMarker(GraphRecordSet, Zoom))
        return false;
    // Draws the marker from the first shown record to x along y 0.
    surface.line(GraphRecordSet.FirstShown, 0, x, 0, RecordMarkColour);
    return true;
}

bool GraphController::release(double x) { return zoomRelease(GraphRecordSet, Zoom, x); }

// ---------------------------------------------------------------------------
// Outputs
// ---------------------------------------------------------------------------

std::string GraphController::exportCsv(const std::string& excelFolder, const std::string& fileNameCaption,
                                       const std::string& h1, const std::string& m1, const std::string& h2,
                                       const std::string& m2) const
{
    // Only the day the records came from is exported.  A read that did not
    // show the picked day (too many records, a missing or unreadable file)
    // leaves the day before in the set; under the picked day's name that
    // day has no records to offer, as for a day without data.
    if (GraphRecordSet.RecordCount < 1 || !sameNameNoCase(GraphRecordSet.SourceFile, fileNameCaption))
        return NoDataMessage;
    const CsvRequest rq{excelFolder, fileNameCaption, h1, m1, h2, m2, rules_.csvHeader, rules_.csvColumns,
                        rules_.csvSideFile};
    // Each export status maps to a message; only a failed write names the file path.
    std::string path, error;
    switch (gv::exportCsv(GraphRecordSet, rq, &path, &error)) {
    case CsvStatus::Done: return DoneMessage;
    case CsvStatus::NoRecords: return NoDataMessage;
    case CsvStatus::BadName: return InvalidTimeMessage;
    case CsvStatus::WriteFailed: break;
    }
    return writeFailedMessage(path);
}

std::string GraphController::collate(const std::string& logsFolder, const std::string& fileNameCaption) const
{
    if (rules_.collationFile.empty())
        return std::string();
    // The line holds the whole day's watt-hours, as the day's full-range
    // plot gives them, whatever range is on display (a zoom, typed times):
    // a day is collated once only.
    bool onDisplay = dayOnDisplay(GraphRecordSet, Model, fileNameCaption);
    double wattHours = 0;
    // Only when the named day is on display are its watt-hours recomputed from the whole day file;
    // if that fails, the day is treated as not on display with 0 Wh.
    if (onDisplay) {
        const auto whole = dayFileWattHours(logsFolder, fileNameCaption, rules_.readerLayout(g_),
                                            rules_.plotLayout(g_, Options.SeriesFlags));
        onDisplay = whole.has_value();
        wattHours = whole.value_or(0.0);
    }
    const CollateRequest rq{logsFolder,           rules_.collationFile, rules_.collationTitle,
                            fileNameCaption,      onDisplay,            wattHours};
    std::string error;
    // Only a failed write produces a message; every other outcome returns an empty string.
    if (appendDailyWattHours(rq, &error) == CollateStatus::WriteFailed)
        return writeFailedMessage(joinPath(logsFolder, rules_.collationFile));
    return std::string();
}

} // namespace gv
