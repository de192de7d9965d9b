#pragma once

#include <QObject>
#include <QSettings>
#include <QString>
#include <QStringList>
#include <memory>
#include <optional>

#include "program/document.h"
#include "program/program_state.h"

namespace mv38::link {
class SystemPortCatalog;
}

namespace mv38::ui {

class frmMain;
class frmSplash;
class QtPrompts;
class QtFileDialogs;
}  // namespace mv38::ui
namespace mv38::link {
class PortCatalog;
}  // namespace mv38::link
namespace mv38::ui {
class RadioCommands;

// What the command line of the desktop program asks for: mv38cps [FILE.dat] [--port P].
struct DesktopOptions {
    QString DataFile;
    QString Port;
};

// Parses the arguments (without the program name); an error text when they make no sense.
std::optional<DesktopOptions> ParseDesktopArguments(const QStringList& arguments, QString& error);

// The running desktop program: start-up, the splash window, then the main window.
class DesktopProgram : public QObject {
    Q_OBJECT
public:
    DesktopProgram(DesktopOptions options, std::filesystem::path programFolder);
    ~DesktopProgram() override;

    // Runs the start-up steps and shows the splash window.
    void Start();

    program::ProgramState& State() { return state_; }
    program::Document& Doc() { return document_; }
    frmSplash* Splash() const { return splash_.get(); }
    frmMain* MainWindow() const { return main_.get(); }

signals:
    void MainWindowShown(frmMain* window);

private:
    void ShowMainWindow();

    DesktopOptions options_;
    program::ProgramState state_;
    program::Document document_{state_};  // every change of state_'s configuration goes through it
    QSettings placement_;
    std::unique_ptr<QtPrompts> prompts_;
    std::unique_ptr<QtFileDialogs> dialogs_;
    std::unique_ptr<link::SystemPortCatalog> ports_;
    std::unique_ptr<RadioCommands> radio_;
    std::unique_ptr<frmSplash> splash_;
    std::unique_ptr<frmMain> main_;
};

}  // namespace mv38::ui
