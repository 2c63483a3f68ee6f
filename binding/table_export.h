// A table as text for others to read: copied tab-separated, or saved as CSV (RFC 4180). Rows go
// in the order and with the filter the user sees, cells as they are shown.
#pragma once

#include <QString>
#include <QStringList>
#include <vector>

class QWidget;

namespace qsx::binding {

class ListView;

// The captions of the shown columns, then the selected row, or every shown row when none is
// selected (selectedOnly false: every shown row).
std::vector<QStringList> TableRows(const ListView& view, bool selectedOnly);

// Fields joined by tabs, a line each.
QString TabSeparated(const std::vector<QStringList>& rows);
// Fields quoted where they must be, joined by commas, each line ended by CR LF.
QString CsvText(const std::vector<QStringList>& rows);

// Writes the text as UTF-8; false with the reason when it cannot.
bool WriteTextFile(const QString& path, const QString& text, QString* error);
// Asks for a file and saves the rows there as CSV; a failure is shown over the window.
void SaveCsvAs(QWidget* window, const std::vector<QStringList>& rows);

}  // namespace qsx::binding
