/*
 * Turns the core's prompt calls into Qt windows. Enum values are mapped to QMessageBox icons and
 * buttons, and the pressed button is mapped back to a core answer. The password and progress
 * windows are built on the stored parent. At most one progress window exists at a time, held
 * through a QPointer so that a deleted window reads as null: OpenProgress replaces it, SetProgress
 * updates it and CloseProgress hands it to the event loop for deletion.
 */
#include "ui/qt_prompts.h"

#include <QMessageBox>

#include "ui/frm_password.h"
#include "ui/frm_progress.h"
#include "ui/gbk_text.h"

namespace mv38::ui {

namespace {

QMessageBox::Icon BoxIcon(base::MessageIcon icon) {
    switch (icon) {
        case base::MessageIcon::Information: return QMessageBox::Information;
        case base::MessageIcon::Warning: return QMessageBox::Warning;
        case base::MessageIcon::Critical: return QMessageBox::Critical;
        case base::MessageIcon::Question: return QMessageBox::Question;
        case base::MessageIcon::None: break;
    }
    // Reached for None and for any value outside the enum, so the box shows no icon.
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BoxButtons(base::MessageButtons buttons) {
    switch (buttons) {
        case base::MessageButtons::Ok: return QMessageBox::Ok;
        case base::MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case base::MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
        case base::MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case base::MessageButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    // Any value outside the enum falls back to a lone OK button.
    return QMessageBox::Ok;
}

base::MessageAnswer Answer(int button, base::MessageButtons buttons) {
    switch (button) {
        case QMessageBox::Ok: return base::MessageAnswer::Ok;
        case QMessageBox::Yes: return base::MessageAnswer::Yes;
        case QMessageBox::No: return base::MessageAnswer::No;
        case QMessageBox::Retry: return base::MessageAnswer::Retry;
        case QMessageBox::Cancel: return base::MessageAnswer::Cancel;
        default: break;
    }
    // Closed by Escape or the title bar: a box with only OK means OK, any other the safe answer.
    return buttons == base::MessageButtons::Ok ? base::MessageAnswer::Ok : base::MessageAnswer::Cancel;
}

}  // namespace

QString MessageText(const std::string& text) {
    return QString::fromStdString(text).replace("\r\n", "\n");
}

QtPrompts::QtPrompts(const base::AppState& app, QWidget* parent) : app_(app), parent_(parent) {}

// progress_ is null once the window is deleted or CloseProgress has run, so this deletes only a
// window that still exists.
QtPrompts::~QtPrompts() { delete progress_.data(); }

base::MessageAnswer QtPrompts::ShowMessage(const std::string& text, const std::string& title, base::MessageIcon icon,
                                          base::MessageButtons buttons) {
    QMessageBox box(BoxIcon(icon), QString::fromStdString(title), MessageText(text), BoxButtons(buttons), parent_);
    box.setObjectName("MessageBox");
    // exec blocks in a modal loop and returns the pressed standard button; for example, Yes in a
    // YesNo box gives MessageAnswer::Yes.
    return Answer(box.exec(), buttons);
}

std::optional<std::string> QtPrompts::AskPassword(const std::string& current) {
    FrmPassWord window(app_, FromGbk(current), parent_);
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    // The current text goes in decoded from GBK and the entry comes back encoded to GBK; a window
    // closed without accepting gives nullopt.
    return ToGbk(window.Entry());
}

void QtPrompts::OpenProgress(const std::string& title, const std::string& label) {
    // Any window still held from an earlier OpenProgress is removed first.
    delete progress_.data();
    progress_ = new FrmProgress(QString::fromStdString(title), QString::fromStdString(label), parent_);
    // Modal for the user, yet the transfer keeps running on the event loop behind it.
    progress_->setWindowModality(Qt::ApplicationModal);
    progress_->show();
}

void QtPrompts::SetProgress(int percent) {
    if (progress_ && progress_->isVisible()) progress_->SetProgressValue(percent);
}

void QtPrompts::CloseProgress() {
    // deleteLater destroys the window once control is back in the event loop; clearing the pointer
    // now makes later SetProgress calls do nothing.
    if (progress_) progress_->deleteLater();
    progress_ = nullptr;
}

}  // namespace mv38::ui
