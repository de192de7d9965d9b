/*
 * Builds a dialog with one combo that offers two languages, preselected from the current
 * application language. On OK it stores the chosen language in the shared AppState and accepts the
 * dialog. The combo position and the language number differ by one: index 0 is language 1 and
 * index 1 is language 2.
 */
#include "ui/frm_language.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "base/app_state.h"
#include "base/language_texts.h"
#include "ui/form_language.h"
#include "ui/lang_texts.h"

namespace mv38::ui {

FrmLanguage::FrmLanguage(base::AppState& app, QWidget* parent)
    : QDialog(parent), app_(app), Combo1_(new QComboBox(this)) {
    setObjectName("FrmLanguage");
    setWindowTitle(LangText(app, 1503));
    auto* prompt = new QLabel(LangText(app, 1503), this);
    prompt->setObjectName("Label1");
    Combo1_->setObjectName("Combo1");
    Combo1_->clear();
    Combo1_->addItem(LangText(app, 1501));
    Combo1_->addItem(LangText(app, 1502));
    // Language 1 selects index 0 and language 2 selects index 1.
    Combo1_->setCurrentIndex(app.AppLanguage - 1);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    ok->setObjectName("CommandOK");
    ok->setDefault(true);
    buttons->addButton(QString(), QDialogButtonBox::RejectRole)->setObjectName("CommandCancel");
    // Only OK is wired to CommandOK_Click; Cancel rejects the dialog without touching AppState.
    connect(ok, &QPushButton::clicked, this, &FrmLanguage::CommandOK_Click);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* line = new QHBoxLayout;
    line->addWidget(prompt);
    line->addWidget(Combo1_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(line);
    layout->addWidget(buttons);
    SetOkCancelCaptions(*this, app);
}

void FrmLanguage::CommandOK_Click() {
    // Adding 1 turns the combo position back into a language number, so index 1 stores language 2.
    base::SetAppLanguage(app_, static_cast<std::int16_t>(Combo1_->currentIndex() + 1));
    accept();
}

}  // namespace mv38::ui
