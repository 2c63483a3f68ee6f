// TAboutForm: the program's name, release and legal notice. Shift+Alt+F3 on the OK button shows
// the full build version.
#pragma once

#include <QDialog>
#include <memory>

namespace Ui {
class TAboutForm;
}

namespace qsx::shell {

class TAboutForm : public QDialog {
    Q_OBJECT
public:
    explicit TAboutForm(QWidget* owner);
    ~TAboutForm() override;

    static const char* ReleaseVersion();
    static const char* BuildVersion();

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    std::unique_ptr<Ui::TAboutForm> ui_;
};

}  // namespace qsx::shell
