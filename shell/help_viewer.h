// The help window: the module's help file, an HTML document kept beside the executable under
// its historical name, shown from its top in a browser window of the module's own.
#pragma once

#include <QString>
#include <QWidget>

class QTextBrowser;

namespace qsx {

constexpr char kHelpFileName[] = "QSX-5020dr1.hlp";

// The help file beside the executable.
QString HelpFilePath();

class HelpViewer : public QWidget {
    Q_OBJECT
public:
    explicit HelpViewer(QWidget* owner);

    // Shows the file from its top. When it cannot be read, the window is left as it was and
    // error says why.
    bool Open(const QString& path, QString& error);

    QTextBrowser* Browser = nullptr;
};

}  // namespace qsx
