// The summer time and time range dialogs against the simulated stack, driven as a user would
// and judged by the SETs the switch received and by what net-snmp's tools read back.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <algorithm>
#include <cstdio>

#include "catalog/menu_tree.h"
#include "dialogs/dialog_factory.h"
#include "dialogs/time/summer_time_form.h"
#include "dialogs/time/time_range_form.h"
#include "snmp/vendor_oid.h"
#include "tests/dialogs/dialog_driving.h"
#include "tests/sim/tool_values.h"

using namespace qsx::snmp;

namespace qsxtest {
namespace {

// kSummer's items are scalars, reached through summer(); kRanges is a table whose rows are
// appended to it.
const std::string kSummer = ExpandVendorOid("vendorMib.12.10.12");
const std::string kRanges = ExpandVendorOid("vendorMib.12.50.3.1.1");

// For example, summer(3) is kSummer + ".3.0".
std::string summer(int arc) {
    return kSummer + "." + std::to_string(arc) + ".0";
}

// The fields of a start or end row; a repeating row has no day, an annual one no week or
// weekday. "" leaves a field empty.
struct Fields {
    // Plain pointers so that a case can be written as a brace list; fill passes each one to choose
    // or type as it is.
    const char *month, *week, *weekday, *day, *hour, *minute;
};

class TimeDialogs : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        // A failed simulator start ends SetUp before the test body runs.
        ASSERT_NO_FATAL_FAILURE(startSim());
    }
    // Octet strings in hex, whatever they hold.
    std::map<std::string, std::string> get(const Args& oids) {
        // -Ox prints octet strings in hex so they compare directly with the HEX values recorded;
        // -t 1 -r 1 allows one second and one retry, so a dropped request fails quickly.
        return valuesOf(sim.run("snmpget", kV2cRead, oids, {"-Ox", "-t", "1", "-r", "1"}).out);
    }
    // Ticks or clears the row's box as a click would.
    static void tick(QWidget& dialog, int row, bool on = true) {
        // The boxes are named chkRow0, chkRow1 and so on, by row number.
        auto* box = child<QCheckBox>(dialog, ("chkRow" + std::to_string(row)).c_str());
        // Clicking only when the state differs means a second tick does not clear the box, and a
        // real click runs the dialog's own handlers.
        if (box->isChecked() != on)
            box->click();
    }
    static void fill(QWidget& dialog, const QString& row, const Fields& f) {
        const auto name = [&](const char* field) { return (field + row).toStdString(); };
        // Repeating rows pick a week and a weekday, annual rows take a day; the widget names are
        // the field prefix plus the row, such as cbxMonthRepeatStart.
        if (row.startsWith("Repeat")) {
            choose(dialog, name("cbxWeek").c_str(), f.week);
            choose(dialog, name("cbxWeekday").c_str(), f.weekday);
        } else {
            type(dialog, name("edtDay").c_str(), f.day);
        }
        choose(dialog, name("cbxMonth").c_str(), f.month);
        type(dialog, name("edtHour").c_str(), f.hour);
        type(dialog, name("edtMinute").c_str(), f.minute);
    }
};

TEST_F(TimeDialogs, EveryCommandOpensItsDialog) {
    const auto& menu = qsx::catalog::MainMenuEntries();
    // Each command must appear in the main menu and have a dialog in the factory.
    for (const char* name : {"TSummerTimeForm", "TTimeRangeForm"}) {
        EXPECT_TRUE(std::any_of(menu.begin(), menu.end(), [&](const auto& e) {
            return e.target && std::string(e.target) == name;
        })) << name;
        EXPECT_NE(qsx::dialogs::FindDialog(name), nullptr) << name;
    }
}

// The status is read first, then the rows it makes apply, each field from its octets; the
// write goes the same way: the status alone, then the offset and the repeating values.
TEST_F(TimeDialogs, RepeatingSummerTimeWritesStatusFirstThenItsValues) {
    // The opening values are the simulated switch's current summer time.
    auto dialog = opened<TSummerTimeForm>();
    EXPECT_EQ(child<QComboBox>(*dialog, "cbRow0")->currentText(), "repeating");
    EXPECT_EQ(child<QLineEdit>(*dialog, "edtRow1")->text(), "60");
    EXPECT_EQ(child<QComboBox>(*dialog, "cbxMonthRepeatStart")->currentText(), "Apr");
    EXPECT_EQ(child<QComboBox>(*dialog, "cbxWeekRepeatStart")->currentText(), "1st");
    EXPECT_EQ(child<QComboBox>(*dialog, "cbxWeekdayRepeatEnd")->currentText(), "Sun");
    EXPECT_EQ(child<QComboBox>(*dialog, "cbxMonthRepeatEnd")->currentText(), "Nov");
    EXPECT_EQ(child<QLineEdit>(*dialog, "edtHourRepeatEnd")->text(), "2");
    EXPECT_TRUE(child<QWidget>(*dialog, "pnlRepeatStart")->isEnabled());
    EXPECT_FALSE(child<QWidget>(*dialog, "pnlAnnualStart")->isEnabled());
    // The status is repeating, so the annual rows are left unread and empty.
    EXPECT_TRUE(child<QLineEdit>(*dialog, "edtDayAnnualStart")->text().isEmpty());  // not read

    // Rows 0 to 3 are the status, the offset, the repeating start and the repeating end.
    for (int row : {0, 1, 2, 3})
        tick(*dialog, row);
    fill(*dialog, "RepeatStart", {"Mar", "last", "Sun", "", "2", "0"});
    fill(*dialog, "RepeatEnd", {"Oct", "last", "Sun", "", "3", "0"});
    click(*dialog, "btnSet");
    EXPECT_TRUE(shownTexts().empty()) << shownTexts().front();
    const auto recorded = sets();
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[0], (RecordedSet{{summer(1), "INTEGER", "1"}}));
    // Start and end differ only in month (03 for Mar, 0A for Oct) and hour (02, 03), so those are
    // the fourth and fifth octets, and the last octet holds the minute, 00.
    EXPECT_EQ(recorded[1], (RecordedSet{{summer(2), "INTEGER", "60"},
                                        {summer(3), "HEX", "FF0001030200"},
                                        {summer(4), "HEX", "FF00010A0300"}}));
    const auto values = get({summer(3), summer(4), summer(5)});
    EXPECT_EQ(values.at(summer(3)), "FF0001030200");
    EXPECT_EQ(values.at(summer(4)), "FF00010A0300");
    // The annual start was never written; it is the value the switch already held, in the day,
    // month, hour, minute layout shown below: the 30th of March at 2:00.
    EXPECT_EQ(values.at(summer(5)), "1E030200");
}

// A write whose request and its retry go unanswered (the switch drops those SETs): a status
// that did not go through stops the write; values that did not follow a status written are
// reported as missing.
TEST_F(TimeDialogs, SummerTimeSaysWhichStepOfItsWriteFailed) {
    // The memo line that reports a status written whose values then failed.
    const std::string half = "Summer Time Status was set without its values.";
    const struct {
        const char* dropped;
        size_t sent;  // requests recorded, retries included
        bool halfway;
    } cases[] = {{"1,2", 2, false}, {"2,3", 3, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dropped);
        sim.stop();
        // The records file is removed before the restart so that sets() counts only this case's
        // requests.
        std::remove(records().c_str());
        startSim({"--drop-sets", c.dropped});
        auto dialog = opened<TSummerTimeForm>();
        // Only the status and offset rows are ticked, so the values request carries just the
        // offset.
        for (int row : {0, 1})
            tick(*dialog, row);
        click(*dialog, "btnSet");
        const auto recorded = sets();
        ASSERT_EQ(recorded.size(), c.sent);
        EXPECT_EQ(recorded[0], (RecordedSet{{summer(1), "INTEGER", "1"}}));
        const QString memo = child<QPlainTextEdit>(*dialog, "Memo")->toPlainText();
        EXPECT_TRUE(memo.contains("Set:")) << memo.toStdString();
        EXPECT_EQ(memo.contains(QString::fromStdString(half)), c.halfway) << memo.toStdString();
    }
}

TEST_F(TimeDialogs, AnnualSummerTimeWritesItsFourOctetValues) {
    auto dialog = opened<TSummerTimeForm>();
    tick(*dialog, 2);
    // Choosing annual with the repeating start row ticked checks that the change both disables
    // that row and clears its tick.
    choose(*dialog, "cbRow0", "annual");
    // The repeating rows no longer apply: disabled, and no longer ticked.
    EXPECT_FALSE(child<QWidget>(*dialog, "pnlRepeatStart")->isEnabled());
    EXPECT_FALSE(child<QCheckBox>(*dialog, "chkRow2")->isChecked());
    EXPECT_FALSE(child<QCheckBox>(*dialog, "chkRow2")->isEnabled());
    EXPECT_TRUE(child<QWidget>(*dialog, "pnlAnnualEnd")->isEnabled());
    // Rows 4 and 5 are the annual start and end.
    for (int row : {0, 4, 5})
        tick(*dialog, row);
    fill(*dialog, "AnnualStart", {"Apr", "", "", "15", "1", "30"});
    fill(*dialog, "AnnualEnd", {"Sep", "", "", "20", "23", "59"});
    click(*dialog, "btnSet");
    EXPECT_TRUE(shownTexts().empty()) << shownTexts().front();
    const auto recorded = sets();
    ASSERT_EQ(recorded.size(), 2u);
    EXPECT_EQ(recorded[0], (RecordedSet{{summer(1), "INTEGER", "2"}}));
    // Each annual value is day, month, hour, minute in one octet apiece: 15 Apr 1:30 becomes 0F 04
    // 01 1E, and 20 Sep 23:59 becomes 14 09 17 3B.
    EXPECT_EQ(recorded[1],
              (RecordedSet{{summer(5), "HEX", "0F04011E"}, {summer(6), "HEX", "1409173B"}}));
    const auto values = get({summer(1), summer(5), summer(6)});
    EXPECT_EQ(values.at(summer(1)), "2");
    EXPECT_EQ(values.at(summer(5)), "0F04011E");
    EXPECT_EQ(values.at(summer(6)), "1409173B");

    // Read again, the dialog shows the annual rows as the switch holds them.
    click(*dialog, "btnRefresh");
    // The annual rows now apply, so the refresh fills them from the switch.
    EXPECT_EQ(child<QLineEdit>(*dialog, "edtDayAnnualEnd")->text(), "20");
    EXPECT_EQ(child<QComboBox>(*dialog, "cbxMonthAnnualEnd")->currentText(), "Sep");
}

// Each check applies to the rows ticked; a refusal sends nothing.
TEST_F(TimeDialogs, SummerTimeRefusesWhatNoCalendarHas) {
    const char* kTimeError = "Time error.";
    const char* kSameMonths = "From month and To month should not be the same.";
    // A valid repeating pair, reused in the cases where only the other side or the offset is at
    // fault.
    const Fields marchLastSunday = {"Mar", "last", "Sun", "", "2", "0"};
    const Fields octoberLastSunday = {"Oct", "last", "Sun", "", "3", "0"};
    const struct {
        const char* status;
        // The offset row is ticked only when a value is given; case 5 and after leave it out.
        const char* offset;  // nullptr: its row not ticked
        Fields start, end;
        // Unticking the end row in the sixth case skips the same-months check, so March to March
        // is then written.
        bool startTicked, endTicked;
        const char* message;  // nullptr: written
    } cases[] = {
        {"repeating", "45", marchLastSunday, octoberLastSunday, true, true,
         "Summer Time Offset must chosed from {30, 60, 90, 120}."},
        {"repeating", "150", marchLastSunday, octoberLastSunday, true, true,
         "Summer Time Offset must chosed from {30, 60, 90, 120}."},
        {"repeating", "", marchLastSunday, octoberLastSunday, true, true, "Some items are empty!"},
        {"repeating", "90", marchLastSunday, octoberLastSunday, true, true, nullptr},
        {"repeating",
         nullptr,
         marchLastSunday,
         {"Mar", "last", "Sun", "", "3", "0"},
         true,
         true,
         kSameMonths},
        {"repeating",
         nullptr,
         marchLastSunday,
         {"Mar", "last", "Sun", "", "3", "0"},
         true,
         false,
         nullptr},
        {"repeating",
         nullptr,
         {"Mar", "last", "", "", "2", "0"},
         octoberLastSunday,
         true,
         true,
         kTimeError},
        {"repeating",
         nullptr,
         {"Mar", "last", "Sun", "", "24", "0"},
         octoberLastSunday,
         true,
         true,
         kTimeError},
        {"repeating",
         nullptr,
         marchLastSunday,
         {"Oct", "last", "Sun", "", "3", "60"},
         true,
         true,
         kTimeError},
        {"annual",
         nullptr,
         {"Apr", "", "", "31", "2", "0"},
         {"Oct", "", "", "1", "3", "0"},
         true,
         true,
         kTimeError},
        {"annual",
         nullptr,
         {"Feb", "", "", "29", "2", "0"},
         {"Oct", "", "", "1", "3", "0"},
         true,
         true,
         kTimeError},
        {"annual",
         nullptr,
         {"Apr", "", "", "30", "2", "0"},
         {"Apr", "", "", "1", "3", "0"},
         true,
         true,
         kSameMonths},
        {"annual",
         nullptr,
         {"Apr", "", "", "30", "2", "0"},
         {"Oct", "", "", "31", "3", "0"},
         true,
         true,
         nullptr},
        {"", nullptr, marchLastSunday, octoberLastSunday, false, false,
         "Please choose Summer Time Status."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.status) + " " + (c.message ? c.message : "written"));
        auto dialog = opened<TSummerTimeForm>();
        const size_t before = sets().size();
        prompts.shown.clear();
        choose(*dialog, "cbRow0", c.status);
        // The status row is always ticked, so the empty status in the last case is refused by its
        // own check.
        tick(*dialog, 0);
        if (c.offset) {
            tick(*dialog, 1);
            type(*dialog, "edtRow1", c.offset);
        }
        // The status picks which pair of rows is filled and ticked: AnnualStart/AnnualEnd on rows
        // 4 and 5, RepeatStart/RepeatEnd on rows 2 and 3.
        const bool annual = std::string(c.status) == "annual";
        fill(*dialog, annual ? "AnnualStart" : "RepeatStart", c.start);
        fill(*dialog, annual ? "AnnualEnd" : "RepeatEnd", c.end);
        // With no status chosen, the start and end boxes are left as they are.
        if (*c.status) {
            tick(*dialog, annual ? 4 : 2, c.startTicked);
            tick(*dialog, annual ? 5 : 3, c.endTicked);
        }
        click(*dialog, "btnSet");
        // A refusal shows one message and sends nothing; a write sends the status and then the
        // values, two SETs.
        if (c.message) {
            EXPECT_EQ(shownTexts(), std::vector<std::string>{c.message});
            EXPECT_EQ(sets().size(), before);
        } else {
            EXPECT_TRUE(shownTexts().empty()) << shownTexts().front();
            EXPECT_EQ(sets().size(), before + 2);
        }
    }
}

TEST_F(TimeDialogs, TimeRangeAddedEditedAndDeleted) {
    auto dialog = opened<TTimeRangeForm>();
    // The list must be loaded before rows are selected by name.
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    EXPECT_TRUE(child<QCheckBox>(*dialog, "chkMonday")->isEnabled());
    // Sets the box directly; a box ticked in one step stays ticked into the next unless cleared.
    const auto weekday = [&](const char* day, bool on) {
        child<QCheckBox>(*dialog, (std::string("chk") + day).c_str())->setChecked(on);
    };

    // The refusals come in check order: name, then weekdays, then start time, then end time; each
    // case passes every earlier check.
    const struct {
        const char* name;
        bool monday;
        const char *start, *end, *message;
    } refused[] = {
        {"", true, "09:00", "17:00", "Time Range Name must be set."},
        {"office", false, "09:00", "17:00", "Please select the weekdays"},
        {"office", true, "", "17:00", "Please select the daily start time"},
        {"office", true, "09:00", "", "Please select the daily end time"},
    };
    for (const auto& c : refused) {
        prompts.shown.clear();
        type(*dialog, "edtName", c.name);
        weekday("Monday", c.monday);
        type(*dialog, "edtStart", c.start);
        type(*dialog, "edtEnd", c.end);
        click(*dialog, "btnAdd");
        EXPECT_EQ(shownTexts(), std::vector<std::string>{c.message});
    }
    EXPECT_TRUE(sets().empty());

    // Monday, Wednesday and Friday: bits 0, 2 and 4.
    const std::string office = "." + indexOf("office");
    type(*dialog, "edtName", "office");
    for (const char* day : {"Monday", "Wednesday", "Friday"})
        weekday(day, true);
    type(*dialog, "edtStart", "09:00");
    type(*dialog, "edtEnd", "17:00");
    click(*dialog, "btnAdd");
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_EQ(sets()[0], (RecordedSet{{kRanges + ".2" + office, "HEX", "A8"},
                                      {kRanges + ".3" + office, "HEX", hexOf("09:00")},
                                      {kRanges + ".4" + office, "HEX", hexOf("17:00")},
                                      {kRanges + ".5" + office, "INTEGER", "4"}}));
    // After an add the name edit is emptied, ready for the next range.
    EXPECT_TRUE(child<QLineEdit>(*dialog, "edtName")->text().isEmpty());
    EXPECT_EQ(get({kRanges + ".2" + office}).at(kRanges + ".2" + office), "A8");

    // A listed range keeps its name and status; Friday joins the weekend.
    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    // A selected range's name is its index, so the name, status and Add are locked.
    ASSERT_TRUE(selectRow(*dialog, "ListView1", "weekend"));
    EXPECT_TRUE(child<QCheckBox>(*dialog, "chkSunday")->isChecked());
    EXPECT_FALSE(child<QLineEdit>(*dialog, "edtName")->isEnabled());
    EXPECT_FALSE(child<QComboBox>(*dialog, "cbxStatus")->isEnabled());
    EXPECT_FALSE(child<QPushButton>(*dialog, "btnAdd")->isEnabled());
    weekday("Friday", true);
    type(*dialog, "edtEnd", "20:00");
    click(*dialog, "btnEdit");
    const std::string weekend = "." + indexOf("weekend");
    ASSERT_EQ(sets().size(), 2u);
    // Unlike the IP-MAC edit, this one writes the status too (1, active); the weekend's Saturday
    // and Sunday bits 5 and 6 give 06, and Friday's 08 makes 0E. The start of 00:00 is the
    // switch's own value.
    EXPECT_EQ(sets()[1], (RecordedSet{{kRanges + ".2" + weekend, "HEX", "0E"},
                                      {kRanges + ".3" + weekend, "HEX", hexOf("00:00")},
                                      {kRanges + ".4" + weekend, "HEX", hexOf("20:00")},
                                      {kRanges + ".5" + weekend, "INTEGER", "1"}}));
    // After an edit the name edit is unlocked again for a new range.
    EXPECT_TRUE(child<QLineEdit>(*dialog, "edtName")->isEnabled());

    ASSERT_TRUE(waitUntil([&] { return dialog->isReady(); }));
    ASSERT_TRUE(selectRow(*dialog, "ListView1", "office"));
    click(*dialog, "btnDelete");
    ASSERT_EQ(sets().size(), 3u);
    // Deleting writes status 6, destroy, and the switch then has no such row.
    EXPECT_EQ(sets()[2], (RecordedSet{{kRanges + ".5" + office, "INTEGER", "6"}}));
    EXPECT_EQ(get({kRanges + ".5" + office}).at(kRanges + ".5" + office), "noSuchInstance");
}

}  // namespace
}  // namespace qsxtest
