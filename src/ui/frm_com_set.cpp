/*
 * Lets the user pick the serial port from the catalog's list, which a timer refills so that
 * devices plugged in while the dialog is open appear. rememberedPort_ carries the user's choice
 * across each refill, and filling_ keeps the refill's own index changes from overwriting it. OK
 * stores the chosen number in the application state and in the settings file, and closing the
 * dialog in any way stops the timer.
 */
#include "ui/frm_com_set.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include "base/app_state.h"
#include "link/serial_ports.h"
#include "program/settings_file.h"
#include "ui/form_language.h"
#include "ui/lang_texts.h"

namespace mv38::ui {

namespace {


// Port 5 at /dev/ttyS4 reads "COM5  /dev/ttyS4" plus any description; CommandOK_Click parses the
// number after "COM" back out.
QString ItemText(const link::NumberedPort& port) {
    QString text = "COM" + QString::number(port.Number);
    if (!port.Path.empty()) text += "  " + QString::fromStdString(port.Path);
    if (!port.Description.empty()) text += "  " + QString::fromStdString(port.Description);
    return text;
}

}  // namespace

FrmComSet::FrmComSet(base::AppState& app, link::PortCatalog& ports, QWidget* parent)
    : QDialog(parent), app_(app), ports_(ports), Combo1_(new QComboBox(this)), Timer1_(new QTimer(this)) {
    setObjectName("FrmComSet");
    setWindowTitle(LangText(app, 1401));
    auto* label = new QLabel(LangText(app, 1402), this);
    label->setObjectName("Label1");
    Combo1_->setObjectName("Combo1");
    // The width is measured on a sample entry, plus 40 pixels of room.
    Combo1_->setMinimumWidth(Combo1_->fontMetrics().horizontalAdvance("COM255  /dev/ttyUSB0  USB serial port") + 40);

    auto* buttons = new QDialogButtonBox(this);
    QPushButton* ok = buttons->addButton(QString(), QDialogButtonBox::AcceptRole);
    ok->setObjectName("CommandOK");
    ok->setDefault(true);
    buttons->addButton(QString(), QDialogButtonBox::RejectRole)->setObjectName("CommandCancel");
    connect(ok, &QPushButton::clicked, this, &FrmComSet::CommandOK_Click);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* line = new QHBoxLayout;
    line->addWidget(label);
    line->addWidget(Combo1_, 1);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(line);
    layout->addWidget(buttons);
    SetOkCancelCaptions(*this, app);

    connect(Combo1_, &QComboBox::currentIndexChanged, this, &FrmComSet::Combo1_Click);
    // Stopping on finished also covers Cancel and closing the window, which never reach
    // CommandOK_Click.
    connect(this, &QDialog::finished, Timer1_, &QTimer::stop);
    FillList(app.ComPort);
    connect(Timer1_, &QTimer::timeout, this, &FrmComSet::Timer1_Timer);
    Timer1_->start(kRefreshMilliseconds);
}

// Clearing and adding items raise currentIndexChanged, and filling_ makes Combo1_Click ignore
// those. Afterwards the wanted port is selected, or the first entry if it is gone, and that port
// is remembered; an empty list remembers 0.
void FrmComSet::FillList(int port) {
    filling_ = true;
    Combo1_->clear();
    for (const link::NumberedPort& entry : ports_.ListPorts()) Combo1_->addItem(ItemText(entry), entry.Number);
    filling_ = false;
    if (Combo1_->count() == 0) {
        rememberedPort_ = 0;
        return;
    }
    const int index = Combo1_->findData(port);
    Combo1_->setCurrentIndex(index >= 0 ? index : 0);
    rememberedPort_ = Combo1_->currentData().toInt();
}

// Refilling with the remembered number keeps the user's selection when the list is rebuilt.
void FrmComSet::Timer1_Timer() { FillList(rememberedPort_); }

void FrmComSet::Combo1_Click(int index) {
    if (filling_) return;
    rememberedPort_ = index >= 0 ? Combo1_->itemData(index).toInt() : 0;
}

void FrmComSet::CommandOK_Click() {
    Timer1_->stop();
    // With nothing selected, the port becomes 0 and nothing is saved. Otherwise the number after
    // "COM" is read back, "COM12  /dev/ttyUSB0" giving 12, and only a positive number is stored
    // and written.
    if (Combo1_->currentIndex() < 0) {
        app_.ComPort = 0;
    } else if (const int number = LeadingNumber(Combo1_->currentText().mid(3)); number > 0) {
        app_.ComPort = static_cast<std::int16_t>(number);
        program::WriteComPortSetting(app_);
    }
    accept();
}

}  // namespace mv38::ui
