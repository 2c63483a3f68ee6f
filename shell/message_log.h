// Every report of the session, in order, with its time: what the status bar showed and what a
// later report took its place from. A report that repeats the one before it (apart from the
// times it names) is counted on that entry, so the LED polls' Oks of a long session stay one
// line. The oldest entries go once the log is full.
#pragma once

#include <QAbstractTableModel>
#include <QDateTime>
#include <QList>
#include <QString>
#include <deque>

#include "generic/main_window_state.h"

namespace qsx::shell {

class MessageLog : public QAbstractTableModel {
    Q_OBJECT
public:
    enum Column { TimeColumn, KindColumn, CountColumn, ReportColumn, ColumnCount };

    struct Entry {
        QDateTime first;
        QDateTime last;
        int count = 1;
        QString text;  // the latest of the repeated reports
        generic::ReportLevel kind = generic::ReportLevel::Failure;
    };

    explicit MessageLog(QObject* parent = nullptr, int capacity = 5000);

    void Add(const QString& text, generic::ReportLevel kind,
             const QDateTime& at = QDateTime::currentDateTime());
    int Count() const { return static_cast<int>(entries_.size()); }
    const Entry& At(int row) const { return entries_[static_cast<size_t>(row)]; }
    // One line per row for the clipboard: time, kind, count and report, tab-separated.
    QString Lines(const QList<int>& rows) const;

    static QString KindText(generic::ReportLevel kind);
    static QString TimeText(const QDateTime& at);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

private:
    QString timeRange(const Entry& e) const;

    std::deque<Entry> entries_;
    int capacity_;
};

}  // namespace qsx::shell
