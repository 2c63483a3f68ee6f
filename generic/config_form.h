// TConfigForm: the generic configuration dialog. It shows one editor, one table view or pages
// of them under tabs, each over a binding it owns, and reads the shown page once the modal loop
// runs and again on every page change.
#pragma once

#include <QDialog>
#include <memory>
#include <string>
#include <vector>

class NxSNMPRequest2Edits;
class QTabWidget;

namespace qsx::generic {

class TSNMPPanel;
class TSNMPEditorPanel;
class TSNMPListViewPanel;

class TConfigForm : public QDialog {
    Q_OBJECT

public:
    enum FormType { ftNone = 0, ftEditor = 1, ftListView = 2, ftPages = 3 };

    explicit TConfigForm(QWidget* parent = nullptr);
    // Lets go of every binding through the closing protocol.
    ~TConfigForm() override;

    // One editor filling the dialog.
    TSNMPEditorPanel* SetEditor(std::unique_ptr<NxSNMPRequest2Edits> binding);
    // One table view; a status text that is given shows the Add or Delete button.
    TSNMPListViewPanel* SetListView(std::unique_ptr<NxSNMPRequest2Edits> binding, int addIndex,
                                    const std::string& addText, int deleteIndex,
                                    const std::string& deleteText);
    // Pages under tabs, added one by one.
    void MakePages();
    TSNMPEditorPanel* AddEditorPage(const std::string& caption,
                                    std::unique_ptr<NxSNMPRequest2Edits> binding);
    TSNMPListViewPanel* AddListViewPage(const std::string& caption,
                                        std::unique_ptr<NxSNMPRequest2Edits> binding, int addIndex,
                                        const std::string& addText, int deleteIndex,
                                        const std::string& deleteText);

    // Reads the shown page; only its binding keeps its continue flag.
    void Refresh();

    int FormType() const { return formType_; }
    QTabWidget* PageControl() const { return pages_; }
    // The panels in the order added: the one panel, or a panel per page.
    const std::vector<TSNMPPanel*>& Panels() const { return panels_; }
    const std::vector<NxSNMPRequest2Edits*>& BindingList() const { return bindings_; }
    NxSNMPRequest2Edits* CurrentBinding() const { return current_; }

    // Grows the window to the shown panels (at most 800 × 550) and centres it on the main
    // window.
    void FitToPanels();
    void CentreOnMainWindow();

private:
    void setType(int type);
    TSNMPPanel* own(std::unique_ptr<NxSNMPRequest2Edits>& binding, TSNMPPanel* panel);
    void addPage(const std::string& caption, TSNMPPanel* panel);
    // Refresh as the posted first refresh and the page change run it: failures are shown.
    void refreshShown();

    int formType_ = ftNone;
    std::vector<NxSNMPRequest2Edits*> bindings_;
    std::vector<TSNMPPanel*> panels_;
    NxSNMPRequest2Edits* current_ = nullptr;
    QTabWidget* pages_ = nullptr;
    bool started_ = false;  // the first refresh has run
};

}  // namespace qsx::generic
