/*
 * Builds the strip above the captions and the header that carries it. The header adds the bar's
 * height to its size hint and draws each caption shifted down by that height. On every resize it
 * stretches the bar across its top. The count and stale labels stay hidden until they have
 * something to say, and the automatic refresh controls stay hidden until they are offered.
 */
#include "binding/list_view_bar.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QResizeEvent>

namespace qsx::binding {

ListViewBar::ListViewBar(QWidget* parent) : QWidget(parent) {
    setObjectName("ListViewBar");
    // Without its own background, the captions' section would show through under the bar.
    setAutoFillBackground(true);  // the captions' section lies under it
    setBackgroundRole(QPalette::Window);
    auto* row = new QHBoxLayout(this);
    row->setContentsMargins(3, 2, 3, 2);
    row->setSpacing(6);
    auto* label = new QLabel("Filter:", this);
    edtFilter = new QLineEdit(this);
    edtFilter->setObjectName("edtFilter");
    edtFilter->setPlaceholderText("Ctrl+F");
    edtFilter->setClearButtonEnabled(true);
    const int character = edtFilter->fontMetrics().averageCharWidth();
    edtFilter->setMinimumWidth(character * 10);
    edtFilter->setMaximumWidth(character * 32);
    label->setBuddy(edtFilter);
    lblCount = new QLabel(this);
    lblCount->setObjectName("lblCount");
    lblStale = new QLabel(this);
    lblStale->setObjectName("lblStale");
    QPalette warning = lblStale->palette();
    warning.setColor(QPalette::WindowText, QColor(0xB0, 0x30, 0x20));
    lblStale->setPalette(warning);
    lblAutoRefresh = new QLabel("Auto Refresh:", this);
    cbAutoRefresh = new QComboBox(this);
    cbAutoRefresh->setObjectName("cbAutoRefresh");
    lblAutoRefresh->setBuddy(cbAutoRefresh);
    row->addWidget(label);
    row->addWidget(edtFilter, 1);
    row->addWidget(lblCount);
    row->addStretch(0);
    row->addWidget(lblStale);
    row->addWidget(lblAutoRefresh);
    row->addWidget(cbAutoRefresh);
    // The notes may be cut where the table is narrow; the controls may not.
    for (QLabel* note : {lblCount, lblStale}) {
        // A minimum width of 1 lets the layout shrink these labels to almost nothing instead of
        // squeezing the filter box or the chooser.
        note->setMinimumWidth(1);
        note->hide();
    }
    OfferAutoRefresh(false);
}

void ListViewBar::ShowCount(int shown, int all) {
    // The text is updated even while the label is hidden, so it is already correct when a filter
    // is typed.
    lblCount->setVisible(!edtFilter->text().isEmpty());
    lblCount->setText(QStringLiteral("%1 of %2 rows").arg(shown).arg(all));
}

void ListViewBar::ShowStale(const QString& note) {
    lblStale->setText(note);
    lblStale->setVisible(!note.isEmpty());
}

void ListViewBar::OfferAutoRefresh(bool offer) {
    lblAutoRefresh->setVisible(offer);
    cbAutoRefresh->setVisible(offer);
}

ListViewHeader::ListViewHeader(QWidget* parent)
    : QHeaderView(Qt::Horizontal, parent), bar_(new ListViewBar(this)) {
    // Raised above the header's other children, its viewport among them, so the captions' area
    // does not paint over the bar.
    bar_->raise();
}

int ListViewHeader::barHeight() const {
    return bar_->sizeHint().height();
}

QSize ListViewHeader::sizeHint() const {
    QSize hint = QHeaderView::sizeHint();
    // The header needs room for both the bar and the captions.
    hint.rheight() += barHeight();
    return hint;
}

void ListViewHeader::paintSection(QPainter* painter, const QRect& rect, int logicalIndex) const {
    // The top barHeight pixels of each section are left to the bar; the caption draws in the rest.
    QHeaderView::paintSection(painter, rect.adjusted(0, barHeight(), 0, 0), logicalIndex);
}

void ListViewHeader::resizeEvent(QResizeEvent* event) {
    QHeaderView::resizeEvent(event);
    // The bar spans the header's full width at its own hinted height.
    bar_->setGeometry(0, 0, event->size().width(), barHeight());
}

}  // namespace qsx::binding
