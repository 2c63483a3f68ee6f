// TStackingPortUitForm: the port selector that dialogs editing a port list embed. One tab per
// stack unit, each with one numbered check box per port; the box at list position
// (u - 1) × 64 + (p - 1) is port p of unit u, so list position and port index (minus one)
// agree. It knows units and ports, not SNMP: the dialog ticks the boxes from the values it
// reads and reads the ticks back when it writes.
#pragma once

#include <QWidget>
#include <functional>
#include <string>
#include <vector>

class QCheckBox;
class QTabWidget;

class TStackingPortUitForm : public QWidget {
    Q_OBJECT

public:
    explicit TStackingPortUitForm(QWidget* owner);
    ~TStackingPortUitForm() override;

    // Puts the selector into the host (a scroll box or tab page of the dialog), filling it.
    void PlaceIn(QWidget* host);

    // Adds one hidden unit tab with `count` hidden boxes numbered 1..count. The marker file
    // "DeviceInfo.ini" in the current directory makes the tab 10 columns wide.
    void AddUnitTab(const std::string& caption, int firstPortIndex, int count, int columns);
    // Reveals the tab of the unit (its number as text) with the model appended to its caption
    // and its first portCount boxes. Stand-alone, the tab's button stays hidden and its sheet
    // shows. A unit without a tab is ignored; the start port is not used.
    void ShowUnit(const std::string& unit, const std::string& model, int startPort, int portCount);
    // Unticks every box, on hidden tabs too.
    void ClearAll();
    // Boxes that show ports only (the current VLAN table shows, never edits).
    void SetReadOnly(bool readOnly);
    // Forgets both lists before the selector goes.
    void Release();

    // Fills the selector as every dialog does: in stacking mode twelve tabs and the present
    // units of the main window's unit list (read again when empty; a failure goes to report),
    // otherwise the one tab of a QSX-5020. Returns the bit positions of the boxes, "0,1,...".
    std::string FillFromStack(const std::function<void(const std::string&)>& report);

    const std::vector<QCheckBox*>& PortCheckBoxes() const { return boxes_; }
    const std::vector<QWidget*>& Tabs() const { return tabs_; }
    QTabWidget* UnitPageControl = nullptr;

    QSize sizeHint() const override;

private:
    std::vector<QCheckBox*> boxes_;
    std::vector<QWidget*> tabs_;
    bool readOnly_ = false;
};
