// Draws the windows of the desktop program offscreen into PNG files for the documentation:
// mv38_screenshots OUTPUT_FOLDER
#include <QApplication>
#include <QDir>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>

#include "base/language_texts.h"
#include "link/serial_ports.h"
#include "ui/channel_grid.h"
#include "ui/file_dialogs.h"
#include "ui/frm_com_set.h"
#include "ui/frm_emg.h"
#include "ui/frm_main.h"
#include "ui/qt_prompts.h"
#include "ui/sample_configuration.h"

namespace {

using namespace mv38;

// Both file dialogs answer as if cancelled, so no open or save request can stop the run at a
// dialog.
class NoDialogs : public ui::FileDialogs {
public:
    std::optional<QString> OpenFileName(const QString&) override { return std::nullopt; }
    std::optional<QString> SaveFileName(const QString&, const QString&) override { return std::nullopt; }
};

class SamplePorts : public link::PortCatalog {
public:
    std::vector<link::NumberedPort> ListPorts() const override {
        // Two ports numbered 1 and 3, a list with a gap in the numbering.
        return {{1, "/dev/ttyS0", "16550A UART"}, {3, "/dev/ttyUSB0", "USB serial cable"}};
    }
};

void Save(QWidget& window, const QDir& folder, const QString& name) {
    window.show();
    // Runs the pending events so that grab captures the window after layout and painting.
    QApplication::processEvents();
    window.grab().save(folder.filePath(name));
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    // Writes into the folder given as the first argument, or into the current folder when there is
    // none.
    const QDir folder(argc > 1 ? QString::fromLocal8Bit(argv[1]) : QDir::currentPath());
    // Window placement is kept in a settings file inside a temporary folder, which is removed when
    // the run ends, with a fixed main size.
    QTemporaryDir settingsFolder;
    QSettings placement(settingsFolder.filePath("placement.ini"), QSettings::IniFormat);
    placement.setValue("Settings/MainWidth", 15000);
    placement.setValue("Settings/MainHeight", 7800);

    program::ProgramState state;
    program::Document document(state);
    state.App.ProgramFolder = QCoreApplication::applicationDirPath().toStdString();
    ui::FillSampleConfiguration(state);
    NoDialogs dialogs;
    SamplePorts ports;

    // Language 1 gives the English picture and language 2 the Chinese one; the prompts and the
    // main window are built anew and destroyed on each pass.
    for (int language : {1, 2}) {
        base::SetAppLanguage(state.App, static_cast<std::int16_t>(language));
        state.File.DataFileName = "repeaters.dat";
        ui::QtPrompts prompts(state.App, nullptr);
        ui::frmMain window(state, document, {prompts, dialogs, placement, ports, nullptr});
        window.Grid().SetCurrentCell(3, 1);
        Save(window, folder, language == 2 ? "main-window-chinese.png" : "main-window-english.png");
        // The port and device windows are saved only on the English pass, as children of that
        // pass's main window.
        if (language == 1) {
            ui::FrmComSet portWindow(state.App, ports, &window);
            Save(portWindow, folder, "port-settings.png");
            ui::DeviceInfo info = ui::SampleDeviceInfo();
            ui::FrmEMG infoWindow(state.App, info, &window);
            Save(infoWindow, folder, "device-information.png");
        }
    }
    return 0;
}
