/*
 * Lists the RADIUS servers and hands adding and editing to one sub-dialog that it creates. Before
 * writing, that sub-dialog checks with the list through listsIndex and listsServer. Failures are
 * reported in the memo.
 */
#include "dialogs/aaa/radius_server_form.h"

#include "binding/list_view.h"
#include "binding/request2edits.h"
#include "catalog/option_lists.h"
#include "dialogs/aaa/aaa_variables.h"
#include "dialogs/aaa/radius_server_edit_form.h"
#include "dialogs/pattern/secret_fields.h"
#include "snmp/var_list.h"
#include "ui_radius_server_form.h"

using namespace qsx::dialogs;
using namespace qsx::dialogs::aaa;

namespace {

// A server's value as the switch holds it when none is given.
QString orDefault(const QString& value, const char* fallback) {
    return value.isEmpty() ? QString(fallback) : value;
}

}  // namespace

TRadiusServerForm::TRadiusServerForm(QWidget* parent)
    : TableDialog(parent), ui(std::make_unique<Ui::TRadiusServerForm>()) {
    ui->setupUi(this);
    setMessageTarget(ui->Memo1);
    failureStyle = FailureStyle::Report;
    setupTable(ui->ListView1, RadiusServers, ui->ST_Count);
    // Masks the key column, found by the label of the key variable.
    MaskSecretColumn(ui->ListView1, table->Request.varList.Item(kRadiusKey).label.c_str());
    editor = new TRadiusServerEditForm(this);
    readTable();
}

TRadiusServerForm::~TRadiusServerForm() = default;

bool TRadiusServerForm::listsIndex(const QString& index) const {
    return hasRow(index);
}

bool TRadiusServerForm::listsServer(const std::array<QString, 4>& values,
                                    const QString& exceptIndex) const {
    static const char* const defaults[] = {kNoAddress, kNoKey, kDefaultAuthPort, kDefaultAcctPort};
    static const int columns[] = {kRadiusIp, kRadiusKey, kAuthPort, kAcctPort};
    // Compares every other row column by column, with an empty cell or value standing for the
    // default. For example, an empty key in the form matches a row showing 0, and an empty auth
    // port matches 1812.
    for (int row = 0; row < view->RowCount(); ++row) {
        if (view->Text(row, kRadiusIndex) == exceptIndex)
            continue;
        bool same = true;
        for (size_t k = 0; k < values.size() && same; ++k)
            same = orDefault(view->Text(row, columns[k]), defaults[k]) ==
                   orDefault(values[k], defaults[k]);
        if (same)
            return true;
    }
    return false;
}

void TRadiusServerForm::onAdd() {
    addInSubDialog(*editor);
}

void TRadiusServerForm::onEdit() {
    editInSubDialog(*editor);
}

void TRadiusServerForm::onDelete() {
    // Deletion goes through the editor's status box and the row status list, with no extra
    // columns.
    removeSelected({editor->status(), &qsx::catalog::RS, {}});
}
