// The four multi-channel graph windows headless: opening, picker, reader
// messages, boxes, read-out and MAX/MIN labels, drag zoom, CSV, collation
// and printing, on realistic generated days.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include <filesystem>

#include "graphs/graph_window_fixture.h"
#include "graphs/multichannel/fixture_logs.h"
#include "graphs/multichannel/ui/GraphCC.h"
#include "graphs/multichannel/ui/GraphCC_QF.h"
#include "graphs/multichannel/ui/GraphML.h"
#include "graphs/multichannel/ui/GraphRE.h"
#include "platform/ClickLabel.h"
#include "platform/MessageBoxes.h"
#include "platform/PictureBox.h"
#include "platform/Printing.h"
#include "shared/FileIO.h"
#include "shared/TaggedText.h"
#include "support/message_recorder.h"

using gvtest::crlf;
using gvtest::Messages;
using gvtest::readFile;
using gvtest::savePng;
using gvtest::todayName;
using gvtest::writeFile;

namespace {

// The first-run channel table named and coloured for a house with Current
// Cost meters.
struct Site : gvtest::GraphSite {
    // Names, colours, enables for graphing and scales channels 17 to 24 at 2000. It then gives 19
    // to 24 their own full scales, names and colours the volts channels 10 and 11, and names the
    // pulse channels 15 and 16. Graphing is turned off for channel 24 so that one meter box starts
    // unticked. SystemType is nonzero; with 0, GraphCC_QF's opening does nothing.
    Site()
    {
        g.PersonalString = "Quorra Flats";
        g.SystemType = 8;
        const char* names[] = {"FRIDGE", "LIGHTS", "Solar & wind", "NETWORK", "WASHER", "TV", "DUMP LOAD", "CLOCK"};
        const qint32 colours[] = {0x0000FF, 0x00FFFF, 0xFF8000, 0x00C000, 0x0080FF, 0x80FF80, 0x8080FF, 0xC0C0C0};
        for (int k = 1; k <= 8; ++k) {
            const auto ch = static_cast<size_t>(16 + k);
            g.ChannelName[ch] = names[k - 1];
            g.LineColour[ch] = colours[k - 1];
            g.enableGRAPHING[ch] = 1;
            g.ChannelMaxReading[ch] = 2000;
        }
        g.ChannelMaxReading[19] = 3500;
        g.ChannelMaxReading[20] = 4000;
        g.ChannelMaxReading[21] = 2000;
        g.ChannelMaxReading[22] = 3000;
        g.ChannelMaxReading[23] = 1000;
        g.ChannelMaxReading[24] = 500;
        g.ChannelName[10] = "START BATT";
        g.ChannelName[11] = "48V BANK";
        g.ChannelName[15] = "GAS PULSES";
        g.ChannelName[16] = "WATER PULSES";
        g.LineColour[10] = 0x8080FF;
        g.LineColour[11] = 0x80FFFF;
        g.ChannelMaxReading[10] = 16;
        g.ChannelMaxReading[11] = 60;
        for (int ch : {10, 11, 15, 16})
            g.enableGRAPHING[static_cast<size_t>(ch)] = 1;
        g.ChannelMaxReading[15] = 250;
        g.ChannelMaxReading[16] = 10;
        g.enableGRAPHING[24] = 0; // CLOCK off
    }
};

// Returns the text of every row in display order, so a window's file list can be compared whole.
std::vector<std::string> listed(const QListWidget* list)
{
    std::vector<std::string> out;
    for (int i = 0; i < list->count(); ++i)
        out.push_back(list->item(i)->text().toStdString());
    return out;
}

// Builds one Current Cost log line: the <T> time, the <L> interval, six <W1> to <W6> elements
// formatted "###0", and the <C1>/<C2> temperatures. w must hold at least six values. An interval
// of 0 produces the <L>0</L> records that the MAX/MIN and watt-hour figures leave out further on.
std::string ccRecord(const std::string& t, const std::vector<double>& w, double c1 = 20, double c2 = 21,
                     int interval = 60)
{
    std::string line = "<T>" + t + "</T><L>" + std::to_string(interval) + "</L>";
    for (size_t k = 0; k < 6; ++k)
        line += gvfixture::el("W" + std::to_string(k + 1), w[k], "###0");
    return line + "<C1>" + gv::numberText(c1) + "</C1><C2>" + gv::numberText(c2) + "</C2>";
}

using MultiChannelWindowTest = gvtest::GraphWindowTest<Site>;
using MultiChannelWindowsLook = MultiChannelWindowTest;
using MultiChannelWindowOpening = MultiChannelWindowTest;
using MultiChannelWindowReading = MultiChannelWindowTest;
using MultiChannelWindowBoxes = MultiChannelWindowTest;
using MultiChannelWindowInteraction = MultiChannelWindowTest;
using MultiChannelWindowOutputs = MultiChannelWindowTest;

} // namespace

// Draws each window on a generated day and saves a PNG to look at; the assertions check the
// message queue and where boxes and labels stand.
TEST_F(MultiChannelWindowsLook, RendersEachWindowToPng)
{
    writeFile(site.logs("RE_2026_06_14.txt"), gvfixture::reDay());
    writeFile(site.logs("ML_2026_06_14.txt"), gvfixture::mlDay());
    writeFile(site.logs("CC_2026_06_14.txt"), gvfixture::ccDay());

    // A house site: every load on a 2 kW scale.
    const auto meters = site.g;
    // RE and ML draw on 2 kW scales; the copy taken just before restores the site's own scales for
    // the Current Cost windows.
    for (int ch = 17; ch <= 24; ++ch)
        site.g.ChannelMaxReading[static_cast<size_t>(ch)] = 2000;
    GraphRE re(site.g, site.folder());
    ASSERT_TRUE(re.pickFile("RE_2026_06_14.txt"));
    // A mouse move at x 380 fills the read-out labels, so the saved picture carries figures for
    // that point.
    re.Plot_MouseMove(380);
    savePng(re, "GraphRE_time.png");
    // Unticking CheckScaling redraws at once, so the second PNG shows the unscaled plot.
    re.CheckScaling->setChecked(false);
    savePng(re, "GraphRE_unscaled.png");

    GraphML ml(site.g, site.folder());
    ASSERT_TRUE(ml.pickFile("ML_2026_06_14.txt"));
    ml.Plot_MouseMove(150);
    savePng(ml, "GraphML_time.png");

    // The Current Cost meters of the site.
    site.g = meters;
    // Channels 19 to 24 back the six meters W1 to W6 in order.
    const char* meterNames[] = {"GRID METER", "HOUSE", "SOLAR 1", "EXPORT", "SOLAR 2", "LIGHTS"};
    for (int k = 0; k < 6; ++k)
        site.g.ChannelName[static_cast<size_t>(19 + k)] = meterNames[k];
    GraphCC cc(site.g, site.folder());
    ASSERT_TRUE(cc.pickFile("CC_2026_06_14.txt"));
    cc.Plot_MouseMove(420);
    savePng(cc, "GraphCC_time.png");

    GraphCC_QF qf(site.g, site.folder());
    EXPECT_EQ(msgs.last(), "No data for that date") << "the site window reads today's file at once";
    // Drops the opening message so the check after the PNG sees only what the pick and the box
    // changes reported.
    msgs.texts.clear();
    ASSERT_TRUE(qf.pickFile("CC_2026_06_14.txt"));
    // Ticks the derived boxes W7, W8, W9 and W11 and unticks most meters, so the derived lines
    // stand out in the picture; each setChecked redraws.
    for (const char* box : {"CheckW7", "CheckW8", "CheckW9", "CheckW11"})
        qf.seriesBox(box)->setChecked(true);
    for (const char* box : {"CheckW1", "CheckW2", "CheckW4", "CheckW5", "CheckW6"})
        qf.seriesBox(box)->setChecked(false);
    qf.Plot_MouseMove(300);
    savePng(qf, "GraphCC_QF_time.png");
    EXPECT_TRUE(msgs.texts.empty()) << msgs.last().toStdString();

    // The boxes stand in the windows' own order, each with its value label
    // below it: the volts first in GraphRE, the meters before the
    // temperatures in the Current Cost windows, the derived series last.
    const auto before = [](QWidget* a, QWidget* b) {
        // Reading order: the higher row first, then left to right within one row.
        return a->y() < b->y() || (a->y() == b->y() && a->x() < b->x());
    };
    EXPECT_TRUE(before(re.seriesBox("CheckV"), re.seriesBox("CheckW1")));
    EXPECT_EQ(re.valueLabel("vv")->x(), re.seriesBox("CheckV")->x());
    EXPECT_TRUE(before(cc.seriesBox("CheckW6"), cc.seriesBox("Check1")));
    EXPECT_TRUE(before(cc.seriesBox("Check1"), cc.seriesBox("Check2")));
    EXPECT_EQ(cc.valueLabel("Cel1")->x(), cc.seriesBox("Check1")->x());
    EXPECT_TRUE(before(qf.seriesBox("CheckW6"), qf.seriesBox("temperature1")));
    EXPECT_TRUE(before(qf.seriesBox("temperature2"), qf.seriesBox("CheckW7")));
    EXPECT_EQ(qf.wattHourLabel("wH7")->x(), qf.seriesBox("CheckW7")->x());
}

// GraphCC opens on today's name without reading. GraphCC_QF reads at once and reports the missing
// day. Neither creates the file.
TEST_F(MultiChannelWindowOpening, CurrentCostWindowsOnADayWithoutAFile)
{
    GraphCC cc(site.g, site.folder());
    EXPECT_TRUE(msgs.texts.empty()) << "GraphCC opens silently";
    EXPECT_EQ(cc.FileName->text().toStdString(), todayName("CC_"));
    EXPECT_EQ(cc.Plot->shapeCount(), 0);
    EXPECT_EQ(cc.windowTitle(), "Quorra Flats");

    GraphCC_QF qf(site.g, site.folder());
    ASSERT_EQ(msgs.texts.size(), 1u) << "GraphCC_QF reads at once";
    EXPECT_EQ(msgs.last(), "No data for that date");
    EXPECT_FALSE(gv::fileExists(site.logs(todayName("CC_")))) << "the day file is not created";
    EXPECT_TRUE(std::filesystem::is_empty(site.dir.file("logs")));

    // Its boxes: Temp 1 and the channel-backed meters marked for graphing.
    EXPECT_TRUE(qf.seriesBox("temperature1")->isChecked());
    EXPECT_FALSE(qf.seriesBox("temperature2")->isChecked());
    EXPECT_EQ(qf.seriesBox("temperature1")->text(), "Temp 1");
    EXPECT_EQ(qf.seriesBox("CheckW1")->text(), "Solar && wind") << "the & is no shortcut mark";
    EXPECT_TRUE(qf.seriesBox("CheckW5")->isChecked());
    EXPECT_FALSE(qf.seriesBox("CheckW6")->isChecked()) << "channel 24 is not graphed";
    for (const char* box : {"CheckW7", "CheckW8", "CheckW9", "CheckW10", "CheckW11", "CheckW12"})
        EXPECT_FALSE(qf.seriesBox(box)->isChecked()) << box;
    EXPECT_EQ(qf.seriesBox("CheckW12")->text(), "Total M Power Consumed ");
    // SeriesFlags mirror the boxes in series order: Temp 1 on, Temp 2 off, Watts1 to Watts5 on,
    // Watts6 off because channel 24 is not graphed, and all six derived series off.
    EXPECT_EQ(qf.graph.Options.SeriesFlags, (std::vector<int>{1, 0, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0}));
    EXPECT_EQ(cc.seriesBox("Check1")->text(), "Temp 1");
    EXPECT_EQ(cc.seriesBox("Check2")->text(), "Temp 2");

    // System type 0: the opening does nothing.
    site.g.SystemType = 0;
    msgs.texts.clear();
    // With SystemType 0, FileName keeps its placeholder text, the file list stays empty and the
    // title stays blank.
    GraphCC_QF off(site.g, site.folder());
    EXPECT_TRUE(msgs.texts.empty());
    EXPECT_EQ(off.FileName->text(), "FileName");
    EXPECT_EQ(off.File1->count(), 0);
    EXPECT_EQ(off.windowTitle(), "");
}

// Empty files of every family, plus RE, CC and ML files in a second folder, show which names each
// window lists and whether the list follows Dir1.
TEST_F(MultiChannelWindowOpening, FileListsPerWindow)
{
    for (const char* name : {"RE_2026_06_14.txt", "RE_2026_06_15_09.txt", "REWattHours.txt", "CC_2026_06_14.txt",
                             "CCWattHours.txt", "QFWattHours.txt", "ML_2026_06_14.txt", "GV_2026_06_14.txt"})
        writeFile(site.logs(name), "");
    gv::makeFolder(site.dir.file("other"));
    writeFile(site.dir.file("other/RE_2020_01_01.txt"), "");
    writeFile(site.dir.file("other/CC_2020_01_01.txt"), "");
    writeFile(site.dir.file("other/ML_2020_01_01.txt"), "");

    // RE lists its day files, the one with an hour suffix and REWattHours.txt, but no CC, QF, ML
    // or GV file.
    GraphRE re(site.g, site.folder());
    EXPECT_EQ(listed(re.File1),
              (std::vector<std::string>{"RE_2026_06_14.txt", "RE_2026_06_15_09.txt", "REWattHours.txt"}));
    // Moving Dir1 leaves GraphRE's file list on logs.
    re.setDir1Path(QString::fromStdString(site.dir.file("other")));
    EXPECT_EQ(re.dir1Path().toStdString(), site.dir.file("other"));
    EXPECT_EQ(listed(re.File1).size(), 3u);

    GraphCC cc(site.g, site.folder());
    EXPECT_EQ(listed(cc.File1), (std::vector<std::string>{"CC_2026_06_14.txt", "CCWattHours.txt"}));
    // GraphCC does follow Dir1: only the CC file of the other folder is listed, and
    // CCWattHours.txt drops out.
    cc.setDir1Path(QString::fromStdString(site.dir.file("other")));
    EXPECT_EQ(listed(cc.File1), (std::vector<std::string>{"CC_2020_01_01.txt"}));

    GraphCC_QF qf(site.g, site.folder());
    EXPECT_EQ(listed(qf.File1), (std::vector<std::string>{"CC_2026_06_14.txt", "CCWattHours.txt"}))
        << "the site window lists the CC files, not its own collation file";

    GraphML ml(site.g, site.folder());
    // GraphML lists only ML day files and also follows Dir1.
    EXPECT_EQ(listed(ml.File1), (std::vector<std::string>{"ML_2026_06_14.txt"}));
    ml.setDir1Path(QString::fromStdString(site.dir.file("other")));
    EXPECT_EQ(listed(ml.File1), (std::vector<std::string>{"ML_2020_01_01.txt"}));
    // GraphML builds neither collation nor printing controls, so those members stay null.
    EXPECT_EQ(ml.Collate, nullptr);
    EXPECT_EQ(ml.PrintButton, nullptr);
    EXPECT_NE(re.Collate, nullptr);
    EXPECT_NE(qf.PrintButton, nullptr);
}

// With TodayFlag set and no file, the first Display reports "today" and the next uses the plain
// wording, so the today wording appears once.
TEST_F(MultiChannelWindowReading, HouseNoDataMessagesAndTodaysFile)
{
    GraphRE re(site.g, site.folder());
    EXPECT_TRUE(msgs.texts.empty()) << "no file today: opens silently";
    EXPECT_EQ(re.graph.TodayFlag, 1);
    re.DisplayButton->click();
    EXPECT_EQ(msgs.last(), "No data for today");
    re.DisplayButton->click();
    EXPECT_EQ(msgs.last(), "No data for this date");

    // Today's file with records is read at once; another day without records
    // in the limits then still says "today" once.
    writeFile(site.logs(todayName("RE_")), gvfixture::reDay(30));
    writeFile(site.logs("RE_2026_06_13.txt"), crlf({"<T>24:00</T><L>60</L><V1>25</V1>"}));
    msgs.texts.clear();
    GraphRE again(site.g, site.folder());
    EXPECT_TRUE(msgs.texts.empty());
    // 48 records from 00:01 to 23:31 are one every 30 minutes. Being today's file, it is read on
    // opening without a message.
    EXPECT_EQ(again.graph.GraphRecordSet.RecordCount, 48);
    EXPECT_GT(again.Plot->shapeCount(), 0);
    EXPECT_EQ(again.stime->text(), "00:01");
    EXPECT_EQ(again.ftime->text(), "23:31");
    ASSERT_TRUE(again.pickFile("RE_2026_06_13.txt"));
    EXPECT_EQ(msgs.last(), "No data for today");
    // Today's picture and figures do not stay over the other day.
    EXPECT_EQ(again.Plot->shapeCount(), 0);
    // "Start", "Finish" and "Wh" are the empty captions the labels fall back to.
    EXPECT_EQ(again.stime->text() + " " + again.ftime->text(), "Start Finish");
    EXPECT_EQ(again.wattHourLabel("wh1")->text(), "Wh");
    // A second pick of the same day now gives the plain wording.
    ASSERT_TRUE(again.pickFile("RE_2026_06_13.txt"));
    EXPECT_EQ(msgs.last(), "No data for this date");
    // A span of one record cannot be drawn either and says so alike.
    ASSERT_TRUE(again.pickFile(QString::fromStdString(todayName("RE_"))));
    ASSERT_GT(again.Plot->shapeCount(), 0);
    // A finish of 00:01 equals the first record's time, so the span holds a single record.
    again.Time2h->setText("00");
    again.Time2m->setText("01");
    msgs.texts.clear();
    again.DisplayButton->click();
    EXPECT_EQ(again.graph.GraphRecordSet.RecordCount, 1);
    EXPECT_EQ(msgs.last(), "No data for this date");
    EXPECT_EQ(again.Plot->shapeCount(), 0);
    EXPECT_EQ(again.wattHourLabel("wh1")->text(), "Wh");
}

// ML keeps its last good read when the named file is missing, and CC rereads a day without writing
// to its file.
TEST_F(MultiChannelWindowReading, MissingFilesPerWindow)
{
    writeFile(site.logs("ML_2026_06_14.txt"), gvfixture::mlDay());
    writeFile(site.logs("CC_2026_06_14.txt"), gvfixture::ccDay());

    // GraphML: "unknown file error", records and picture stay.
    GraphML ml(site.g, site.folder());
    ASSERT_TRUE(ml.pickFile("ML_2026_06_14.txt"));
    const int shapes = ml.Plot->shapeCount();
    // Display takes the name from the FileName box, so typing a missing day is enough to reach the
    // error.
    ml.FileName->setText("ML_2026_06_15.txt");
    ml.DisplayButton->click();
    EXPECT_EQ(msgs.last(), "unknown file error");
    EXPECT_EQ(ml.graph.GraphRecordSet.RecordCount, 288);
    EXPECT_EQ(ml.Plot->shapeCount(), shapes);

    // GraphCC: the same day read twice leaves its file as it was.
    const std::string before = readFile(site.logs("CC_2026_06_14.txt"));
    GraphCC cc(site.g, site.folder());
    ASSERT_TRUE(cc.pickFile("CC_2026_06_14.txt"));
    cc.DisplayButton->click();
    EXPECT_EQ(readFile(site.logs("CC_2026_06_14.txt")), before);
    // The second read keeps the records on the plotted span's limits.
    EXPECT_EQ(cc.graph.GraphRecordSet.RecordCount, 720);
}

// Ticking a series box or CheckScaling takes effect at once, without pressing Display.
TEST_F(MultiChannelWindowBoxes, SeriesAndScalingRedraw)
{
    writeFile(site.logs("CC_2026_06_14.txt"), gvfixture::ccDay());
    GraphCC_QF qf(site.g, site.folder());
    msgs.texts.clear();
    ASSERT_TRUE(qf.pickFile("CC_2026_06_14.txt"));
    const int shapes = qf.Plot->shapeCount();
    qf.seriesBox("CheckW8")->setChecked(true);
    // series(name) gives the index used both in SeriesFlags and in the Model arrays.
    EXPECT_EQ(qf.graph.Options.SeriesFlags[static_cast<size_t>(qf.series("Watts8"))], 1);
    EXPECT_GT(qf.Plot->shapeCount(), shapes);
    // Unticking relabels the box and clears ScaledMode before the redraw.
    qf.CheckScaling->setChecked(false);
    EXPECT_EQ(qf.CheckScaling->text(), "Unscaled");
    EXPECT_EQ(qf.graph.Options.ScaledMode, 0);
    // Unscaled: a derived series takes the range of its own records.
    const size_t w8 = static_cast<size_t>(qf.series("Watts8"));
    EXPECT_LT(qf.graph.Model.PlotLow[w8], 0);
    qf.CheckScaling->setChecked(true);
    EXPECT_EQ(qf.CheckScaling->text(), "Scaled");
    EXPECT_EQ(qf.graph.Model.PlotHigh[w8], 3500) << "Watts1 - Watts4 on the first meter's full scale";
    // Every watt-hour label is written, ticked or not.
    EXPECT_NE(qf.wattHourLabel("wH12")->text(), "Wh");
    EXPECT_NE(qf.wattHourLabel("wh6")->text(), "Wh");
    EXPECT_TRUE(msgs.texts.empty());
}

TEST_F(MultiChannelWindowInteraction, LabelsAndReadout)
{
    // Site variant: Watts7 = Watts1 - Watts3 goes negative on record 3.
    writeFile(site.logs("CC_2026_06_14.txt"),
              crlf({ccRecord("10:00", {500, 200, 100, 50, 30, 20}), ccRecord("10:01", {400, 300, 100, 50, 30, 20}),
                    ccRecord("10:02", {100, 300, 700, 50, 30, 20}, 21.46), ccRecord("10:03", {300, 250, 50, 50, 30, 20}),
                    ccRecord("10:04", {300, 250, 50, 50, 30, 20})}));
    // Per record, Watts7 = W1 − W3 runs 400, 300, −600, 250, 250, and W1 runs 500, 400, 100, 300,
    // 300.
    GraphCC_QF qf(site.g, site.folder());
    ASSERT_TRUE(qf.pickFile("CC_2026_06_14.txt"));
    // One MAX/MIN toggle serves all of a window's labels: wW7's click shows MIN, so the next
    // click, on wW1, shows MAX, and the one after that shows MIN.
    qf.valueLabel("wW7")->clicked();
    EXPECT_EQ(qf.valueLabel("wW7")->text(), "MIN -600 W");
    qf.valueLabel("wW1")->clicked();
    EXPECT_EQ(qf.valueLabel("wW1")->text(), "MAX 500 W");
    qf.valueLabel("wW1")->clicked();
    EXPECT_EQ(qf.valueLabel("wW1")->text(), "MIN 100 W");
    qf.Plot_MouseMove(1.2); // record 2 (x 1 from FirstShown 1) ... time of record 2
    EXPECT_EQ(qf.vt->text(), "10:01");
    // Record 2 gives 400 − 100 = 300 W; its C1 is ccRecord's default 20, written with one decimal.
    EXPECT_EQ(qf.valueLabel("wW7")->text(), "300 W");
    EXPECT_EQ(qf.valueLabel("Cel1")->text(), "20.0");
    // x 2.0 is record 3: 100 − 700 = −600 W, and C1 21.46 rounds to 21.5.
    qf.Plot_MouseMove(2.0);
    EXPECT_EQ(qf.valueLabel("wW7")->text(), "-600 W");
    EXPECT_EQ(qf.valueLabel("Cel1")->text(), "21.5");

    // GraphCC: the first click on a watts label writes "Min " and the plain number.
    GraphCC cc(site.g, site.folder());
    ASSERT_TRUE(cc.pickFile("CC_2026_06_14.txt"));
    // A new window starts its toggle unset; W3 runs 100, 100, 700, 50, 50, so the minimum is 50.
    cc.valueLabel("wW3")->clicked();
    EXPECT_EQ(cc.valueLabel("wW3")->text(), "Min 50 W");
    // The toggle has moved on, so Cel1 shows its maximum, 21.46 from record 3, with both decimals.
    cc.valueLabel("Cel1")->clicked();
    EXPECT_EQ(cc.valueLabel("Cel1")->text(), "MAX 21.46 C");

    // GraphML: pulse maximum 5 as "05" without unit; the read-out rounds to 2 decimals.
    writeFile(site.logs("ML_2026_06_14.txt"),
              crlf({"<T>06:00</T><L>60</L><V1>0</V1><V2>12.00</V2><V3>48</V3><P1>1</P1>",
                    "<T>06:01</T><L>60</L><V1>0</V1><V2>12.00</V2><V3>48</V3><P1>5.004</P1>",
                    "<T>06:02</T><L>60</L><V1>0</V1><V2>12.00</V2><V3>48</V3><P1>2</P1>",
                    "<T>06:03</T><L>60</L><V1>0</V1><V2>12.00</V2><V3>48</V3><P1>3</P1>"}));
    GraphML ml(site.g, site.folder());
    ASSERT_TRUE(ml.pickFile("ML_2026_06_14.txt"));
    // First click MIN, second MAX. P1's largest value, 5.004, is captioned as its whole part
    // padded to two digits.
    ml.valueLabel("p2v")->clicked();
    ml.valueLabel("p2v")->clicked();
    EXPECT_EQ(ml.valueLabel("p2v")->text(), "MAX 05");
    ml.valueLabel("v1v")->clicked();
    EXPECT_EQ(ml.valueLabel("v1v")->text(), "MIN 0.00 V");
    // x 1 is record 2 at 06:01, with P1 5.004 and V2 12.00.
    ml.Plot_MouseMove(1);
    EXPECT_EQ(ml.valueLabel("p2v")->text(), "5");
    EXPECT_EQ(ml.valueLabel("v2v")->text(), "12 V");

    // GraphRE: a volts minimum of exactly 0 gives the zero text.
    writeFile(site.logs("RE_2026_06_14.txt"),
              crlf({"<T>06:00</T><L>60</L><V1>25.00</V1>", "<T>06:01</T><L>60</L><V1>0.00</V1>",
                    "<T>06:02</T><L>60</L><V1>24.50</V1>", "<T>06:03</T><L>60</L><V1>25.00</V1>"}));
    GraphRE re(site.g, site.folder());
    ASSERT_TRUE(re.pickFile("RE_2026_06_14.txt"));
    // V1's minimum is the 0.00 of record 2.
    re.valueLabel("vv")->clicked();
    EXPECT_EQ(re.valueLabel("vv")->text(), " Min = 0 V");
    // x 2 is record 3 with V1 24.50. The file has no <W1>, which reads as 0, padded to "00 W".
    re.Plot_MouseMove(2);
    EXPECT_EQ(re.valueLabel("vv")->text(), "24.50 V");
    EXPECT_EQ(re.valueLabel("wW1")->text(), "00 W");

    // A minimum is the smallest plotted value, also above the full scale:
    // AC loads of 1200 W and 1440 W all day on scales of 1000 W, a grid
    // meter at 6 to 7 kW.  A maximum is the largest, also below 0: more
    // exported than imported all along (Net Import or Export).
    site.g.ChannelMaxReading[23] = 1000;
    site.g.ChannelMaxReading[24] = 1000;
    writeFile(site.logs("RE_2026_06_15.txt"),
              crlf({"<T>06:00</T><L>60</L><V1>25.00</V1><W7>1200</W7><W8>1440</W8>",
                    "<T>06:01</T><L>60</L><V1>25.00</V1><W7>1200</W7><W8>1440</W8>",
                    "<T>06:02</T><L>60</L><V1>25.00</V1><W7>1200</W7><W8>1440</W8>"}));
    GraphRE ac(site.g, site.folder());
    ASSERT_TRUE(ac.pickFile("RE_2026_06_15.txt"));
    // In a fresh window the first click shows MIN, even though every 1440 exceeds the 1000 W
    // scale.
    ac.valueLabel("wW8")->clicked();
    EXPECT_EQ(ac.valueLabel("wW8")->text(), "MIN 1440 W");
    // Two clicks give MAX, then MIN; 1200 is both.
    ac.valueLabel("wW7")->clicked();
    ac.valueLabel("wW7")->clicked();
    EXPECT_EQ(ac.valueLabel("wW7")->text(), "MIN 1200 W");
    writeFile(site.logs("CC_2026_06_15.txt"),
              crlf({ccRecord("10:00", {6500, 300, 0, 7500, 0, 20}), ccRecord("10:01", {7000, 300, 0, 7500, 0, 20}),
                    ccRecord("10:02", {6000, 300, 0, 7500, 0, 20})}));
    // W1 runs 6500, 7000, 6000, so the minimum 6000 lies far above the meter's scale.
    GraphCC grid(site.g, site.folder());
    ASSERT_TRUE(grid.pickFile("CC_2026_06_15.txt"));
    grid.valueLabel("wW1")->clicked();
    EXPECT_EQ(grid.valueLabel("wW1")->text(), "Min 6000 W");
    GraphCC_QF gridQF(site.g, site.folder());
    ASSERT_TRUE(gridQF.pickFile("CC_2026_06_15.txt"));
    gridQF.valueLabel("wW1")->clicked();
    EXPECT_EQ(gridQF.valueLabel("wW1")->text(), "MIN 6000 W");
    // Watts8 = W1 − W4 gives −1000, −500, −1500. After wW1's MIN the toggle has moved on, so this
    // click shows MAX −500.
    gridQF.valueLabel("wW8")->clicked();
    EXPECT_EQ(gridQF.valueLabel("wW8")->text(), "MAX -500 W");
    // A minimum below 0 shows its figure; the zero text is for exactly 0.
    gridQF.valueLabel("wW8")->clicked();
    EXPECT_EQ(gridQF.valueLabel("wW8")->text(), "MIN -1500 W");

    // MAX and MIN count only the records that measured something: after a
    // quiet midnight the <L>0</L> records repeat yesterday's 3000 W, then
    // the meter measures 500 W.
    msgs.texts.clear(); // what the site variant said on opening
    // 00:00 and 00:01 are interval-0 records at 3000 W; 00:02 to 00:04 measure 500 W over 60 s
    // each.
    writeFile(site.logs("CC_2026_06_16.txt"),
              crlf({ccRecord("00:00", {3000, 300, 0, 0, 0, 20}, 20, 21, 0),
                    ccRecord("00:01", {3000, 300, 0, 0, 0, 20}, 20, 21, 0),
                    ccRecord("00:02", {500, 300, 0, 0, 0, 20}), ccRecord("00:03", {500, 300, 0, 0, 0, 20}),
                    ccRecord("00:04", {500, 300, 0, 0, 0, 20})}));
    GraphCC quiet(site.g, site.folder());
    ASSERT_TRUE(quiet.pickFile("CC_2026_06_16.txt"));
    // Both extremes are 500, so the 3000 W repeats do not count.
    quiet.valueLabel("wW1")->clicked();
    EXPECT_EQ(quiet.valueLabel("wW1")->text(), "Min 500 W");
    quiet.valueLabel("wW1")->clicked();
    EXPECT_EQ(quiet.valueLabel("wW1")->text(), "MAX 500 W");
    // 25 Wh = 500 W × 3 records × 60 s / 3600, so the repeats add no energy either.
    EXPECT_EQ(quiet.wattHourLabel("wh1")->text(), "25 Wh");
    // The repeats alone: drawn, but no figure; the label keeps its caption.
    quiet.Time2m->setText("01");
    quiet.DisplayButton->click();
    ASSERT_EQ(quiet.graph.GraphRecordSet.RecordCount, 2);
    EXPECT_GT(quiet.Plot->shapeCount(), 0);
    quiet.valueLabel("wW1")->clicked();
    EXPECT_EQ(quiet.valueLabel("wW1")->text(), "0");
    EXPECT_TRUE(msgs.texts.empty()) << msgs.last().toStdString();
}

// A drag on the plot narrows the span to the dragged records and rereads it, so the count restarts
// at 1.
TEST_F(MultiChannelWindowInteraction, DragZoomRereadsTheSpan)
{
    writeFile(site.logs("CC_2026_06_14.txt"), gvfixture::ccDay());
    GraphCC cc(site.g, site.folder());
    ASSERT_TRUE(cc.pickFile("CC_2026_06_14.txt"));
    auto& rs = cc.graph.GraphRecordSet;
    ASSERT_EQ(rs.RecordCount, 720);
    cc.Plot_MouseMove(99.4);
    cc.Plot_MouseDown(100.4);
    cc.Plot_MouseMove(250.7);
    cc.Plot_MouseUp(250.7);
    // From the time of record 100 to that of record 251, both kept.
    EXPECT_EQ(rs.RecordCount, 152);
    EXPECT_EQ(rs.FirstShown, 1);
    // The start label and the finish boxes now hold the times of the first and last reread
    // records.
    EXPECT_EQ(cc.stime->text().toStdString(), gv::shortTime(rs.time(1)));
    EXPECT_EQ(cc.Time2h->text().toStdString() + ":" + cc.Time2m->text().toStdString(),
              gv::shortTime(rs.time(152)));
    EXPECT_TRUE(msgs.texts.empty());
}

TEST_F(MultiChannelWindowOutputs, CsvExports)
{
    // Every field holds a number: 0 W (and 0 V) with the column's decimals.
    writeFile(site.logs("RE_2026_12_08.txt"),
              crlf({"<T>13:05</T><L>60</L><V1>24.60</V1><W1>120</W1><W2>95</W2><W3>0</W3><W4>33</W4>"
                    "<W5>7</W5><W6>0</W6><W7>1500</W7><W8>12</W8>",
                    "<T>13:06</T><L>60</L><V1>0.00</V1><W1>0</W1><W2>0</W2><W3>0</W3><W4>0</W4>"
                    "<W5>0</W5><W6>0</W6><W7>0</W7><W8>0</W8>"}));
    GraphRE re(site.g, site.folder());
    ASSERT_TRUE(re.pickFile("RE_2026_12_08.txt"));
    re.CSV->click();
    EXPECT_EQ(msgs.last(), "Done");
    // The CSV is named after the day and the first and last record times (1305_1306). Each column
    // keeps its own decimals: VOLTS two, watts3 and watts7 none, watts4 and watts8 one, the rest
    // two.
    EXPECT_EQ(readFile(site.excel("RE_2026_12_08_1305_1306.csv")),
              crlf({"TIME,VOLTS,watts1,watts2,watts3,watts4,watts5,watts6,watts7,watts8",
                    "13:05,24.60,120.00,95.00,0,33.0,7.00,0.00,1500,12.0",
                    "13:06,0.00,0.00,0.00,0,0.0,0.00,0.00,0,0.0"}));
    // Besides the CSV, a day-named .txt holding a single CRLF is written to the same folder.
    EXPECT_EQ(readFile(site.excel("RE_2026_12_08.txt")), "\r\n");

    // GraphML without records writes nothing at all.
    GraphML ml(site.g, site.folder());
    ml.FileName->setText("ML_2026_12_08.txt");
    ml.CSV->click();
    EXPECT_EQ(msgs.last(), "No data for that date");
    EXPECT_FALSE(gv::fileExists(site.excel("ML_2026_12_08_0000_2359.csv")));
    EXPECT_FALSE(gv::fileExists(site.excel("ML_2026_12_08.txt")));

    // GraphCC: six meters as 00000.
    writeFile(site.logs("CC_2026_12_08.txt"),
              crlf({ccRecord("07:00", {0, 1234.4, 5, 6, 7, 8}), ccRecord("07:01", {1, 2, 3, 4, 5, 6})}));
    // Meters are written as five zero-padded digits without fraction: 1234.4 → 01234.
    GraphCC cc(site.g, site.folder());
    ASSERT_TRUE(cc.pickFile("CC_2026_12_08.txt"));
    cc.CSV->click();
    EXPECT_EQ(msgs.last(), "Done");
    EXPECT_EQ(readFile(site.excel("CC_2026_12_08_0700_0701.csv")),
              crlf({"TIME,watts1,watts2,watts3,watts4,watts5,watts6", "07:00,00000,01234,00005,00006,00007,00008",
                    "07:01,00001,00002,00003,00004,00005,00006"}));
}

// Collation appends one day's watt-hour total to the window's collation file, below a title line
// and a blank line written first.
TEST_F(MultiChannelWindowOutputs, CollationOnPickingTheNextDay)
{
    std::string hour;
    // 61 one-minute records, 09:00 to 10:00, at 600, 120 and 60 W on the first three meters.
    for (int m = 0; m <= 60; ++m)
        hour += ccRecord(gv::shortTime(gv::dayFraction(9, m)), {600, 120, 60, 0, 0, 0}) + "\r\n";
    writeFile(site.logs("CC_2026_12_07.txt"), hour);
    writeFile(site.logs("CC_2026_12_08.txt"), crlf({ccRecord("09:00", {1, 1, 1, 1, 1, 1})}));
    GraphCC cc(site.g, site.folder());
    // Collate is ticked before any day is shown.
    cc.Collate->setChecked(true);
    // Today's name is not on display: the first collation only starts the file.
    ASSERT_TRUE(cc.pickFile("CC_2026_12_07.txt"));
    EXPECT_EQ(readFile(site.logs("CCWattHours.txt")), crlf({"daily Current Cost watthours for these dates", ""}));
    // 600 W × 61 minutes / 60 = 610 Wh.
    EXPECT_EQ(cc.wattHourLabel("wh1")->text(), "610 Wh");
    ASSERT_TRUE(cc.pickFile("CC_2026_12_08.txt"));
    ASSERT_TRUE(cc.pickFile("CC_2026_12_07.txt"));
    // 00793 is the sum of the meters' watt-hours, 610 + 120 × 61/60 + 60 × 61/60 = 610 + 122 + 61,
    // padded to five digits.
    EXPECT_EQ(readFile(site.logs("CCWattHours.txt")),
              crlf({"daily Current Cost watthours for these dates", "", "CC_2026_12_07.txt  ,  00793"}))
        << "12_08 held one record: nothing plotted, nothing collated";
    // The single message comes from the 12_08 pick.
    ASSERT_EQ(msgs.texts.size(), 1u);
    EXPECT_EQ(msgs.last(), "No data for that date") << "a span of one record";

    GraphCC_QF qf(site.g, site.folder());
    msgs.texts.clear();
    ASSERT_TRUE(qf.pickFile("CC_2026_12_07.txt"));
    // Here Collate is ticked while 12_07 is already shown, and picking the next day writes the
    // title, the blank line and 12_07's line together.
    qf.Collate->setChecked(true);
    ASSERT_TRUE(qf.pickFile("CC_2026_12_08.txt"));
    EXPECT_EQ(readFile(site.logs("QFWattHours.txt")),
              crlf({"daily Quorra Flats watthours for these dates", "", "CC_2026_12_07.txt  ,  00793"}));
}

TEST_F(MultiChannelWindowOutputs, PrintGoesToPdfAndRedrawsOnGrey)
{
    writeFile(site.logs("RE_2026_06_14.txt"), gvfixture::reDay());
    GraphRE re(site.g, site.folder());
    ASSERT_TRUE(re.pickFile("RE_2026_06_14.txt"));
    const int shapes = re.Plot->shapeCount();
    const std::string pdf = site.dir.file("print.pdf");
    // The override sends the print to a file; it is reset right after the click so it does not
    // outlast that one press.
    gv::setPrintToPdfOverride(QString::fromStdString(pdf));
    re.PrintButton->click();
    gv::setPrintToPdfOverride(QString());
    EXPECT_TRUE(msgs.texts.empty()) << msgs.last().toStdString();
    EXPECT_EQ(readFile(pdf).substr(0, 5), "%PDF-");
    // Printing leaves the same shapes on screen and sets the plot back to 0x404040, given in BGR
    // order.
    EXPECT_EQ(re.Plot->shapeCount(), shapes);
    EXPECT_EQ(re.Plot->backColour(), gv::colourFromBGR(0x404040));

    // A path into a missing folder makes printing fail with the form message.
    gv::setPrintToPdfOverride(QString::fromStdString(site.dir.file("no/such/folder/print.pdf")));
    re.PrintButton->click();
    gv::setPrintToPdfOverride(QString());
    EXPECT_EQ(msgs.last(), "The form could not be printed");
}
