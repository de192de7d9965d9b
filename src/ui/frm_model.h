#pragma once

#include <QDialog>

class QComboBox;
class QPlainTextEdit;

namespace mv38::base {
struct AppState;
class Prompts;
}  // namespace mv38::base

namespace mv38::ui {

// Switches the configuration to another band version; the caller then builds a new configuration.
class FrmModel : public QDialog {
    Q_OBJECT
public:
    FrmModel(base::AppState& app, base::Prompts& prompts, QWidget* parent = nullptr);

    // True when the user confirmed a band version (the same one included).
    bool Changed() const { return changed_; }

    void CommandOK_Click();
    void Combo1_Click(int position);

private:
    base::AppState& app_;
    base::Prompts& prompts_;
    QComboBox* modelList_;
    QComboBox* bandList_;
    QPlainTextEdit* Text1_;
    bool changed_ = false;
};

}  // namespace mv38::ui
