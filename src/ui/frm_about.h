#pragma once

#include <QDialog>

namespace mv38::app {
struct AppState;
class Prompts;
}  // namespace mv38::app

namespace mv38::ui {

inline constexpr const char* kProgramVersion = "2.0.1";

// The program's name, version, notice and description.
class frmAbout : public QDialog {
    Q_OBJECT
public:
    frmAbout(const app::AppState& app, app::Prompts& prompts, QWidget* parent = nullptr);

    void cmdSysInfo_Click();

private:
    app::Prompts& prompts_;
};

}  // namespace mv38::ui
