/*
 * Turns the raw readings in Global_Declarations into channel values, powers, highs and lows and
 * running sums, one pass per message, and builds the title-bar summary. calculateChannels works on
 * copies of the shared arrays and commits them together only when every bound and finiteness check
 * passes, so a refused pass leaves the shared state as it was. clearReadings zeroes every reading,
 * sum and count, then reseeds the highs and lows through seedHighsAndLows. calculateChannels
 * builds the caption with titleSummary only after its commit, so the caption shows the committed
 * values.
 */
#include "app/Calculation.h"

#include <cmath>
#include <initializer_list>

#include "shared/NumberPicture.h"
#include "shared/TaggedText.h"

namespace gv {

namespace {

template <typename Array>
bool allFinite(const Array& a)
{
    for (double v : a)
        if (!std::isfinite(v))
            return false;
    return true;
}

// Readings and powers beyond what the log readers accept are garbled: the
// logger must never write what a restart or a graph refuses to read back.
template <typename Array>
bool allWithinBound(const Array& a)
{
    // The comparison is negated so that NaN, for which every comparison is false, is refused as
    // well.
    for (double v : a)
        if (!(std::fabs(v) <= MaxAcceptedMagnitude))
            return false;
    return true;
}

void raiseMax(double& slot, double v)
{
    if (v > slot)
        slot = v;
}

// Volts and temperature slots ignore readings of 0 and below.
void raisePositiveMax(double& slot, double v)
{
    if (v > 0 && v > slot)
        slot = v;
}

void lowerPositiveMin(double& slot, double v)
{
    if (v > 0 && v < slot)
        slot = v;
}

} // namespace

void seedHighsAndLows(Global_Declarations& g)
{
    g.MaxMin.fill(0.0);
    for (int s = 0; s < 3; ++s)
        g.MaxMin[MaxMinSlot::VoltsMinFirst + s] = 1000;
    g.MaxMin[MaxMinSlot::Temp1Max] = 0;
    g.MaxMin[MaxMinSlot::Temp1Min] = 100;
    g.MaxMin[MaxMinSlot::Temp2Max] = 0;
    g.MaxMin[MaxMinSlot::Temp2Min] = 100;
}

void clearReadings(Global_Declarations& g)
{
    g.RawValue.fill(0);
    g.ChannelValue.fill(0);
    g.ChannelPower.fill(0);
    g.Windmill1Power = g.Windmill2Power = g.Windmill1RPM = g.Windmill2RPM = 0;
    g.AccumulatedValue.fill(0);
    g.AccumulatedWatts.fill(0);
    g.PassesWithoutReading.fill(0);
    g.goodDATAcount = 0;
    g.LoggedValue.fill(0);
    g.LoggedWatts.fill(0);
    g.LastGoodMessage.forget();
    seedHighsAndLows(g);
}

CalcResult calculateChannels(Global_Declarations& g, bool check1, PowerMask withoutReading)
{
    // Work on copies and commit only when every result is finite.
    auto value = g.ChannelValue;
    auto power = g.ChannelPower;
    auto maxMin = g.MaxMin;
    auto accValue = g.AccumulatedValue;
    auto accWatts = g.AccumulatedWatts;
    auto skipped = g.PassesWithoutReading;
    // Committed only with the rest, so a refused pass does not count towards the averages.
    const double count = g.goodDATAcount + 1;

    for (int n = 1; n <= 16; ++n) {
        // Example: raw 512, offset 12, divider 0.05 gives (512 - 12) * 0.05 = 25; a raw value
        // below its offset gives 0.
        double x = g.RawValue[n] - g.ADCOffset[n];
        if (x < 0)
            x = 0;
        value[n] = x * g.ADCDivider[n];
        // Channels 9..11 are left out here: their highs (maxMin 8..10) and lows (maxMin 24..26)
        // below take only readings above 0.
        if (n <= 8 || n >= 12)
            raiseMax(maxMin[n - 1], value[n]);
    }
    for (int n = 9; n <= 11; ++n)
        raisePositiveMax(maxMin[n - 1], value[n]);
    for (int n = 9; n <= 11; ++n)
        lowerPositiveMin(maxMin[n + 15], value[n]);
    raisePositiveMax(maxMin[MaxMinSlot::Temp1Max], g.RawValue[17]);
    lowerPositiveMin(maxMin[MaxMinSlot::Temp1Min], g.RawValue[17]);
    raisePositiveMax(maxMin[MaxMinSlot::Temp2Max], g.RawValue[21]);
    lowerPositiveMin(maxMin[MaxMinSlot::Temp2Min], g.RawValue[21]);

    for (int n = 1; n <= 16; ++n)
        accValue[n] += value[n];

    const double volts = value[9];
    auto setPower = [&](int k, double watts) {
        power[k] = watts;
        // A power without a reading still shows its watts but adds nothing to its energy sum or
        // its high; only its count of passes without a reading grows.
        if (withoutReading & powerBit(k)) {
            skipped[k] += 1;
            return;
        }
        accWatts[k] += watts;
        raiseMax(maxMin[15 + k], watts);
    };
    auto dcPower = [&](int k) {
        // With check1 set, power 2 uses channel 10's value in place of channel 9's volts.
        if (k == 2 && check1)
            return value[2] * value[10];
        return value[k] * volts;
    };
    switch (g.SystemType) {
    case 0:
    case 1:
    case 2:
        for (int k = 1; k <= 8; ++k)
            setPower(k, dcPower(k));
        break;
    case 3:
        // Current Cost watts are taken as they arrive: power k comes from RawValue 16 + k, so
        // powers 2..4 come from 18..20 and 6..8 from 22..24.
        for (int k : {2, 3, 4})
            setPower(k, g.RawValue[16 + k]);
        break;
    case 4:
        for (int k : {2, 3, 4, 6, 7, 8})
            setPower(k, g.RawValue[16 + k]);
        break;
    case 5:
    case 6:
        for (int k = 1; k <= 8; ++k)
            setPower(k, value[k] * volts);
        break;
    case 7:
        for (int k = 1; k <= 4; ++k)
            setPower(k, value[k] * volts);
        for (int k = 5; k <= 8; ++k)
            setPower(k, value[k] * MainsVolts);
        break;
    case 8:
        for (int k = 1; k <= 4; ++k)
            setPower(k, dcPower(k));
        for (int k = 5; k <= 8; ++k)
            setPower(k, value[k] * MainsVolts);
        break;
    default:
        break;
    }

    // Values and powers must lie within MaxAcceptedMagnitude; highs, sums and the count need only
    // be finite. The empty result (done false) leaves every array in g unchanged.
    if (!allWithinBound(value) || !allWithinBound(power) || !allFinite(maxMin) || !allFinite(accValue) ||
        !allFinite(accWatts) || !std::isfinite(count))
        return {};

    g.goodDATAcount = count;
    g.ChannelValue = value;
    g.ChannelPower = power;
    g.MaxMin = maxMin;
    g.AccumulatedValue = accValue;
    g.AccumulatedWatts = accWatts;
    g.PassesWithoutReading = skipped;

    CalcResult r;
    r.done = true;
    r.caption = titleSummary(g);

    // Copied after the commit, so these fields always follow the committed powers and values.
    g.Windmill1Power = g.ChannelPower[1];
    g.Windmill2Power = g.ChannelPower[2];
    g.Windmill1RPM = g.ChannelValue[13];
    g.Windmill2RPM = g.ChannelValue[14];
    return r;
}

std::optional<std::string> titleSummary(const Global_Declarations& g)
{
    auto watts = [&](int k) { return formatPicture(g.ChannelPower[k], "###0") + "W "; };
    switch (g.SystemType) {
    case 0:
        return formatPicture(g.ChannelValue[9], "#0.00") + "V " + formatPicture(g.ChannelValue[1], "#0.0") +
               "A " + watts(1) + g.PersonalString;
    case 1:
    case 2:
    case 5:
    case 6:
    case 7:
    case 8:
        return "Battery = " + formatPicture(g.ChannelValue[9], "#0.00") + "V ";
    case 3:
        return watts(2) + watts(3) + watts(4) + g.PersonalString;
    case 4:
        return watts(2) + watts(3) + watts(4) + watts(6) + watts(7) + formatPicture(g.ChannelPower[8], "###0") +
               "W  " + g.PersonalString;
    default:
        // A system type without a summary gives no caption, and calculate() then keeps the
        // previous one.
        return std::nullopt;
    }
}

} // namespace gv
