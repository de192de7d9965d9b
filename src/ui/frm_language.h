#pragma once

#include <QDialog>

class QComboBox;

namespace mv38::base {
struct AppState;
}  // namespace mv38::base

namespace mv38::ui {

// Chooses the language for the rest of the run; the caller re-applies it to the main window.
class FrmLanguage : public QDialog {
    Q_OBJECT
public:
    explicit FrmLanguage(base::AppState& app, QWidget* parent = nullptr);

    void CommandOK_Click();

private:
    base::AppState& app_;
    QComboBox* Combo1_;
};

}  // namespace mv38::ui
