/*
 * Turns the command line into options and brings the program up in a fixed order: services,
 * start-up steps, radio link commands, the splash window, and the main window once the splash
 * finishes. The services exist before RunStartup because it needs the port catalog, and the radio
 * commands are built after it.
 */
#include "ui/desktop_program.h"

#include <QTimer>

#include "link/qt/system_port_catalog.h"
#include "link/serial_ports.h"
#include "program/startup.h"
#include "ui/file_dialogs.h"
#include "ui/form_language.h"
#include "ui/frm_main.h"
#include "ui/frm_splash.h"
#include "ui/qt_prompts.h"
#include "ui/radio_link_commands.h"

namespace mv38::ui {

// Arguments are taken in order. "--port P" consumes the next argument, "--port=COM3" yields "COM3"
// after its seven-character prefix, any other word starting with a dash is rejected, and the first
// plain word is the data file. For example, "a.dat --port 4" gives DataFile a.dat and Port 4,
// while "a.dat b.dat" fails.
std::optional<DesktopOptions> ParseDesktopArguments(const QStringList& arguments, QString& error) {
    DesktopOptions options;
    for (int i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        if (argument == "--port") {
            if (i + 1 >= arguments.size()) {
                error = "--port needs a port number or a device path";
                return std::nullopt;
            }
            options.Port = arguments[++i];
        } else if (argument.startsWith("--port=")) {
            options.Port = argument.mid(7);
        } else if (argument.startsWith("-")) {
            error = "unknown option " + argument;
            return std::nullopt;
        } else if (options.DataFile.isEmpty()) {
            options.DataFile = argument;
        } else {
            error = "only one data file can be opened";
            return std::nullopt;
        }
    }
    return options;
}

// "MV_38" is both the organisation and the application name of the settings object that the main
// window receives.
DesktopProgram::DesktopProgram(DesktopOptions options, std::filesystem::path programFolder)
    : options_(std::move(options)), placement_("MV_38", "MV_38") {
    state_.App.ProgramFolder = std::move(programFolder);
}

DesktopProgram::~DesktopProgram() = default;

void DesktopProgram::Start() {
    prompts_ = std::make_unique<QtPrompts>(state_.App, nullptr);
    dialogs_ = std::make_unique<QtFileDialogs>(nullptr);
    ports_ = std::make_unique<link::SystemPortCatalog>();
    program::RunStartup(state_, *ports_);
    radio_ = std::make_unique<RadioLinkCommands>(state_, document_, *prompts_, *ports_, options_.Port);
    splash_ = std::make_unique<frmSplash>(state_.App);
    // The connection is queued, so the main window is built from the event loop after the splash's
    // signal emission has returned, not inside it.
    connect(splash_.get(), &frmSplash::Finished, this, &DesktopProgram::ShowMainWindow, Qt::QueuedConnection);
    splash_->show();
    // repaint paints at once, before the event loop gets control.
    splash_->repaint();
}

void DesktopProgram::ShowMainWindow() {
    main_ = std::make_unique<frmMain>(state_, document_, MainWindowServices{*prompts_, *dialogs_, placement_, *ports_, radio_.get()});
    // The prompts were created with no parent window; from here on they belong to the main window.
    prompts_->SetParent(main_.get());
    main_->show();
    // The file from the command line is opened only after the window is shown.
    if (!options_.DataFile.isEmpty()) main_->OpenDataFile(options_.DataFile);
    emit MainWindowShown(main_.get());
}

}  // namespace mv38::ui
