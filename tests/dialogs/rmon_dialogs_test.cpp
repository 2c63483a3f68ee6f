// The RMON probe's dialog against the simulated stack: what it shows, and that Set writes the
// reset control alone.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include "dialogs/rmon/probe_basic_information_form.h"
#include "tests/dialogs/dialog_driving.h"

namespace qsxtest {
namespace {

class RmonDialogs : public DialogTest {
protected:
    void SetUp() override {
        DialogTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(startSim());
    }
};

TEST_F(RmonDialogs, ProbeShowsItsGroupsAndWritesItsResetControlAlone) {
    auto dialog = opened<TProbeBasicInformationForm>();
    // The switch's probe has etherStats to alarm, event and probeConfig.
    for (int bit = 0; bit < 26; ++bit)
        EXPECT_EQ(
            child<QCheckBox>(*dialog, qPrintable(QString("CB_Capability%1").arg(bit)))->isChecked(),
            bit <= 3 || bit == 9 || bit == 25)
            << bit;
    EXPECT_EQ(child<QLabel>(*dialog, "ST_SoftwareRev")->text(), "2.10.07");
    EXPECT_EQ(child<QLabel>(*dialog, "ST_HardwareRev")->text(), "A1");
    EXPECT_EQ(child<QComboBox>(*dialog, "CB_ResetControl")->currentText(), "running");
    choose(*dialog, "CB_ResetControl", "warmBoot");
    click(*dialog, "btnSet");
    ASSERT_EQ(sets().size(), 1u);
    EXPECT_EQ(sets()[0], (RecordedSet{{"1.3.6.1.2.1.16.19.5.0", "INTEGER", "2"}}));
    EXPECT_TRUE(shownTexts().empty());
}

}  // namespace
}  // namespace qsxtest
