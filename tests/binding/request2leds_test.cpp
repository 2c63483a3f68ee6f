// The LED binding: colours and flashing from crafted status strings, the blinking after a
// result, the LEDs placed by CreateLeds, and a failed poll showing every LED off with one
// report.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>
#include <QWidget>

#include "binding/request2leds.h"
#include "catalog/led_color_maps.h"
#include "snmp/errors.h"
#include "snmp/syntax.h"
#include "tests/support/child_process.h"
#include "tests/support/session_settings.h"

using namespace qsx::snmp;
using namespace qsx::catalog;

namespace {

// Expected fills for the LEDs, compared directly against the values the binding reports as Colour
// and shows as Fill.
constexpr uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF, kGreen = 0x00FF00, kRed = 0x0000FF,
                   kOrange = 0x4080FF;

// A binding over one status variable whose value the test writes, shown as a poll would.
class CraftedLeds : public NxSNMPRequest2Leds {
public:
    // Builds a binding with a one-variable request, so each test decides the value a poll would
    // have returned. The syntax defaults to an octet string; the stack test passes a display
    // string instead.
    explicit CraftedLeds(QWidget* owner, uint32_t syntax = syn_octetstr)
        : NxSNMPRequest2Leds(owner) {
        // The {nullptr} entry ends the descriptor list, so the request carries exactly one
        // variable.
        const NxSNMPVarDesc table[] = {{"1.3.6.1.4.1.32473.1.1", "leds", syntax, acc_readonly},
                                       {nullptr}};
        Request.varList = NxSNMPVarList(table, MVT_SV, 0);
        // With the blink timer stopped, only explicit PaintLeds calls advance flashing, so the
        // flashing sequences the tests expect are repeatable.
        BlinkTimer->stop();  // the test paints
    }
    // The value in its text form: hexadecimal for an octet string.
    void Result(const std::string& text) {
        // Writing the value and then calling ShowResponse follows the same path a completed poll
        // takes.
        Request.varList.Item(0).value = text;
        ShowResponse();
    }
    using NxSNMPRequest2Leds::PaintLeds;
};

// One row per case: mode and boundary go to SetLayout, octet becomes the single-index list given
// to CreateLeds, and colour and flashing are the expected outcome.
struct LedCase {
    const char* what;
    const NxSNMPLedColorMapList* map;
    int mode, boundary;
    const char* value;  // hexadecimal
    int octet;
    uint32_t colour;
    bool flashing;
};

TEST(LedBinding, ColourAndFlashingFromTheStatusString) {
    // These cases contrast the maps. An octet beyond the value shows white under the system map
    // and black under the port map, and a port whose colour octet is missing still flashes.
    const LedCase cases[] = {
        {"system 0x82", &SystemLedColours, 1, 4, "82", 0, kGreen, true},
        {"system 0x05", &SystemLedColours, 1, 4, "05", 0, kRed, false},
        {"system 0x07 has no entry", &SystemLedColours, 1, 4, "07", 0, kBlack, false},
        {"system 0x01", &SystemLedColours, 1, 4, "01", 0, kWhite, false},
        {"system octet beyond the value", &SystemLedColours, 2, 3, "0202", 2, kWhite, false},
        {"port beyond the value", &PortLedColours, 2, 3, "020202", 5, kBlack, false},
        {"port absent, colour ignored", &PortLedColours, 2, 3,
         "020202"
         "0103",
         3, kBlack, false},
        {"port busy and green", &PortLedColours, 2, 3,
         "020202"
         "8003",
         3, kGreen, true},
        {"port orange", &PortLedColours, 2, 3,
         "020202"
         "0201",
         3, kOrange, false},
        {"port dark without a zero octet", &PortLedColours, 2, 3,
         "020202"
         "0204",
         3, kBlack, false},
        {"port without its colour octet", &PortLedColours, 2, 3,
         "020202"
         "82",
         3, kBlack, true},
        {"below the boundary one octet", &SystemLedColours, 2, 5, "0202020382", 4, kGreen, true},
        {"mode 1 reads one octet anywhere", &PortLedColours, 1, 3,
         "020202"
         "8101",
         3, kOrange, true},
    };
    // Each case gets a fresh panel and binding, so no colour or flash state carries over from the
    // previous case.
    for (const LedCase& c : cases) {
        SCOPED_TRACE(c.what);
        QWidget panel;
        CraftedLeds leds(&panel);
        leds.SetLayout(c.mode, c.boundary);
        // The placement arguments are the left edge 1, a gap of 7 and a 6 by 6 rectangle. The
        // placement test's expected geometry shows this as a step of 13 pixels per LED.
        leds.CreateLeds(0, std::to_string(c.octet), *c.map, &panel, 1, 7, NxShapeKind::Rectangle, 6,
                        6);
        leds.Result(c.value);
        ASSERT_EQ(leds.Leds.size(), 1u);
        EXPECT_EQ(leds.Leds[0].Colour, c.colour);
        // Flashing is compared as nonzero rather than as a bool.
        EXPECT_EQ(leds.Leds[0].Flashing != 0, c.flashing);
        // An LED that was off shows its colour at once, flashing or not.
        EXPECT_EQ(leds.Leds[0].LedShape->Fill(), c.colour);
    }
}

TEST(LedBinding, StackModeReadsTheDisplayStringAsItsCharacters) {
    QWidget panel;
    CraftedLeds leds(&panel, syn_displaystr);
    leds.SetLayout(2, 3);
    leds.CreateLeds(0, "0,3", SystemLedColours, &panel, 1, 7, NxShapeKind::Rectangle, 6, 6);
    // CreateLeds takes one map per call, so the second LED is switched to the port map here.
    leds.Leds[1].ColourMap = &PortLedColours;
    // The display string is given as five raw characters, not hexadecimal. The length 5 is passed
    // so the full value is kept.
    leds.Result(std::string("\x05\x02\x02\x82\x03", 5));
    EXPECT_EQ(leds.Leds[0].Colour, kRed);
    EXPECT_EQ(leds.Leds[1].Colour, kGreen);
    EXPECT_TRUE(leds.Leds[1].Flashing);
}

TEST(LedBinding, AMissingOctetWithoutAnAbsentColourIsAnError) {
    const NxLedColorEntry table[] = {{1, kGreen}, {0, kNoColour}};
    // The {0, kNoColour} entry ends the table, which is why Count is 1 and not 2.
    const NxSNMPLedColorMapList strict(table, 0x07, 0x80, kBlack, kNoColour);
    EXPECT_EQ(strict.Count(), 1);
    QWidget panel;
    CraftedLeds leds(&panel);
    // Octet 2 lies past the two-octet value "0101". The system map shows white in that case, but
    // this map has no colour for it, so the result throws.
    leds.CreateLeds(0, "2", strict, &panel, 1, 7, NxShapeKind::Rectangle, 6, 6);
    try {
        leds.Result("0101");
        ADD_FAILURE() << "no error";
    } catch (const NxSNMPException& e) {
        // Both the error code and the exact message text are fixed by this test.
        EXPECT_EQ(e.code(), -519);
        EXPECT_STREQ(e.what(),
                     "(NxSNMP++) Out of range for the bit(byte) index of the associated SNMP "
                     "variable's (partial) data!");
    }
}

TEST(LedBinding, LayoutDefaults) {
    QWidget panel;
    CraftedLeds leds(&panel);
    // Zero for either argument falls back to mode 1 and boundary 4.
    leds.SetLayout(0, 0);
    EXPECT_EQ(leds.Mode, 1);
    EXPECT_EQ(leds.Boundary, 4);
    leds.SetLayout(2, 5);
    EXPECT_EQ(leds.Mode, 2);
    EXPECT_EQ(leds.Boundary, 5);
}

TEST(LedBinding, AFlashingLedIsSteadyFromTheEighthPaintOn) {
    QWidget panel;
    CraftedLeds leds(&panel);
    leds.CreateLeds(0, "0,1", SystemLedColours, &panel, 1, 7, NxShapeKind::Rectangle, 6, 6);
    std::vector<uint32_t> flashing, steady;
    leds.Result("8205");  // the result paints once
    for (int paint = 1; paint <= 10; ++paint) {
        if (paint > 1)
            leds.PaintLeds();
        flashing.push_back(leds.Leds[0].LedShape->Fill());
        steady.push_back(leds.Leds[1].LedShape->Fill());
    }
    // The flashing LED alternates for seven paints, starting with the result's own paint, and then
    // holds green from the eighth paint on.
    const std::vector<uint32_t> expected = {kGreen, kBlack, kGreen, kBlack, kGreen,
                                            kBlack, kGreen, kGreen, kGreen, kGreen};
    EXPECT_EQ(flashing, expected);
    EXPECT_EQ(steady, std::vector<uint32_t>(10, kRed));
    // The next result flashes again, from the colour it shows to off.
    leds.Result("8205");
    EXPECT_EQ(leds.Leds[0].LedShape->Fill(), kBlack);
    leds.PaintLeds();
    EXPECT_EQ(leds.Leds[0].LedShape->Fill(), kGreen);
}

TEST(LedBinding, CreateLedsPlacesOneShapePerOctetInARow) {
    QWidget panel;
    QWidget host(&panel);
    CraftedLeds leds(&panel);
    // The indices "3,5,7" give OctetIndex 3 + 2k. With a 13-pixel step, the third LED is placed at
    // x = 1 + 2 * 13 = 27.
    leds.CreateLeds(0, "3,5,7", PortLedColours, &host, 1, 7, NxShapeKind::Rectangle, 6, 6);
    ASSERT_EQ(leds.Leds.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        const NxLedRecord& led = leds.Leds[static_cast<size_t>(k)];
        EXPECT_EQ(led.OctetIndex, 3 + 2 * k);
        EXPECT_EQ(led.LedShape->parentWidget(), &host);
        EXPECT_EQ(led.LedShape->geometry(), QRect(1 + k * 13, 1, 6, 6));
        EXPECT_EQ(led.LedShape->parent(), &host);
        EXPECT_EQ(led.LedShape->Fill(), kBlack);  // off until the first result
    }
}

// Counts the paint events a widget receives.
class PaintCounter : public QObject {
public:
    int paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        // The comparison adds 1 for a paint event and 0 for anything else.
        paints += e->type() == QEvent::Paint;
        // Returning false lets every event reach its widget, so counting does not change what gets
        // painted.
        return false;
    }
};

TEST(LedBinding, PaintingUnchangedColoursRepaintsNothing) {
    QWidget panel;
    panel.resize(100, 20);
    CraftedLeds leds(&panel);
    leds.CreateLeds(0, "0,1,2", SystemLedColours, &panel, 1, 7, NxShapeKind::Rectangle, 6, 6);
    panel.show();
    leds.Result("020305");
    // Pending paints from show and the first result are flushed before the filter is installed, so
    // they are not counted.
    QCoreApplication::processEvents();
    PaintCounter counter;
    panel.installEventFilter(&counter);
    for (const NxLedRecord& led : leds.Leds)
        led.LedShape->installEventFilter(&counter);
    for (int tick = 0; tick < 20; ++tick) {
        leds.PaintLeds();
        QCoreApplication::processEvents();
    }
    // Twenty ticks with steady, unchanged colours must cause no repaint at all.
    EXPECT_EQ(counter.paints, 0);
    leds.Result("820305");  // the power LED flashes
    for (int tick = 0; tick < 3; ++tick) {
        leds.PaintLeds();
        QCoreApplication::processEvents();
    }
    EXPECT_GT(counter.paints, 0);
}

TEST(LedBinding, AFailedPollShowsEveryLedOffAndReportsOnce) {
    // The agent is pointed at a loopback port with no listener, so the get fails. A 20 ms timeout
    // with no retries makes the failure fast.
    const int port = qsxtest::freeUdpPort();  // nobody answers there
    qsxtest::UseLoopbackAgent(port);
    QWidget panel;
    CraftedLeds leds(&panel);
    leds.Request.timeout = 20;
    leds.Request.retries = 0;
    leds.SetLayout(2, 3);
    leds.CreateLeds(0, "0,1,2", SystemLedColours, &panel, 1, 7, NxShapeKind::Rectangle, 6, 6);
    leds.CreateLeds(0, "3,5", PortLedColours, &panel, 30, 7, NxShapeKind::Rectangle, 6, 6);
    // A successful result is shown first, so every LED has a colour that the failure must clear.
    leds.Result(
        "020302"
        "0203"
        "0201");
    std::vector<std::string> reports;
    leds.SetMessageTarget(NxSNMPRequest2Controls::ReportPlace(
        [&](const std::string& line, bool) { reports.push_back(line); }));
    leds.Start(10000);  // one poll now, the next long after the test
    QEventLoop loop;
    leds.OnGetDone =
        NxBindingClosure(&loop, [&](NxSNMPRequest2Controls*, const NxSNMPError&) { loop.quit(); });
    // This five-second guard ends the loop if OnGetDone never fires. The Busy and report checks
    // that follow then fail instead of hanging.
    QTimer::singleShot(5000, &loop, &QEventLoop::quit);
    loop.exec();
    ASSERT_FALSE(leds.Busy);
    // Five LEDs failed, yet exactly one report is expected.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("Get:"), std::string::npos) << reports[0];
    for (const NxLedRecord& led : leds.Leds) {
        EXPECT_EQ(led.Colour, kBlack);
        EXPECT_EQ(led.LedShape->Fill(), kBlack);
    }
    EXPECT_TRUE(leds.PollTimer->isActive());  // polling goes on
    // Stop halts both the poll timer and the blink timer.
    leds.Stop();
    EXPECT_FALSE(leds.PollTimer->isActive());
    EXPECT_FALSE(leds.BlinkTimer->isActive());
}

}  // namespace
