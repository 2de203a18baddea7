/*
 * Checks how the scaling of analog inputs that read engine bus signals is worked out from the
 * catalogue. The fixture loads a small catalogue, sets up inputs in a project and runs the
 * preparation over the whole project, which writes shift, subtraction, sensor range, timeout and
 * position back into the inputs. Refusals come back as a list of messages, while details go to a
 * trace callback that the fixture collects. The tests then read the inputs again to see which were
 * changed.
 */
#include "link/J1939ScalingPrep.h"

#include "common/Catalogue.h"
#include "setup/Setup.h"

#include <gtest/gtest.h>

namespace {

// One signal per line of the scaling calculator's cases, ids 18FF0001..,
// byte position 1; the last one in units "F" has an alternative in "X".
QByteArray catalogueXml()
{
    // Decimal commas and points are mixed on purpose, as both must be read. The 9s in the last
    // signal's main entry give results unlike those of its alternative, so a mix-up shows.
    return R"(<parvel><j1939s>
<j1939 type="analog" id="18FF0001" position="1" size="1"><timeout>5</timeout>
  <resolution>1</resolution><offset>-40</offset><max>210</max></j1939>
<j1939 type="analog" id="18FF0002" position="1" size="2"><timeout>6</timeout>
  <resolution>0,125</resolution><offset>0</offset><max>8031,875</max></j1939>
<j1939 type="analog" id="18FF0003" position="1" size="2"><timeout>5</timeout>
  <resolution>1</resolution><offset>-125</offset><max>125</max></j1939>
<j1939 type="analog" id="18FF0004" position="1" size="2"><timeout>5</timeout>
  <resolution>1</resolution><offset>-273</offset><max>200</max></j1939>
<j1939 type="analog" id="18FF0005" position="1" size="1"><timeout>5</timeout>
  <resolution>0.5</resolution><offset>-40</offset><max>87.5</max></j1939>
<j1939 type="analog" id="18FF0006" position="1" size="1"><timeout>5</timeout>
  <resolution>1</resolution><offset>0</offset><max>300</max></j1939>
<j1939 type="analog" id="18FF0007" position="2" size="1"><timeout>5</timeout>
  <resolution>9</resolution><offset>0</offset><max>9</max>
  <alternative><units>X</units><resolution>1</resolution><offset>-40</offset><max>210</max></alternative></j1939>
</j1939s></parvel>)";
}

// The position counts from 1, as in the catalogue.
struct Input {
    std::uint16_t idLow;
    int position;
    QString units;
};

class EngineBusScaling : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(catalogue.initFromData(catalogueXml())); }
    // Analog input n reads signal 18FF00xx.
    void engineBusInput(int n, const Input &in, bool active = true, int type = 4)
    {
        // The setters on this local object reach the project, which is what prepare() works on.
        auto input = *project.analogInputs().item(n);
        ASSERT_TRUE(input.SetActive(active));
        ASSERT_TRUE(input.SetInputType(type));
        ASSERT_TRUE(input.SetUnits(in.units));
        setup::SignalRecord r;
        r.IdHigh = 0x18FF;
        r.IdLow = in.idLow;
        // The record counts positions from 0, so catalogue position 1 is stored as 0.
        r.Position = quint8(in.position - 1);
        ASSERT_TRUE(input.SetSignal(r));
        // Marks the range as not yet worked out. A -1 still there after prepare() shows that the
        // input was left alone.
        ASSERT_TRUE(input.SetSensorMin(-1));
        ASSERT_TRUE(input.SetSensorMax(-1));
    }
    QStringList prepare()
    {
        return unitlink::prepareJ1939Scaling(project, catalogue, [this](const QString &l) { traces << l; });
    }
    setup::AnalogInput input(int n) { return *project.analogInputs().item(n); }

    common::Catalogue catalogue;
    setup::Setup project;
    QStringList traces;
};

TEST_F(EngineBusScaling, EachEngineBusInputGetsItsSignalsScalingFromTheCatalogue)
{
    // The expected maximum is ten times the value of a full count: 255 * 1 * 10 = 2550 for the
    // first signal, and 65535 * 0.125 * 10 = 81918.75, rounded to 81919, for the second.
    const struct {
        std::uint16_t id;
        int shr, sub, min, max;
        int timeout, sizeTimes16;
    } cases[] = {
        {1, 0, 160, 0, 2550, 5, 16},  {2, 6, 0, 0, 81919, 6, 32},  {3, 33, 250, 0, 5110, 5, 32},
        {4, 33, 254, 0, 5110, 5, 32}, {5, 1, 160, 0, 2555, 5, 16},
    };
    for (std::size_t i = 0; i < std::size(cases); ++i)
        engineBusInput(int(i) + 1, {cases[i].id, 1, "C"});
    EXPECT_TRUE(prepare().isEmpty());
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const auto &c = cases[i];
        SCOPED_TRACE(c.id);
        const auto in = input(int(i) + 1);
        EXPECT_EQ(in.Signal().Shr, c.shr);
        EXPECT_EQ(in.Signal().Sub, c.sub);
        EXPECT_EQ(in.SensorMin(), c.min);
        EXPECT_EQ(in.SensorMax(), c.max);
        EXPECT_EQ(in.Signal().Timeout, c.timeout);
        // The preparation rewrites the position as size in bytes times 16 plus the position from
        // 0, here 0, so two bytes give 32.
        EXPECT_EQ(in.Signal().Position, c.sizeTimes16);
        EXPECT_EQ(in.Signal().IdHigh, 0x18FF);
        EXPECT_EQ(in.Signal().IdLow, c.id);
    }
    // From the fifth signal: 40 / 0.5 is 80 counts, and four times that is 320. The expected 160
    // is twice 80, with a maximum of 511 * 0.5 * 10 = 2555. This is only traced, not returned as a
    // refusal.
    EXPECT_TRUE(traces.contains("Cannot subtract 320"));
    EXPECT_FLOAT_EQ(input(2).Signal().Resolution, 0.125f) << "a decimal comma reads as the decimal mark";
}

TEST_F(EngineBusScaling, TheAlternativeOfTheInputsUnitIsUsed)
{
    engineBusInput(1, {7, 2, "X"});
    EXPECT_TRUE(prepare().isEmpty());
    EXPECT_EQ(input(1).SensorMax(), 2550);
    // One byte gives 16, and position 2 counted from 0 adds 1.
    EXPECT_EQ(input(1).Signal().Position, 16 + 1);
    EXPECT_EQ(input(1).Units(), "X");
}

TEST_F(EngineBusScaling, ARefusalOrAnUnknownSignalLeavesItsInputAsItWas)
{
    engineBusInput(1, {6, 1, "C"});    // needs 9 bits of one byte
    engineBusInput(2, {0x99, 1, "C"}); // not in the catalogue
    engineBusInput(3, {1, 1, "C"});
    // Inputs 4 and 5 name a signal that can be scaled, so only being inactive or of another type
    // keeps them unchanged.
    engineBusInput(4, {1, 1, "C"}, false);
    engineBusInput(5, {1, 1, "C"}, true, 0);
    const setup::SignalRecord before = input(1).Signal();
    // Only the refusal is returned; the unknown signal of input 2 shows up in the trace alone.
    EXPECT_EQ(prepare(), QStringList({"Uses more than 16 bits. Can not be used!"}));
    for (const int n : {1, 2, 4, 5}) {
        SCOPED_TRACE(n);
        EXPECT_EQ(input(n).SensorMax(), -1);
        EXPECT_EQ(input(n).Signal().Shr, before.Shr);
    }
    EXPECT_EQ(input(3).SensorMax(), 2550) << "the next input is scaled on its own";
    // One line, for input 2: the inactive input and the one of another type add none.
    EXPECT_EQ(traces.filter("not in the catalogue").size(), 1);
}

} // namespace
