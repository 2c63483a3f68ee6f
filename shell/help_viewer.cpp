#include "shell/help_viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "generic/main_window_state.h"

namespace qsx {

QString HelpFilePath() {
    return QDir(QCoreApplication::applicationDirPath())
        .filePath(QString::fromLatin1(kHelpFileName));
}

HelpViewer::HelpViewer(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("QSX-5020 Management Module Help"));
    Browser = new QTextBrowser(this);
    Browser->setObjectName(QStringLiteral("HelpBrowser"));
    Browser->setOpenExternalLinks(false);
    Browser->document()->setDocumentMargin(Scaled(10));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Browser);
    resize(Scaled(640), Scaled(560));
}

bool HelpViewer::Open(const QString& path, QString& error) {
    const QFileInfo file(path);
    if (!file.exists()) {
        error = QStringLiteral("Help file not found: %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    if (!file.isFile() || !file.isReadable()) {
        error = QStringLiteral("Help file cannot be read: %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    Browser->setSource(QUrl::fromLocalFile(file.absoluteFilePath()), QTextDocument::HtmlResource);
    if (Browser->document()->isEmpty()) {
        error = QStringLiteral("Help file is empty: %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    Browser->moveCursor(QTextCursor::Start);
    Browser->ensureCursorVisible();
    return true;
}

}  // namespace qsx
