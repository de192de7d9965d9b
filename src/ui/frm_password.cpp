/*
 * A modal dialog with one line edit, prefilled with the text given, and OK and Cancel buttons. The
 * caller runs it and reads Entry() afterwards. The title and label come from language texts 3100
 * and 3101.
 */
#include "ui/frm_password.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/form_language.h"
#include "ui/lang_texts.h"

namespace mv38::ui {

FrmPassWord::FrmPassWord(const base::AppState& app, const QString& entered, QWidget* parent)
    : QDialog(parent), Text1_(new QLineEdit(entered, this)) {
    setObjectName("FrmPassWord");
    setWindowTitle(LangText(app, 3100));
    Text1_->setObjectName("Text1");
    auto* label = new QLabel(LangText(app, 3101), this);
    label->setObjectName("Label1");

    auto* buttons = new QDialogButtonBox(this);
    // The buttons are added with empty text. Their captions are left to SetOkCancelCaptions at the
    // end of the constructor.
    QPushButton* ok = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    ok->setObjectName("CommandOK");
    ok->setDefault(true);
    buttons->addButton(QString(), QDialogButtonBox::RejectRole)->setObjectName("CommandCancel");
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QFormLayout(this);
    layout->addRow(label, Text1_);
    layout->addRow(buttons);
    SetOkCancelCaptions(*this, app);
}

// Returns the text as it stands, whether the dialog was accepted or cancelled.
QString FrmPassWord::Entry() const { return Text1_->text(); }

}  // namespace mv38::ui
