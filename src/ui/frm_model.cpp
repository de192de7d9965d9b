/*
 * A modal dialog that lets the user pick one of three band versions while the model list shows
 * only the current model, fixed and disabled. Each change of band fills the read-only box with
 * that band's description from BandDisplayForType. OK first shows a warning with OK and Cancel.
 * Only on OK with a band selected does it write the type through SetModelType and set changed_.
 * The dialog is accepted either way, so a caller must test Changed() as well as the exec result.
 */
#include "ui/frm_model.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

#include "base/app_state.h"
#include "base/prompts.h"
#include "codeplug/conversions/band_versions.h"
#include "ui/form_language.h"
#include "ui/lang_texts.h"
#include "ui/qt_prompts.h"

namespace mv38::ui {

FrmModel::FrmModel(base::AppState& app, base::Prompts& prompts, QWidget* parent)
    : QDialog(parent),
      app_(app),
      prompts_(prompts),
      modelList_(new QComboBox(this)),
      bandList_(new QComboBox(this)),
      Text1_(new QPlainTextEdit(this)) {
    setObjectName("FrmModel");
    setWindowTitle(LangText(app, 2300));
    auto* modelLabel = new QLabel(LangText(app, 2301), this);
    modelLabel->setObjectName("Label1_0");
    auto* bandLabel = new QLabel(LangText(app, 2302), this);
    bandLabel->setObjectName("Label1_1");
    modelList_->setObjectName("Combo1_0");
    bandList_->setObjectName("Combo1_1");
    Text1_->setObjectName("Text1");
    Text1_->setReadOnly(true);
    // Tall enough for three lines of text, plus 10 pixels for the frame.
    Text1_->setFixedHeight(Text1_->fontMetrics().lineSpacing() * 3 + 10);
    // The width is measured from a sample of the widest band description, plus 24 pixels, so a
    // description fits on a line.
    Text1_->setMinimumWidth(Text1_->fontMetrics().horizontalAdvance("VHF{Rx(136 - 174 MHz) Tx(136 - 174 MHz)}") + 24);

    modelList_->addItem(QString::fromStdString(app.ModelName));
    modelList_->setCurrentIndex(0);
    // There is only one model, so only the band can be switched here.
    modelList_->setEnabled(false);
    // Types 0 to 2 go in order, so a list position is the same number as the band type passed to
    // BandDisplayForType and SetModelType.
    for (std::int16_t type = 0; type < 3; ++type) bandList_->addItem(QString::fromStdString(codeplug::BandListText(type)));
    connect(bandList_, &QComboBox::currentIndexChanged, this, &FrmModel::Combo1_Click);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    ok->setObjectName("CommandOK");
    ok->setDefault(true);
    buttons->addButton(QString(), QDialogButtonBox::RejectRole)->setObjectName("CommandCancel");
    connect(ok, &QPushButton::clicked, this, &FrmModel::CommandOK_Click);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Labels sit right-aligned just left of their lists.
    auto* layout = new QGridLayout(this);
    layout->addWidget(modelLabel, 0, 0, Qt::AlignRight);
    layout->addWidget(modelList_, 0, 1);
    layout->addWidget(bandLabel, 1, 0, Qt::AlignRight);
    layout->addWidget(bandList_, 1, 1);
    layout->addWidget(Text1_, 2, 0, 1, 2);
    layout->addWidget(buttons, 3, 0, 1, 2);
    SetOkCancelCaptions(*this, app);

    // Adding the first item already made index 0 current. Resetting to -1 makes the next call
    // always count as a change, so currentIndexChanged fires and fills the text even when
    // ModelType is 0.
    bandList_->setCurrentIndex(-1);
    bandList_->setCurrentIndex(app.ModelType);
}

void FrmModel::Combo1_Click(int position) {
    Text1_->setPlainText(MessageText(codeplug::BandDisplayForType(static_cast<std::int16_t>(position))));
}

void FrmModel::CommandOK_Click() {
    const auto answer = prompts_.ShowMessage(BuiltinText(app_, Builtin::BandChangeWarning).toStdString(),
                                             BuiltinText(app_, Builtin::WarningTitle).toStdString(),
                                             base::MessageIcon::Warning, base::MessageButtons::OkCancel);
    // Cancel on the warning, or no band selected, leaves the type untouched and changed_ false.
    if (answer == base::MessageAnswer::Ok && bandList_->currentIndex() >= 0) {
        codeplug::SetModelType(app_, static_cast<std::int16_t>(bandList_->currentIndex()));
        changed_ = true;
    }
    // Reached on both answers, so the dialog closes as accepted even when nothing changed.
    accept();
}

}  // namespace mv38::ui
