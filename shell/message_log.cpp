/*
 * Keeps the session's reports as a Qt table model over a bounded deque, one row per run of
 * repeated reports. Add folds a report into the last row when the kind matches and the text
 * matches apart from clock times, updating that row's last time, count and text. Otherwise it
 * appends a row, first dropping the oldest one when the log is at capacity. Both paths emit the
 * model signals that views need. data and Lines show the same time range, kind text and count, and
 * failures are drawn bold, in dark red and with a warning icon.
 */
#include "shell/message_log.h"

#include <QApplication>
#include <QBrush>
#include <QFont>
#include <QRegularExpression>
#include <QStyle>
#include <algorithm>

#include "snmp/errors.h"

namespace qsx::shell {

namespace {

using generic::ReportLevel;

// A report line names the time its answer came ("Receive at 10:02:33 AM."): two reports that
// differ only there are the same report again.
QString withoutTimes(const QString& text) {
    // Matches h:mm:ss or hh:mm:ss, so "Receive at 10:02:33 AM." compares as "Receive at  AM.".
    static const QRegularExpression time(QStringLiteral(R"(\d{1,2}:\d{2}:\d{2})"));
    QString s = text;
    return s.replace(time, QString());
}

}  // namespace

MessageLog::MessageLog(QObject* parent, int capacity)
    : QAbstractTableModel(parent), capacity_(std::max(capacity, 1)) {}

void MessageLog::Add(const QString& text, ReportLevel kind, const QDateTime& at) {
    if (!entries_.empty()) {
        Entry& last = entries_.back();
        // Only the last row is compared, so a report that repeats after a different one starts a
        // new row.
        if (last.kind == kind && withoutTimes(last.text) == withoutTimes(text)) {
            last.last = at;
            ++last.count;
            // The newest text replaces the old one, so the row shows the times named by the latest
            // report.
            last.text = text;
            const int row = Count() - 1;
            emit dataChanged(index(row, 0), index(row, ColumnCount - 1));
            return;
        }
    }
    // The oldest row is removed and signalled before the insert, so each view's row numbers stay
    // consistent at every step.
    if (Count() >= capacity_) {
        beginRemoveRows({}, 0, 0);
        entries_.pop_front();
        endRemoveRows();
    }
    beginInsertRows({}, Count(), Count());
    entries_.push_back({at, at, 1, text, kind});
    endInsertRows();
}

QString MessageLog::KindText(ReportLevel kind) {
    switch (kind) {
        case ReportLevel::Failure:
            return QStringLiteral("Failure");
        case ReportLevel::Ok:
            return QStringLiteral("Ok");
        case ReportLevel::Notice:
            return QStringLiteral("Notice");
    }
    // Reached only for a value outside the three listed kinds.
    return {};
}

// The clock of the report lines.
QString MessageLog::TimeText(const QDateTime& at) {
    return QString::fromStdString(
        snmp::ReportTime(static_cast<std::time_t>(at.toSecsSinceEpoch())));
}

QString MessageLog::timeRange(const Entry& e) const {
    // A single report shows one time; a repeated one shows "first - last".
    if (e.count == 1)
        return TimeText(e.first);
    return TimeText(e.first) + QStringLiteral(" - ") + TimeText(e.last);
}

QString MessageLog::Lines(const QList<int>& rows) const {
    QString text;
    for (int row : rows) {
        // Rows out of range are skipped, so stale row numbers from a view only leave out lines.
        if (row < 0 || row >= Count())
            continue;
        const Entry& e = At(row);
        text += timeRange(e) + '\t' + KindText(e.kind) + '\t' + QString::number(e.count) + '\t' +
                e.text + '\n';
    }
    return text;
}

int MessageLog::rowCount(const QModelIndex& parent) const {
    // A flat table: an index with a parent has no children.
    return parent.isValid() ? 0 : Count();
}

int MessageLog::columnCount(const QModelIndex& parent) const {
    return parent.isValid() ? 0 : ColumnCount;
}

QVariant MessageLog::data(const QModelIndex& index, int role) const {
    if (!index.isValid() || index.row() >= Count())
        return {};
    const Entry& e = At(index.row());
    const bool failure = e.kind == ReportLevel::Failure;
    switch (role) {
        case Qt::DisplayRole:
            switch (index.column()) {
                case TimeColumn:
                    return timeRange(e);
                case KindColumn:
                    return KindText(e.kind);
                case CountColumn:
                    // Returned as a number, not text, so the view can sort and align it as one.
                    return e.count;
                case ReportColumn:
                    return e.text;
                default:
                    return {};
            }
        case Qt::ToolTipRole:
            return index.column() == ReportColumn ? e.text : QVariant();
        case Qt::DecorationRole:
            if (failure && index.column() == KindColumn && qApp)
                return qApp->style()->standardIcon(QStyle::SP_MessageBoxWarning);
            return {};
        case Qt::ForegroundRole:
            // Failures get dark red text; other rows use the view's default colour.
            return failure ? QBrush(QColor(0xB0, 0x00, 0x00)) : QVariant();
        case Qt::FontRole:
            if (failure) {
                QFont bold;
                bold.setBold(true);
                return bold;
            }
            return {};
        case Qt::TextAlignmentRole:
            // The count column is right-aligned, like numbers; other columns keep the default
            // alignment.
            return index.column() == CountColumn ? QVariant(Qt::AlignRight | Qt::AlignVCenter)
                                                 : QVariant();
        default:
            return {};
    }
}

QVariant MessageLog::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole)
        return {};
    switch (section) {
        case TimeColumn:
            return QStringLiteral("Time");
        case KindColumn:
            return QStringLiteral("Kind");
        case CountColumn:
            return QStringLiteral("Times");
        case ReportColumn:
            return QStringLiteral("Report");
        default:
            return {};
    }
}

}  // namespace qsx::shell
