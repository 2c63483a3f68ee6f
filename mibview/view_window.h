// The window of one standard-MIB view: the generic dialog of the view's prepared definition,
// every page of it with an automatic refresh, and copying and saving the shown page as CSV
// under its pages.
#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "mibview/counter_rates.h"
#include "mibview/interface_names.h"
#include "mibview/prepared_view.h"

class QPushButton;

namespace qsx::generic {
class TConfigForm;
class TSNMPPanel;
}  // namespace qsx::generic

namespace qsx::mibview {

class ViewWindow : public QObject {
    Q_OBJECT

public:
    // Reads the interface names the view shows (before the window exists), then builds it.
    explicit ViewWindow(const MibView& view, ViewClock clock = SteadyViewClock());
    ~ViewWindow() override;

    generic::TConfigForm* Form() const { return form_.get(); }
    // Shows the window modally; returns when it is closed.
    int Exec();

    // Reads the shown page again, as its automatic refresh does: not while a read is running or
    // another window (an Add or Edit window, a message) is in front.
    void RefreshShown();

    // The shown page as text: a table's captions and its selected row (every row when none is
    // selected), or a group's labels and values; fields separated by tabs.
    QString CopyText() const;
    // The shown page as CSV (RFC 4180): the captions, then every row.
    QString CsvText() const;
    // Writes CsvText to the file; false with the reason when it cannot.
    bool SaveCsv(const QString& path, QString* error) const;

    QPushButton* btnCopy = nullptr;
    QPushButton* btnSaveCsv = nullptr;

private:
    void fitToContent(int barHeight);
    generic::TSNMPPanel* shownPanel() const;
    std::vector<QStringList> shownRows(bool selectedOnly) const;
    void copyClick();
    void saveCsvClick();

    PreparedView prepared_;
    InterfaceNames names_;
    ViewClock clock_;
    std::unique_ptr<generic::TConfigForm> form_;
};

}  // namespace qsx::mibview
