/*
 * The menu and toolbar handlers of the main window. Each one asks its questions through Prompts,
 * then hands the work to the document (New, Open, Undo, Redo), to data-file saving, to a modal
 * dialog, or to RadioCommands. The read, write and device-information commands do nothing when
 * services_.Radio is null. Toolbar buttons reach the same handlers as the menus, through their
 * keys.
 */
#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QStatusBar>
#include <QToolBar>

#include "base/prompts.h"
#include "files/data_file.h"
#include "ui/channel_grid.h"
#include "ui/file_dialogs.h"
#include "ui/frm_about.h"
#include "ui/frm_com_set.h"
#include "ui/frm_emg.h"
#include "ui/frm_language.h"
#include "ui/frm_main.h"
#include "ui/frm_model.h"
#include "ui/lang_texts.h"
#include "ui/radio_commands.h"

namespace mv38::ui {

namespace {

// encodeName gives the path in the file system's 8-bit form, so the std::string path the file code
// receives names the same file.
std::string LocalPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

}  // namespace

void frmMain::mnuFileNew_Click() { NewCommand(); }

void frmMain::NewCommand() {
    base::Prompts& prompts = services_.Prompts;
    if (document_.IsModified()) {
        // Every answer goes on to the reset question; only Yes saves first.
        const auto answer = prompts.ShowMessage(LangValue(state_.App, "MSG", "9001").toStdString(),
                                                base::kProgramTitle, base::MessageIcon::Warning,
                                                base::MessageButtons::YesNoCancel);
        // For an untitled file this Save goes through Save As. Whatever it does, including a
        // cancelled dialog, the flow goes on to the reset question.
        if (answer == base::MessageAnswer::Yes) mnuFileSave_Click();
    }
    // The flag lets MnuSetInit reset without this warning.
    if (!state_.App.SkipResetWarning) {
        const auto answer = prompts.ShowMessage(BuiltinText(state_.App, Builtin::ResetWarning).toStdString(),
                                                base::kProgramTitle, base::MessageIcon::Warning,
                                                base::MessageButtons::OkCancel);
        if (answer != base::MessageAnswer::Ok) return;
    }
    document_.New();
}

void frmMain::MnuSetInit_Click() {
    // The flag is set only around this one call and then cleared, so File New still warns.
    state_.App.SkipResetWarning = true;
    NewCommand();
    state_.App.SkipResetWarning = false;
}

// Returns false only on Cancel. Yes saves first; No goes on without saving.
bool frmMain::AskSaveBeforeOpen() {
    if (!document_.IsModified()) return true;
    const auto answer = services_.Prompts.ShowMessage(BuiltinText(state_.App, Builtin::SaveQuestion).toStdString(),
                                                      base::kProgramTitle, base::MessageIcon::Warning,
                                                      base::MessageButtons::YesNoCancel);
    if (answer == base::MessageAnswer::Cancel) return false;
    if (answer == base::MessageAnswer::Yes) mnuFileSave_Click();
    return true;
}

void frmMain::mnuFileOpen_Click() {
    if (!AskSaveBeforeOpen()) return;
    const auto chosen = services_.Dialogs.OpenFileName(fileFilter_);
    // A cancelled dialog leaves the current file open, although any save already chosen has been
    // done.
    if (!chosen) return;
    document_.Open(LocalPath(*chosen), services_.Prompts);
}

// The same question as Open, but the path is given, so no dialog is shown.
void frmMain::OpenDataFile(const QString& path) {
    if (!AskSaveBeforeOpen()) return;
    document_.Open(LocalPath(path), services_.Prompts);
}

void frmMain::mnuFileSave_Click() {
    // A file without a name goes straight to Save As, with no overwrite question.
    if (state_.File.Untitled) {
        mnuFileSaveAs_Click();
        return;
    }
    // Only the name of the file is quoted, without its folder.
    QString name = QFile::decodeName(QByteArray::fromStdString(state_.File.DataFileName));
    // Keeps what follows the last slash or backslash. With neither, both searches give -1, so
    // max(-1, -1) + 1 = 0 keeps the whole name; "C:\radio\a.dat" gives "a.dat".
    name = name.mid(std::max(name.lastIndexOf('/'), name.lastIndexOf('\\')) + 1);
    const QString question = '"' + name + '"' + BuiltinText(state_.App, Builtin::OverwriteQuestion);
    const auto answer = services_.Prompts.ShowMessage(question.toStdString(), base::kProgramTitle,
                                                      base::MessageIcon::Question, base::MessageButtons::OkCancel);
    // Saves under the same name, so the title is not redrawn.
    if (answer == base::MessageAnswer::Ok) files::SaveDataFile(state_.File.DataFileName, state_.DataFile(), services_.Prompts);
}

void frmMain::mnuFileSaveAs_Click() {
    // The dialog opens with the current file name filled in.
    const QString preset = QFile::decodeName(QByteArray::fromStdString(state_.File.DataFileName));
    const auto chosen = services_.Dialogs.SaveFileName(fileFilter_, preset);
    if (!chosen) return;
    files::SaveDataFile(LocalPath(*chosen), state_.DataFile(), services_.Prompts);
    // The title is redrawn here, unlike after a plain Save, because a Save As can name a different
    // file.
    ShowTitle();
}

// Goes through closeEvent, just like the window's close button.
void frmMain::mnuFileExit_Click() { close(); }

void frmMain::MnuModelInfo_Click() {
    FrmModel window(state_.App, services_.Prompts, this);
    // FrmModel is accepted even when its warning was cancelled, so Changed() decides whether a new
    // configuration is built.
    if (window.exec() == QDialog::Accepted && window.Changed()) document_.New();
}

// Edits the grid's current cell by the same path as a double-click.
void frmMain::mnuEditCH_Click() { MSFlexGrid1_DblClick(MSFlexGrid1_->Row(), MSFlexGrid1_->Col()); }

void frmMain::MnuEMg_Click() {
    if (services_.Radio != nullptr) services_.Radio->ReadDeviceInfo();
}

void frmMain::MnuSetCom_Click() {
    FrmComSet window(state_.App, services_.Ports, this);
    window.exec();
}

void frmMain::MnuSetLanguage_Click() {
    FrmLanguage window(state_.App, this);
    // Reloads the window's texts only when a language was confirmed.
    if (window.exec() == QDialog::Accepted) Form_ReLoad();
}

void frmMain::mnuProRead_Click() {
    if (services_.Radio == nullptr) return;
    if (document_.IsModified()) {
        // Only Yes matters here: the read goes on whatever the answer.
        const auto answer = services_.Prompts.ShowMessage(LangValue(state_.App, "MSG", "9001").toStdString(),
                                                          base::kProgramTitle, base::MessageIcon::Warning,
                                                          base::MessageButtons::YesNoCancel);
        if (answer == base::MessageAnswer::Yes) mnuFileSave_Click();
    }
    // Reached whatever the save question's answer was, including Cancel.
    services_.Radio->ReadRadio();
}

void frmMain::ShowDeviceInformation() {
    FrmEMG window(state_.App, state_.Device, this);
    window.exec();
}

void frmMain::MnuProWrite_Click() {
    if (services_.Radio != nullptr) services_.Radio->WriteRadio();
}

void frmMain::MnuViewToolBar_Click() {
    // The item checks itself when triggered; the bar follows the check mark.
    tbToolBar_->setVisible(Action("MnuViewToolBar")->isChecked());
    // Showing or hiding the bar changes the free space, so the controls are laid out again at the
    // current splitter position.
    SizeControls(splitterTwips_);
}

void frmMain::MnuViewStatusBar_Click() {
    statusBar()->setVisible(Action("MnuViewStatusBar")->isChecked());
    SizeControls(splitterTwips_);
}

void frmMain::mnuEditUndo_Click() { document_.Undo(); }

void frmMain::mnuEditRedo_Click() { document_.Redo(); }

void frmMain::MnuHelpAbout_Click() {
    frmAbout window(state_.App, services_.Prompts, this);
    window.exec();
}

// A key not listed here does nothing.
void frmMain::tbToolBar_ButtonClick(const QString& key) {
    if (key == "TNewFile") {
        mnuFileNew_Click();
    } else if (key == "TOpenFile") {
        mnuFileOpen_Click();
    } else if (key == "TSaveFile") {
        mnuFileSave_Click();
    } else if (key == "TUndo") {
        mnuEditUndo_Click();
    } else if (key == "TRedo") {
        mnuEditRedo_Click();
    } else if (key == "TCommRead") {
        mnuProRead_Click();
    } else if (key == "TCommPort") {
        MnuSetCom_Click();
    } else if (key == "TCommWrite") {
        MnuProWrite_Click();
    } else if (key == "TAbout") {
        MnuHelpAbout_Click();
    }
}

}  // namespace mv38::ui
