/*
 * Implements the helpers declared in ui_fixture.h. These are scripted file dialogs, a temporary
 * program folder with generated language files, a fixture that builds a main window, and a Channel
 * record builder. Each dialog call records what it was shown and takes the next scripted answer.
 */
#include "ui_fixture.h"

#include <fstream>

#include "base/language_texts.h"

namespace mv38::testing {

// Moves the front answer out with swap and then drops it; an empty queue gives no answer.
std::optional<QString> ScriptedDialogs::Next() {
    std::optional<QString> answer;
    if (!answers.empty()) {
        answer.swap(answers.front());
        answers.pop_front();
    }
    return answer;
}

std::optional<QString> ScriptedDialogs::OpenFileName(const QString& filter) {
    shown << "open";
    lastFilter = filter;
    return Next();
}

std::optional<QString> ScriptedDialogs::SaveFileName(const QString& filter, const QString& preset) {
    shown << "save:" + preset;
    lastFilter = filter;
    return Next();
}

namespace {

// Each key from 100 to 6000 maps to the prefix and the key, e.g. key 250 with 'E' gives "E250".
// MSG key 9001 gets the same form, and the font keys 20 and 21 are fixed.
std::string KeyedTexts(char prefix) {
    std::string text = "[OTHER]\n20=DejaVu Sans\n21=11\n";
    for (int key = 100; key <= 6000; ++key) text += std::to_string(key) + "=" + prefix + std::to_string(key) + "\n";
    text += "[MSG]\n9001=";
    text += prefix;
    text += "9001\n";
    return text;
}

}  // namespace

ProgramFolder::ProgramFolder() {
    // The language folder is created first, because an ofstream does not create missing folders.
    std::filesystem::create_directories(Path() / "language");
    WriteLanguage("english.ini", KeyedTexts('E'));
    WriteLanguage("chinese.ini", KeyedTexts('C'));
}

void ProgramFolder::WriteLanguage(const std::string& name, const std::string& content) {
    std::ofstream(Path() / "language" / name) << content;
}

// The placement ini lives in the fixture's own temporary folder, so no two tests share stored
// positions.
MainWindowFixture::MainWindowFixture() : placement(folder.File("placement.ini"), QSettings::IniFormat) {
    state.App.ProgramFolder = folder.Path();
}

ui::frmMain& MainWindowFixture::Open() {
    // No radio commands are passed, so a window opened here cannot talk to a radio.
    window = std::make_unique<ui::frmMain>(state, document, ui::MainWindowServices{prompts, dialogs, placement, ports, nullptr});
    return *window;
}

void MainWindowFixture::UseLanguage(int language) {
    base::SetAppLanguage(state.App, static_cast<std::int16_t>(language));
}

codeplug::ChannelRecord Channel(int number, const char* rx, const char* name) {
    codeplug::ChannelRecord record;
    record.ChannelNumber = static_cast<std::int16_t>(number);
    // Marked in use, so list operations treat the record as an existing channel.
    record.InUse = 1;
    record.RxFrequency = rx;
    record.Name = name;
    return record;
}

}  // namespace mv38::testing
