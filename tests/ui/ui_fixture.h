#pragma once

#include <QSettings>
#include <QTemporaryDir>
#include <deque>
#include <memory>
#include <optional>

#include "link/serial_ports.h"
#include "program/document.h"
#include "program/program_state.h"
#include "support/scripted_prompts.h"
#include "ui/file_dialogs.h"
#include "ui/frm_main.h"

namespace mv38::testing {

// Open and save dialogs that answer from a script and remember what they were shown.
class ScriptedDialogs : public ui::FileDialogs {
public:
    std::deque<std::optional<QString>> answers;
    QStringList shown;  // "open" or "save:" followed by the preset name
    QString lastFilter;

    std::optional<QString> OpenFileName(const QString& filter) override;
    std::optional<QString> SaveFileName(const QString& filter, const QString& preset) override;

private:
    std::optional<QString> Next();
};

// A port list the test sets as it likes.
class FakePorts : public link::PortCatalog {
public:
    std::vector<link::NumberedPort> ports;
    mutable int listings = 0;
    std::vector<link::NumberedPort> ListPorts() const override {
        ++listings;
        return ports;
    }
};

// A program folder of its own with small language files whose texts name their key:
// English "E<key>", Chinese "C<key>"; the font keys 20 and 21 as the test wants them.
class ProgramFolder {
public:
    ProgramFolder();
    std::filesystem::path Path() const { return dir_.path().toStdString(); }
    void WriteLanguage(const std::string& name, const std::string& content);
    QString File(const QString& name) const { return dir_.filePath(name); }

private:
    QTemporaryDir dir_;
};

// State, prompts, dialogs, ports and a placement store, ready to build a main window.
struct MainWindowFixture {
    ProgramFolder folder;
    program::ProgramState state;
    program::Document document{state};
    ScriptedPrompts prompts;
    ScriptedDialogs dialogs;
    FakePorts ports;
    QSettings placement;
    std::unique_ptr<ui::frmMain> window;

    MainWindowFixture();
    ui::frmMain& Open();
    void UseLanguage(int language);
};

// A record in use with a receive frequency.
codeplug::ChannelRecord Channel(int number, const char* rx = "043550000", const char* name = "");

}  // namespace mv38::testing
