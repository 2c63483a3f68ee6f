// The help window: the module's help file, an HTML document under its historical name, shown
// from its top in a browser window of the module's own.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace qsx::shell {

constexpr char kHelpFileName[] = "QSX-5020dr1.hlp";

// The help file beside the executable, where the module has always kept it (the build tree), or
// else in the data folder of an installed tree (bin/../share/qsx5020). When neither holds it, the
// path beside the executable, which the report of a missing file names.
QString HelpFilePath();
QString HelpFilePathFrom(const QString& programFolder);

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* owner);

    // Shows the file from its top. When it cannot be read, the window is left as it was and
    // error says why.
    bool Open(const QString& path, QString& error);
    // Over the window it was opened from, whole within the screen's available area.
    void Place(QWidget* over);

    QTextBrowser* Browser = nullptr;
};

}  // namespace qsx::shell
