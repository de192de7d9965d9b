#pragma once

#include <QDialog>

namespace mv38::base {
struct AppState;
class Prompts;
}  // namespace mv38::base

namespace mv38::ui {

inline constexpr const char* kProgramVersion = "2.0.1";

// The program's name, version, notice and description.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(const base::AppState& app, base::Prompts& prompts, QWidget* parent = nullptr);

    void cmdSysInfo_Click();

private:
    base::Prompts& prompts_;
};

}  // namespace mv38::ui
