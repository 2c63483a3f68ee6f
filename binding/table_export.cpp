/*
 * Turns the rows a ListView shows into text for other programs. TableRows picks the shown columns
 * and the rows to take, and TabSeparated or CsvText joins them into one string. WriteTextFile puts
 * that string on disk as UTF-8. SaveCsvAs runs the whole path for the CSV case: it asks for a
 * file, builds the text and writes it, then reports any failure over the window.
 */
#include "binding/table_export.h"

#include <QFile>
#include <QFileDialog>

#include "binding/cell_text.h"
#include "binding/list_view.h"
#include "platform/prompts.h"

namespace qsx::binding {

namespace {

// A field is returned as it is unless it holds a comma, a quote, a CR or an LF. Otherwise each
// quote is doubled and the whole field is wrapped in quotes, so a"b becomes "a""b".
QString csvField(const QString& field) {
    if (!field.contains(QLatin1Char(',')) && !field.contains(QLatin1Char('"')) &&
        !field.contains(QLatin1Char('\n')) && !field.contains(QLatin1Char('\r')))
        return field;
    QString quoted = field;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

}  // namespace

std::vector<QStringList> TableRows(const ListView& view, bool selectedOnly) {
    std::vector<int> columns;
    QStringList captions;
    for (int c = 0; c < view.ColumnCount(); ++c) {
        if (!view.IsColumnShown(c))
            continue;
        columns.push_back(c);
        captions << view.Caption(c);
    }
    // The caption row always comes first, so the result holds at least one row even when no column
    // or row is shown.
    std::vector<QStringList> rows{captions};
    const int selected = selectedOnly ? view.SelectedRow() : -1;
    // A negative SelectedRow, meaning none is selected, falls back to every shown row. When
    // selectedOnly is false, selected is -1 and the same fallback applies.
    const std::vector<int> shown = selected >= 0 ? std::vector<int>{selected} : view.ShownRows();
    for (int r : shown) {
        QStringList texts;
        // A missing value is no value to whoever reads the copy, not a dash.
        for (int c : columns)
            texts << (IsNotDone(view.Text(r, c)) ? QString() : view.ShownText(r, c));
        rows.push_back(texts);
    }
    return rows;
}

QString TabSeparated(const std::vector<QStringList>& rows) {
    QString text;
    for (const QStringList& row : rows)
        text += row.join(QLatin1Char('\t')) + QLatin1Char('\n');
    return text;
}

QString CsvText(const std::vector<QStringList>& rows) {
    QString text;
    for (const QStringList& row : rows) {
        QStringList fields;
        for (const QString& f : row)
            fields << csvField(f);
        // Lines end in CR LF as CSV expects, while TabSeparated ends each line with LF only.
        text += fields.join(QLatin1Char(',')) + QLatin1String("\r\n");
    }
    return text;
}

bool WriteTextFile(const QString& path, const QString& text, QString* error) {
    QFile file(path);
    const QByteArray bytes = text.toUtf8();
    // A write that stores fewer bytes than it was given counts as a failure, just like a failed
    // open or flush, and the QFile's error text is passed back.
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
        file.write(bytes) != bytes.size() || !file.flush()) {
        if (error)
            *error = file.errorString();
        return false;
    }
    return true;
}

void SaveCsvAs(QWidget* window, const std::vector<QStringList>& rows) {
    const QString path = QFileDialog::getSaveFileName(window, "Save as CSV", QString(),
                                                      "CSV files (*.csv);;All files (*)");
    // QFileDialog returns an empty path when the user cancels, so nothing is written and nothing
    // is shown.
    if (path.isEmpty())
        return;
    QString error;
    if (!WriteTextFile(path, CsvText(rows), &error))
        platform::Prompts::current().message(
            platform::PromptKind::Error, window->windowTitle().toStdString(),
            "Cannot save " + path.toStdString() + ": " + error.toStdString(), window);
}

}  // namespace qsx::binding
