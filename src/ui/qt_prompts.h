#pragma once

#include <QPointer>
#include <QString>

#include "base/prompts.h"
#include "ui/frm_progress.h"

class QWidget;

namespace mv38::base {
struct AppState;
}  // namespace mv38::base

namespace mv38::ui {


// The prompts of the core as real windows: message boxes, the password window and the progress
// window, owned by the main window.
class QtPrompts : public base::Prompts {
public:
    QtPrompts(const base::AppState& app, QWidget* parent);
    ~QtPrompts() override;

    void SetParent(QWidget* parent) { parent_ = parent; }

    base::MessageAnswer ShowMessage(const std::string& text, const std::string& title, base::MessageIcon icon,
                                   base::MessageButtons buttons) override;
    std::optional<std::string> AskPassword(const std::string& current) override;
    void OpenProgress(const std::string& title, const std::string& label) override;
    void SetProgress(int percent) override;
    void CloseProgress() override;

    FrmProgress* Progress() const { return progress_; }

private:
    const base::AppState& app_;
    QWidget* parent_;
    QPointer<FrmProgress> progress_;
};

// Message texts use CR LF line breaks; a message box wants plain line feeds.
QString MessageText(const std::string& text);

}  // namespace mv38::ui
