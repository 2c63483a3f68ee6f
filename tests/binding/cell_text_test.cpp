// What a list-view cell shows for a value and how a column orders its values, by column kind.
#include <gtest/gtest.h>

#include "binding/cell_text.h"

using namespace qsx::binding;

namespace {

TEST(CellText, PortListsReadAsPortRangesPerUnit) {
    const QString unit(16, QChar('0'));  // one unit's 64 ports, none in the list
    const struct {
        QString hex, ranges;
    } cases[] = {
        {"", ""},
        {unit, ""},
        {"80", "1:1"},
        {"ffffff", "1:1-24"},
        {"A0", "1:1, 1:3"},
        {"FFFFFF0000000000FF", "1:1-24, 2:1-8"},
        {"0000000000000001"
         "80",
         "1:64, 2:1"},  // no range across units
        {unit + unit + "C0" + QString(14, QChar('0')) + unit + "0300000000000000", "3:1-2, 5:7-8"},
        {QString(190, QChar('0')) + "01", "12:64"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex.toStdString());
        EXPECT_EQ(PortRanges(c.hex), c.ranges);
        EXPECT_EQ(ShownText(ColumnKind::PortList, c.hex), c.ranges);
    }
    EXPECT_EQ(PortListOctets("FFFFFF0000000000ff"), "FF FF FF 00 00 00 00 00\nFF");
}

TEST(CellText, BridgeIdentifiersReadAsPriorityAndAddress) {
    const struct {
        QString hex, shown;
    } cases[] = {
        {"80001B210A1001", "80-00-1B-21-0A-10-01"},  // seven octets: as they are
        {"80 00 00 1B 21 0A 10 01", "32768.00-1B-21-0A-10-01"},
        {"f000001b210a1001", "61440.00-1B-21-0A-10-01"},
        {"8001", "128.1"},
        {"9FFF", "144.4095"},  // the port number takes the low twelve bits
        {"", ""},
        {"(NULL)", "(NULL)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hex.toStdString());
        EXPECT_EQ(ShownText(ColumnKind::BridgeId, c.hex), c.shown);
    }
}

TEST(CellText, MissingValuesAndSecretsAreNotShownAsRead) {
    for (ColumnKind kind : {ColumnKind::Text, ColumnKind::Number, ColumnKind::PortList})
        EXPECT_EQ(ShownText(kind, "(NOTDONE)"), QString(QChar(0x2013)));
    EXPECT_EQ(ShownText(ColumnKind::Secret, "s3cret"), "********");
    EXPECT_EQ(ShownText(ColumnKind::Secret, ""), "");
    EXPECT_EQ(ShownText(ColumnKind::PortList, "(NULL)"), "(NULL)");
    EXPECT_EQ(ShownText(ColumnKind::Address, "10.0.0.1"), "10.0.0.1");
}

TEST(CellText, ColumnsOrderTheirValuesByKind) {
    const struct {
        ColumnKind kind;
        QString a, b;
        int order;  // a before (-1), with (0) or after (1) b
    } cases[] = {
        {ColumnKind::Number, "9", "10", -1},
        {ColumnKind::Number, "-5", "3", -1},
        {ColumnKind::Number, "-10", "-9", -1},
        {ColumnKind::Number, "18446744073709551615", "18446744073709551614", 1},
        {ColumnKind::Number, "007", "7", 0},
        {ColumnKind::Number, "(NOTDONE)", "-1", -1},  // no value first
        {ColumnKind::Number, "", "(NOTDONE)", 0},
        {ColumnKind::Address, "10.0.0.9", "10.0.0.10", -1},
        {ColumnKind::Address, "192.168.1.1", "10.0.0.10", 1},
        {ColumnKind::Address, "1.3.6.1.2", "1.3.6.1.10", -1},
        {ColumnKind::Address, "1.3.6", "1.3.6.1", -1},
        {ColumnKind::TimeTicks, "23:59:59.99", "1 day 0:00:00.00", -1},
        {ColumnKind::TimeTicks, "2 days, 0:00:00.00", "1 day 23:00:00.00", 1},
        {ColumnKind::Hex, "001A2B", "001a2c", -1},
        {ColumnKind::PortList, "80", "40", -1},  // port 1 before port 2
        {ColumnKind::PortList, "C0", "80", 1},   // ports 1 and 2 after port 1 alone
        {ColumnKind::Text, "port 9", "port 10", -1},
        {ColumnKind::Text, "0.5", "0.25", 1},  // numbers in a text column by value
        {ColumnKind::Text, "beta", "Alpha", 1},
        {ColumnKind::Secret, "a", "b", 0},  // a secret's order would tell of it
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << int(c.kind) << " " << c.a.toStdString() << " " << c.b.toStdString());
        const int ab = CompareCells(c.kind, c.a, c.b), ba = CompareCells(c.kind, c.b, c.a);
        EXPECT_EQ((ab > 0) - (ab < 0), c.order);
        EXPECT_EQ((ba > 0) - (ba < 0), -c.order);
    }
}

}  // namespace
