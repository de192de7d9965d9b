#include "ui/qt_prompts.h"

#include <QMessageBox>

#include "ui/frm_password.h"
#include "ui/gbk_text.h"
#include "ui/frm_progress.h"

namespace mv38::ui {

namespace {

QMessageBox::Icon BoxIcon(app::MessageIcon icon) {
    switch (icon) {
        case app::MessageIcon::Information: return QMessageBox::Information;
        case app::MessageIcon::Warning: return QMessageBox::Warning;
        case app::MessageIcon::Critical: return QMessageBox::Critical;
        case app::MessageIcon::Question: return QMessageBox::Question;
        case app::MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons BoxButtons(app::MessageButtons buttons) {
    switch (buttons) {
        case app::MessageButtons::Ok: return QMessageBox::Ok;
        case app::MessageButtons::OkCancel: return QMessageBox::Ok | QMessageBox::Cancel;
        case app::MessageButtons::YesNo: return QMessageBox::Yes | QMessageBox::No;
        case app::MessageButtons::YesNoCancel: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
        case app::MessageButtons::RetryCancel: return QMessageBox::Retry | QMessageBox::Cancel;
    }
    return QMessageBox::Ok;
}

app::MessageAnswer Answer(int button, app::MessageButtons buttons) {
    switch (button) {
        case QMessageBox::Ok: return app::MessageAnswer::Ok;
        case QMessageBox::Yes: return app::MessageAnswer::Yes;
        case QMessageBox::No: return app::MessageAnswer::No;
        case QMessageBox::Retry: return app::MessageAnswer::Retry;
        case QMessageBox::Cancel: return app::MessageAnswer::Cancel;
        default: break;
    }
    // Closed by Escape or the title bar: a box with only OK means OK, any other the safe answer.
    return buttons == app::MessageButtons::Ok ? app::MessageAnswer::Ok : app::MessageAnswer::Cancel;
}

}  // namespace

QString MessageText(const std::string& text) {
    return QString::fromStdString(text).replace("\r\n", "\n");
}

QtPrompts::QtPrompts(const app::AppState& app, QWidget* parent) : app_(app), parent_(parent) {}

QtPrompts::~QtPrompts() { delete progress_.data(); }

app::MessageAnswer QtPrompts::ShowMessage(const std::string& text, const std::string& title, app::MessageIcon icon,
                                          app::MessageButtons buttons) {
    QMessageBox box(BoxIcon(icon), QString::fromStdString(title), MessageText(text), BoxButtons(buttons), parent_);
    box.setObjectName("MessageBox");
    return Answer(box.exec(), buttons);
}

std::optional<std::string> QtPrompts::AskPassword(const std::string& current) {
    FrmPassWord window(app_, FromGbk(current), parent_);
    if (window.exec() != QDialog::Accepted) return std::nullopt;
    return ToGbk(window.Entry());
}

void QtPrompts::OpenProgress(const std::string& title, const std::string& label) {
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
    if (progress_) progress_->deleteLater();
    progress_ = nullptr;
}

}  // namespace mv38::ui
