/*
 * Finds the help file and shows it in a top-level window of its own. HelpFilePathFrom looks beside
 * the program first, then in the installed share folder. HelpViewer::Open checks the file before
 * loading it into the browser. Place sizes the window to fit the screen and moves it over the
 * window it was opened from.
 */
#include "shell/help_viewer.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include <algorithm>

#include "generic/main_window_state.h"

namespace qsx::shell {

namespace {

// These are the designed size in unscaled pixels; every use passes them through generic::Scaled.
constexpr int kDesignedWidth = 640;
constexpr int kDesignedHeight = 560;

}  // namespace

QString HelpFilePath() {
    return HelpFilePathFrom(QCoreApplication::applicationDirPath());
}

QString HelpFilePathFrom(const QString& programFolder) {
    const QDir folder(programFolder);
    const QString name = QString::fromLatin1(kHelpFileName);
    const QString beside = folder.filePath(name);
    if (QFileInfo::exists(beside))
        return beside;
    const QString installed = folder.filePath(QStringLiteral("../share/qsx5020/") + name);
    // cleanPath resolves the "..", so "/opt/q/bin/../share/qsx5020/name" becomes
    // "/opt/q/share/qsx5020/name"; when neither file exists, the path beside the program is
    // returned so the error names it.
    return QFileInfo::exists(installed) ? QDir::cleanPath(installed) : beside;
}

HelpViewer::HelpViewer(QWidget* owner) : QWidget(owner, Qt::Window) {
    setObjectName(QStringLiteral("HelpViewer"));
    setWindowTitle(QStringLiteral("QSX-5020 Management Module Help"));
    Browser = new QTextBrowser(this);
    Browser->setObjectName(QStringLiteral("HelpBrowser"));
    // Links are not handed to the system to open.
    Browser->setOpenExternalLinks(false);
    Browser->document()->setDocumentMargin(generic::Scaled(10));
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(Browser);
    resize(generic::Scaled(kDesignedWidth), generic::Scaled(kDesignedHeight));
}

void HelpViewer::Place(QWidget* over) {
    QScreen* on = over ? over->screen() : screen();
    const QRect area = on->availableGeometry();
    // The frame is the size of the window decorations: the outer geometry minus the client size.
    const QSize frame = frameGeometry().size() - size();
    // The window is shrunk to fit the available area less the decorations, and never grown beyond
    // the designed size.
    resize(QSize(generic::Scaled(kDesignedWidth), generic::Scaled(kDesignedHeight))
               .boundedTo(area.size() - frame));
    const QSize outer = size() + frame;
    // The window is centred over the owner's outer frame; without an owner it keeps its current
    // position.
    QPoint at = over
                    ? over->frameGeometry().center() - QPoint(outer.width() / 2, outer.height() / 2)
                    : frameGeometry().topLeft();
    // QRect's right edge is inclusive, hence the + 1. On an area from 0 to 1919 with an outer
    // width of 700, x = 1500 is pulled back to 1220.
    at.setX(std::max(area.left(), std::min(at.x(), area.right() + 1 - outer.width())));
    at.setY(std::max(area.top(), std::min(at.y(), area.bottom() + 1 - outer.height())));
    move(at);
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
    // The existence and readability checks come first so that each failure gets its own message;
    // the file is loaded as HTML whatever its extension.
    Browser->setSource(QUrl::fromLocalFile(file.absoluteFilePath()), QTextDocument::HtmlResource);
    // A file that loads as an empty document is also reported as an error.
    if (Browser->document()->isEmpty()) {
        error = QStringLiteral("Help file is empty: %1").arg(QDir::toNativeSeparators(path));
        return false;
    }
    // Moving the cursor to the start and making it visible shows the document from its top.
    Browser->moveCursor(QTextCursor::Start);
    Browser->ensureCursorVisible();
    return true;
}

}  // namespace qsx::shell
