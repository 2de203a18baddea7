// The setup image: layout, round trip at every firmware size, target firmware, damaged images.
#include "DocSection.h"
#include "Samples.h"
#include "setup/FirmwareTable.h"
#include "setup/FirmwareVersion.h"
#include "setup/ImageDoc.h"
#include "setup/ImageLayout.h"

#include <gtest/gtest.h>

using namespace setup;
using namespace setup::image;

namespace {

// The image a receive from a unit of that firmware hands over, as the
// unit's documentation gives it (not the firmware table, which it checks).
SetupImage receivedImage(const SetupImage &whole, const QString &fw)
{
    SetupImage words = whole;
    // The size does not grow steadily: 6.49 gives 5472 words, but 6.50 and 6.52 give 2364. From
    // 6.53 on the image has its full length again, with words 2364 to 5833 zeroed and the SPN
    // alarms following from word 5834. The tests must run in rising order, since each branch
    // relies on the older versions being gone.
    if (common::compareVersion(fw, "6.40") < 0)
        words.resize(2108);
    else if (common::compareVersion(fw, "6.50") < 0)
        words.resize(5472);
    else if (common::compareVersion(fw, "6.53") < 0)
        words.resize(2364);
    else
        std::fill(words.begin() + 2364, words.begin() + 5834, 0);
    return words;
}

// Words hold the earlier byte in their upper half: byte 3080 is the upper half of word 1540 and
// byte 3081 the lower.
int byteAt(const SetupImage &w, int byte)
{
    const quint16 word = w[std::size_t(byte / 2)];
    return byte % 2 ? word & 0xFF : word >> 8;
}

// Decoding sets these members itself from the firmware it is given and the time, so they cannot be
// compared with the source data.
bool isLastTransfer(const MemberDesc &m)
{
    return QByteArray(m.name).startsWith("LastTransfer") || QByteArray(m.name) == "LastFirmwareVersion";
}

// Pairs on both sides of each change in image size (6.39 and 6.40, 6.49 and 6.50, 6.52 and 6.53),
// and 6.5 beside 6.50 to catch a comparison as decimal numbers.
const char *const kFirmwares[] = {"N/A", "6.5", "6.39", "6.40", "6.49", "6.50", "6.52", "6.53", "7.0"};

} // namespace

TEST(SetupImageLayout, RegionsFitTheirAreasAndLeaveTheUnitsBlocksAlone)
{
    const Layout &l = layout();
    // Byte ranges, end not included, that no region may touch: the first three words, the 12-word
    // counter block at word 1536 and the four service records of 44 bytes. Each region joins the
    // list after its own check, so later regions are compared with it too.
    std::vector<std::pair<int, int>> spans = {{0, 6}, {3072, 3096}, {3584, 3760}};
    for (const Region &r : l.regions) {
        const auto [lo, hi] = areaBounds(r.area);
        const int end = r.start + r.stride * r.records;
        EXPECT_GE(r.start, lo) << r.group->name;
        EXPECT_LE(end, hi) << r.group->name;
        EXPECT_EQ(r.start % 2, 0) << r.group->name;
        for (const auto &[s, e] : spans)
            EXPECT_TRUE(end <= s || r.start >= e) << r.group->name << " overlaps " << s;
        spans.emplace_back(r.start, end);
    }
    // Every value lies inside its record, no two overlap.
    std::vector<int> owner(kWholeImageWords * 2, 0);
    for (const Placement &p : l.placements) {
        for (int k = 0; k < p.records; ++k) {
            for (int b = 0; b < imageWidth(*p.member); ++b) {
                const int at = p.offset + k * p.stride + b;
                ASSERT_LT(at, kWholeImageWords * 2);
                // The count is read before it is raised: the first value to claim a byte sees 0, a
                // second one sees 1 and fails. The ASSERT above keeps the index inside the vector.
                EXPECT_EQ(owner[std::size_t(at)]++, 0)
                    << p.group->name << "." << p.member->name << " byte " << at;
            }
        }
    }
    // The unit's own places.
    const auto placeOf = [&](Group g, const char *member, int index) {
        for (const Placement &p : l.placements) {
            if (p.group->id == g && QByteArray(p.member->name) == member && p.index == index)
                return p.offset;
        }
        // No member lies at -1, so a renamed or missing member fails the comparison instead of
        // passing unnoticed.
        return -1;
    };
    EXPECT_EQ(placeOf(Group::Main, "Password", 0), 3080);
    for (int i = 0; i < 4; ++i) {
        // For i = 1 the record starts at 3628, which puts the text at 3629 and the interval at
        // 3670.
        EXPECT_EQ(placeOf(Group::Service, "Text", i), 3584 + 44 * i + 1);
        EXPECT_EQ(placeOf(Group::Service, "Interval", i), 3584 + 44 * i + 42);
    }
    // The SPN alarms fill the 6.53 area, 44 bytes each.
    const auto spn = std::find_if(l.regions.begin(), l.regions.end(),
                                  [](const Region &r) { return r.group->id == Group::SPNAlarm; });
    ASSERT_NE(spn, l.regions.end());
    // Byte 11668 is word 5834. From there to the end of the 7242 words that a 6.53 image needs
    // there is room for 64 records of 44 bytes.
    EXPECT_EQ(spn->start, 11668);
    EXPECT_EQ(spn->stride, 44);
}

// After a change to the layout this fails until the table in the document is generated again.
TEST(SetupImageLayout, DocumentationMatchesTheLayout)
{
    docs::expectGeneratedSection(QStringLiteral("setup-image.md"), QStringLiteral("layout table"),
                                 layoutTable());
}

// The image is encoded once at full length, cut to what a unit of each firmware would send, and
// decoded into a new setup. Each member must then have either the source value or the value of a
// fresh setup, depending on whether that firmware holds its area.
TEST(SetupImage, EveryMemberSurvivesEncodeAndDecodeAtEveryFirmwareSize)
{
    const SetupData want = samples::populatedData();
    const setup::Setup source = samples::setupFromData(want);
    const SetupImage whole = source.encodeImage();
    ASSERT_EQ(whole.size(), std::size_t(kWholeImageWords));
    for (const char *fw : kFirmwares) {
        setup::Setup decoded;
        const common::Status st = decoded.decodeImage(receivedImage(whole, fw), fw);
        ASSERT_TRUE(st.isOk()) << fw << ": " << st.error().toStdString();
        EXPECT_EQ(decoded.mainSettings().LastFirmwareVersion(), fw);
        EXPECT_FALSE(decoded.mainSettings().LastTransferReceived()); // False: received from the unit
        EXPECT_TRUE(decoded.mainSettings().LastTransferTime().isValid());
        EXPECT_TRUE(decoded.changed());
        int held = 0;
        const SetupData fresh = blankSetupData();
        samples::forEachMember(
            want, decoded.data(),
            [&](const GroupDesc &g, int n, const MemberDesc &m, int i, const Value &expected,
                const Value &got) {
                if (isLastTransfer(m))
                    return;
                // The 6.52 area is left out even for firmware that holds it, because decoding does
                // not read it back.
                const bool holds = m.inImage() && m.area != Area::Fw652 && firmware::holds(m.area, fw);
                // What the image does not hold keeps the fresh setup's value (blank
                // for the items an image makes anew).
                const int fp = g.isCollection() ? g.positionOf(fresh, n) : 0;
                const Value kept = fp >= 0 ? m.get(g.record(fresh, fp), i) : blankValue(m.kind);
                const Value wanted = holds ? expected : kept;
                held += holds;
                EXPECT_EQ(got, wanted)
                    << fw << " " << memberLabel(g, n, m, i).toStdString() << ": " << samples::show(got);
            });
        // Guards against a pass without content: if holds() were false throughout, the comparisons
        // would be between fresh values only.
        EXPECT_GT(held, 600) << fw;
        // The collections without fixed entries come back in their order.
        EXPECT_EQ(decoded.speedRelays().numberAt(0), want.speedRelays[0].number) << fw;
        EXPECT_EQ(decoded.terminalCardRelays().count(), 4) << fw;
    }
}

TEST(SetupImage, TargetFirmwareFillsOnlyTheAreasItHolds)
{
    // Alarms in use would make setTargetFirmware() refuse versions below 6.53. Their other values
    // stay filled in, so the 6.53 area still has bytes to find.
    SetupData want = samples::populatedData();
    for (SPNAlarmData &a : want.spnAlarms)
        a.InUse = false;
    setup::Setup s = samples::setupFromData(want);
    struct Case {
        const char *fw;
        bool fw640, fw652, fw653;
    };
    const Case cases[] = {
        {"N/A", false, false, false}, {"6.39", false, false, false}, {"6.40", true, false, false},
        {"6.50", true, false, false}, {"6.52", true, true, false},   {"6.53", true, true, true},
    };
    // One byte other than zero is enough. An area the target firmware does not hold must stay zero
    // throughout, even though the setup has values for it.
    const auto anySet = [](const SetupImage &w, Area a) {
        const auto [lo, hi] = areaBounds(a);
        for (int b = lo; b < hi; ++b) {
            if (byteAt(w, b))
                return true;
        }
        return false;
    };
    for (const Case &c : cases) {
        ASSERT_TRUE(s.setTargetFirmware(c.fw)) << c.fw;
        EXPECT_EQ(s.targetFirmware(), c.fw);
        const SetupImage w = s.encodeImage();
        EXPECT_TRUE(anySet(w, Area::Base)) << c.fw;
        EXPECT_EQ(anySet(w, Area::Fw640), c.fw640) << c.fw;
        EXPECT_EQ(anySet(w, Area::Fw652), c.fw652) << c.fw;
        EXPECT_EQ(anySet(w, Area::Fw653), c.fw653) << c.fw;
        EXPECT_EQ(w[0], 0);
        EXPECT_EQ(w[1], 0);
        EXPECT_EQ(w[2], 0);
    }
    // The stop-time override is written for 6.52 and never read back.
    ASSERT_TRUE(s.SetStopTimeOverride(120));
    // The image keeps its full length for an older target, so one written for 6.52 can be decoded
    // as 6.53. Even then the 120 does not come back and the new setup has 0.
    ASSERT_TRUE(s.setTargetFirmware("6.52"));
    setup::Setup received;
    ASSERT_TRUE(received.decodeImage(s.encodeImage(), "6.53"));
    EXPECT_EQ(received.StopTimeOverride(), 0);
}

TEST(SetupImage, SetTargetFirmwareRefusesWhatCannotBeWritten)
{
    setup::Setup s;
    // The order matters: "7" is accepted last, so the checks below can tell that the refused texts
    // left the target alone.
    for (const char *ok : {"N/A", "6.39", "6.5", " 6.53 ", "7"})
        EXPECT_TRUE(s.setTargetFirmware(ok)) << ok;
    for (const char *bad : {"", "abc", "6.x", "-1"})
        EXPECT_FALSE(s.setTargetFirmware(bad)) << bad;
    EXPECT_EQ(s.targetFirmware(), "7");

    // SPN alarms need 6.53. With 5 and 9 in use, going down to 6.52 is refused, the error names
    // both numbers and the target stays "7"; turning the alarms off silently would lose settings.
    ASSERT_TRUE(s.spnAlarms().item(5)->SetInUse(true));
    ASSERT_TRUE(s.spnAlarms().item(9)->SetInUse(true));
    const common::Status st = s.setTargetFirmware("6.52");
    EXPECT_FALSE(st.isOk());
    EXPECT_TRUE(st.error().contains("5, 9")) << st.error().toStdString();
    EXPECT_EQ(s.targetFirmware(), "7");
    EXPECT_TRUE(s.setTargetFirmware("6.53"));
}

TEST(SetupImage, UnitBlocksHoldPasswordAndServiceRecords)
{
    setup::Setup s;
    // Three characters, so the other five of the eight password bytes must be zero. The é goes out
    // as 0xE9 here, while descriptions use 0x82 for it: the password does not pass through the
    // character table for texts.
    ASSERT_TRUE(s.mainSettings().SetPassword(QStringLiteral("AB") + QChar(0xE9)));
    auto service = s.serviceSettings();
    ASSERT_TRUE(service.SetEnabled(1, true));
    // The record splits this number into ten-thousands and the rest: 123456 becomes 12 in byte 39
    // and 3456 in bytes 40 and 41.
    ASSERT_TRUE(service.SetNextServiceAt(1, 123456));
    ASSERT_TRUE(service.SetInterval(1, 1000));
    ASSERT_TRUE(service.SetText(1, QStringLiteral("Change oil ÄÖ")));
    ASSERT_TRUE(service.SetNextServiceAt(2, 20000)); // interval 2 stays disabled
    const SetupImage w = s.encodeImage();

    const int password[] = {'A', 'B', 0xE9, 0, 0, 0, 0, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(byteAt(w, 3080 + i), password[i]) << i;
    const int record1 = 3584 + 44;
    EXPECT_EQ(byteAt(w, record1 + 1), 'C');
    // Text starts at byte 1 of the record and Ä is its twelfth character, hence byte 12.
    EXPECT_EQ(byteAt(w, record1 + 12), 0x8E); // the unit's own code for Ä
    EXPECT_EQ(byteAt(w, record1 + 39), 12);
    EXPECT_EQ(byteAt(w, record1 + 40) * 256 + byteAt(w, record1 + 41), 3456);
    EXPECT_EQ(byteAt(w, record1 + 42) * 256 + byteAt(w, record1 + 43), 1000);
    const int record2 = 3584 + 88;
    // Bytes cannot be negative, so a sum of 0 means that all three are 0. The 20000 of this
    // disabled interval is not in the unit's record, yet it is read back below, so the image must
    // carry it elsewhere.
    EXPECT_EQ(byteAt(w, record2 + 39) + byteAt(w, record2 + 40) + byteAt(w, record2 + 41),
              0); // off in the unit

    // A receive takes the unit's running next-service value of an enabled
    // interval; a disabled one keeps the value the setup wrote.
    SetupImage unit = w;
    // Only the lower part is replaced; the 12 in byte 39 stays, which makes 12 * 10000 + 3999.
    unit[std::size_t((record1 + 40) / 2)] = 3999; // the unit counted on: 123999 hours
    setup::Setup received;
    ASSERT_TRUE(received.decodeImage(unit, "6.39"));
    EXPECT_EQ(received.serviceSettings().NextServiceAt(1), 123999);
    EXPECT_EQ(received.serviceSettings().NextServiceAt(2), 20000);
    EXPECT_EQ(received.mainSettings().Password(), s.mainSettings().Password());
}

// Decoding has to finish its checks before it stores anything: some of these images are wrong in a
// single value, and a setup filled up to that point would mix old and received data.
TEST(SetupImage, DamagedImagesAreRefusedAndChangeNothing)
{
    const SetupData want = samples::populatedData();
    const SetupImage good = samples::setupFromData(want).encodeImage();
    // Works on a copy of the good image, so each case has one fault and the others are not
    // affected.
    const auto withByte = [&](int byte, int value) {
        SetupImage w = good;
        quint16 &word = w[std::size_t(byte / 2)];
        word = byte % 2 ? quint16((word & 0xFF00) | value) : quint16((word & 0x00FF) | (value << 8));
        return w;
    };
    const auto placeOf = [](Group g, const char *member) {
        for (const Placement &p : layout().placements) {
            if (p.group->id == g && QByteArray(p.member->name) == member)
                return p.offset;
        }
        return -1;
    };
    const auto regionOf = [](Group g) {
        for (const Region &r : layout().regions) {
            if (r.group->id == g)
                return r;
        }
        return Region{};
    };
    SetupImage nan = good;
    const int delay = placeOf(Group::SpeedSensor, "OverspeedShutdownDelay");
    // 0x7FC00000 is a quiet NaN as a 32-bit IEEE float, stored with its upper word first.
    nan[std::size_t(delay / 2)] = 0x7FC0;
    nan[std::size_t(delay / 2 + 1)] = 0;

    struct Case {
        const char *what;
        SetupImage words;
        const char *fw;
        const char *reason;
    };
    // The short images miss the limit by one word where possible: 2107 of 2108 and 2363 of 2364.
    // The 2364 words that suffice for 6.50 are too few for 6.53. For the doubled number, the first
    // slot's number is taken from the upper byte of its word and put into the second slot.
    const Case cases[] = {
        {"empty", SetupImage(), "6.39", "needs 2108"},
        {"short for 6.39", SetupImage(good.begin(), good.begin() + 2107), "6.39", "needs 2108"},
        {"short for 6.50", SetupImage(good.begin(), good.begin() + 2363), "6.50", "needs 2364"},
        {"short for 6.53", SetupImage(good.begin(), good.begin() + 2364), "6.53", "needs 7242"},
        {"ten window lines", withByte(placeOf(Group::Info, "Text"), 10), "6.39", "InfoText.Text"},
        {"speed relay slot with number 9", withByte(regionOf(Group::SpeedRelay).start, 9), "6.39",
         "SpeedRelays"},
        {"two slots with one number",
         withByte(regionOf(Group::SpeedRelay).start + regionOf(Group::SpeedRelay).stride,
                  good[std::size_t(regionOf(Group::SpeedRelay).start / 2)] >> 8),
         "6.39", "SpeedRelays"},
        {"not a number", nan, "6.39", "SpeedSensorSettings.OverspeedShutdownDelay"},
        {"no firmware", good, "", "not a firmware"},
    };
    for (const Case &c : cases) {
        setup::Setup s = samples::setupFromData(want);
        // With the flag cleared beforehand, a true value after the failed decode can only come
        // from that decode.
        s.clearChanged();
        const common::Status st = s.decodeImage(c.words, c.fw);
        EXPECT_FALSE(st.isOk()) << c.what;
        EXPECT_TRUE(st.error().contains(QLatin1String(c.reason)))
            << c.what << ": " << st.error().toStdString();
        EXPECT_FALSE(s.changed()) << c.what;
        samples::forEachMember(want, s.data(),
                               [&](const GroupDesc &g, int n, const MemberDesc &m, int i,
                                   const Value &expected, const Value &got) {
                                   EXPECT_EQ(got, expected)
                                       << c.what << " " << memberLabel(g, n, m, i).toStdString();
                               });
    }
}

TEST(SetupImage, TextsUseTheUnitsCharacterSet)
{
    struct Case {
        QChar ch;
        int byte; // -1: the unit cannot show it
    };
    const Case cases[] = {
        {u'A', 0x41}, {u'ä', 0x84}, {u'Ä', 0x8E}, {u'é', 0x82}, {u'£', 0x9C},
        {u'ž', 0x9E}, {u'ß', 0xDF}, {u'€', -1},   {u'„', -1},   {QChar(0x3A9), -1},
    };
    for (const Case &c : cases) {
        setup::Setup s;
        const common::Status st = s.switchInputs().item(1)->SetDescription(QString(c.ch));
        // A character without a code is refused by the setter, so it never reaches the encoder and
        // is not replaced by some other sign.
        ASSERT_EQ(st.isOk(), c.byte >= 0) << int(c.ch.unicode());
        if (c.byte < 0)
            continue;
        const SetupImage w = s.encodeImage();
        int at = -1;
        for (const Placement &p : layout().placements) {
            if (p.group->id == Group::SwitchInput && QByteArray(p.member->name) == "Description")
                at = p.offset;
        }
        // The placement gives the offset of the group's first record, which is where item(1) is
        // written.
        EXPECT_EQ(byteAt(w, at), c.byte) << int(c.ch.unicode());
        setup::Setup back;
        // Reading back must undo the table as well; an encoder and a decoder that disagree would
        // pass the byte check and fail here.
        ASSERT_TRUE(back.decodeImage(w, "6.39"));
        EXPECT_EQ(back.switchInputs().item(1)->Description(), QString(c.ch));
    }
}

TEST(SetupImage, KeepUnitCounterBlockTakesTheUnitsWordsButNotThePassword)
{
    setup::Setup s;
    ASSERT_TRUE(s.mainSettings().SetPassword("PW"));
    SetupImage w = s.encodeImage();
    const SetupImage before = w;
    SetupImage unit(12);
    // A different value in each word shows a copy that is shifted, which equal values would hide.
    for (int i = 0; i < 12; ++i)
        unit[std::size_t(i)] = quint16(0x1000 + i);
    ASSERT_TRUE(keepUnitCounterBlock(w, unit));
    for (int i = 0; i < 12; ++i) {
        // Words 4 to 7 are the eight password bytes, 1540 to 1543 in the image. They keep what the
        // setup encoded, so a password changed in the setup is not overwritten by the unit's old
        // one.
        const bool password = i >= 4 && i < 8;
        EXPECT_EQ(w[std::size_t(1536 + i)], password ? before[std::size_t(1536 + i)] : unit[std::size_t(i)])
            << i;
    }
    EXPECT_EQ(w[1546], 0x100A); // the engine-hours setting
    EXPECT_EQ(w[1540], ('P' << 8) | 'W');

    SetupImage shortImage(100);
    // Both lengths are checked: an image of 100 words does not reach the block at word 1536, and a
    // unit block of 11 words is one short of 12.
    EXPECT_FALSE(keepUnitCounterBlock(shortImage, unit));
    EXPECT_FALSE(keepUnitCounterBlock(w, SetupImage(11)));
}
